// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/resources.h"

#include <string>

#include "app/art_scale.h"
#include "design/board_design.h"
#include "design/menu_design.h"
#include "win32/dense_art.h"
#include "win32/failure.h"
#include "win32/resource_ids.h"
#include "win32/text.h"

namespace kvarnely::win32 {

namespace {

// The program's icon in the task switcher and in the title bar, in pixels at 96 dots per inch.
constexpr int kProgramIconSize = 32;
constexpr int kSmallProgramIconSize = 16;

}  // namespace

// Members are initialised in the order the class declares them, and icon() and made() read
// instance_ and screen_: those two must stay declared ahead of the icons and art_.
Resources::Resources(HINSTANCE instance, const Screen& screen)
    : instance_(instance),
      screen_(screen),
      program_(icon(IDI_PROGRAM, kProgramIconSize, L"the program's icon")),
      programSmall_(icon(IDI_PROGRAM, kSmallProgramIconSize, L"the program's icon")),
      art_(made()) {}

// Only the program's icons are destroyed by hand; art_ frees the rest through its own destructor.
Resources::~Resources() {
    DestroyIcon(program_);
    DestroyIcon(programSmall_);
}

Resources::Art::~Art() {
    for (const HICON icon : {cross, nought, exit}) {
        DestroyIcon(icon);
    }
    for (const BannerArt& art : banners) {
        DeleteObject(art.bitmap);
    }
    DeleteObject(line.bitmap);
    DeleteObject(buttonFont);
    for (const Font& font : fonts) {
        DeleteObject(font.handle);
    }
}

void Resources::remake() {
    // The new set is complete before the assignment destroys the old one. Handles and BannerArt
    // references taken earlier are dead from here on, and the label fonts start from an empty list
    // that font() fills again on demand.
    art_ = made();
}

std::unique_ptr<Resources::Art> Resources::made() const {
    auto art = std::make_unique<Art>();
    art->markSize = denseIconSize(kMarkSize, screen_.ratio());
    art->exitSize = denseIconSize(kButtonIconSize, screen_.ratio());
    art->cross = icon(IDI_CROSS, kMarkSize, L"the cross");
    art->nought = icon(IDI_NOUGHT, kMarkSize, L"the nought");
    art->exit = icon(IDI_EXIT, kButtonIconSize, L"the exit button's icon");
    art->banners = {bannerArt(IDB_BANNER_MENU, kMenuBitmapSize, {0, 0}, L"the menu's banner"),
                    bannerArt(IDB_BANNER_BOARD, kBoardBitmapSize, {0, 0}, L"the boards' banner")};
    // The line is placed as a part of the whole menu bitmap, its corner turned from twips into
    // pixels at 96 dots per inch.
    art->line = bannerArt(IDB_BANNER_MENU_LINE, kMenuBitmapSize,
                          {pixelsAt(kMenuBanner.line.box.left), pixelsAt(kMenuBanner.line.box.top)},
                          L"the menu's line");
    art->buttonFont = messageFont();
    return art;
}

// The system's message font, which Windows gives for its own density: at another, its height is
// scaled to that.
HFONT Resources::messageFont() const {
    NONCLIENTMETRICSW metrics{};
    // Windows checks the structure's size, so it must be set before the call.
    metrics.cbSize = sizeof(metrics);
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0) == 0) {
        fail(L"Could not read the system's fonts.");
    }
    const int systemDpi = Screen::current().dpi();
    // A height of -12 at a system density of 96 becomes -12 * 144 / 96 = -18 on a screen of 144.
    // The sign, which marks a character height rather than a cell height, is kept.
    metrics.lfMessageFont.lfHeight =
        MulDiv(metrics.lfMessageFont.lfHeight, screen_.dpi(), systemDpi);
    return check(CreateFontIndirectW(&metrics.lfMessageFont), L"Could not make the buttons' font.");
}

const BannerArt& Resources::banner(BannerBitmap bitmap) const {
    // The indexes follow the order in which made() fills banners: the menu's first, then the
    // boards'.
    return art_->banners[bitmap == BannerBitmap::Menu ? 0 : 1];
}

HFONT Resources::font(const FontDesign& design) {
    // Each distinct design is made once and its handle shared. The art owns it, so callers must
    // not delete it.
    for (const Font& font : art_->fonts) {
        if (font.design.face == design.face && font.design.points == design.points &&
            font.design.weight == design.weight && font.design.italic == design.italic &&
            font.design.charset == design.charset) {
            return font.handle;
        }
    }
    const std::wstring face = wide(design.face);
    // The negative height asks for the characters' own height, without the internal leading a
    // positive one would include.
    const HFONT handle = check(
        CreateFontW(-fontPixelsAt(design.points, screen_.dpi()), 0, 0, 0, design.weight,
                    design.italic ? TRUE : FALSE, FALSE, FALSE, static_cast<DWORD>(design.charset),
                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                    DEFAULT_PITCH | FF_ROMAN, face.c_str()),
        L"Could not make the font " + face + L".");
    art_->fonts.push_back({design, handle});
    return handle;
}

HICON Resources::icon(int id, int pixels, const wchar_t* what) const {
    return check(denseIcon(instance_, id, pixels, screen_.ratio()),
                 std::wstring(L"Could not load ") + what + L".");
}

// The art drawn for the density the screen gets, or failing that the densest below it, at the
// screen's size as the part at `at` of a bitmap of `whole` pixels.
BannerArt Resources::bannerArt(int id, PixelSize whole, POINT at, const wchar_t* what) const {
    const ArtChoice choice = artFor(screen_.ratio());
    // With a choice of 3 for the menu's banner, the ids tried are 22, 21 and 20, until one loads.
    for (int density = choice.density;; --density) {
        const auto bitmap =
            static_cast<HBITMAP>(LoadImageW(instance_, MAKEINTRESOURCEW(id + density - 1),
                                            IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
        if (bitmap != nullptr) {
            // Art found below the chosen density was not drawn for this screen, so it is never
            // passed as exact. denseBitmap takes over the loaded bitmap, which is why it is not
            // deleted here.
            const BannerArt art = denseBitmap(bitmap, density, screen_.ratio(),
                                              choice.exact && density == choice.density,
                                              {whole.width, whole.height}, at);
            check(art.bitmap, std::wstring(L"Could not draw ") + what + L".");
            return art;
        }
        // The 1x art is the last resort. fail does not return, so the density never reaches 0.
        if (density == 1) {
            fail(std::wstring(L"Could not load ") + what + L".");
        }
    }
}

}  // namespace kvarnely::win32
