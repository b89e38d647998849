/*
 * Resolves a layout colour by its source, from the given palette or from its own fixed value.
 */
#include "qt/widgets/layout_colors.h"

#include "qt/text/qt_text.h"

namespace huemill {

QColor layoutColor(const LayoutColor& color, const QPalette& palette) {
    switch (color.source) {
    case LayoutColor::Source::AppWorkspace:
        return palette.color(QPalette::Dark);
    case LayoutColor::Source::WindowText:
        return palette.color(QPalette::WindowText);
    case LayoutColor::Source::Fixed:
        // The value is read for this source only.
        return toQColor(color.value);
    case LayoutColor::Source::Default:
        break;
    }
    return {};
}

} // namespace huemill
