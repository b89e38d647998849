// The editable drop-down combo box on screen: a QComboBox over the model's items (no copy),
// showing the model's text and selected item. Choosing an item in the list, with the arrow keys
// on the box or in its open list goes to ComboBox::userSelect, typing to ComboBox::userType, undo
// to ComboBox::userUndo, and the field then shows the text the model kept. QComboBox's own choices
// (selecting the first item inserted, picking the item that matches typed text when editing ends,
// adding typed text as an item, completing the text, searching the list by typed letters) are
// undone or switched off.
#pragma once

#include "qt/widgets/combo_items_model.h"

#include <QComboBox>

namespace huemill {

class ComboBoxWidget : public QComboBox {
    Q_OBJECT

public:
    ComboBoxWidget(ComboBox& model, QWidget* parent);

    // The height of every row of the drop-down list.
    void setItemHeight(int height);

    void showPopup() override;
    void hidePopup() override;

protected:
    bool event(QEvent* event) override;

private:
    class EditField;
    class ListView;

    void selectFromList(int row);
    void showModel();

    ComboBox& m_model;
    ComboItemsModel m_items;
    EditField* m_editField = nullptr;
    // The row the open list's keys selected last, until the list is next opened or activated.
    int m_listSelected = -1;
    // From the list's closing until the event that closed it has been handled.
    bool m_listClosing = false;
    Connection m_itemsChange;
    Connection m_viewChange;
};

} // namespace huemill
