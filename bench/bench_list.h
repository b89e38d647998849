// The full colour list the benchmarks work with: 32,767 entries whose names run from 1 to 255
// characters and whose colours are valid colour texts, built the same way on every run. It
// fills the list controls directly; it does not go through the list files.
#pragma once

#include "ui/tform1.h"
#include "ui/toolkit/combo_box.h"

#include <cstdio>
#include <vector>

namespace huemill::bench {

inline constexpr int kFullList = ComboBox::kMaxItems;

// Entry i's name: printable ASCII and Windows-1252 letters, 1 to 255 bytes, the lengths spread
// evenly over the list. variant gives a second list of the same shape with other names.
inline Text entryName(int i, int variant = 0) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                       "0123456789-\xE9\xE8\xFC\xF6\xE4\xDF\xC9";
    const auto length = static_cast<std::size_t>(1 + (i * 7919 + variant) % 255);
    Text name;
    name.reserve(length);
    for (std::size_t k = 0; k < length; ++k)
        name
            += kLetters[(static_cast<std::size_t>(i + variant) * 31 + k * 17) % (sizeof kLetters - 1)];
    return name;
}

// Entry i's colour: spread over the whole cube; entry 0 is black.
inline Text entryColour(int i, int variant = 0) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%06X", ((i + variant) * 2654435761u) & 0xFFFFFFu);
    return hex;
}

inline std::vector<Text> entryNames(int entries, int variant = 0) {
    std::vector<Text> names;
    for (int i = 0; i < entries; ++i)
        names.push_back(entryName(i, variant));
    return names;
}

// The colour column as the table holds it: one text per entry and the blank last row.
inline std::vector<Text> entryColours(int entries, int variant = 0) {
    std::vector<Text> colours;
    for (int i = 0; i < entries; ++i)
        colours.push_back(entryColour(i, variant));
    colours.emplace_back();
    return colours;
}

// Puts the entries into ComboBox1 and StringGrid1 as adding them one by one would leave them.
inline void fillList(TForm1& form, int entries) {
    std::vector<Text> names = entryNames(entries);
    form.StringGrid1.setRowCount(entries + 1);
    for (int i = 0; i < entries; ++i) {
        form.StringGrid1.setCell(0, i, names[static_cast<std::size_t>(i)]);
        form.StringGrid1.setCell(1, i, entryColour(i));
    }
    form.ComboBox1.setItems(std::move(names));
}

} // namespace huemill::bench
