// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <array>

namespace kvarnely::qt {

// A board's list of mark images, counted from 1 like the one the game was drawn with: the cross,
// then the nought. The lists share the pictures themselves, made once for the run.
class ImageList {
public:
    ImageList();

    [[nodiscard]] const QPixmap& ListImages(int index) const;

private:
    std::array<QPixmap, 2> images_;
};

}  // namespace kvarnely::qt
