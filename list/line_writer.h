// Writes texts as the lines of a list file: each text's bytes exactly as held, then CR LF; no
// byte order mark, no end-of-file byte. It writes to a file already open and neither creates,
// closes nor replaces files (replacement_file.h does that).
#pragma once

#include "toolkit/shared_text.h"

#include <string>
#include <string_view>
#include <vector>

namespace huemill {

// Fails with "Stream write error" when the system does not take all the bytes.
void writeLines(int fd, const std::vector<SharedText>& texts);
// The bytes writeLines would write, in memory.
std::string linesText(const std::vector<SharedText>& texts);
// Writes the bytes as they are; fails as writeLines does.
void writeBytes(int fd, std::string_view bytes);

} // namespace huemill
