// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <array>

#include "board/board.h"
#include "board/image_list.h"

namespace kvarnely::qt {

// One picture of an image list, with the handle the window system reports for it.
struct ListImage {
    QPixmap picture;
    Handle handle = 0;
};

// A board's list of mark images, counted from 1 like the one the game was drawn with: the cross,
// then the nought, with the handles the program gave the list.
class ImageList {
public:
    explicit ImageList(const kvarnely::ImageList& handles);

    [[nodiscard]] const ListImage& ListImages(int index) const;

private:
    std::array<ListImage, 2> images_;
};

}  // namespace kvarnely::qt
