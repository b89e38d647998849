// Keeps each caption whole inside the box the layout gives its control. The layout's sizes were
// measured in faces that a desktop may lack (see fonts.h); where a wider face stands in, the
// control's font is set a pixel smaller at a time until its caption fits the room the control
// leaves for its text: one line within its width, or a word-wrapped text's lines within its
// width and height. A label that sizes itself to its text has no box to fit. Places and sizes never
// change, only the font, and only where needed.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QWidget;

namespace huemill {

class Control;

// What a control shows as its caption and where it draws it.
struct Caption {
    QString text;
    int flags = 0; // Qt::TextFlag values: a mnemonic "&", word wrap
    QRect room;
};

// The caption of a label, push button, radio button or group box; empty text for other widgets.
Caption captionOf(const QWidget& widget);

bool captionFits(const Caption& caption, const QFont& font);

// The font at the largest pixel size, not above its own, at which the caption fits.
QFont fittedFont(const Caption& caption, const QFont& font);

// Sets the widget's font fitted to its caption now and again each time its model has changed
// (after the widget has shown the change), starting each time from the font it had when this was
// called (the layout's), so that a caption that has become shorter grows back.
void keepCaptionInBox(QWidget& widget, Control& model);

} // namespace huemill
