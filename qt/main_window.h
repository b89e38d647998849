// The main window on screen, built over TForm1 from the layout table: the client area with a
// widget per control in creation order (a later one lies over an earlier one and takes the
// clicks there), the menu bar, tab order, hints and focus. A control hidden at start, or lying
// outside its parent then (the full list's table beyond the window's edge), gets its widget when
// it first shows, in its place in that order: the first paint waits for none of them. It mirrors
// the Window model: the caption, the outer size (the client area is 1 pixel narrower and 42 pixels
// lower, never less than nothing), the stay-on-top style, the hint display, the focus and the
// closing.
#pragma once

#include "form/layout.h"
#include "toolkit/control.h"
#include "ui/tform1.h"

#include <QHash>
#include <QMainWindow>
#include <memory>
#include <unordered_map>
#include <vector>

namespace huemill {

class MenuBinding;

class MainWindow : public QMainWindow {
public:
    explicit MainWindow(TForm1& form);
    ~MainWindow() override;

    // The widget that shows a control, or null.
    QWidget* widgetFor(std::string_view name) const;

    // The client area for an outer size as the window's commands set it.
    static QSize clientSizeFor(int outerWidth, int outerHeight);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // A control whose widget is made when it first shows, and the watch on its model till then.
    struct LaterControl {
        const ControlLayout* layout;
        Connection modelChange;
    };

    void buildControls();
    QWidget* parentFor(const ControlLayout& layout) const;
    bool showsNow(const ControlLayout& layout) const;
    void addControlWidget(const ControlLayout& layout);
    void makeShownControls();
    void keepStackingOrder(const ControlLayout& layout);
    void nameByLabel(const ControlLayout& layout);
    void setUpFocus();
    void showWindow();
    void showHints();
    void showSize();
    void showStayOnTop();
    void showFocus();
    void noteFocus(QWidget* now);

    TForm1& m_form;
    QWidget* m_client;
    std::unordered_map<std::string_view, QWidget*> m_widgets;
    QHash<const QWidget*, Control*> m_controls;
    std::vector<std::pair<QWidget*, QString>> m_hints;
    std::vector<LaterControl> m_later;
    std::unique_ptr<MenuBinding> m_menus;
    QMetaObject::Connection m_focusWatch;
    Connection m_viewChange;
};

} // namespace huemill
