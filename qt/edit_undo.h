// The one undo step of a single-line field, as a classic desktop edit control keeps it: the field
// as it was before the user's last edit, where a run of characters typed one after another at the
// caret counts as one edit. Undo swaps the field with the step, so that undoing again puts the
// edit back; there is no list of steps and no redo. It knows nothing of widgets: the field tells
// it of each edit and of each text the program sets.
#pragma once

#include <QString>
#include <optional>

namespace huemill {

// A field's text with its caret and the other end of its selection (the caret itself when
// nothing is selected).
struct FieldState {
    QString text;
    int anchor = 0;
    int caret = 0;

    bool operator==(const FieldState&) const = default;
};

class EditUndo {
public:
    bool available() const { return m_before.has_value(); }

    // An edit of the user's took the field from before to after; typed is the text that a key or
    // an input method typed, empty for any other edit.
    void edited(const FieldState& before, const FieldState& after, const QString& typed);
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
