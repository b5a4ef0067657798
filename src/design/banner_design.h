// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "design/twips.h"

namespace kvarnely {

inline constexpr int kBoldWeight = 700;

// The character sets a font is asked for in.
inline constexpr int kWesternCharset = 0;
inline constexpr int kCyrillicCharset = 204;

struct FontDesign {
    std::string_view face;
    double points;
    int weight;
    bool italic;
    int charset;
};

// Standard is the window system's own text colour.
enum class TextColour { Standard, Blue };

struct Rgb {
    int red;
    int green;
    int blue;
};

inline constexpr Rgb kBlue{0, 0, 255};

struct BannerLabelDesign {
    std::string_view name;
    TwipRect box;  // relative to the panel's inside
    std::string_view text;
    FontDesign font;
    TextColour colour;
};

enum class BannerBitmap { Menu, Board };

struct PixelSize {
    int width;
    int height;
};

// The bitmaps' own sizes in 1x pixels (their 2x and 3x files are twice and three times that);
// wider than any panel, which shows the bitmap's top left part.
inline constexpr PixelSize kMenuBitmapSize{468, 60};
inline constexpr PixelSize kBoardBitmapSize{468, 98};

constexpr PixelSize bannerBitmapSize(BannerBitmap bitmap) {
    return bitmap == BannerBitmap::Menu ? kMenuBitmapSize : kBoardBitmapSize;
}

// The menu's bitmap carries its own copy of the line its label blinks over. The banner generator
// draws that line a second time alone, on a clear ground ("banner_menu_line"), and every front end
// shows the label as that picture rather than laying the text out with its own fonts: the two
// copies then meet pixel for pixel on every platform.
constexpr bool bitmapCarriesLine(BannerBitmap bitmap) {
    return bitmap == BannerBitmap::Menu;
}

// That picture's size in 1x pixels: the line's box rounded up to whole fours of pixels, as the
// bitmaps' sizes are, so that a browser at 125, 150 or 175 % scales it and the bitmap by the very
// same factor. It is drawn from the box's corner.
inline PixelSize linePictureSize(const BannerLabelDesign& line) {
    const auto four = [](int pixels) { return (pixels + 3) / 4 * 4; };
    return {four(pixelsAt(line.box.width)), four(pixelsAt(line.box.height))};
}

// A window's advertising panel: a picture box with the line and the web address on it.
struct BannerDesign {
    std::string_view panelName;
    TwipRect panel;  // relative to the window's client area
    BannerBitmap bitmap;
    BannerLabelDesign line;
    BannerLabelDesign address;
    int timerIntervalMs;
};

inline constexpr std::string_view kBannerLine = "Tovrian - the best coin exchange site";
// A reserved example domain, so the address can never lead to a real site.
inline constexpr std::string_view kWebAddress = "www.tovrian.example";

inline constexpr FontDesign kMenuLineFont{"Times New Roman", 15.75, kBoldWeight, true,
                                          kWesternCharset};
inline constexpr FontDesign kBoardLineFont{"Times New Roman", 14.25, kBoldWeight, true,
                                           kCyrillicCharset};
inline constexpr FontDesign kAddressFont{"MS Serif", 9.75, kBoldWeight, false, kCyrillicCharset};

inline constexpr BannerDesign kMenuBanner{
    "Picture1",
    {120, 1080, 6495, 975},
    BannerBitmap::Menu,
    {"Label1", {1320, 360, 5175, 375}, kBannerLine, kMenuLineFont, TextColour::Standard},
    {"Label2", {2160, 120, 2295, 255}, kWebAddress, kAddressFont, TextColour::Blue},
    100,
};

// The three boards' panels differ only in their place, the line's start and a label's name.
constexpr BannerDesign boardBanner(TwipRect panel, int lineLeft, std::string_view lineText,
                                   std::string_view addressName) {
    return {
        "Picture2",
        panel,
        BannerBitmap::Board,
        {"Label3", {lineLeft, 600, 4575, 375}, lineText, kBoardLineFont, TextColour::Standard},
        {addressName, {1800, 120, 2295, 255}, kWebAddress, kAddressFont, TextColour::Blue},
        200,
    };
}

inline constexpr BannerDesign kNoviceBanner =
    boardBanner({1920, 240, 5895, 1455}, 1200, kBannerLine, "Label4");
// This window's copy of the line ends in a blank.
inline constexpr BannerDesign kSpecialistBanner =
    boardBanner({1920, 240, 5775, 1455}, 1080, "Tovrian - the best coin exchange site ", "Label4");
inline constexpr BannerDesign kProfessionalBanner =
    boardBanner({2040, 240, 5895, 1455}, 1320, kBannerLine, "Label6");

}  // namespace kvarnely
