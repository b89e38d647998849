// The program's picture on screen, as the about dialog shows it: drawn at its own size or
// stretched to fill the control. It has no behaviour; it mirrors its model's enabled and
// visible state.
#pragma once

#include "toolkit/control.h"

#include <QLabel>

namespace huemill {

class PictureWidget : public QLabel {
public:
    PictureWidget(Control& model, bool stretch, QWidget* parent);

private:
    void showModel();

    Control& m_model;
    Connection m_viewChange;
};

} // namespace huemill
