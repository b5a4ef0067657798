// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/image_list.h"

#include "qt/shared_art.h"

namespace kvarnely::qt {

// Keeps the cross and the nought in the order of their numbers, 1 and 2.
ImageList::ImageList() : images_{crossPicture(), noughtPicture()} {}

const QPixmap& ImageList::ListImages(int index) const {
    // An index of 0 wraps round to a huge one, so at() throws for it as for 3.
    return images_.at(static_cast<std::size_t>(index - 1));
}

}  // namespace kvarnely::qt
