// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/cell_name.h"

#include <array>

namespace kvarnely {

namespace {

// In cell order, down the columns.
constexpr std::array<std::string_view, kCellCount> kPlaces{
    "верхний левый",  "средний левый",  "нижний левый",   "верхний средний", "центр",
    "нижний средний", "верхний правый", "средний правый", "нижний правый",
};

}  // namespace

std::string_view cellPlace(CellIndex cell) {
    // An index past 8 makes at() throw std::out_of_range; a negative cell becomes a huge size_t
    // and throws too.
    return kPlaces.at(static_cast<std::size_t>(cell));
}

std::string_view markWord(Mark mark) {
    switch (mark) {
        case Mark::Player:
            return "крестик";
        case Mark::Computer:
            return "нолик";
        // Falls out to the shared return, so Empty and a value outside the enum both read as an
        // empty cell.
        case Mark::Empty:
            break;
    }
    return "пусто";
}

std::string cellName(CellIndex cell, Mark mark) {
    std::string name(cellPlace(cell));
    name += ": ";
    name += markWord(mark);
    return name;
}

}  // namespace kvarnely
