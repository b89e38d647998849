#include "qt/widgets/button_widgets.h"

#include "qt/text/qt_text.h"
#include "qt/widgets/control_view.h"
#include "qt/widgets/paint_cache_keys.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

// The OK button's check mark, compiled in: static const char* check_mark[].
#include "resources/check_mark.xpm"

namespace huemill {

ButtonWidget::ButtonWidget(Button& model, QWidget* parent)
    : QPushButton(parent)
    , m_model(model) {
    setAutoDefault(false);
    connect(this, &QAbstractButton::clicked, this, [this] { m_model.userClick(); });
    m_viewChange = m_model.viewChanged.connect([this] { showModel(); });
    showModel();
}

void ButtonWidget::showModel() {
    setText(toQt(m_model.codePage(), m_model.text()));
    nameWidget(*this, m_model, m_model.text());
    mirrorControlState(*this, m_model);
}

GlyphButtonWidget::GlyphButtonWidget(Button& model, int glyphMargin, QWidget* parent)
    : ButtonWidget(model, parent)
    , m_margin(glyphMargin) {
    setIcon(lastingPixmap(check_mark));
    setIconSize({ 16, 16 });
}

QRect GlyphButtonWidget::captionArea() const {
    return rect().adjusted(m_margin + iconSize().width(), 0, 0, 0);
}

void GlyphButtonWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The frame and its pressed, default and focus states as the style draws them; the
    // picture and the caption are placed here.
    option.text.clear();
    option.icon = QIcon();
    option.palette = lastingPalette(option.palette);
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);

    const QSize glyph = iconSize();
    const int shift = isDown() ? 1 : 0;
    const QRect glyphArea(
        m_margin + shift, (height() - glyph.height()) / 2 + shift, glyph.width(), glyph.height());
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    icon().paint(&painter, glyphArea, Qt::AlignCenter, mode);

    style()->drawItemText(&painter, captionArea().translated(shift, shift),
        Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(), text(),
        QPalette::ButtonText);
}

RadioButtonWidget::RadioButtonWidget(RadioButton& model, QWidget* parent)
    : QRadioButton(parent)
    , m_model(model) {
    // Qt's grouping gives the button its radio-button role and lets the arrow keys move among
    // its siblings, a move clicking the next one (through click(), so the model decides); the
    // model itself unchecks the others, so the check mark is only ever shown (see showModel).
    setAutoExclusive(true);
    connect(this, &QAbstractButton::clicked, this, [this] {
        m_model.userClick();
        showModel();
    });
    m_viewChange = m_model.viewChanged.connect([this] { showModel(); });
    showModel();
}

void RadioButtonWidget::showModel() {
    setText(toQt(m_model.codePage(), m_model.text()));
    // Grouped, Qt would uncheck a sibling itself, or refuse to uncheck this button.
    setAutoExclusive(false);
    setChecked(m_model.checked());
    setAutoExclusive(true);
    nameWidget(*this, m_model, m_model.text());
    mirrorControlState(*this, m_model);
}

} // namespace huemill
