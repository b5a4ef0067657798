// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/controls.h"

#include <optional>

#include "banner/banner.h"
#include "web/page.h"

namespace kvarnely::web {

namespace {

std::string_view bitmapArt(BannerBitmap bitmap) {
    return bitmap == BannerBitmap::Menu ? "banner_menu" : "banner_board";
}

// Only Blue yields a colour; for any other value the page is given none.
std::optional<Rgb> colourOf(TextColour colour) {
    if (colour == TextColour::Blue) {
        return kBlue;
    }
    return std::nullopt;
}

// The label is created with its size alone and then positioned by window and name, so it must be
// added first. Application::placeLine later moves the banner's line through the same placeLabel
// call, which is why both must use design.name.
void addLabel(WindowId window, std::string_view panel, const BannerLabelDesign& design) {
    page::addLabel(window, panel, design, colourOf(design.colour),
                   {pixelsAt(design.box.width), pixelsAt(design.box.height)});
    page::placeLabel(window, design.name, pixelsAt(design.box.left), pixelsAt(design.box.top));
}

}  // namespace

// The panel is drawn before its labels, which stand on it.
void addPanel(WindowId window, const BannerDesign& design, bool focusable) {
    // Both labels below name their panel by this same panelName.
    page::addPanel(window, design.panelName, pixelBox(design.panel), bitmapArt(design.bitmap),
                   bannerBitmapSize(design.bitmap), focusable, bannerReading(design));
    addLabel(window, design.panelName, design.line);
    addLabel(window, design.panelName, design.address);
}

}  // namespace kvarnely::web
