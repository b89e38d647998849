#include "qt/main_window.h"

#include "form/form1_layout.h"
#include "qt/menu_binding.h"
#include "qt/shortcut_router.h"
#include "qt/text/fonts.h"
#include "qt/text/qt_text.h"
#include "qt/widgets/control_widgets.h"
#include "qt/widgets/layout_colors.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <algorithm>

namespace huemill {
namespace {

// Outer size less client size on the desktop the layout was made for.
constexpr int kFrameWidth = 1;
constexpr int kFrameAndMenuHeight = 42;

// CustomizeWindowHint leaves only the listed title bar parts, so there is no maximize button;
// showSize fixes the size as well.
constexpr Qt::WindowFlags kWindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

bool takesNoFocus(ControlKind kind) {
    return kind == ControlKind::Panel || kind == ControlKind::GroupBox || kind == ControlKind::Label
        || kind == ControlKind::Shape;
}

} // namespace

MainWindow::MainWindow(TForm1& form)
    : QMainWindow(nullptr, kWindowFlags)
    , m_form(form)
    , m_client(new QWidget(this)) {
    const WindowLayout& layout = form1Layout().window;
    setObjectName(QString::fromStdString(m_form.Form1.name()));
    setFont(layoutFont(layout.font, QApplication::font()));
    loadLayoutFaces(form1Layout(), font());
    QPalette colors = palette();
    // A default colour comes back invalid, and then the inherited text colour stays.
    if (const QColor text = layoutColor(layout.fontColor, colors); text.isValid())
        colors.setColor(QPalette::WindowText, text);
    setPalette(colors);

    m_client->setObjectName(QStringLiteral("Form1Client"));
    m_client->setAccessibleName(toQt(m_form.Form1.codePage(), m_form.Form1.text()));
    m_client->setAutoFillBackground(true);
    QPalette clientColors = m_client->palette();
    clientColors.setColor(QPalette::Window, layoutColor(layout.color, clientColors));
    m_client->setPalette(clientColors);
    setCentralWidget(m_client);

    // Needs m_client, the parent of the top-level controls, and must precede setUpFocus, which
    // finds widgets through m_widgets.
    buildControls();
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    menuBar()->setAccessibleName(toQt(m_form.Form1.codePage(), layout.menuBarName));
    m_menus = std::make_unique<MenuBinding>(m_form.Form1, form1Layout(), *menuBar());
    setUpFocus();
    new ShortcutRouter(m_form.Form1, *this);
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this,
        [this](QWidget*, QWidget* now) { noteFocus(now); });

    move(layout.left, layout.top);
    m_viewChange = m_form.Form1.viewChanged.connect([this] { showWindow(); });
    showWindow();
}

MainWindow::~MainWindow() {
    // Hiding the widgets as they go moves the focus; by then this window is no longer whole.
    disconnect(m_focusWatch);
}

// Null also for a control still waiting in m_later, so callers have to test the result.
QWidget* MainWindow::widgetFor(std::string_view name) const {
    const auto found = m_widgets.find(name);
    return found == m_widgets.end() ? nullptr : found->second;
}

// An outer size of 401 by 342 gives a client area of 400 by 300; sizes smaller than the frame give
// 0, not a negative size.
QSize MainWindow::clientSizeFor(int outerWidth, int outerHeight) {
    return { std::max(0, outerWidth - kFrameWidth),
        std::max(0, outerHeight - kFrameAndMenuHeight) };
}

void MainWindow::buildControls() {
    for (const ControlLayout& layout : form1Layout().controls) {
        if (showsNow(layout)) {
            addControlWidget(layout);
            continue;
        }
        Control& model = m_form.Form1.control(layout.name);
        // A change to a waiting control tries all the waiting ones again. The entry keeps the
        // row's address, so the layout's rows must stay where they are.
        m_later.push_back({ &layout, model.viewChanged.connect([this] { makeShownControls(); }) });
    }
    // A second pass, because a label may come later in the layout than the control it names.
    for (const ControlLayout& layout : form1Layout().controls)
        nameByLabel(layout);
}

QWidget* MainWindow::parentFor(const ControlLayout& layout) const {
    return layout.parent == m_form.Form1.name() ? m_client : widgetFor(layout.parent);
}

// A control whose parent has no widget yet does not show either, so children wait along with their
// parent.
bool MainWindow::showsNow(const ControlLayout& layout) const {
    const QWidget* parent = parentFor(layout);
    if (!parent || !m_form.Form1.control(layout.name).visible())
        return false;
    // The client area takes its size from the window's model, also before it is first sized.
    const QRect room = parent == m_client
        ? QRect(QPoint(), clientSizeFor(m_form.Form1.width(), m_form.Form1.height()))
        : parent->rect();
    // Goes by the place in the layout row. In a room 400 pixels wide, a control at left 399 still
    // shows and one at left 400 does not.
    return room.intersects(QRect(layout.left, layout.top, layout.width, layout.height));
}

// Call only once showsNow has held for the row, since the parent is dereferenced unchecked.
void MainWindow::addControlWidget(const ControlLayout& layout) {
    QWidget* widget = createControlWidget(layout, m_form.Form1, *parentFor(layout));
    Control& model = m_form.Form1.control(layout.name);
    m_widgets.emplace(layout.name, widget);
    m_controls.insert(widget, &model);
    if (!layout.hint.empty())
        m_hints.emplace_back(widget, toQt(m_form.Form1.codePage(), layout.hint));
    if (takesNoFocus(layout.kind))
        widget->setFocusPolicy(Qt::NoFocus);
    else
        widget->setFocusPolicy(layout.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void MainWindow::makeShownControls() {
    bool made = false;
    // In layout order, so that a parent is made before its children.
    for (auto later = m_later.begin(); later != m_later.end();) {
        // Refers to the layout row and not to the m_later entry, so it stays valid after the erase
        // below.
        const ControlLayout& layout = *later->layout;
        if (!showsNow(layout)) {
            ++later;
            continue;
        }
        // The watch may be the listener now running: the signal keeps it till it returns.
        later = m_later.erase(later);
        addControlWidget(layout);
        keepStackingOrder(layout);
        nameByLabel(layout);
        // The new widget may itself be the label of controls made earlier, which could not be
        // named until now.
        for (const ControlLayout& labelled : form1Layout().controls) {
            if (labelled.labelledBy == layout.name)
                nameByLabel(labelled);
        }
        made = true;
    }
    if (!made)
        return;
    // Qt puts a new widget at the end of the tab order and it has no tool tip yet; the model may
    // also have focused it before it existed.
    setUpFocus();
    showHints();
    showFocus();
}

void MainWindow::keepStackingOrder(const ControlLayout& layout) {
    // Under the first of its siblings that comes after it in the layout, as if made with them.
    const auto& rows = form1Layout().controls;
    // The row must come from form1Layout itself, or the search ends at end() and the step past it
    // is invalid.
    const auto after = std::ranges::find(rows, layout.name, &ControlLayout::name) + 1;
    for (auto row = after; row != rows.end(); ++row) {
        if (row->parent != layout.parent)
            continue;
        if (QWidget* sibling = widgetFor(row->name)) {
            // With A and C made and B new between them, B goes under C and stays above A. With no
            // later sibling, it keeps the top place Qt gave it.
            widgetFor(layout.name)->stackUnder(sibling);
            return;
        }
    }
}

void MainWindow::nameByLabel(const ControlLayout& layout) {
    QWidget* labeller = layout.labelledBy.empty() ? nullptr : widgetFor(layout.labelledBy);
    QWidget* widget = widgetFor(layout.name);
    // Does nothing until both widgets exist, which is why it is called from the label's side as
    // well as the control's.
    if (!labeller || !widget)
        return;
    const QString name = labeller->accessibleName();
    widget->setAccessibleName(name);
    // A label beside the control, on the same parent, is also told as what labels it.
    auto* label = qobject_cast<QLabel*>(labeller);
    if (label && label->parentWidget() == widget->parentWidget())
        label->setBuddy(widget);
    // The name box's typing field and drop-down list are read out on their own.
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // A labelled combo box has to be editable, as lineEdit() is null otherwise.
        combo->lineEdit()->setAccessibleName(name);
        combo->view()->setAccessibleName(name);
    }
}

void MainWindow::setUpFocus() {
    // The window's own controls in their order; a container's children follow it in theirs.
    std::vector<const ControlLayout*> ordered;
    for (const ControlLayout& layout : form1Layout().controls) {
        if (layout.tabOrder >= 0)
            ordered.push_back(&layout);
    }
    // Stable, so rows with equal tab orders keep their layout order.
    std::ranges::stable_sort(ordered, {}, &ControlLayout::tabOrder);
    std::vector<QWidget*> chain;
    // With A at 0, B at 1 and two children in A, the chain is A, its first child, its second
    // child, B. It covers the window's own controls and their direct children.
    for (const ControlLayout* outer : ordered) {
        if (outer->parent != m_form.Form1.name() || !widgetFor(outer->name))
            continue;
        chain.push_back(widgetFor(outer->name));
        for (const ControlLayout* inner : ordered) {
            if (inner->parent == outer->name && widgetFor(inner->name))
                chain.push_back(widgetFor(inner->name));
        }
    }
    // Each call places the second widget right after the first, so the pairs must run from front
    // to back.
    for (std::size_t i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void MainWindow::showWindow() {
    const Window& window = m_form.Form1;
    setWindowTitle(toQt(window.codePage(), window.text()));
    showSize();
    makeShownControls();
    showStayOnTop();
    showHints();
    showFocus();
    // A close made through the model arrives here as a view change; the visibility test keeps a
    // hidden window from being closed again.
    if (window.closed() && isVisible())
        close();
}

void MainWindow::showHints() {
    const bool shown = m_form.Form1.showHint();
    // The texts stay in m_hints, so hints switched off can be shown again.
    for (const auto& [widget, hint] : m_hints)
        widget->setToolTip(shown ? hint : QString());
}

void MainWindow::showSize() {
    const QSize client = clientSizeFor(m_form.Form1.width(), m_form.Form1.height());
    m_client->setFixedSize(client);
    // A menu bar may wrap onto more lines in a narrow window; where it gives no height for a
    // width, its size hint serves.
    const int menuHeight = menuBar()->heightForWidth(client.width()) > 0
        ? menuBar()->heightForWidth(client.width())
        : menuBar()->sizeHint().height();
    // The height uses the menu bar's real height, so the client area keeps its full size: 300 with
    // a 25 pixel menu makes 325.
    setFixedSize(client.width(), menuHeight + client.height());
}

void MainWindow::showStayOnTop() {
    const bool onTop = m_form.Form1.stayOnTop();
    // showWindow runs on every view change, and without this test each one would hide and show the
    // window.
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    // Changing the flags hides the window and may let it wander: show it again where it was.
    const bool shown = isVisible();
    const QPoint place = pos();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    move(place);
    if (shown) {
        show();
        activateWindow();
    }
}

void MainWindow::showFocus() {
    const Control* focused = m_form.Form1.focusedControl();
    if (!focused)
        return;
    QWidget* widget = widgetFor(focused->name());
    // Skipped where the widget already has the window's focus, so a move that noteFocus has just
    // reported is not requested again.
    if (widget && focusWidget() != widget)
        widget->setFocus(Qt::OtherFocusReason);
}

void MainWindow::noteFocus(QWidget* now) {
    // Focus leaving the program or going to another window is not reported to the model.
    if (!now || now->window() != this)
        return;
    // The focus may be on an inner part of a control, such as a scroll area's viewport, so the
    // nearest ancestor with a model is taken.
    for (QWidget* widget = now; widget && widget != this; widget = widget->parentWidget()) {
        if (Control* control = m_controls.value(widget)) {
            m_form.Form1.userFocus(control);
            return;
        }
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The title bar's close button closes the window as the program's own commands do.
    m_form.Form1.close();
    // The model decides: if it is still open after close(), the event is refused and the window
    // stays.
    event->setAccepted(m_form.Form1.closed());
}

} // namespace huemill
