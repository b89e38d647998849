/*
 * Builds a stamp from a process's id, its start time and the boot id, and tells from a stamp
 * whether its process still runs. Both go through stampOf, so a stamp is checked by making it anew
 * from /proc and comparing the two texts. Nothing is kept between calls.
 */
#include "process_stamp.h"

#include "store/read_to_end.h"
#include "store/unique_fd.h"

#include <charconv>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace huemill {
namespace {

std::optional<std::string> fileText(const std::string& path) {
    const UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    return fd ? readToEnd(fd.get(), 4096) : std::nullopt;
}

// The start time of a process (field 22 of its stat file, after the name in parentheses).
std::string startTime(const std::string& pid) {
    const std::optional<std::string> stat = fileText("/proc/" + pid + "/stat");
    // A process name may itself hold spaces and parentheses, so fields are counted only after the
    // last one; field 3 begins two characters on.
    const std::size_t nameEnd = stat ? stat->rfind(')') : std::string::npos;
    if (nameEnd == std::string::npos)
        return {};
    std::size_t at = nameEnd + 2;
    for (int field = 3; field < 22 && at != std::string::npos; ++field)
        at = stat->find(' ', at) + 1;
    if (at == 0 || at >= stat->size())
        return {};
    return stat->substr(at, stat->find(' ', at) - at);
}

std::string bootId() {
    std::string id = fileText("/proc/sys/kernel/random/boot_id").value_or("");
    while (!id.empty() && id.back() == '\n')
        id.pop_back();
    return id;
}

std::string stampOf(const std::string& pid) {
    const std::string started = startTime(pid);
    const std::string boot = bootId();
    return started.empty() || boot.empty() ? std::string() : pid + " " + started + " " + boot;
}

} // namespace

std::string currentProcessStamp() {
    return stampOf(std::to_string(::getpid()));
}

bool isStillRunning(std::string_view stamp) {
    const std::size_t space = stamp.find(' ');
    if (space == std::string_view::npos || space == 0)
        return false;
    const std::string_view pid = stamp.substr(0, space);
    unsigned long number = 0;
    const auto [end, error] = std::from_chars(pid.data(), pid.data() + pid.size(), number);
    // The id goes into a /proc path, so a text with anything but digits in it stops here.
    if (error != std::errc() || end != pid.data() + pid.size())
        return false;
    // An id given to a later process comes with another start time, so the whole stamp must match,
    // not the id alone.
    return std::string(pid) != std::to_string(::getpid()) && stampOf(std::string(pid)) == stamp;
}

} // namespace huemill
