// What every widget of the binding shares: its object and accessible names, and the enabled and
// visible state mirrored from its model. Each widget class adds what its own model shows.
#pragma once

#include "toolkit/control.h"

#include <QWidget>

namespace huemill {

// The accessible name is the caption without its accelerator marks, or the model's name where
// there is no caption.
void nameWidget(QWidget& widget, const Control& control, const Text& caption = {});
// A caption as it reads: "&&" as "&", other accelerator marks left out.
QString plainCaption(const QString& caption);
void mirrorControlState(QWidget& widget, const Control& control);

} // namespace huemill
