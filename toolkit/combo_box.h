// An editable drop-down combo box: a list of items, the selected index (-1 for none) and the
// text in its edit field. Only the user's selection of an item runs the click handler; typing,
// and setting the index, the text or the items from code, run nothing. The edit field keeps the
// one undo step (edit_undo.h): typing makes it, a text set from code or by choosing an item ends
// it. Its limit of length (Control::maxLength) holds for its items as for its text.
#pragma once

#include "control.h"
#include "edit_undo.h"
#include "shared_text.h"

#include <optional>
#include <vector>

namespace huemill {

class ComboBox : public Control {
public:
    static constexpr int kMaxItems = 32767;

    using Control::Control;

    std::function<void()> onClick;

    // How the items changed, for a view that shows them: told at once, so that a view keeps its
    // count of items in step; the text and the selection are shown with viewChanged.
    struct ItemsChange {
        enum class Kind { Inserted, Removed, Reset };
        Kind kind;
        int index; // of the inserted or removed item
    };
    Signal<ItemsChange> itemsChanged;

    int count() const { return static_cast<int>(m_items.size()); }
    bool full() const { return count() >= kMaxItems; }
    // The empty text for an index that has no item. Items share their bytes with whoever else
    // holds the same texts, such as the table's name column.
    const SharedText& item(int index) const;
    const std::vector<SharedText>& items() const { return m_items; }
    // Fails with "Unable to insert a line" when the box holds kMaxItems items.
    void addItem(SharedText item);
    // Fails with "List index out of bounds" for an index that has no item.
    void deleteItem(int index);
    // Replaces all items at once, keeping the text; fails like addItem when there are too many.
    void setItems(std::vector<SharedText> items);

    int itemIndex() const { return m_itemIndex; }
    // An index that has no item leaves no item selected.
    void setItemIndex(int index);

    // User actions: choosing an item in the drop-down list or with the arrow keys (one unit:
    // the text becomes the item's, then the click handler runs), and typing into the edit field
    // (any edit there: one that leaves the text as it was changes nothing, the undo step
    // included).
    void userSelect(int index);
    void userType(const FieldEdit& edit);
    // Typing known only by the text it leaves, the caret at the end before and after.
    void userType(Text text);
    bool undoAvailable() const { return m_undo.available(); }
    // Undo in the edit field, with the field as it is now: the field before the last edit comes
    // back, returned for the view to show its selection. Nothing when there is no step.
    std::optional<FieldState> userUndo(const FieldState& now);

protected:
    void textChanged() override { m_undo.clear(); }

private:
    void notifyItems(ItemsChange change);

    std::vector<SharedText> m_items;
    int m_itemIndex = -1;
    EditUndo m_undo;
};

} // namespace huemill
