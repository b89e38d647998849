// A dialog window created on demand and shown modally. Closing it ends the modal showing;
// releasing it asks its owner to destroy it once the current event has been handled.
#pragma once

#include "window.h"

namespace huemill {

class DialogWindow : public Window {
public:
    using Window::Window;

    // Returns once the dialog has been closed.
    void showModal();

    bool released() const { return m_released; }
    void release() { m_released = true; }

private:
    bool m_released = false;
};

} // namespace huemill
