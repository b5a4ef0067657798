// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <array>
#include <memory>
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

    // Makes every picture and font again for the screen's density, which has changed: the
    // handles given out before are gone. The program's icon, which the window classes hold,
    // stays as it was.
    void remake();

    [[nodiscard]] HICON mark(Image image) const {
        return image == Image::Cross ? art_->cross : art_->nought;
    }
    [[nodiscard]] int markSize() const { return art_->markSize; }
    [[nodiscard]] HICON exitIcon() const { return art_->exit; }
    [[nodiscard]] int exitIconSize() const { return art_->exitSize; }
    [[nodiscard]] HICON programIcon() const { return program_; }
    [[nodiscard]] HICON programIconSmall() const { return programSmall_; }
    [[nodiscard]] const BannerArt& banner(BannerBitmap bitmap) const;
    // The menu's line as its bitmap carries it, with alpha, where the line's box stands on it.
    [[nodiscard]] const BannerArt& bannerLine() const { return art_->line; }
    // The font of a banner label, at the screen's density.
    [[nodiscard]] HFONT font(const FontDesign& design);
    // The system's font for push buttons, at the screen's density.
    [[nodiscard]] HFONT buttonFont() const { return art_->buttonFont; }

private:
    struct Font {
        FontDesign design;
        HFONT handle;
    };
    // What depends on the screen's density.
    struct Art {
        Art() = default;
        ~Art();
        Art(const Art&) = delete;
        Art& operator=(const Art&) = delete;

        int markSize = 0;
        int exitSize = 0;
        HICON cross = nullptr;
        HICON nought = nullptr;
        HICON exit = nullptr;
        std::array<BannerArt, 2> banners{};  // by BannerBitmap
        BannerArt line{};
        HFONT buttonFont = nullptr;
        std::vector<Font> fonts;
    };

    [[nodiscard]] std::unique_ptr<Art> made() const;
    HICON icon(int id, int pixels, const wchar_t* what) const;
    BannerArt bannerArt(int id, PixelSize whole, POINT at, const wchar_t* what) const;
    [[nodiscard]] HFONT messageFont() const;

    HINSTANCE instance_;
    const Screen& screen_;
    HICON program_;
    HICON programSmall_;
    std::unique_ptr<Art> art_;
};

}  // namespace kvarnely::win32
