// What every widget of the binding shares: its object and accessible names, and the enabled and
// visible state mirrored from its model. Each widget class adds what its own model shows.
#pragma once

#include "toolkit/color.h"
#include "toolkit/control.h"

#include <QWidget>

namespace huemill {

// The object name is the model's; the accessible name is the caption without its accelerator
// marks. A control without a caption takes its accessible name from its layout row or its label.
void nameWidget(QWidget& widget, const Control& control, const Text& caption = {});
// The colour as a screen reader is told it, #RRGGBB.
QString colorText(Color color);
// A caption as it reads: "&&" as "&", other accelerator marks left out.
QString plainCaption(const QString& caption);
void mirrorControlState(QWidget& widget, const Control& control);

} // namespace huemill
