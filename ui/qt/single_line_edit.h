// The single-line text field under every edit box and the combo box: a QLineEdit that lets text
// in from outside (paste by key or context menu, middle-click paste of the X selection, a drop,
// an input method's commit) only as one line: what comes before its first line break, without
// NUL and ^Z. A tab stays. Typing cannot enter those characters, so every way in is covered.
#pragma once

#include <QClipboard>
#include <QLineEdit>

namespace huemill {

// Text from outside as one line of a field.
QString singleLineText(const QString& text);

class SingleLineEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    void pasteFrom(QClipboard::Mode mode);
};

} // namespace huemill
