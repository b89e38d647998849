#include "view_updates.h"

#include "control.h"

#include <algorithm>
#include <utility>

namespace huemill {

void ViewUpdates::changed(Control& control) {
    if (m_holds == 0) {
        control.showView();
        return;
    }
    if (control.m_viewPending)
        return;
    control.m_viewPending = true;
    m_pending.push_back(&control);
}

void ViewUpdates::forget(Control& control) {
    if (!control.m_viewPending)
        return;
    control.m_viewPending = false;
    *std::find(m_pending.begin(), m_pending.end(), &control) = nullptr;
}

void ViewUpdates::flush() {
    // Each entry is emptied before its view is told, so that a flush begun from inside a view
    // (a unit it ran) neither tells a view twice nor reaches a control that has gone.
    for (std::size_t i = 0; i < m_pending.size(); ++i) {
        Control* control = std::exchange(m_pending[i], nullptr);
        if (!control)
            continue;
        control->m_viewPending = false;
        control->showView();
    }
    m_pending.clear();
}

ViewUpdates::Hold::Hold(ViewUpdates& updates)
    : m_updates(updates) {
    ++m_updates.m_holds;
}

ViewUpdates::Hold::~Hold() {
    if (--m_updates.m_holds == 0)
        m_updates.flush();
}

void ViewUpdates::runModal(const std::function<void()>& modal) {
    flush();
    struct Restore {
        ViewUpdates& updates;
        int holds;
        ~Restore() { updates.m_holds = holds; }
    } restore { *this, m_holds };
    m_holds = 0;
    modal();
}

} // namespace huemill
