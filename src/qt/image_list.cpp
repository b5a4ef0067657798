// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/image_list.h"

#include "qt/dense_art.h"

namespace kvarnely::qt {

namespace {

Handle nextHandle() {
    static Handle last = 0;
    return ++last;
}

ListImage load(const QString& file) {
    return {densePicture(file), nextHandle()};
}

}  // namespace

ImageList::ImageList(const QString& first, const QString& second)
    : images_{load(first), load(second)} {}

const ListImage& ImageList::ListImages(int index) const {
    return images_.at(static_cast<std::size_t>(index - 1));
}

}  // namespace kvarnely::qt
