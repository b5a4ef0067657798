// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <array>
#include <vector>

#include "board/board.h"
#include "design/banner_design.h"
#include "win32/dense_art.h"
#include "win32/screen.h"

namespace kvarnely::win32 {

// A banner bitmap at its size on the screen, copied to it as it is.
using BannerArt = DenseBitmap;

// The pictures and fonts of the program, loaded once for all its windows at the sizes the
// screen asks for, each picture from the art its density gets. A picture or font that cannot be
// had ends the run, saying which.
class Resources {
public:
    Resources(HINSTANCE instance, const Screen& screen);
    ~Resources();
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    [[nodiscard]] HICON mark(Image image) const { return image == Image::Cross ? cross_ : nought_; }
    [[nodiscard]] int markSize() const { return markSize_; }
    [[nodiscard]] HICON exitIcon() const { return exit_; }
    [[nodiscard]] int exitIconSize() const { return exitSize_; }
    [[nodiscard]] HICON programIcon() const { return program_; }
    [[nodiscard]] HICON programIconSmall() const { return programSmall_; }
    [[nodiscard]] const BannerArt& banner(BannerBitmap bitmap) const;
    // The menu's line as its bitmap carries it, with alpha, where the line's box stands on it.
    [[nodiscard]] const BannerArt& bannerLine() const { return line_; }
    // The font of a banner label, at the screen's density.
    [[nodiscard]] HFONT font(const FontDesign& design);
    // The system's font for push buttons.
    [[nodiscard]] HFONT buttonFont() const { return buttonFont_; }

private:
    HICON icon(int id, int pixels, const wchar_t* what) const;
    BannerArt bannerArt(int id, PixelSize whole, POINT at, const wchar_t* what) const;

    HINSTANCE instance_;
    const Screen& screen_;
    int markSize_;
    int exitSize_;
    HICON cross_;
    HICON nought_;
    HICON exit_;
    HICON program_;
    HICON programSmall_;
    std::array<BannerArt, 2> banners_;  // by BannerBitmap
    BannerArt line_;
    HFONT buttonFont_;
    struct Font {
        FontDesign design;
        HFONT handle;
    };
    std::vector<Font> fonts_;
};

}  // namespace kvarnely::win32
