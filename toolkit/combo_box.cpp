/*
 * Changes to the list alter m_items and m_itemIndex first, then send itemsChanged, then call
 * notifyView, so that a listener already reads the new state. Typing goes through
 * replaceEditedText and leaves the index alone, while choosing an item sets index and text in one
 * unit.
 */
#include "combo_box.h"

#include "application.h"
#include "program_error.h"

namespace huemill {

const SharedText& ComboBox::item(int index) const {
    // Static because a reference to it is returned.
    static const SharedText kNone;
    return index >= 0 && index < count() ? m_items[static_cast<std::size_t>(index)] : kNone;
}

void ComboBox::addItem(SharedText item) {
    if (full())
        throw unableToInsertLine();
    m_items.push_back(limited(item, maxLength()));
    notifyItems({ ItemsChange::Kind::Inserted, count() - 1 });
    notifyView();
}

void ComboBox::deleteItem(int index) {
    if (index < 0 || index >= count())
        throw listIndexOutOfBounds();
    // With item 3 selected, deleting item 1 leaves index 2 selected, and deleting item 3 leaves
    // -1.
    m_items.erase(m_items.begin() + index);
    // The selected item goes with its line; a later one moves up with it.
    if (index == m_itemIndex)
        m_itemIndex = -1;
    else if (index < m_itemIndex)
        --m_itemIndex;
    notifyItems({ ItemsChange::Kind::Removed, index });
    notifyView();
}

void ComboBox::setItems(std::vector<SharedText> items) {
    if (items.size() > static_cast<std::size_t>(kMaxItems))
        throw unableToInsertLine();
    for (SharedText& item : items)
        item = limited(item, maxLength());
    m_items = std::move(items);
    m_itemIndex = -1;
    notifyItems({ ItemsChange::Kind::Reset, 0 });
    notifyView();
}

void ComboBox::setItemIndex(int index) {
    // Before the comparison, so that a bad index with nothing selected notifies nobody.
    if (index < 0 || index >= count())
        index = -1;
    if (index == m_itemIndex)
        return;
    m_itemIndex = index;
    notifyView();
}

void ComboBox::userSelect(int index) {
    if (!enabled() || index < 0 || index >= count())
        return;
    app().runUnit([&] {
        setItemIndex(index);
        // Ends the undo step only when the item's text differs from the field's; the click handler
        // runs either way.
        setText(item(index).text());
        if (onClick)
            onClick();
    });
}

void ComboBox::userType(const FieldEdit& edit) {
    if (replaceEditedText(edit.after.text))
        m_undo.edited(edit, text());
}

void ComboBox::userType(Text text) {
    const std::size_t before = this->text().size();
    const std::size_t after = text.size();
    userType({ { this->text(), before, before }, { std::move(text), after, after }, {} });
}

std::optional<FieldState> ComboBox::userUndo(const FieldState& now) {
    if (!m_undo.available())
        return std::nullopt;
    FieldState back = m_undo.undo(now);
    // Not setText: its textChanged would clear the step that undo has just left for undoing again.
    replaceText(back.text);
    return back;
}

void ComboBox::notifyItems(ItemsChange change) {
    itemsChanged.notify(change);
}

} // namespace huemill
