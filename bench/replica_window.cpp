// The yardstick the program's start-up is held to: Huemill's main window written by hand in
// plain Qt, with the same controls in the same places, the same captions and the same fonts,
// and no logic behind any of them: what Qt itself charges for this window, fonts and first paint
// included, loaded on the main thread as a plain Qt program loads them.
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

// The size is in pixels, not points, so text keeps the same height whatever the screen's DPI and
// still fits the fixed rectangles in buildWindow. The style hint matters when the family isn't
// installed: it steers Qt's choice of a substitute.
QFont face(const char* family, int pixels, bool bold, QFont::StyleHint kind) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setStyleHint(kind);
    return font;
}

// Widgets are placed by fixed coordinates, with no layout. Creation order matters: siblings that
// overlap are stacked in the order they are made, later ones on top. Nothing here is deleted by
// hand, since every widget ends up with a parent that deletes it.
void buildWindow(QMainWindow& window) {
    window.setWindowTitle(QStringLiteral("Huemill - Final Beta"));
    // Child widgets inherit this font unless they set their own, as the two sample labels do.
    window.setFont(face("Liberation Sans", 13, true, QFont::SansSerif));
    window.move(28, 27);
    window.setFixedSize(291, 358);

    QMenuBar* menus = window.menuBar();
    QMenu* file = menus->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Load List"));
    file->addAction(QStringLiteral("&Save List"))->setEnabled(false);
    file->addAction(QStringLiteral("E&xit"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
    QMenu* edit = menus->addMenu(QStringLiteral("&Edit"));
    edit->addAction(QStringLiteral("&Copy to Clipboard"))
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    QMenu* options = menus->addMenu(QStringLiteral("&Options"));
    options->addAction(QStringLiteral("&Roll Up"));
    options->addAction(QStringLiteral("Stay on &Top"));
    options->addAction(QStringLiteral("Disable &Hints"));
    options->addAction(QStringLiteral("Enable &Lists"));
    QMenu* help = menus->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&Contents"))->setShortcut(QKeySequence(QStringLiteral("F1")));
    help->addAction(QStringLiteral("&About"));

    // Made without a parent; setCentralWidget hands it to the window, which then sizes it to the
    // space the menu bar leaves.
    auto* client = new QWidget;
    window.setCentralWidget(client);

    // The panel is the client's first child, so the fields, buttons and radio buttons added to the
    // client later lie over it. It sits at 0, 0, so positions in the panel and in the client share
    // one origin.
    auto* panel = new QFrame(client);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(0, 0, 289, 337);
    // These white boxes come before the labels so that the samples show on top: the first spans
    // 165 to 235 downwards, and the second sample ends at 190 + 45 = 235.
    for (const QRect place : { QRect(8, 165, 273, 70), QRect(195, 261, 79, 16) }) {
        auto* shape = new QFrame(panel);
        shape->setFrameStyle(QFrame::Box | QFrame::Plain);
        // Without this the frame would draw only its outline and the palette's white would not
        // fill it.
        shape->setAutoFillBackground(true);
        shape->setPalette(QPalette(Qt::white));
        shape->setGeometry(place);
    }
    const struct {
        const char* text;
        QRect place;
    } labels[] = {
        { "Hex Value:", QRect(16, 261, 70, 16) },
        { "R:", QRect(11, 96, 14, 16) },
        { "G:", QRect(11, 120, 14, 16) },
        { "B:", QRect(11, 144, 14, 16) },
    };
    for (const auto& label : labels)
        (new QLabel(QString::fromLatin1(label.text), panel))->setGeometry(label.place);
    auto* sample1 = new QLabel(QStringLiteral("Sample 1: Our ingnorance of  history..."), panel);
    sample1->setFont(face("Liberation Serif", 16, false, QFont::Serif));
    sample1->setWordWrap(true);
    sample1->setGeometry(12, 166, 253, 24);
    auto* sample2 = new QLabel(
        QStringLiteral("Sample 2: ...makes us vilify our own age.    -Marrowby"), panel);
    sample2->setFont(face("Liberation Serif", 16, true, QFont::Serif));
    sample2->setWordWrap(true);
    sample2->setGeometry(10, 190, 241, 45);
    for (const int top : { 98, 121, 144 }) {
        auto* channel = new QScrollBar(Qt::Horizontal, panel);
        // The range must come before the value: a new scroll bar runs from 0 to 99, and 255 set
        // first would be cut to 99.
        channel->setRange(0, 255);
        channel->setPageStep(10);
        channel->setValue(255);
        channel->setGeometry(88, top, 193, 17);
    }
    (new QGroupBox(QStringLiteral("Set the Color of:"), panel))->setGeometry(8, 7, 129, 81);
    auto* factor = new QScrollBar(Qt::Horizontal, panel);
    factor->setRange(1, 100);
    factor->setPageStep(5);
    factor->setValue(50);
    factor->setEnabled(false);
    factor->setGeometry(66, 237, 172, 16);
    auto* factorValue = new QLineEdit(panel);
    factorValue->setEnabled(false);
    factorValue->setGeometry(240, 237, 43, 19);
    (new QPushButton(QStringLiteral("Factor"), panel))->setGeometry(9, 237, 52, 22);

    // Read-only rather than disabled, so the text can still be selected and copied.
    auto* hex = new QLineEdit(QStringLiteral("#FFFFFF"), client);
    hex->setReadOnly(true);
    hex->setGeometry(96, 261, 89, 22);
    for (const int top : { 93, 117, 141 })
        (new QLineEdit(QStringLiteral("255"), client))->setGeometry(32, top, 49, 22);
    const struct {
        const char* text;
        QRect place;
        bool enabled;
    } buttons[] = {
        { "Set The Color", QRect(149, 6, 126, 22), true },
        { "Close", QRect(202, 279, 65, 19), true },
        { "View Full List", QRect(149, 72, 126, 22), false },
        { "Add To List", QRect(149, 28, 126, 22), false },
        { "Delete From List", QRect(149, 50, 126, 22), false },
    };
    for (const auto& button : buttons) {
        auto* made = new QPushButton(QString::fromLatin1(button.text), client);
        made->setGeometry(button.place);
        made->setEnabled(button.enabled);
    }
    const struct {
        const char* text;
        int top;
        int width;
    } radios[]
        = { { "Background", 24, 97 }, { "Text Sample 1", 42, 113 }, { "Text Sample 2", 60, 113 } };
    for (const auto& radio : radios) {
        auto* made = new QRadioButton(QString::fromLatin1(radio.text), client);
        made->setGeometry(16, radio.top, radio.width, 17);
        // Only the first button, at 24, starts checked. Radio buttons with the same parent exclude
        // one another, so all three must stay children of the client; the group box merely frames
        // them.
        made->setChecked(radio.top == 24);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    // Must exist before any widget is made, and being declared first it also outlives the window.
    QApplication application(argc, argv);
    QMainWindow window;
    // Built in full before show, so the children appear with the window; a child added to a
    // visible window would need a show of its own.
    buildWindow(window);
    window.show();
    // Painting happens in this event loop, which ends by default when the last window is closed.
    return application.exec();
}
