/*
 * Fills a QLabel from its model and turns mouse releases into the model's clicks. The constructor,
 * setDescribesColor and each viewChanged all go through showModel, which sets text, colour and
 * description together.
 */
#include "qt/widgets/label_widget.h"

#include "qt/text/qt_text.h"
#include "qt/widgets/control_view.h"

#include <QMouseEvent>

namespace huemill {

LabelWidget::LabelWidget(Label& model, bool ownTextColor, QWidget* parent)
    : QLabel(parent)
    , m_model(model)
    , m_ownTextColor(ownTextColor) {
    // Text that looks like markup is shown as it stands.
    setTextFormat(Qt::PlainText);
    m_viewChange = m_model.viewChanged.connect([this] { showModel(); });
    showModel();
}

void LabelWidget::setDescribesColor(bool describes) {
    m_describesColor = describes;
    showModel();
}

void LabelWidget::showModel() {
    setText(toQt(m_model.codePage(), m_model.text()));
    if (m_ownTextColor) {
        QPalette colors = palette();
        colors.setColor(QPalette::WindowText, toQColor(m_model.fontColor()));
        setPalette(colors);
    }
    nameWidget(*this, m_model, m_model.text());
    if (m_describesColor)
        setAccessibleDescription(colorText(m_model.fontColor()));
    mirrorControlState(*this, m_model);
}

void LabelWidget::mousePressEvent(QMouseEvent* event) {
    // Taken, so that the release comes here and not to what lies under the label.
    event->accept();
}

void LabelWidget::mouseReleaseEvent(QMouseEvent* event) {
    // A double click arrives as press, release, double click, release. The flag set by the third
    // makes this last release no click, and is cleared here so that the next one counts again.
    const bool second = m_doubleClicking;
    m_doubleClicking = false;
    if (event->button() == Qt::LeftButton && !second
        && rect().contains(event->position().toPoint()))
        m_model.userClick();
}

void LabelWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    m_doubleClicking = event->button() == Qt::LeftButton;
}

} // namespace huemill
