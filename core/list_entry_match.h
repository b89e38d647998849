// The step that ends every refresh while the lists are enabled: finding the list entry of the
// colour on display. The colour list implements it (list/color_list_match.h); the refresh is made
// with one, so the step cannot be missing.
#pragma once

namespace huemill {

class ListEntryMatch {
public:
    // Selects the entry whose colour text is the one in Edit1 and shows its name.
    virtual void matchListEntry() = 0;

protected:
    ~ListEntryMatch() = default;
};

} // namespace huemill
