// Holds the views' updates back while a failure unit runs, so that a view shows its control once
// per user action however often the handlers changed it: each control changed during the unit is
// told of once, in the order it first changed, when the outermost unit ends. Outside a unit a
// change is told of at once. A modal window's own event loop starts with nothing held back.
#pragma once

#include <functional>
#include <vector>

namespace huemill {

class Control;

class ViewUpdates {
public:
    ViewUpdates() = default;
    ViewUpdates(const ViewUpdates&) = delete;
    ViewUpdates& operator=(const ViewUpdates&) = delete;

    // What a control shows has changed.
    void changed(Control& control);
    // The control is going away: it is not told of anything more.
    void forget(Control& control);

    // Tells every held control's view now.
    void flush();

    // Holds updates back for its lifetime; the outermost hold tells the views when it ends.
    class Hold {
    public:
        explicit Hold(ViewUpdates& updates);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        ViewUpdates& m_updates;
    };

    // Brings every view up to date, then runs a modal window's loop as a new outermost level:
    // what happens in that window is shown as it happens, and the units that called it go on
    // holding afterwards.
    void runModal(const std::function<void()>& modal);

private:
    int m_holds = 0;
    std::vector<Control*> m_pending;
};

} // namespace huemill
