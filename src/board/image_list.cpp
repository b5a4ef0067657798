// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/image_list.h"

#include <limits>

namespace kvarnely {

ImageList HandleSource::nextImageList() {
    const Handle first = nextHandle();
    return {first, nextHandle()};
}

// Starts again at 1 rather than running past the largest handle; by then the lists that held the
// first handles are long gone.
Handle HandleSource::nextHandle() {
    last_ = last_ == std::numeric_limits<Handle>::max() ? 1 : last_ + 1;
    return last_;
}

}  // namespace kvarnely
