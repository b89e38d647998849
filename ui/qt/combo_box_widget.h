// The editable drop-down combo box on screen: a QComboBox over the model's items (no copy),
// showing the model's text and selected item. Choosing an item in the list or with the arrow
// keys goes to ComboBox::userSelect, typing to ComboBox::userType. QComboBox's own choices
// (selecting the first item inserted, picking the item that matches typed text when editing
// ends, adding typed text as an item, completing the text) are undone or switched off.
#pragma once

#include "combo_items_model.h"

#include <QComboBox>

namespace huemill {

class ComboBoxWidget : public QComboBox {
public:
    ComboBoxWidget(ComboBox& model, QWidget* parent);
    ~ComboBoxWidget() override;

    // The height of every row of the drop-down list.
    void setItemHeight(int height);

private:
    class EditField;

    void showModel();

    ComboBox& m_model;
    ComboItemsModel m_items;
    EditField* m_editField;
};

} // namespace huemill
