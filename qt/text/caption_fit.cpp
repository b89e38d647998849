#include "qt/text/caption_fit.h"

#include "qt/widgets/button_widgets.h"
#include "qt/widgets/frame_widgets.h"
#include "toolkit/control.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>

namespace huemill {
namespace {

// Below this a caption is no longer legible; a caption that still does not fit is cut.
constexpr int kSmallestPixelSize = 7;

QRect styleContents(const QAbstractButton& button, QStyle::SubElement contents) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    return button.style()->subElementRect(contents, &option, &button);
}

// The caption as drawn: "&" marks the next character as the accelerator, "&&" is an "&".
QString shownText(const Caption& caption) {
    if (!(caption.flags & Qt::TextShowMnemonic))
        return caption.text;
    QString shown;
    for (qsizetype i = 0; i < caption.text.size(); ++i) {
        if (caption.text[i] == u'&' && i + 1 < caption.text.size())
            ++i;
        shown += caption.text[i];
    }
    return shown;
}

// Whether the face that draws the font is the one it names: the face the layout's sizes were
// measured in, where the layout's captions fit as they are.
bool drawnInItsOwnFace(const QFont& font) {
    return QFontInfo(font).family() == font.family();
}

// The caption in a room as much larger as the font's size is to a smaller one.
Caption scaledUp(const Caption& caption, int size, int smaller) {
    const QSize room = caption.room.size() * size / smaller;
    return { caption.text, caption.flags, QRect(caption.room.topLeft(), room) };
}

class CaptionKeeper : public QObject {
public:
    CaptionKeeper(QWidget& widget, Control& model)
        : QObject(&widget)
        , m_widget(widget)
        , m_layoutFont(widget.font())
        , m_layoutText(captionOf(widget).text)
        , m_layoutFitsAsItIs(drawnInItsOwnFace(m_layoutFont)) {
        m_viewChange = model.viewChanged.connect([this] { fit(); });
        fit();
    }

private:
    void fit() {
        const Caption caption = captionOf(m_widget);
        const QFont fitted = m_layoutFitsAsItIs && caption.text == m_layoutText
            ? m_layoutFont
            : fittedFont(caption, m_layoutFont);
        if (fitted != m_widget.font())
            m_widget.setFont(fitted);
    }

    QWidget& m_widget;
    const QFont m_layoutFont;
    const QString m_layoutText;
    const bool m_layoutFitsAsItIs;
    Connection m_viewChange;
};

} // namespace

Caption captionOf(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
        return { label->text(), flags, label->contentsRect() };
    }
    if (const auto* glyphButton = qobject_cast<const GlyphButtonWidget*>(&widget))
        return { glyphButton->text(), Qt::TextShowMnemonic, glyphButton->captionArea() };
    if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
        // Inside the frame, the style keeps a margin between the caption and the frame.
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        return { button->text(), Qt::TextShowMnemonic,
            styleContents(*button, QStyle::SE_PushButtonContents)
                .adjusted(margin / 2, 0, -(margin - margin / 2), 0) };
    }
    if (const auto* radio = qobject_cast<const QRadioButton*>(&widget))
        return { radio->text(), Qt::TextShowMnemonic,
            styleContents(*radio, QStyle::SE_RadioButtonContents) };
    if (const auto* group = qobject_cast<const GroupBoxWidget*>(&widget))
        return { group->title(), Qt::TextShowMnemonic, group->captionRoom() };
    return {};
}

bool captionFits(const Caption& caption, const QFont& font) {
    if (caption.text.isEmpty())
        return true;
    const QFontMetrics metrics(font);
    const int width = caption.room.width();
    if (caption.flags & Qt::TextWordWrap) {
        // The lines the control breaks the text into; a word longer than a line is not broken.
        const QRect lines
            = metrics.boundingRect(QRect(0, 0, width, 1 << 16), caption.flags, caption.text);
        return lines.width() <= width && lines.height() <= caption.room.height();
    }
    // The line's advance, where the next letter would start: the width the control itself
    // gives the text.
    return metrics.horizontalAdvance(shownText(caption)) <= width;
}

QFont fittedFont(const Caption& caption, const QFont& font) {
    if (captionFits(caption, font))
        return font;
    // A caption's widths and heights grow about in proportion to the font's size. Each size
    // tried in its own face loads that face at that size, so the search starts at the largest
    // size at which the caption, measured in the font as it is, fits a room scaled up as much;
    // from there it goes down a pixel at a time until the caption fits in the font itself.
    const int size = font.pixelSize();
    int start = size - 1;
    while (start > kSmallestPixelSize && !captionFits(scaledUp(caption, size, start), font))
        --start;
    QFont fitted = font;
    fitted.setPixelSize(start);
    while (!captionFits(caption, fitted) && fitted.pixelSize() > kSmallestPixelSize)
        fitted.setPixelSize(fitted.pixelSize() - 1);
    return fitted;
}

void keepCaptionInBox(QWidget& widget, Control& model) {
    new CaptionKeeper(widget, model);
}

} // namespace huemill
