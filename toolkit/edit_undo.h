// The one undo step of a single-line field, as a classic desktop edit control keeps it: the field
// as it was before the user's last edit, where a run of characters typed one after another at the
// caret counts as one edit. Undo swaps the field with the step, so that undoing again puts the
// edit back; there is no list of steps and no redo. The edit box and combo box models hold one
// each; it does not decide which edits count, only what the step is.
#pragma once

#include "text.h"

#include <optional>

namespace huemill {

// A field's text with its caret and the other end of its selection (the caret itself when
// nothing is selected), as byte offsets.
struct FieldState {
    Text text;
    std::size_t anchor = 0;
    std::size_t caret = 0;

    bool operator==(const FieldState&) const = default;
};

// An edit of the user's as the field saw it: the field before and after it, and the text that a
// key or an input method typed, empty for any other edit.
struct FieldEdit {
    FieldState before;
    FieldState after;
    Text typed;
};

class EditUndo {
public:
    bool available() const { return m_before.has_value(); }

    // An edit that the field took, keeping kept as its text: the edit's own, or less of it where
    // the text was cut to the longest the control holds.
    void edited(const FieldEdit& edit, const Text& kept);
    // Takes the step, leaving the field as it is now in its place. Only when available().
    FieldState undo(FieldState now);
    void clear();

private:
    std::optional<FieldState> m_before;
    // Where the run of typed characters that made the step ended: a character typed there
    // continues it.
    std::optional<FieldState> m_typingEnd;
};

} // namespace huemill
