// The edit box on screen: a single-line field that shows its model's text, read-only state and
// selection, and passes every edit the user makes to EditBox::userEdit and every undo to
// EditBox::userUndo; after each, the field shows exactly the text the model kept.
#pragma once

#include "qt/text/single_line_edit.h"
#include "toolkit/edit_box.h"

namespace huemill {

class EditBoxWidget : public SingleLineEdit {
public:
    EditBoxWidget(EditBox& model, QWidget* parent);

    EditBox& model() { return m_model; }

protected:
    bool undoAvailable() const override { return m_model.undoAvailable(); }
    const Text& shownBytes() const override { return m_model.text(); }
    std::optional<FieldState> userUndo(const FieldState& now) override;

private:
    void showModel();
    void showSelection();

    EditBox& m_model;
    Connection m_viewChange;
    // While the user's own edit runs, the caret stays where the user left it unless the
    // program replaces the text.
    bool m_userEditing = false;
};

} // namespace huemill
