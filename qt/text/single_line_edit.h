// The single-line text field under every edit box and the combo box: a QLineEdit that lets text
// in from outside (paste by key or context menu, middle-click paste of the X selection, a drop,
// an input method's commit) only as one line: what comes before its first line break, without
// NUL and ^Z. A tab stays. Typing cannot enter those characters, so every way in is covered.
// Text comes in as the code page holds it (qt_text.h): a Vietnamese letter with two marks as the
// letter and mark that code page has. A text with a character that the code page cannot hold
// does not come in at all: a key that types one types nothing, and a paste, drop or input
// method's commit that holds one inserts nothing; each such refusal rings the desktop's bell.
// A text set on the field by anything but the program (an assistive technology writing its
// value) comes in the same way, as an edit of the user's; the widget above refuses it, with the
// bell, when the code page cannot hold it. Over the accessibility bus such a write is answered
// false before it reaches the field (accessible_text_writes.h).
// The context menu's items show no keys: in the main window Ctrl+X, Ctrl+C and F1 are its
// menus' (Exit, Copy, Help), not the field's. The menu bears the field's name.
// Undo, by key or context menu, goes to the model, which keeps the one step (toolkit/
// edit_undo.h); the field tells it, with each of the user's edits, where the selection was before
// and after. Qt's own history, which would keep every edit until the next text set, is emptied
// after each edit, and neither its undo nor its redo is reached.
#pragma once

#include "toolkit/code_page.h"
#include "toolkit/edit_undo.h"

#include <QClipboard>
#include <QLineEdit>
#include <optional>

namespace huemill {

// Text from outside as one line of a field.
QString singleLineText(const QString& text);

// The sign that something the user typed, pasted or dropped was not taken.
void signalRefusal();

class SingleLineEdit : public QLineEdit {
public:
    SingleLineEdit(const CodePage& codePage, QWidget* parent);

    // Whether a text set on the field from outside (an assistive technology's write) is taken:
    // the field is editable, takes outside text now, and its code page holds the text.
    bool takesWrite(const QString& text) const;

    // Runs a change the program makes to the field (or asks Qt to make), whose text changes are
    // not the user's.
    template<typename Change> void programChange(Change&& change) {
        const bool outer = m_programChange;
        m_programChange = true;
        change();
        m_programChange = outer;
    }

protected:
    // Whether a text set from outside is the user's now; a field inside a larger widget may
    // know of moments when only Qt itself sets it.
    virtual bool takesOutsideText() const { return true; }
    // The model's undo: whether it has a step, and taking it with the field as it is now.
    virtual bool undoAvailable() const = 0;
    // The bytes of the text the model holds, which the field shows unless the user has edited
    // it since: what the user leaves of it keeps these bytes.
    virtual const Text& shownBytes() const = 0;
    virtual std::optional<FieldState> userUndo(const FieldState& now) = 0;

    const CodePage& codePage() const { return m_codePage; }
    // While textEdited is handled: the user's edit that left text, for the model; nothing, with
    // the sign of a refusal, when the code page cannot hold the text.
    std::optional<FieldEdit> userEdit(const QString& text) const;

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    void pasteFrom(QClipboard::Mode mode);
    bool typesRefusedText(const QKeyEvent& event) const;
    // Whether the code page holds the field's text with text in place of the selection, or put
    // at the caret: a mark typed after its letter is held with it.
    bool holdsWith(const QString& text) const;
    // The same for text put at a position, as a drop puts it.
    bool holdsInsertedAt(const QString& text, int position) const;
    std::optional<FieldState> toModel(const QString& text, int anchor, int caret) const;
    void takeOutsideText(const QString& text);

    // The field's text with its caret and the other end of its selection.
    struct Shown {
        QString text;
        int anchor = 0;
        int caret = 0;
    };
    Shown shown() const;
    // Puts back a caret and selection within the field's text.
    void restoreSelection(int anchor, int caret);
    void noteState();
    void undoEdit();
    // After an event or a context menu's item: the user's edit, if any, is done.
    void settle();
    void emptyQtHistory();

    CodePage m_codePage;
    bool m_programChange = false;
    bool m_userEdited = false;
    QString m_editedText;

    // The field before the edit under way: as it was when the last event ended, or when the
    // program or anything else outside the field's events last changed it.
    Shown m_settled;
    int m_eventDepth = 0;
    // What the key or input method being handled types.
    QString m_typed;
    // The input method's pending text is on show, and setting the text would end it.
    bool m_composing = false;
};

} // namespace huemill
