/*
 * Turns a layout colour into a Qt colour, reading desktop colours from the given palette; Default
 * gives an invalid QColor, meaning none is set.
 */
#include "layout_colors.h"

#include "qt_text.h"

namespace huemill {

QColor layoutColor(const ColorSpec& spec, const QPalette& palette) {
    switch (spec.source) {
    case ColorSpec::Source::AppWorkspace:
        return palette.color(QPalette::Dark);
    case ColorSpec::Source::WindowText:
        return palette.color(QPalette::WindowText);
    case ColorSpec::Source::Fixed:
        return toQColor(spec.value);
    case ColorSpec::Source::Default:
        break;
    }
    return {};
}

} // namespace huemill
