/*
 * Draws a panel, a two-bevel panel and a group box, each over a Frame model. Their constructors
 * connect the model's viewChanged to showModel and then call showModel once, so the first state
 * and later changes take the same path. The bevel panel and the group box paint everything
 * themselves, while PanelWidget lets QFrame draw the bevel and adds the caption.
 */
#include "qt/widgets/frame_widgets.h"

#include "qt/accessibility/frame_roles.h"
#include "qt/text/qt_text.h"
#include "qt/widgets/control_view.h"

#include <QPainter>
#include <QStyle>

namespace huemill {
namespace {

constexpr QColor kShadow { 128, 128, 128 };
constexpr QColor kHighlight { 255, 255, 255 };
// Where the group box's caption interrupts its top line, and the gap on each side of it.
constexpr int kCaptionLeft = 6;
constexpr int kCaptionPadding = 2;

} // namespace

PanelWidget::PanelWidget(Frame& model, QWidget* parent)
    : QFrame(parent)
    , m_model(model) {
    installFrameRoles();
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
    m_viewChange = m_model.viewChanged.connect([this] { showModel(); });
    showModel();
}

void PanelWidget::showModel() {
    nameWidget(*this, m_model, m_model.text());
    mirrorControlState(*this, m_model);
    // paintEvent reads the caption from the model, so a changed text needs a repaint asked for
    // here.
    update();
}

void PanelWidget::paintEvent(QPaintEvent* event) {
    // The frame comes first, so that the caption lies over it.
    QFrame::paintEvent(event);
    // A panel's caption sits in its middle.
    if (!m_model.text().empty()) {
        QPainter painter(this);
        painter.drawText(contentsRect(), Qt::AlignCenter, toQt(m_model.codePage(), m_model.text()));
    }
}

BevelPanelWidget::BevelPanelWidget(Frame& model, Bevel outer, Bevel inner, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_outer(outer)
    , m_inner(inner) {
    m_viewChange = m_model.viewChanged.connect([this] { showModel(); });
    showModel();
}

void BevelPanelWidget::showModel() {
    nameWidget(*this, m_model);
    mirrorControlState(*this, m_model);
}

void BevelPanelWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect area = rect();
    painter.fillRect(area, palette().color(QPalette::Window));
    // Each bevel drawn takes a one-pixel ring and shrinks the area for the next. In a widget 100
    // pixels wide the outer one runs at x 0 and 99, the inner at 1 and 98; an outer None takes no
    // room, so the inner bevel moves to the edge.
    for (const Bevel bevel : { m_outer, m_inner }) {
        if (bevel == Bevel::None)
            continue;
        const bool raised = bevel == Bevel::Raised;
        const QColor& topLeft = raised ? kHighlight : kShadow;
        const QColor& bottomRight = raised ? kShadow : kHighlight;
        painter.setPen(topLeft);
        painter.drawLine(area.topLeft(), area.topRight());
        painter.drawLine(area.topLeft(), area.bottomLeft());
        // Drawn second, so the bottom and right colour takes the two corners that both pairs
        // share.
        painter.setPen(bottomRight);
        painter.drawLine(area.bottomLeft(), area.bottomRight());
        painter.drawLine(area.topRight(), area.bottomRight());
        area.adjust(1, 1, -1, -1);
    }
}

GroupBoxWidget::GroupBoxWidget(Frame& model, QWidget* parent)
    : QGroupBox(parent)
    , m_model(model) {
    m_viewChange = m_model.viewChanged.connect([this] { showModel(); });
    showModel();
}

QRect GroupBoxWidget::captionRoom() const {
    // The inset is 6 + 2 = 8, so a box 200 pixels wide leaves the caption 184.
    const int inset = kCaptionLeft + kCaptionPadding;
    return QRect(inset, 0, width() - 2 * inset, QFontMetrics(font()).height());
}

void GroupBoxWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // The etched line: a shadow line with a highlight line below and right of it.
    const QRect frame = rect().adjusted(0, metrics.height() / 2, 0, 0);
    painter.setPen(kShadow);
    // A one-pixel pen draws the right and bottom lines at x + width and y + height. In a box 100
    // pixels wide the shadow's sides fall at x 0 and 98, the highlight's at 1 and 99.
    painter.drawRect(frame.adjusted(0, 0, -2, -2));
    painter.setPen(kHighlight);
    painter.drawRect(frame.adjusted(1, 1, -1, -1));

    if (title().isEmpty())
        return;
    // Measured on the plain caption, but drawn from the title, whose mnemonic marks become
    // underlines.
    const QString caption = plainCaption(title());
    const QRect captionArea(kCaptionLeft, 0,
        metrics.horizontalAdvance(caption) + 2 * kCaptionPadding, metrics.height());
    // Clears the etched line behind the caption, so this must follow the lines and precede the
    // text.
    painter.fillRect(captionArea, palette().color(QPalette::Window));
    style()->drawItemText(&painter, captionArea, Qt::AlignCenter | Qt::TextShowMnemonic, palette(),
        isEnabled(), title(), QPalette::WindowText);
}

void GroupBoxWidget::showModel() {
    setTitle(toQt(m_model.codePage(), m_model.text()));
    nameWidget(*this, m_model, m_model.text());
    mirrorControlState(*this, m_model);
}

} // namespace huemill
