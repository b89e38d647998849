#include "single_line_edit.h"

#include "qt_text.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <utility>

namespace huemill {

QString singleLineText(const QString& text) {
    QString line;
    line.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\n' || c == u'\r')
            break;
        if (c != u'\0' && c != u'\x1A')
            line += c;
    }
    return line;
}

namespace {

// The item is known by its caption, before the tab that leads to its shortcut, as QLineEdit
// names it in the language in use.
QAction* standardPasteItem(const QMenu& menu) {
    const QString caption = QLineEdit::tr("&Paste");
    for (QAction* action : menu.actions()) {
        if (action->text().section(u'\t', 0, 0) == caption)
            return action;
    }
    return nullptr;
}

// A key that would type a text the code page cannot hold (no shortcut: neither Ctrl nor Meta
// held).
bool typesRefusedText(const QKeyEvent& event) {
    return !event.text().isEmpty()
        && !(event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        && !codePageHolds(event.text());
}

} // namespace

SingleLineEdit::SingleLineEdit(QWidget* parent)
    : QLineEdit(parent) {
    // The user's own edits send textEdited, then textChanged with the same text; a textChanged
    // without it is a text set from outside the field's editing.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_userEdited = true;
        m_editedText = text;
    });
    connect(this, &QLineEdit::textChanged, this,
        [this](const QString& text) { takeOutsideText(text); });
}

void SingleLineEdit::takeOutsideText(const QString& text) {
    if (m_userEdited && text == m_editedText) {
        m_userEdited = false;
        return;
    }
    if (m_programChange || !takesOutsideText())
        return;
    emit textEdited(singleLineText(text));
    m_userEdited = false;
}

void SingleLineEdit::pasteFrom(QClipboard::Mode mode) {
    if (isReadOnly())
        return;
    const QString text = singleLineText(QGuiApplication::clipboard()->text(mode));
    if (!codePageHolds(text))
        return;
    // As QLineEdit pastes: an empty clipboard still replaces a selection.
    if (!text.isEmpty() || hasSelectedText())
        insert(text);
}

void SingleLineEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        pasteFrom(QClipboard::Clipboard);
        event->accept();
        return;
    }
    if (typesRefusedText(*event)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void SingleLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        if (!isReadOnly()) {
            deselect();
            pasteFrom(QClipboard::Selection);
        }
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void SingleLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The standard Paste item inserts the clipboard as it is: an item of the same look takes
    // its place.
    if (QAction* standard = standardPasteItem(*menu)) {
        auto* paste = new QAction(standard->icon(), standard->text(), menu);
        paste->setEnabled(standard->isEnabled());
        connect(paste, &QAction::triggered, this, [this] { pasteFrom(QClipboard::Clipboard); });
        menu->insertAction(standard, paste);
        menu->removeAction(standard);
    }
    menu->popup(event->globalPos());
}

void SingleLineEdit::dropEvent(QDropEvent* event) {
    if (!event->mimeData()->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData line;
    line.setText(singleLineText(event->mimeData()->text()));
    // Refused, so that a drag that moves the text leaves it where it came from.
    if (!codePageHolds(line.text())) {
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
        return;
    }
    QDropEvent lineDrop(event->position(), event->possibleActions(), &line, event->buttons(),
        event->modifiers(), event->type());
    lineDrop.setDropAction(event->proposedAction());
    QLineEdit::dropEvent(&lineDrop);
    event->setDropAction(lineDrop.dropAction());
    event->setAccepted(lineDrop.isAccepted());
}

void SingleLineEdit::inputMethodEvent(QInputMethodEvent* event) {
    const QString commit = singleLineText(event->commitString());
    const bool held = codePageHolds(commit);
    if (held && commit == event->commitString()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // A refused commit replaces nothing either; the input method's pending text stays on show.
    QInputMethodEvent line(event->preeditString(), event->attributes());
    if (held)
        line.setCommitString(commit, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&line);
    event->setAccepted(line.isAccepted());
}

} // namespace huemill
