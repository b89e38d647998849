// Texts as the controls and the list files hold them: bytes of the code page of the user's
// language (code_page.h). Conversion to and from Unicode happens only at the window-system
// boundary.
#pragma once

#include <cstddef>
#include <string>

namespace huemill {

using Text = std::string;

// The longest text a control holds unless it is made with a limit of its own; longer texts are
// cut to their first bytes.
inline constexpr std::size_t kMaxTextLength = 255;

} // namespace huemill
