// The label on screen: plain text, its alignment, word wrap and background as its layout row
// gives them (control_widgets.h). A click (press and release over it) goes to Label::userClick;
// the second click of a double click is not another click. A sample tells a screen reader its
// text colour.
#pragma once

#include "toolkit/clickable.h"

#include <QLabel>

namespace huemill {

class LabelWidget : public QLabel {
public:
    // A label whose text colour the layout fixes shows the model's colour; the others keep the
    // window-text colour they inherit.
    LabelWidget(Label& model, bool ownTextColor, QWidget* parent);
    // The text colour as #RRGGBB in the accessible description, kept up to date.
    void setDescribesColor(bool describes);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void showModel();

    Label& m_model;
    Connection m_viewChange;
    bool m_ownTextColor;
    bool m_doubleClicking = false;
    bool m_describesColor = false;
};

} // namespace huemill
