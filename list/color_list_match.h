// The colour list's match step, run at the end of each refresh while the lists are enabled: it
// selects the entry whose colour text is the one in Edit1 and shows its name. It keeps a lookup
// on the table's colour column, so the step does not scan the table.
#pragma once

#include "core/list_entry_match.h"
#include "form/form1_controls.h"
#include "row_lookup.h"

namespace huemill {

class ColorListMatch final : public ListEntryMatch {
public:
    explicit ColorListMatch(Form1Controls& form)
        : m_form(form) { }
    ColorListMatch(const ColorListMatch&) = delete;
    ColorListMatch& operator=(const ColorListMatch&) = delete;

    // When several entries match, the last one wins.
    void matchListEntry() override;

private:
    Form1Controls& m_form;
    // The rows of each colour text in the table.
    RowLookup m_colors { m_form.StringGrid1, Form1Controls::kColorColumn };
};

} // namespace huemill
