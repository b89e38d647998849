/*
 * Builds the values file's name from the names file's path; only dots after the last slash count,
 * so "/a.d/list.txt" gives "/a.d/list.hex".
 */
#include "values_file_name.h"

namespace huemill {

std::string valuesFileName(const std::string& namesPath) {
    const std::size_t slash = namesPath.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    std::string result = namesPath;
    const std::size_t dot = result.find('.', nameStart);
    if (dot != std::string::npos)
        result.erase(dot, 4);
    return result + ".hex";
}

} // namespace huemill
