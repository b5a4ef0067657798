// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design/banner_design.h"
#include "qt/banner_text.h"
#include "qt/picture_box.h"

namespace kvarnely::qt {

// A window's advertising panel: the banner bitmap with the line and the web address over it.
class BannerPanel final : public PictureBox {
    Q_OBJECT

public:
    BannerPanel(const BannerDesign& design, QWidget* parent);

    [[nodiscard]] BannerText& line() { return line_; }
    [[nodiscard]] BannerText& address() { return address_; }

private:
    BannerText line_;
    BannerText address_;
};

}  // namespace kvarnely::qt
