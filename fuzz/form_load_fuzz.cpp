// Loading an arbitrary pair of list files into the main window through the open dialog, then
// choosing entries by name and double-clicking rows of the table: no crash, no undefined
// behaviour, a failed load leaves the list as it was, and a load that succeeds keeps one item
// per row and gives back the same list when saved and loaded again. A save to a names file that
// would be its own values file fails and leaves the old pair byte for byte; a save whose values
// file cannot be renamed over its old one fails, and the next load finishes it.
#include "tests/support/fake_platform.h"
#include "toolkit/application.h"
#include "toolkit/clickable.h"
#include "toolkit/combo_box.h"
#include "toolkit/common_dialogs.h"
#include "toolkit/edit_box.h"
#include "toolkit/menu_item.h"
#include "toolkit/string_grid.h"
#include "ui/tform1.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <unistd.h>

using namespace huemill;

namespace {

// The input: a flags byte, the names part's length (two bytes, low first), the names part, and
// the rest as the values file.
enum Flags : std::uint8_t {
    kNoNamesFile = 1 << 0,
    kNoValuesFile = 1 << 1,
    // Bits 2 to 4: the names part is repeated 2^n times, so that small inputs reach the
    // 4096-byte blocks and the combo box's limit.
    kRepeatShift = 2,
    kRepeatMask = 0x7 << kRepeatShift,
    // The save that follows a load fails as it renames the values file into place.
    kValuesRenameFails = 1 << 5,
    // That save goes to a names file that is its own values file.
    kSaveOverItsOwnValues = 1 << 6,
    // Both dialogs are cancelled once first.
    kCancelFirst = 1 << 7,
};

// The name of the file whose replacement fails, when one is to.
std::string failingTarget;
// Room for more names than the combo box holds, as empty lines with LF ends.
constexpr std::size_t kMaxNamesFileSize = 40 * 1024;
// Entries chosen at each end of a long list: enough to reach every kind of row without letting
// one input take seconds.
constexpr int kChosenAtEachEnd = 16;

struct ListState {
    std::vector<SharedText> items;
    std::vector<SharedText> names;
    std::vector<SharedText> colors;
    Text shown;
    bool operator==(const ListState&) const = default;
};

ListState listOf(const TForm1& form) {
    return { form.ComboBox1.items(), form.StringGrid1.column(0), form.StringGrid1.column(1),
        form.Edit1.text() };
}

class Folder {
public:
    Folder() {
        // Every input writes and syncs files: fuzz/run.sh points TMPDIR at memory.
        std::string pattern
            = (std::filesystem::temp_directory_path() / "huemill-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        m_path = pattern;
    }
    ~Folder() { std::filesystem::remove_all(m_path); }
    std::string path(const char* name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

const Folder& folder() {
    static const Folder kFolder;
    return kFolder;
}

void putFile(const std::string& path, std::string_view bytes, bool present) {
    std::filesystem::remove(path);
    if (present)
        std::ofstream(path, std::ios::binary).write(bytes.data(), std::ssize(bytes));
}

std::string repeated(std::string_view part, std::size_t times) {
    std::string whole;
    for (std::size_t i = 0; i < times && whole.size() + part.size() <= kMaxNamesFileSize; ++i)
        whole += part;
    return whole;
}

void require(bool condition) {
    if (!condition)
        std::abort();
}

// Every index when there are few, else the first and the last kChosenAtEachEnd.
template<typename Choose> void chooseEach(int count, Choose choose) {
    for (int i = 0; i < count; ++i) {
        if (i == kChosenAtEachEnd && count > 2 * kChosenAtEachEnd)
            i = count - kChosenAtEachEnd;
        choose(i);
    }
}

std::string contentOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

bool failsHere(const char* to) {
    if (failingTarget.empty() || failingTarget != to)
        return false;
    errno = EIO;
    return true;
}

} // namespace

// The list layer's renames, routed here (the target is linked with --wrap).
extern "C" int __real_renameat(int, const char*, int, const char*);
extern "C" int __wrap_renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    return failsHere(to) ? -1 : __real_renameat(fromFolder, from, toFolder, to);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3)
        return 0;
    const std::uint8_t flags = data[0];
    const std::string_view rest(reinterpret_cast<const char*>(data) + 3, size - 3);
    const std::string_view namesPart = rest.substr(0, data[1] | data[2] << 8);
    const std::string_view valuesPart = rest.substr(namesPart.size());
    const std::string namesFile
        = repeated(namesPart, std::size_t { 1 } << ((flags & kRepeatMask) >> kRepeatShift));

    const std::string namesPath = folder().path("in.clr");
    putFile(namesPath, namesFile, !(flags & kNoNamesFile));
    putFile(folder().path("in.hex"), valuesPart, !(flags & kNoValuesFile));

    testing::FakePlatform platform;
    Application app(platform, *findCodePage(1252));
    TForm1 form(app);
    // A list to lose: a load that fails must leave it as it was.
    form.EnableLists1.userClick();
    for (const char* color : { "#87CEEB", "#B22222" }) {
        form.Edit1.setText(color);
        form.ComboBox1.userType(color);
        form.AddToLstBtn.userClick();
    }
    const ListState before = listOf(form);
    if (flags & kCancelFirst) {
        form.Save1.userClick();
        form.Open1.userClick();
        require(listOf(form) == before && platform.boxes.empty());
    }

    platform.fileReplies.push_back(namesPath);
    form.Open1.userClick();
    const ListState loaded = listOf(form);
    if (!platform.boxes.empty()) {
        require(platform.boxes.size() == 1 && loaded == before);
        return 0;
    }
    const int count = form.ComboBox1.count();
    require(form.StringGrid1.rowCount() == count + 1);
    require(loaded.names.size() == loaded.items.size() + 1 && loaded.names.back().empty());
    require(std::equal(loaded.items.begin(), loaded.items.end(), loaded.names.begin()));
    require(form.ComboBox1.itemIndex() == -1 && loaded.shown == before.shown);

    chooseEach(count, [&](int i) { form.ComboBox1.userSelect(i); });
    chooseEach(count + 1, [&](int row) { form.StringGrid1.userDoubleClickRow(row); });
    require(form.ComboBox1.items() == loaded.items && form.StringGrid1.column(0) == loaded.names
        && form.StringGrid1.column(1) == loaded.colors);

    // What the program wrote it must read back as it was; a save that fails leaves the old pair.
    platform.boxes.clear();
    const bool ownValues = flags & kSaveOverItsOwnValues;
    const std::string againPath = folder().path(ownValues ? "same.hex" : "again.clr");
    const std::string againValues = folder().path(ownValues ? "same.hex" : "again.hex");
    const std::string oldNames = contentOf(againPath);
    const std::string oldValues = contentOf(againValues);
    if (flags & kValuesRenameFails)
        failingTarget = std::filesystem::path(againValues).filename();
    platform.fileReplies.push_back(againPath);
    form.Save1.userClick();
    failingTarget.clear();
    if (ownValues || (flags & kValuesRenameFails)) {
        require(
            platform.errors() == std::vector<Text> { "Cannot create file " + againValues + "." });
    }
    if (ownValues) {
        require(contentOf(againPath) == oldNames && contentOf(againValues) == oldValues);
        return 0;
    }
    platform.boxes.clear();
    platform.fileReplies.push_back(againPath);
    form.Open1.userClick();
    require(platform.boxes.empty());
    require(form.ComboBox1.items() == loaded.items && form.StringGrid1.column(0) == loaded.names
        && form.StringGrid1.column(1) == loaded.colors);
    return 0;
}
