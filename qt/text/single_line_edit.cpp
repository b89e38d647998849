#include "qt/text/single_line_edit.h"

#include "qt/accessibility/accessible_text_writes.h"
#include "qt/text/qt_text.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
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

void signalRefusal() {
    QApplication::beep();
}

namespace {

// An item of the standard context menu is known by its caption, before the tab that leads to its
// shortcut, as QLineEdit names it in the language in use.
QAction* standardItem(const QMenu& menu, const QString& caption) {
    for (QAction* action : menu.actions()) {
        if (action->text().section(u'\t', 0, 0) == caption)
            return action;
    }
    return nullptr;
}

// Puts an item of the same look and state, doing what it is given, in the place of a standard
// item; returns it.
template<typename Choose>
QAction* replaceStandardItem(QMenu& menu, const QString& caption, Choose&& choose) {
    QAction* standard = standardItem(menu, caption);
    if (!standard)
        return nullptr;
    auto* item = new QAction(standard->icon(), standard->text(), &menu);
    item->setEnabled(standard->isEnabled());
    QObject::connect(item, &QAction::triggered, &menu, std::forward<Choose>(choose));
    menu.insertAction(standard, item);
    menu.removeAction(standard);
    return item;
}

// The caption alone, without the key Qt shows beside it.
void showNoKey(QAction& item) {
    item.setText(item.text().section(u'\t', 0, 0));
    item.setShortcut(QKeySequence());
}

} // namespace

// A key that would type a text the code page cannot hold (no shortcut: neither Ctrl nor Meta
// held).
bool SingleLineEdit::typesRefusedText(const QKeyEvent& event) const {
    return !event.text().isEmpty()
        && !(event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        && !holdsWith(event.text());
}

bool SingleLineEdit::holdsWith(const QString& text) const {
    if (!hasSelectedText())
        return holdsInsertedAt(text, cursorPosition());
    QString after = this->text();
    after.replace(selectionStart(), selectionLength(), text);
    return fieldStateOf(m_codePage, shownBytes(), after, 0, 0).has_value();
}

bool SingleLineEdit::holdsInsertedAt(const QString& text, int position) const {
    QString after = this->text();
    after.insert(position, text);
    return fieldStateOf(m_codePage, shownBytes(), after, 0, 0).has_value();
}

bool SingleLineEdit::takesWrite(const QString& text) const {
    return !isReadOnly() && takesOutsideText()
        && fieldStateOf(m_codePage, shownBytes(), singleLineText(text), 0, 0).has_value();
}

SingleLineEdit::SingleLineEdit(const CodePage& codePage, QWidget* parent)
    : QLineEdit(parent)
    , m_codePage(codePage) {
    guardAccessibleTextWrites();
    // The user's own edits send textEdited, then textChanged with the same text; a textChanged
    // without it is a text set from outside the field's editing.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_userEdited = true;
        m_editedText = text;
    });
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        takeOutsideText(text);
        noteState();
    });
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] { noteState(); });
    connect(this, &QLineEdit::selectionChanged, this, [this] { noteState(); });
}

void SingleLineEdit::takeOutsideText(const QString& text) {
    if (m_userEdited && text == m_editedText) {
        m_userEdited = false;
        return;
    }
    // Set by the program, or by Qt for it; the model's text set from code ends its undo step, the
    // text put back after an edit the model refused does not.
    if (m_programChange || !takesOutsideText())
        return;
    emit textEdited(singleLineText(text));
    m_userEdited = false;
}

SingleLineEdit::Shown SingleLineEdit::shown() const {
    Shown shown { text(), cursorPosition(), cursorPosition() };
    if (hasSelectedText())
        shown.anchor = shown.caret == selectionStart() ? selectionEnd() : selectionStart();
    return shown;
}

std::optional<FieldState> SingleLineEdit::toModel(
    const QString& text, int anchor, int caret) const {
    return fieldStateOf(m_codePage, shownBytes(), text, anchor, caret);
}

std::optional<FieldEdit> SingleLineEdit::userEdit(const QString& text) const {
    const Shown now = shown();
    auto before = toModel(m_settled.text, m_settled.anchor, m_settled.caret);
    auto after = toModel(text, now.anchor, now.caret);
    if (!before || !after) {
        signalRefusal();
        return std::nullopt;
    }
    // A mark typed after its letter is no text of its own: the edit is not plain typing then.
    Text typed = fromQt(m_codePage, m_typed).value_or(Text());
    return FieldEdit { std::move(*before), std::move(*after), std::move(typed) };
}

void SingleLineEdit::restoreSelection(int anchor, int caret) {
    if (anchor == caret)
        setCursorPosition(caret);
    else
        setSelection(anchor, caret - anchor);
}

// A change inside one of the field's events is part of what the event does; any other is the
// field's state from then on.
void SingleLineEdit::noteState() {
    if (m_eventDepth == 0)
        m_settled = shown();
}

void SingleLineEdit::undoEdit() {
    const Shown now = shown();
    const auto nowInModel = toModel(now.text, now.anchor, now.caret);
    if (!nowInModel)
        return;
    const std::optional<FieldState> back = userUndo(*nowInModel);
    // Unless the program has just replaced the text the undo put back.
    if (back && text() == toQt(m_codePage, back->text))
        restoreSelection(positionOf(m_codePage, back->text, back->anchor),
            positionOf(m_codePage, back->text, back->caret));
}

bool SingleLineEdit::event(QEvent* event) {
    // A deferred delete ends the field inside its event.
    const QPointer<SingleLineEdit> alive(this);
    ++m_eventDepth;
    const bool handled = QLineEdit::event(event);
    if (alive && --m_eventDepth == 0)
        settle();
    return handled;
}

void SingleLineEdit::settle() {
    if ((isUndoAvailable() || isRedoAvailable()) && !m_composing)
        emptyQtHistory();
    m_settled = shown();
}

// QLineEdit forgets its history only when its text is set, and then puts the caret at the end.
// The same text set again changes nothing a listener or a screen reader is told of.
void SingleLineEdit::emptyQtHistory() {
    const Shown kept = shown();
    const QAccessible::UpdateHandler handler = QAccessible::installUpdateHandler([](auto*) {});
    programChange([&] {
        setText(kept.text);
        restoreSelection(kept.anchor, kept.caret);
    });
    QAccessible::installUpdateHandler(handler);
}

void SingleLineEdit::pasteFrom(QClipboard::Mode mode) {
    if (isReadOnly())
        return;
    const QString text = singleLineText(QGuiApplication::clipboard()->text(mode));
    if (!holdsWith(text)) {
        signalRefusal();
        return;
    }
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
    if (event->matches(QKeySequence::Undo)) {
        undoEdit();
        event->accept();
        return;
    }
    // Redo does nothing: undoing again is the only redo.
    if (event->matches(QKeySequence::Redo)) {
        event->accept();
        return;
    }
    if (typesRefusedText(*event)) {
        signalRefusal();
        event->accept();
        return;
    }
    m_typed = event->text();
    QLineEdit::keyPressEvent(event);
    m_typed.clear();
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
    // Qt does not list a pop-up among the application's objects, but tells a screen reader when
    // it shows and which item has the focus: the menu is read out as the field's.
    menu->setAccessibleName(accessibleName());
    // The standard Paste item inserts the clipboard as it is, and Undo and Redo work Qt's
    // history: Paste and Undo are done here, and there is no redo.
    replaceStandardItem(
        *menu, QLineEdit::tr("&Paste"), [this] { pasteFrom(QClipboard::Clipboard); });
    if (QAction* undo = replaceStandardItem(*menu, QLineEdit::tr("&Undo"), [this] { undoEdit(); }))
        undo->setEnabled(undoAvailable());
    if (QAction* redo = standardItem(*menu, QLineEdit::tr("&Redo")))
        menu->removeAction(redo);
    for (QAction* item : menu->actions()) {
        showNoKey(*item);
        // After the item's own handler, which QMenu::triggered would come before.
        connect(item, &QAction::triggered, this, [this] { settle(); });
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
    if (!holdsInsertedAt(line.text(), cursorPositionAt(event->position().toPoint()))) {
        signalRefusal();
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
    const bool held = holdsWith(commit);
    if (!held)
        signalRefusal();
    m_composing = !event->preeditString().isEmpty();
    m_typed = held ? commit : QString();
    if (held && commit == event->commitString()) {
        QLineEdit::inputMethodEvent(event);
    } else {
        // A refused commit replaces nothing either; the input method's pending text stays on
        // show.
        QInputMethodEvent line(event->preeditString(), event->attributes());
        if (held)
            line.setCommitString(commit, event->replacementStart(), event->replacementLength());
        QLineEdit::inputMethodEvent(&line);
        event->setAccepted(line.isAccepted());
    }
    m_typed.clear();
}

} // namespace huemill
