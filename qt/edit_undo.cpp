#include "edit_undo.h"

#include <algorithm>
#include <utility>

namespace huemill {
namespace {

// Whether after is before with the selection (or nothing, at the caret) replaced by typed, and
// the caret just after it.
bool typedOver(const FieldState& before, const FieldState& after, const QString& typed) {
    if (typed.isEmpty())
        return false;
    const int start = std::min(before.anchor, before.caret);
    const int end = std::max(before.anchor, before.caret);
    const int caret = start + static_cast<int>(typed.size());
    return after.anchor == caret && after.caret == caret
        && after.text == before.text.left(start) + typed + before.text.mid(end);
}

} // namespace

void EditUndo::edited(const FieldState& before, const FieldState& after, const QString& typed) {
    const bool typing = typedOver(before, after, typed);
    if (!typing || before != m_typingEnd)
        m_before = before;
    m_typingEnd = typing ? std::optional(after) : std::nullopt;
}

FieldState EditUndo::undo(FieldState now) {
    FieldState back = std::move(*m_before);
    m_before = std::move(now);
    m_typingEnd.reset();
    return back;
}

void EditUndo::clear() {
    m_before.reset();
    m_typingEnd.reset();
}

} // namespace huemill
