// Binds a handler of a window class to the event of one of its controls by member pointer:
// bindHandler(Button1.onClick, *this, &TForm1::Button1Click). The compiler checks the event, the
// window and the handler; nothing is looked up by name.
#pragma once

#include <functional>

namespace huemill {

template<typename Owner>
void bindHandler(std::function<void()>& event, Owner& owner, void (Owner::*handler)()) {
    event = [&owner, handler] { (owner.*handler)(); };
}

} // namespace huemill
