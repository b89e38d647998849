// The push button and the radio button on screen. Each shows its model's caption (with its "&"
// accelerator), enabled and visible state, and the radio button its check mark, which only the
// model sets: a click, Space or an arrow key moving to the button is passed on as one click,
// and the marks then show what the model decided. The push button of the OK kind also shows the
// standard check mark beside its caption.
#pragma once

#include "toolkit/clickable.h"
#include "toolkit/radio_button.h"

#include <QPushButton>
#include <QRadioButton>

namespace huemill {

class ButtonWidget : public QPushButton {
public:
    ButtonWidget(Button& model, QWidget* parent);

private:
    void showModel();

    Button& m_model;
    Connection m_viewChange;
};

// The check mark a fixed distance from the button's left edge, the caption centred in the space
// to the right of it.
class GlyphButtonWidget : public ButtonWidget {
    Q_OBJECT

public:
    GlyphButtonWidget(Button& model, int glyphMargin, QWidget* parent);

    // Where the caption is drawn, unpressed.
    QRect captionArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_margin;
};

class RadioButtonWidget : public QRadioButton {
public:
    RadioButtonWidget(RadioButton& model, QWidget* parent);

protected:
    // Qt would check the button itself before telling of the click.
    void nextCheckState() override { }

private:
    void showModel();

    RadioButton& m_model;
    Connection m_viewChange;
};

} // namespace huemill
