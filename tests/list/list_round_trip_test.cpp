// Random lists, added through the main window, saved with "Save List" and loaded into a fresh
// window with "Load List", come back as the same items and the same table. Names are one byte to
// the longest name long, of bytes from the whole 8-bit range but NUL, ^Z, CR and LF; colours are
// valid hexadecimal texts. Each draw is fixed and shown with every failure; --gtest_random_seed=N
// draws other lists.
#include "tests/support/fake_platform.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/application.h"
#include "toolkit/clickable.h"
#include "toolkit/combo_box.h"
#include "toolkit/edit_box.h"
#include "toolkit/menu_item.h"
#include "toolkit/string_grid.h"
#include "ui/tform1.h"

#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace huemill {
namespace {

constexpr unsigned kSeed = 20240611;
constexpr int kLists = 60;
constexpr int kMostEntriesPerList = 300;

struct Window {
    Window() { form.EnableLists1.userClick(); }

    testing::FakePlatform platform;
    Application app { platform, *findCodePage(1252) };
    TForm1 form { app };
};

unsigned baseSeed() {
    const auto chosen = static_cast<unsigned>(GTEST_FLAG_GET(random_seed));
    return chosen != 0 ? chosen : kSeed;
}

Text randomName(std::mt19937& random) {
    // The shortest and the longest names are drawn more often than their share.
    std::size_t length
        = std::uniform_int_distribution<std::size_t>(1, Form1Controls::kMaxNameLength)(random);
    const int extreme = std::uniform_int_distribution(0, 7)(random);
    if (extreme == 0)
        length = 1;
    else if (extreme == 1)
        length = Form1Controls::kMaxNameLength;
    std::uniform_int_distribution<int> byte(1, 255);
    Text name;
    while (name.size() < length) {
        const char c = static_cast<char>(byte(random));
        if (c != '\x1A' && c != '\r' && c != '\n')
            name += c;
    }
    return name;
}

Text randomColor(std::mt19937& random) {
    static constexpr char kDigits[] = "0123456789ABCDEFabcdef";
    std::uniform_int_distribution<std::size_t> digit(0, sizeof kDigits - 2);
    Text color = "#";
    for (int i = 0; i < 6; ++i)
        color += kDigits[digit(random)];
    return color;
}

// Fills a window with count random entries, saves it, and loads the pair into a new window.
void expectRoundTrip(std::mt19937& random, int count, const std::string& path) {
    auto writer = std::make_unique<Window>();
    for (int i = 0; i < count; ++i) {
        writer->form.Edit1.setText(randomColor(random));
        writer->form.ComboBox1.userType(randomName(random));
        writer->form.AddToLstBtn.userClick();
    }
    ASSERT_TRUE(writer->platform.boxes.empty()) << writer->platform.boxes[0].message;
    ASSERT_EQ(writer->form.ComboBox1.count(), count);
    writer->platform.fileReplies.push_back(path);
    writer->form.Save1.userClick();
    ASSERT_TRUE(writer->platform.boxes.empty()) << writer->platform.boxes[0].message;

    auto reader = std::make_unique<Window>();
    reader->platform.fileReplies.push_back(path);
    reader->form.Open1.userClick();
    ASSERT_TRUE(reader->platform.boxes.empty()) << reader->platform.boxes[0].message;
    EXPECT_EQ(reader->form.ComboBox1.items(), writer->form.ComboBox1.items());
    EXPECT_EQ(reader->form.StringGrid1.rowCount(), count + 1);
    EXPECT_EQ(reader->form.StringGrid1.column(0), writer->form.StringGrid1.column(0));
    EXPECT_EQ(reader->form.StringGrid1.column(1), writer->form.StringGrid1.column(1));
}

TEST(ListRoundTripTest, RandomListsComeBackAsSaved) {
    testing::TemporaryFolder folder;
    for (int list = 0; list < kLists; ++list) {
        const unsigned draw = baseSeed() + static_cast<unsigned>(list);
        SCOPED_TRACE("draw " + std::to_string(draw));
        std::mt19937 random(draw);
        // The empty list and a single entry first, then longer lists.
        const int count
            = list < 2 ? list : std::uniform_int_distribution(2, kMostEntriesPerList)(random);
        expectRoundTrip(random, count, folder.path("random.clr"));
        if (::testing::Test::HasFailure())
            return;
    }
}

TEST(ListRoundTripTest, AFullListComesBackAsSaved) {
    testing::TemporaryFolder folder;
    const unsigned draw = baseSeed();
    SCOPED_TRACE("draw " + std::to_string(draw));
    std::mt19937 random(draw);
    expectRoundTrip(random, ComboBox::kMaxItems, folder.path("full.clr"));
}

} // namespace
} // namespace huemill
