// The one kind of error the program raises. No handler catches it: the failure unit that is
// running ends and the application reports the message (see application.h).
#pragma once

#include "text.h"

#include <stdexcept>

namespace huemill {

class ProgramError : public std::runtime_error {
public:
    explicit ProgramError(const Text& message)
        : std::runtime_error(message) { }
    Text message() const { return what(); }
};

} // namespace huemill
