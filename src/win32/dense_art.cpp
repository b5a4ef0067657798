// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/dense_art.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "app/art_scale.h"

namespace kvarnely::win32 {

namespace {

// Premultiplied by alpha, so that averaging lets no colour of a transparent pixel bleed in.
struct Pixel {
    // All four run from 0 to 255, alpha included, and stay fractional until byte rounds them. A
    // red of 200 at half coverage is held as red 100, alpha 127.5. The zero defaults make a new
    // pixel wholly clear.
    double blue = 0;
    double green = 0;
    double red = 0;
    double alpha = 0;
};

using Pixels = std::vector<Pixel>;

// The negative height puts the top row first in memory. At 32 bits a pixel the rows have no
// padding, so pixel (x, y) is simply word y * width + x.
BITMAPINFO topDown(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

// The icon drawn at its own size over one colour, as 0xAARRGGBB words, top row first.
std::vector<std::uint32_t> drawnOver(HICON icon, int size, COLORREF background) {
    std::vector<std::uint32_t> words;
    const HDC dc = CreateCompatibleDC(nullptr);
    // An empty result stands for failure here; iconPixels passes it on as an empty picture.
    if (dc == nullptr) {
        return words;
    }
    const BITMAPINFO info = topDown(size, size);
    void* bits = nullptr;
    const HBITMAP canvas = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (canvas != nullptr && bits != nullptr) {
        const HGDIOBJ previous = SelectObject(dc, canvas);
        const HBRUSH brush = CreateSolidBrush(background);
        const RECT all{0, 0, size, size};
        FillRect(dc, &all, brush);
        DeleteObject(brush);
        DrawIconEx(dc, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
        // GDI may hold drawing calls back in a batch; they must be finished before the bits are
        // read directly.
        GdiFlush();
        const auto* first = static_cast<const std::uint32_t*>(bits);
        // Copied out because the bits belong to the canvas and go with it when it is deleted
        // below.
        words.assign(first, first + static_cast<std::size_t>(size) * size);
        SelectObject(dc, previous);
    }
    if (canvas != nullptr) {
        DeleteObject(canvas);
    }
    DeleteDC(dc);
    return words;
}

// In these words blue is at shift 0, green at 8 and red at 16.
double channel(std::uint32_t word, int shift) {
    return static_cast<double>((word >> shift) & 0xFFU);
}

// An icon's pixels with their coverage: drawn over black the colour comes premultiplied, and
// what white shows through beside it is the part left uncovered.
Pixels iconPixels(HICON icon, int size) {
    const auto black = drawnOver(icon, size, RGB(0, 0, 0));
    const auto white = drawnOver(icon, size, RGB(255, 255, 255));
    Pixels pixels(black.size());
    // The sizes differ when just one of the two drawings failed. When both failed, both are empty
    // and so is the result.
    if (white.size() != black.size()) {
        return {};
    }
    for (std::size_t i = 0; i < black.size(); ++i) {
        // One channel is enough, since white adds the same amount to each: 255 times the uncovered
        // share. Green 100 over black and 227 over white lets 127 through, which leaves an alpha
        // of 128.
        const double through = channel(white[i], 8) - channel(black[i], 8);
        // The clamp matters for pixels that invert what is under them: they come out darker over
        // white than over black, and the negative difference would push alpha past 255.
        pixels[i] = {channel(black[i], 0), channel(black[i], 8), channel(black[i], 16),
                     std::clamp(255.0 - through, 0.0, 255.0)};
    }
    return pixels;
}

// Each pixel of the result averages the source pixels it covers, by the area it covers of each:
// a source of fromWidth by fromHeight brought to toWidth by toHeight.
Pixels resampled(const Pixels& source, int fromWidth, int fromHeight, int toWidth, int toHeight) {
    // The steps are the source pixels covered by one result pixel. From 96 to 64 the step is 1.5,
    // so result pixel 1 covers the source from 1.5 to 3: half of pixel 1 and the whole of pixel 2.
    const double stepX = static_cast<double>(fromWidth) / toWidth;
    const double stepY = static_cast<double>(fromHeight) / toHeight;
    Pixels result(static_cast<std::size_t>(toWidth) * toHeight);
    for (int y = 0; y < toHeight; ++y) {
        for (int x = 0; x < toWidth; ++x) {
            Pixel sum;
            double total = 0;
            const double left = x * stepX;
            const double top = y * stepY;
            // Starts at the source row holding the top edge, which may be covered only in part.
            // The check against fromHeight keeps a rounding error at the last row from reading
            // past the source.
            for (int sy = static_cast<int>(top); sy < fromHeight && sy < top + stepY; ++sy) {
                const double height =
                    std::min<double>(sy + 1, top + stepY) - std::max<double>(sy, top);
                for (int sx = static_cast<int>(left); sx < fromWidth && sx < left + stepX; ++sx) {
                    // The overlap of the two spans: for source pixel 1 under a span from 1.5 to 3
                    // it is 2 - 1.5 = 0.5, for pixel 2 it is 3 - 2 = 1.
                    const double width =
                        std::min<double>(sx + 1, left + stepX) - std::max<double>(sx, left);
                    const double weight = width * height;
                    const Pixel& pixel = source[static_cast<std::size_t>(sy) * fromWidth + sx];
                    sum.blue += pixel.blue * weight;
                    sum.green += pixel.green * weight;
                    sum.red += pixel.red * weight;
                    sum.alpha += pixel.alpha * weight;
                    total += weight;
                }
            }
            // Dividing by the weight really gathered, not by stepX * stepY, keeps the average
            // right where the source's edge cut the span short.
            if (total > 0) {
                result[static_cast<std::size_t>(y) * toWidth + x] = {
                    sum.blue / total, sum.green / total, sum.red / total, sum.alpha / total};
            }
        }
    }
    return result;
}

// Adding a half before the cut to a whole number rounds to the nearest: 127.5 gives 128. The clamp
// keeps the sum within a byte, so 254.7 gives 255, not a carry into the next channel.
std::uint32_t byte(double value) {
    return static_cast<std::uint32_t>(std::clamp(value + 0.5, 0.0, 255.0));
}

// An icon with an alpha channel from the pixels; its mask leaves out what is wholly clear.
HICON iconOf(const Pixels& pixels, int size) {
    const HDC screen = GetDC(nullptr);
    const BITMAPINFO info = topDown(size, size);
    void* bits = nullptr;
    const HBITMAP colour = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ReleaseDC(nullptr, screen);
    if (colour == nullptr || bits == nullptr) {
        return nullptr;
    }
    // For a size of 40 this gives 55 / 16 = 3 words, so 6 bytes, of which the last byte is
    // padding.
    const int rowBytes = (size + 15) / 16 * 2;  // a monochrome bitmap's rows are whole words
    std::vector<BYTE> mask(static_cast<std::size_t>(rowBytes) * size, 0);
    auto* words = static_cast<std::uint32_t*>(bits);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Pixel& pixel = pixels[static_cast<std::size_t>(y) * size + x];
            const std::size_t at = static_cast<std::size_t>(y) * size + x;
            const std::uint32_t alpha = byte(pixel.alpha);
            // Tested after rounding, so an alpha below 0.5 counts as clear too. This also keeps
            // zero out of the division below.
            if (alpha == 0) {
                words[at] = 0;
                // A set mask bit leaves the screen as it is. The leftmost pixel is the highest bit
                // of its byte: x = 10 falls in byte 1, bit 0x20.
                mask[static_cast<std::size_t>(y) * rowBytes + x / 8] |=
                    static_cast<BYTE>(0x80U >> (x % 8));
                continue;
            }
            // Icons keep their colours straight, not premultiplied.
            const double scale = 255.0 / pixel.alpha;
            // A stored red of 100 with alpha 128 becomes 100 * 255 / 128, which rounds to 199.
            words[at] = (alpha << 24) | (byte(pixel.red * scale) << 16) |
                        (byte(pixel.green * scale) << 8) | byte(pixel.blue * scale);
        }
    }
    const HBITMAP maskBitmap = CreateBitmap(size, size, 1, 1, mask.data());
    HICON icon = nullptr;
    if (maskBitmap != nullptr) {
        // TRUE makes an icon rather than a cursor, so the two hotspot zeros are ignored.
        // CreateIconIndirect copies both bitmaps, which is why both are deleted here afterwards.
        ICONINFO parts{TRUE, 0, 0, maskBitmap, colour};
        icon = CreateIconIndirect(&parts);
        DeleteObject(maskBitmap);
    }
    DeleteObject(colour);
    return icon;
}

// A bitmap's pixels, top row first: a 32-bit one's with its alpha (straight in the file,
// premultiplied here), any other's opaque.
Pixels bitmapPixels(HBITMAP bitmap, int& width, int& height) {
    // For a bitmap that is not a DIB section only the leading BITMAP part is filled and bmBits
    // stays null, which leads to the GetDIBits way below.
    DIBSECTION section{};
    if (GetObjectW(bitmap, sizeof(section), &section) == 0) {
        return {};
    }
    width = section.dsBm.bmWidth;
    height = section.dsBm.bmHeight;
    Pixels pixels(static_cast<std::size_t>(width) * height);
    if (section.dsBm.bmBitsPixel == 32 && section.dsBm.bmBits != nullptr) {
        const auto* bytes = static_cast<const BYTE*>(section.dsBm.bmBits);
        // A positive height means that the bottom row is first in memory: in a bitmap 10 high, row
        // 0 of the result is then read from row 9.
        const bool bottomUp = section.dsBmih.biHeight > 0;
        for (int y = 0; y < height; ++y) {
            const BYTE* row = bytes + static_cast<std::size_t>(bottomUp ? height - 1 - y : y) *
                                          section.dsBm.bmWidthBytes;
            for (int x = 0; x < width; ++x) {
                const BYTE* pixel = row + 4 * x;
                const double alpha = pixel[3] / 255.0;
                // The bytes lie in the order blue, green, red, alpha. Only the colours are
                // multiplied: 200 at alpha 128 becomes about 100.4, while alpha stays 128.
                pixels[static_cast<std::size_t>(y) * width + x] = {
                    pixel[0] * alpha, pixel[1] * alpha, pixel[2] * alpha, pixel[3] * 1.0};
            }
        }
        return pixels;
    }
    BITMAPINFO info = topDown(width, height);
    std::vector<std::uint32_t> words(pixels.size());
    const HDC screen = GetDC(nullptr);
    // GDI converts any other depth to 32-bit words here. The top byte carries no coverage, so
    // alpha is set to 255 below; fewer rows than asked for counts as failure.
    const int rows = GetDIBits(screen, bitmap, 0, static_cast<UINT>(height), words.data(), &info,
                               DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    if (rows != height) {
        return {};
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        pixels[i] = {channel(words[i], 0), channel(words[i], 8), channel(words[i], 16), 255.0};
    }
    return pixels;
}

// A top-down 32-bit bitmap of premultiplied pixels, as AlphaBlend takes them.
HBITMAP bitmapOf(const Pixels& pixels, int width, int height) {
    const BITMAPINFO info = topDown(width, height);
    void* bits = nullptr;
    const HDC screen = GetDC(nullptr);
    const HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ReleaseDC(nullptr, screen);
    if (bitmap == nullptr || bits == nullptr) {
        return nullptr;
    }
    auto* words = static_cast<std::uint32_t*>(bits);
    // The pixels must number width * height, as the loop runs over them and not over the bitmap.
    // Rounding keeps each colour no larger than its alpha, as premultiplied pixels need.
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const Pixel& pixel = pixels[i];
        words[i] = (byte(pixel.alpha) << 24) | (byte(pixel.red) << 16) | (byte(pixel.green) << 8) |
                   byte(pixel.blue);
    }
    return bitmap;
}

}  // namespace

// Takes over the art: it is either handed back as the result or deleted here, so the caller must
// not use the old handle afterwards. The whole and the place in it are in pixels at density 1.
DenseBitmap denseBitmap(HBITMAP art, int density, double ratio, bool exact, SIZE whole, POINT at) {
    int width = 0;
    int height = 0;
    BITMAP info{};
    GetObjectW(art, sizeof(info), &info);
    // Art of the right size without an alpha channel needs no work. A 32-bit one still goes
    // through the pixels, to be premultiplied.
    if (exact && info.bmBitsPixel != 32) {
        return {art, info.bmWidth, info.bmHeight};
    }
    Pixels pixels = bitmapPixels(art, width, height);
    DeleteObject(art);
    if (pixels.empty()) {
        return {};
    }
    if (!exact) {
        // Laid on a clear picture of the whole at the art's density, brought to the screen's
        // size, and cut out again.
        const int canvasWidth = static_cast<int>(whole.cx) * density;
        const int canvasHeight = static_cast<int>(whole.cy) * density;
        Pixels canvas(static_cast<std::size_t>(canvasWidth) * canvasHeight);
        // What would hang over the right or bottom edge of the whole is left out.
        for (int y = 0; y < height && at.y * density + y < canvasHeight; ++y) {
            for (int x = 0; x < width && at.x * density + x < canvasWidth; ++x) {
                canvas[static_cast<std::size_t>(at.y * density + y) * canvasWidth + at.x * density +
                       x] = pixels[static_cast<std::size_t>(y) * width + x];
            }
        }
        const int shownWidth = devicePixels(static_cast<int>(whole.cx), ratio);
        const int shownHeight = devicePixels(static_cast<int>(whole.cy), ratio);
        // The whole is scaled, not the piece alone, so the piece keeps its share of the common
        // pixel grid. If 100 pixels become 125, an offset of 10 falls at 12.5, and the averages
        // keep that half pixel.
        const Pixels scaled = resampled(canvas, canvasWidth, canvasHeight, shownWidth, shownHeight);
        const int left = devicePixels(static_cast<int>(at.x), ratio);
        const int top = devicePixels(static_cast<int>(at.y), ratio);
        // Dividing by the density gives the size at density 1, which is then scaled. Rounding
        // place and size separately can overshoot by a pixel, so the minimum keeps the cut inside
        // the scaled picture.
        width = std::min(devicePixels(width / density, ratio), shownWidth - left);
        height = std::min(devicePixels(height / density, ratio), shownHeight - top);
        pixels.assign(static_cast<std::size_t>(width) * height, {});
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                pixels[static_cast<std::size_t>(y) * width + x] =
                    scaled[static_cast<std::size_t>(top + y) * shownWidth + left + x];
            }
        }
    }
    return {bitmapOf(pixels, width, height), width, height};
}

// denseIcon takes its target size from here too, so a place laid out with this size fits an icon
// resampled to it.
int denseIconSize(int pixels, double ratio) {
    return devicePixels(pixels, ratio);
}

HICON denseIcon(HINSTANCE instance, int id, int pixels, double ratio) {
    const ArtChoice choice = artFor(ratio);
    // With pixels 32 and a density of 2, the resource is loaded at 64 by 64.
    const int drawn = pixels * choice.density;
    const auto source =
        static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(id), IMAGE_ICON, drawn, drawn, 0));
    const int size = denseIconSize(pixels, ratio);
    // A null goes back to the caller as the sign of failure. Otherwise the loaded icon serves as
    // it is, when the choice is exact or its size already matches.
    if (source == nullptr || choice.exact || size == drawn) {
        return source;
    }
    const Pixels art = iconPixels(source, drawn);
    // The pixels are copied by now, and an icon loaded without LR_SHARED has to be destroyed by
    // its owner. The caller owns the returned icon in the same way.
    DestroyIcon(source);
    if (art.empty()) {
        return nullptr;
    }
    return iconOf(resampled(art, drawn, drawn, size, size), size);
}

}  // namespace kvarnely::win32
