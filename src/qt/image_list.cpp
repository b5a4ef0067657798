// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/image_list.h"

namespace kvarnely::qt {

namespace {

Handle nextHandle() {
    static Handle last = 0;
    return ++last;
}

ListImage withHandle(const QPixmap& picture) {
    return {picture, nextHandle()};
}

}  // namespace

ImageList::ImageList(const QPixmap& first, const QPixmap& second)
    : images_{withHandle(first), withHandle(second)} {}

const ListImage& ImageList::ListImages(int index) const {
    return images_.at(static_cast<std::size_t>(index - 1));
}

}  // namespace kvarnely::qt
