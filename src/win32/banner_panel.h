// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

#include "design/banner_design.h"
#include "win32/resources.h"
#include "win32/window.h"

namespace kvarnely::win32 {

class BannerPanel;

// A label on a banner panel: no window of its own, drawn by the panel with a transparent
// background where it is told, in twips from the panel's inner corner.
class PanelLabel final {
public:
    PanelLabel(const BannerLabelDesign& design, BannerPanel& panel, Resources& resources);

    void place(float left, float top);
    void setVisible(bool visible);

    void draw(HDC dc, const Screen& screen) const;

private:
    const BannerLabelDesign& design_;
    BannerPanel& panel_;
    std::wstring text_;
    HFONT font_;
    float left_;
    float top_;
    bool visible_ = true;
};

// A window's advertising panel: a picture box with a sunken frame showing the banner bitmap
// from its inner corner, with the line and the web address over it. Where it can take the
// keyboard focus, it reports getting it.
class BannerPanel final : public Window {
public:
    BannerPanel(const BannerDesign& design, HWND parent, DWORD extraStyle, Resources& resources,
                const Screen& screen, std::function<void()> focused = {});

    [[nodiscard]] PanelLabel& line() { return line_; }
    void changed();

protected:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void paint(HDC dc, const RECT& client);

    const BannerArt& art_;
    const Screen& screen_;
    std::function<void()> focused_;
    PanelLabel line_;
    PanelLabel address_;
};

}  // namespace kvarnely::win32
