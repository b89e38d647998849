// The whole visible and kept state of the main window as one map from "Control.property" to a
// printable value: every control's text, enabled and visible state and its kind's own state,
// the window's size, style, hints and focus, and the editor state. Two snapshots compare key by
// key, so a test failure names what changed.
#pragma once

#include "toolkit/clickable.h"
#include "toolkit/combo_box.h"
#include "toolkit/edit_box.h"
#include "toolkit/menu_item.h"
#include "toolkit/radio_button.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/string_grid.h"
#include "toolkit/window.h"
#include "ui/tform1.h"

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace huemill::testing {

using FormSnapshot = std::map<std::string, std::string>;

namespace detail {

// Works for whatever type has a stream operator. A bool comes out as 1 or 0, because boolalpha is
// not set.
template<typename T> std::string show(const T& value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// The casts are tried in order and the first match wins, so a class that derives from another one
// tested here must come before its base. A control that matches none adds nothing beyond the
// common keys written by snapshot().
inline void addKindState(FormSnapshot& s, const Control& control) {
    const std::string& n = control.name();
    if (auto* w = dynamic_cast<const Window*>(&control)) {
        s[n + ".width"] = show(w->width());
        s[n + ".height"] = show(w->height());
        s[n + ".stayOnTop"] = show(w->stayOnTop());
        s[n + ".showHint"] = show(w->showHint());
        s[n + ".closed"] = show(w->closed());
        // An empty value means that no control has the focus.
        s[n + ".focus"] = w->focusedControl() ? w->focusedControl()->name() : "";
    } else if (auto* e = dynamic_cast<const EditBox*>(&control)) {
        s[n + ".readOnly"] = show(e->readOnly());
        s[n + ".selection"] = show(e->selectionStart()) + "+" + show(e->selectionLength());
    } else if (auto* b = dynamic_cast<const ScrollBar*>(&control)) {
        s[n + ".position"] = show(b->position());
        // One string holds all four numbers, so a change to one shows the others too: 0 to 255
        // with steps 1 and 16 reads "0..255 by 1/16".
        s[n + ".range"] = show(b->min()) + ".." + show(b->max()) + " by " + show(b->lineStep())
            + "/" + show(b->pageStep());
    } else if (auto* r = dynamic_cast<const RadioButton*>(&control)) {
        s[n + ".checked"] = show(r->checked());
    } else if (auto* m = dynamic_cast<const MenuItem*>(&control)) {
        s[n + ".checked"] = show(m->checked());
        s[n + ".shortcut"] = m->shortcut();
    } else if (auto* c = dynamic_cast<const ComboBox*>(&control)) {
        s[n + ".itemIndex"] = show(c->itemIndex());
        // Each item has its own key, so a longer or shorter list shows up as new or gone keys in
        // changedKeys().
        for (int i = 0; i < c->count(); ++i)
            s[n + ".item[" + show(i) + "]"] = c->item(i);
    } else if (auto* g = dynamic_cast<const StringGrid*>(&control)) {
        s[n + ".rowCount"] = show(g->rowCount());
        s[n + ".row"] = show(g->row());
        for (int row = 0; row < g->rowCount(); ++row) {
            // The key gives the column first, then the row: cell[1,0] is the second column of the
            // top row.
            for (int column = 0; column < g->columnCount(); ++column)
                s[n + ".cell[" + show(column) + "," + show(row) + "]"] = g->cell(column, row);
        }
    } else if (auto* l = dynamic_cast<const Label*>(&control)) {
        s[n + ".fontColor"] = show(l->fontColor());
    } else if (auto* sh = dynamic_cast<const Shape*>(&control)) {
        s[n + ".brushColor"] = show(sh->brushColor());
    }
}

} // namespace detail

// Keys are built from control names, so each control needs a name of its own; with a shared name,
// the later control would overwrite the earlier one's values.
inline FormSnapshot snapshot(const TForm1& form) {
    FormSnapshot s;
    std::vector<const Control*> controls { &form.Form1 };
    // The window goes in first, as it is handled like the controls it lists. Both calls must refer
    // to the same container, or the two iterators would not form a valid range.
    controls.insert(controls.end(), form.Form1.controls().begin(), form.Form1.controls().end());
    for (const Control* control : controls) {
        const std::string& n = control->name();
        s[n + ".text"] = control->text();
        s[n + ".enabled"] = detail::show(control->enabled());
        s[n + ".visible"] = detail::show(control->visible());
        detail::addKindState(s, *control);
    }
    const EditorState& e = form.state;
    s["state.currentColor"] = detail::show(e.currentColor);
    s["state.activeTarget"] = detail::show(e.activeTarget);
    // The key counts from 1 while the table index counts from 0, so entry 0 is written as
    // storedColor[1]. Each entry's storedColor is a member pointer that picks the field of the
    // state to read.
    for (std::size_t row = 0; row < kSampleTargets.size(); ++row)
        s["state.storedColor[" + detail::show(row + 1) + "]"]
            = detail::show(e.*kSampleTargets[row].storedColor);
    s["state.lastFactor"] = detail::show(e.lastFactor);
    return s;
}

// The keys whose values differ, or that only one snapshot has.
inline std::map<std::string, std::string> changedKeys(
    const FormSnapshot& before, const FormSnapshot& after) {
    // The first pass finds changed and vanished keys, for example "0 -> 1" for an itemIndex that
    // moved. It cannot see keys that exist just in the later snapshot, so a second pass adds
    // those. Equal snapshots give an empty map.
    std::map<std::string, std::string> changed;
    for (const auto& [key, value] : before) {
        const auto found = after.find(key);
        if (found == after.end())
            changed[key] = value + " -> (gone)";
        else if (found->second != value)
            changed[key] = value + " -> " + found->second;
    }
    for (const auto& [key, value] : after) {
        if (!before.contains(key))
            changed[key] = "(new) -> " + value;
    }
    return changed;
}

} // namespace huemill::testing
