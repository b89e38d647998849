// The name of a list's values file, derived from the name of its names file. Only the name
// itself is derived; the folder part is kept as it is, so the values file lies beside the names
// file even in a folder whose name contains a dot.
#pragma once

#include <string>

namespace huemill {

// Removes the four characters starting at the first "." of the file name (fewer when the name
// ends sooner) and appends ".hex": WARM.CLR and WARM.C both give WARM.hex. Characters are
// counted as the file system spells the name, in UTF-8, so that a cut never splits one:
// палитра.цвет gives палитрат.hex. A name that is not valid UTF-8 has its bytes counted.
std::string valuesFileName(const std::string& namesPath);

} // namespace huemill
