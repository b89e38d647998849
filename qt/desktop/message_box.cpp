/*
 * Builds a small dialog of picture, message and button, and settles its line breaks and place only
 * as it is shown. The constructor lays the message out unbroken; the show event measures what
 * surrounds the label, wraps the text to the room left, lets the layout resize the box and then
 * centres it. The original message is kept apart from the label's text, so each showing wraps
 * afresh and text() still compares equal to what the caller passed.
 */
#include "qt/desktop/message_box.h"

#include "qt/desktop/window_frame.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextLayout>
#include <algorithm>

namespace huemill {
namespace {

// NoIcon shares the information picture, so the box's picture label is not left empty.
QStyle::StandardPixmap pictureOf(QMessageBox::Icon icon) {
    switch (icon) {
    case QMessageBox::Warning:
        return QStyle::SP_MessageBoxWarning;
    case QMessageBox::Critical:
        return QStyle::SP_MessageBoxCritical;
    case QMessageBox::Question:
        return QStyle::SP_MessageBoxQuestion;
    case QMessageBox::Information:
    case QMessageBox::NoIcon:
        break;
    }
    return QStyle::SP_MessageBoxInformation;
}

} // namespace

MessageBox::MessageBox(QMessageBox::Icon icon, const QString& caption, const QString& message,
    const QString& buttonText, QWidget* parent)
    : QDialog(parent)
    , m_icon(icon)
    , m_message(message)
    , m_text(new QLabel(this)) {
    setWindowTitle(caption);
    setAccessibleName(caption);
    setAccessibleDescription(message);

    auto* picture = new QLabel(this);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    picture->setPixmap(style()->standardIcon(pictureOf(icon), nullptr, this).pixmap(iconSize));
    picture->setAlignment(Qt::AlignTop);
    picture->setAccessibleName(caption);

    m_text->setObjectName(QStringLiteral("message"));
    // As plain text, a file name or message containing < is shown literally instead of being read
    // as markup.
    m_text->setTextFormat(Qt::PlainText);
    m_text->setText(message);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A screen reader reads the message whole, not as the lines it is shown in.
    m_text->setAccessibleName(message);

    auto* ok = new QPushButton(buttonText, this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* grid = new QGridLayout(this);
    // Ties the box's size to the layout's size hint, so new line breaks in the label resize the
    // box without a resize call.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(picture, 0, 0, Qt::AlignTop);
    grid->addWidget(m_text, 0, 1);
    grid->addWidget(ok, 1, 0, 1, 2, Qt::AlignHCenter);
}

QList<QAbstractButton*> MessageBox::buttons() const {
    return findChildren<QAbstractButton*>();
}

QStringList MessageBox::wrapLines(const QString& message, const QFont& font, int width) {
    QStringList lines;
    for (const QString& paragraph : message.split(u'\n')) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        // Each line needs its width before the next is created, because the next starts where this
        // one ends.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            QString shown = paragraph.mid(line.textStart(), line.textLength());
            // The space a line was broken at is not part of either line.
            while (shown.endsWith(u' ') && shown.size() > 1)
                shown.chop(1);
            lines << shown;
        }
        layout.endLayout();
        if (paragraph.isEmpty())
            lines << QString();
    }
    return lines;
}

void MessageBox::showEvent(QShowEvent* event) {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // The whole box keeps within half the screen's width; the message gets what the icon, the
    // margins and the spacing leave.
    const int besideText = width() - m_text->width();
    // On a screen 1920 wide, a box of 600 with a label of 500 has 100 beside the text, leaving 960
    // - 100 = 860. The outer max keeps the width positive on a very narrow screen.
    const int textWidth = std::max(1, screen->geometry().width() / 2 - std::max(0, besideText));
    m_text->setText(wrapLines(m_message, m_text->font(), textWidth).join(u'\n'));
    // Applies the new size now, since centring reads the window's size.
    layout()->activate();
    QDialog::showEvent(event);
    // Comes after the base handler, which may position the dialog itself.
    centreFrameOnScreen(*this);
}

} // namespace huemill
