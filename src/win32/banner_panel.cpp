// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/banner_panel.h"

#include <utility>

#include "banner/banner.h"
#include "win32/text.h"

namespace kvarnely::win32 {

// The panel passes itself in before its window exists, so only the reference is kept here and
// nothing is called on it. The design is held by reference too and must outlive the label.
PanelLabel::PanelLabel(const BannerLabelDesign& design, BannerPanel& panel, Resources& resources)
    : design_(design),
      panel_(panel),
      text_(wide(design.text)),
      font_(resources.font(design.font)),
      left_(static_cast<float>(design.box.left)),
      top_(static_cast<float>(design.box.top)) {}

// The place stays in twips until draw turns it into pixels, so a move only stores it and asks for
// a repaint of the whole panel.
void PanelLabel::place(float left, float top) {
    left_ = left;
    top_ = top;
    panel_.changed();
}

void PanelLabel::setVisible(bool visible) {
    visible_ = visible;
    panel_.changed();
}

// One line, left-aligned, cut off at the label's box.
void PanelLabel::draw(HDC dc, const Screen& screen) const {
    if (!visible_) {
        return;
    }
    const int left = screen.pixels(left_);
    const int top = screen.pixels(top_);
    // The size is added to the converted corner, so the box keeps its width and height in pixels
    // wherever the line moves.
    RECT box{left, top, left + screen.pixels(design_.box.width),
             top + screen.pixels(design_.box.height)};
    // Both labels draw on the same device context, so the font found there is put back at the end.
    const HGDIOBJ previous = SelectObject(dc, font_);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, design_.colour == TextColour::Blue ? RGB(kBlue.red, kBlue.green, kBlue.blue)
                                                        : GetSysColor(COLOR_BTNTEXT));
    DrawTextW(dc, text_.c_str(), static_cast<int>(text_.size()), &box,
              DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, previous);
}

BannerPanel::BannerPanel(const BannerDesign& design, HWND parent, DWORD extraStyle,
                         Resources& resources, const Screen& screen, std::function<void()> focused)
    : art_(resources.banner(design.bitmap)),
      screen_(screen),
      focused_(std::move(focused)),
      line_(design.line, *this, resources),
      address_(design.address, *this, resources) {
    // Its window text is what a screen reader says for it.
    const std::wstring reading = wide(bannerReading(design));
    // Created last: messages may reach handle during creation, and by then the art, the callback
    // and both labels are in place.
    create(kPanelClass, reading.c_str(), WS_CHILD | WS_VISIBLE | extraStyle, WS_EX_CLIENTEDGE,
           screen.rect(design.panel), parent, L"the banner panel");
}

void BannerPanel::changed() {
    // Without a window there is nothing to repaint; a label changed that early shows its new state
    // at the first painting.
    if (hwnd() != nullptr) {
        InvalidateRect(hwnd(), nullptr, FALSE);
    }
}

LRESULT BannerPanel::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SETFOCUS:
            changed();
            // The callback is empty by default, and calling an empty std::function throws.
            if (focused_) {
                focused_();
            }
            return 0;
        case WM_KILLFOCUS:
            changed();
            return 0;
        case WM_ERASEBKGND:
            return 1;  // painted whole in WM_PAINT, so the moving line does not flicker
        case WM_PAINT: {
            PAINTSTRUCT paintStruct;
            const HDC dc = BeginPaint(hwnd(), &paintStruct);
            RECT client;
            GetClientRect(hwnd(), &client);
            // Drawn off screen first, then copied in one go.
            const HDC memory = CreateCompatibleDC(dc);
            // Made to match the window's device context: a new memory context holds a monochrome
            // bitmap, and a canvas matching that one would lose the colours.
            const HBITMAP canvas = CreateCompatibleBitmap(dc, client.right, client.bottom);
            if (memory != nullptr && canvas != nullptr) {
                const HGDIOBJ previous = SelectObject(memory, canvas);
                paint(memory, client);
                BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
                // The canvas must be out of the memory context before it can be deleted.
                SelectObject(memory, previous);
            } else {
                paint(dc, client);
            }
            if (canvas != nullptr) {
                DeleteObject(canvas);
            }
            if (memory != nullptr) {
                DeleteDC(memory);
            }
            EndPaint(hwnd(), &paintStruct);
            return 0;
        }
        default:
            return Window::handle(message, wParam, lParam);
    }
}

// The bitmap from the inner corner at the screen's size, cut off at the inner edges, then the
// labels over it.
void BannerPanel::paint(HDC dc, const RECT& client) {
    // Covers what the bitmap leaves free, and gives the new canvas, whose contents are undefined,
    // a known ground.
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    const HDC art = CreateCompatibleDC(dc);
    if (art != nullptr) {
        const HGDIOBJ previous = SelectObject(art, art_.bitmap);
        if (art_.exact) {
            BitBlt(dc, 0, 0, art_.width, art_.height, art, 0, 0, SRCCOPY);
        } else {
            SetStretchBltMode(dc, HALFTONE);
            // GDI requires the brush origin to be set again once HALFTONE is chosen, or the
            // brushes may be misaligned.
            SetBrushOrgEx(dc, 0, 0, nullptr);
            StretchBlt(dc, 0, 0, art_.shownWidth, art_.shownHeight, art, 0, 0, art_.width,
                       art_.height, SRCCOPY);
        }
        SelectObject(art, previous);
        DeleteDC(art);
    }
    line_.draw(dc, screen_);
    address_.draw(dc, screen_);
    // DrawFocusRect inverts pixels, so a second drawing would wipe out the first; it comes last,
    // over a picture just painted afresh.
    if (GetFocus() == hwnd()) {
        RECT inside = client;
        InflateRect(&inside, -1, -1);
        DrawFocusRect(dc, &inside);
    }
}

}  // namespace kvarnely::win32
