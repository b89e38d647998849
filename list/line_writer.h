// Writes texts as the lines of a list file: each text's bytes exactly as held, then CR LF; no
// byte order mark, no end-of-file byte. It writes to a file already open and neither creates,
// closes nor replaces files (replacement_file.h does that).
#pragma once

#include "ui/toolkit/text.h"

#include <vector>

namespace huemill {

// Fails with "Stream write error" when the system does not take all the bytes.
void writeLines(int fd, const std::vector<Text>& texts);

} // namespace huemill
