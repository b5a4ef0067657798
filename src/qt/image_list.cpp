// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/image_list.h"

#include "qt/dense_art.h"

namespace kvarnely::qt {

ImageList::ImageList(const kvarnely::ImageList& handles)
    : images_{
          ListImage{densePicture(QStringLiteral(":/assets/cross.xpm")), handles.ListImages(1)},
          ListImage{densePicture(QStringLiteral(":/assets/nought.xpm")), handles.ListImages(2)}} {}

const ListImage& ImageList::ListImages(int index) const {
    return images_.at(static_cast<std::size_t>(index - 1));
}

}  // namespace kvarnely::qt
