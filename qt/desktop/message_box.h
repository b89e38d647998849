// The program's warning and error boxes: a caption, an icon, the message and one OK button that
// Enter and Esc also press. The box is centred on the screen, frame included, and the message is
// broken into lines no wider than half the screen, a word too long for a line broken anywhere,
// so that all of it can be read.
#pragma once

#include <QDialog>
#include <QMessageBox>

class QLabel;

namespace huemill {

class MessageBox : public QDialog {
    Q_OBJECT

public:
    MessageBox(QMessageBox::Icon icon, const QString& caption, const QString& message,
        const QString& buttonText, QWidget* parent);

    QMessageBox::Icon icon() const { return m_icon; }
    QString text() const { return m_message; }
    QList<QAbstractButton*> buttons() const;

    // The message as the box shows it: lines no wider than width pixels in font.
    static QStringList wrapLines(const QString& message, const QFont& font, int width);

    // Esc presses OK, like Enter.
    void reject() override { accept(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QMessageBox::Icon m_icon;
    QString m_message;
    QLabel* m_text;
};

} // namespace huemill
