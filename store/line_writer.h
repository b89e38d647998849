// The lines of a list file: each text's bytes exactly as held, then CR LF; no byte order mark, no
// end-of-file byte. linesText is the one place that format is made; writeBytes puts bytes into a
// file already open, and neither creates, closes nor replaces files (replacement_file.h does).
#pragma once

#include "toolkit/shared_text.h"

#include <string>
#include <string_view>
#include <vector>

namespace huemill {

std::string linesText(const std::vector<SharedText>& texts);
// Writes the bytes as they are. Fails with "Stream write error" when the system does not take
// them all.
void writeBytes(int fd, std::string_view bytes);

} // namespace huemill
