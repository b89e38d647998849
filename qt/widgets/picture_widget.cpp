#include "qt/widgets/picture_widget.h"

#include "qt/widgets/control_view.h"

// The program's picture, compiled in: static const char* crayons[].
#include "resources/crayons.xpm"

namespace huemill {

PictureWidget::PictureWidget(Control& model, bool stretch, QWidget* parent)
    : QLabel(parent)
    , m_model(model) {
    setPixmap(QPixmap(crayons));
    setScaledContents(stretch);
    m_viewChange = m_model.viewChanged.connect([this] { showModel(); });
    showModel();
}

void PictureWidget::showModel() {
    nameWidget(*this, m_model);
    mirrorControlState(*this, m_model);
}

} // namespace huemill
