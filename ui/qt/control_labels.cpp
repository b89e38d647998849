#include "control_labels.h"

#include <array>

namespace huemill {

std::span<const ControlLabel> form1ControlLabels() {
    // Each channel's label stands in front of its field and its bar; the factor bar and its
    // read-out lie on the row of the button that switches them on.
    static constexpr std::array labels {
        ControlLabel { "Rval", "Label8" },
        ControlLabel { "RScrollBar1", "Label8" },
        ControlLabel { "Gval", "Label9" },
        ControlLabel { "gScrollBar1", "Label9" },
        ControlLabel { "Bval", "Label10" },
        ControlLabel { "bScrollBar1", "Label10" },
        ControlLabel { "Edit1", "Label6" },
        ControlLabel { "ComboBox1", "Label1" },
        ControlLabel { "ScrollBar1", "Button1" },
        ControlLabel { "Edit3", "Button1" },
    };
    return labels;
}

} // namespace huemill
