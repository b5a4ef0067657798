// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/board.h"

namespace kvarnely {

// A board's image list as the game sees it: the handles of its two pictures, counted from 1 like
// the list's images. A front end draws the pictures and reports these handles for them.
class ImageList {
public:
    ImageList(Handle first, Handle second) : first_(first), second_(second) {}

    [[nodiscard]] Handle ListImages(int index) const { return index == 1 ? first_ : second_; }
    [[nodiscard]] Handle handleOf(Image image) const { return ListImages(static_cast<int>(image)); }

private:
    Handle first_;
    Handle second_;
};

// Hands out the pictures' handles for every board that opens in a run: each non-zero, and each
// list's two apart from each other and from those of the lists given out before it.
class HandleSource {
public:
    [[nodiscard]] ImageList nextImageList();

private:
    [[nodiscard]] Handle nextHandle();

    Handle last_ = 0;
};

}  // namespace kvarnely
