#include "qt/widgets/control_view.h"

#include "qt/text/qt_text.h"

namespace huemill {

// "&&" stands for one "&"; a single "&" marks the next letter as the accelerator.
QString plainCaption(const QString& caption) {
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        plain += caption[i];
    }
    return plain;
}

void nameWidget(QWidget& widget, const Control& control, const Text& caption) {
    widget.setObjectName(QString::fromStdString(control.name()));
    if (!caption.empty())
        widget.setAccessibleName(plainCaption(toQt(control.codePage(), caption)));
}

QString colorText(Color color) {
    return toQColor(color).name(QColor::HexRgb).toUpper();
}

void mirrorControlState(QWidget& widget, const Control& control) {
    widget.setEnabled(control.enabled());
    // A new child of a window not yet shown is not hidden: it shows with the window. Showing it
    // now would size it to its contents first, only to be placed by the layout after.
    if (widget.isHidden() == control.visible())
        widget.setVisible(control.visible());
}

} // namespace huemill
