#include "main_window.h"

#include "control_widgets.h"
#include "fonts.h"
#include "form/form1_layout.h"
#include "layout_colors.h"
#include "menu_binding.h"
#include "qt_text.h"
#include "shortcut_router.h"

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
    QPalette colors = palette();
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

    buildControls();
    nameControlsByLabels();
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

QWidget* MainWindow::widgetFor(std::string_view name) const {
    const auto found = m_widgets.find(name);
    return found == m_widgets.end() ? nullptr : found->second;
}

QSize MainWindow::clientSizeFor(int outerWidth, int outerHeight) {
    return { std::max(0, outerWidth - kFrameWidth),
        std::max(0, outerHeight - kFrameAndMenuHeight) };
}

void MainWindow::buildControls() {
    for (const ControlLayout& layout : form1Layout().controls) {
        QWidget* parent
            = layout.parent == m_form.Form1.name() ? m_client : widgetFor(layout.parent);
        QWidget* widget = createControlWidget(layout, m_form.Form1, *parent);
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
}

void MainWindow::nameControlsByLabels() {
    for (const ControlLayout& layout : form1Layout().controls) {
        if (layout.labelledBy.empty())
            continue;
        QWidget* labeller = widgetFor(layout.labelledBy);
        const QString name = labeller->accessibleName();
        QWidget* widget = widgetFor(layout.name);
        widget->setAccessibleName(name);
        // A label beside the control, on the same parent, is also told as what labels it.
        auto* label = qobject_cast<QLabel*>(labeller);
        if (label && label->parentWidget() == widget->parentWidget())
            label->setBuddy(widget);
        // The name box's typing field and drop-down list are read out on their own.
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            combo->lineEdit()->setAccessibleName(name);
            combo->view()->setAccessibleName(name);
        }
    }
}

void MainWindow::setUpFocus() {
    // The window's own controls in their order; a container's children follow it in theirs.
    std::vector<const ControlLayout*> ordered;
    for (const ControlLayout& layout : form1Layout().controls) {
        if (layout.tabOrder >= 0)
            ordered.push_back(&layout);
    }
    std::ranges::stable_sort(ordered, {}, &ControlLayout::tabOrder);
    std::vector<QWidget*> chain;
    for (const ControlLayout* outer : ordered) {
        if (outer->parent != m_form.Form1.name())
            continue;
        chain.push_back(widgetFor(outer->name));
        for (const ControlLayout* inner : ordered) {
            if (inner->parent == outer->name)
                chain.push_back(widgetFor(inner->name));
        }
    }
    for (std::size_t i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void MainWindow::showWindow() {
    const Window& window = m_form.Form1;
    setWindowTitle(toQt(window.codePage(), window.text()));
    showSize();
    showStayOnTop();
    for (const auto& [widget, hint] : m_hints)
        widget->setToolTip(window.showHint() ? hint : QString());
    showFocus();
    if (window.closed() && isVisible())
        close();
}

void MainWindow::showSize() {
    const QSize client = clientSizeFor(m_form.Form1.width(), m_form.Form1.height());
    m_client->setFixedSize(client);
    const int menuHeight = menuBar()->heightForWidth(client.width()) > 0
        ? menuBar()->heightForWidth(client.width())
        : menuBar()->sizeHint().height();
    setFixedSize(client.width(), menuHeight + client.height());
}

void MainWindow::showStayOnTop() {
    const bool onTop = m_form.Form1.stayOnTop();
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
    if (widget && focusWidget() != widget)
        widget->setFocus(Qt::OtherFocusReason);
}

void MainWindow::noteFocus(QWidget* now) {
    if (!now || now->window() != this)
        return;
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
    event->setAccepted(m_form.Form1.closed());
}

} // namespace huemill
