// The one table of font substitutions: each face the layout names ("System", "Times New Roman",
// "MS Sans Serif" and the about dialog's faces) maps to an installed face of the same kind and
// similar widths, so that texts fit their controls; where that face is missing, a face of the
// same kind stands in, and caption_fit.h sizes the captions to their controls. Colours are
// elsewhere (layout_colors.h).
#pragma once

#include "form/layout.h"

#include <QFont>
#include <QString>

namespace huemill {

// The installed face used for a face the layout names; an unknown name is passed on as it is.
QString substituteFace(std::string_view face);

// The font for a layout font, at the layout's pixel height; an empty face gives the inherited
// font unchanged.
QFont layoutFont(const LayoutFont& named, const QFont& inherited);

// Loads each face the layout names, at its size, as the window's first text would: done ahead of
// anything that speaks to a screen reader, whose first call waits for the session bus, which the
// program connects on another thread meanwhile (app/session_bus_connection.h).
void loadLayoutFaces(const FormLayout& layout, const QFont& windowFont);

} // namespace huemill
