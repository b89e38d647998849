/*
 * Decides whether an edit starts a new step or extends a run of typing, and swaps the step with
 * the field on undo.
 */
#include "edit_undo.h"

#include <algorithm>
#include <utility>

namespace huemill {
namespace {

// Whether after is before with the selection (or nothing, at the caret) replaced by typed, and
// the caret just after it.
bool typedOver(const FieldState& before, const FieldState& after, const Text& typed) {
    const std::size_t start = std::min(before.anchor, before.caret);
    const std::size_t end = std::max(before.anchor, before.caret);
    // Past this check both offsets lie within the text, so substr cannot throw.
    if (typed.empty() || end > before.text.size())
        return false;
    const std::size_t caret = start + typed.size();
    return after.anchor == caret && after.caret == caret
        && after.text == before.text.substr(0, start) + typed + before.text.substr(end);
}

} // namespace

void EditUndo::edited(const FieldEdit& edit, const Text& kept) {
    const FieldState after { kept, std::min(edit.after.anchor, kept.size()),
        std::min(edit.after.caret, kept.size()) };
    const bool typing = typedOver(edit.before, after, edit.typed);
    // Typing a, b and c into an empty field keeps the empty field as the step; moving the caret
    // and typing d makes the field holding abc the step.
    if (!typing || edit.before != m_typingEnd)
        m_before = edit.before;
    m_typingEnd = typing ? std::optional(after) : std::nullopt;
}

FieldState EditUndo::undo(FieldState now) {
    FieldState back = std::move(*m_before);
    m_before = std::move(now);
    // Typing after an undo must start a step of its own.
    m_typingEnd.reset();
    return back;
}

void EditUndo::clear() {
    m_before.reset();
    m_typingEnd.reset();
}

} // namespace huemill
