// The full colour lists the benchmarks work with, 32,767 entries built the same way on every run:
// the usual one, whose names run from 1 to 255 characters and whose colours are distinct valid
// colour texts, and other shapes that stress the name lookup and the views (one colour for all,
// empty names, names of 255 bytes, one colour with names of 255 bytes, and the longest lines the
// list files can hold). It fills the list controls directly; it does not go through the files.
#pragma once

#include "toolkit/combo_box.h"
#include "toolkit/string_grid.h"
#include "ui/tform1.h"

#include <cstdio>
#include <vector>

namespace huemill::bench {

inline constexpr int kFullList = ComboBox::kMaxItems;
// The entry a benchmark steps onto, away from both ends of the list.
inline constexpr int kMiddleEntry = kFullList / 2;

// Entry i's name of a given length: printable ASCII and Windows-1252 letters.
inline Text entryName(int i, int variant, std::size_t length) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                       "0123456789-\xE9\xE8\xFC\xF6\xE4\xDF\xC9";
    Text name;
    name.reserve(length);
    for (std::size_t k = 0; k < length; ++k)
        name += kLetters[(static_cast<std::size_t>(i + variant) * 31 + k * 17)
            % (sizeof kLetters - 1)];
    return name;
}

// Entry i's name: 1 to 255 bytes, the lengths spread evenly over the list. variant gives a second
// list of the same shape with other names.
inline Text entryName(int i, int variant = 0) {
    return entryName(i, variant, static_cast<std::size_t>(1 + (i * 7919 + variant) % 255));
}

// Entry i's colour: spread over the whole cube; entry 0 is black.
inline Text entryColor(int i, int variant = 0) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%06X", ((i + variant) * 2654435761u) & 0xFFFFFFu);
    return hex;
}

enum class ListShape {
    Distinct, // the usual list above
    OneColor, // every entry #FF0000: every refresh matches every row
    EmptyNames,
    LongNames, // every name 255 bytes
    OneColorLongNames, // every entry #FF0000 and every name 255 bytes
    // Every name and colour text 255 bytes, as only files the program did not write hold them,
    // except the colours of entries 0, 1 and kMiddleEntry, which the benchmarks show.
    LongestLines,
};
inline constexpr ListShape kListShapes[]
    = { ListShape::Distinct, ListShape::OneColor, ListShape::EmptyNames, ListShape::LongNames,
          ListShape::OneColorLongNames, ListShape::LongestLines };

inline const char* shapeLabel(ListShape shape) {
    switch (shape) {
    case ListShape::Distinct:
        return "distinct colours";
    case ListShape::OneColor:
        return "all #FF0000";
    case ListShape::EmptyNames:
        return "empty names";
    case ListShape::LongNames:
        return "255-byte names";
    case ListShape::OneColorLongNames:
        return "all #FF0000, 255-byte names";
    case ListShape::LongestLines:
        return "255-byte names and colours";
    }
    return "";
}

inline Text shapeEntryName(ListShape shape, int i, int variant) {
    switch (shape) {
    case ListShape::EmptyNames:
        return {};
    case ListShape::LongNames:
    case ListShape::OneColorLongNames:
    case ListShape::LongestLines:
        return entryName(i, variant, 255);
    default:
        return entryName(i, variant);
    }
}

inline Text shapeEntryColor(ListShape shape, int i, int variant) {
    const bool oneColor = shape == ListShape::OneColor || shape == ListShape::OneColorLongNames;
    return oneColor ? Text("#FF0000") : entryColor(i, variant);
}

inline std::vector<SharedText> shapeNames(ListShape shape, int entries, int variant = 0) {
    std::vector<SharedText> names;
    for (int i = 0; i < entries; ++i)
        names.push_back(shapeEntryName(shape, i, variant));
    return names;
}

// The colour column as the table holds it: one text per entry and the blank last row.
inline std::vector<SharedText> shapeColors(ListShape shape, int entries, int variant = 0) {
    std::vector<SharedText> colors;
    for (int i = 0; i < entries; ++i)
        colors.push_back(shapeEntryColor(shape, i, variant));
    colors.emplace_back();
    return colors;
}

// Puts the entries into ComboBox1 and StringGrid1 as adding them one by one would leave them.
inline void fillList(TForm1& form, int entries, ListShape shape = ListShape::Distinct) {
    std::vector<SharedText> names = shapeNames(shape, entries);
    form.StringGrid1.setRowCount(entries + 1);
    for (int i = 0; i < entries; ++i) {
        form.StringGrid1.setCell(0, i, names[static_cast<std::size_t>(i)]);
        form.StringGrid1.setCell(1, i, shapeEntryColor(shape, i, 0));
    }
    form.ComboBox1.setItems(std::move(names));
}

} // namespace huemill::bench
