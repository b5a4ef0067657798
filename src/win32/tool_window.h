// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/navigation.h"
#include "design/window_design.h"
#include "win32/screen.h"
#include "win32/window.h"

namespace kvarnely::win32 {

class Application;

// What the four windows share: a fixed-size tool window with a caption and a close box only,
// not in the task bar, with its banner timer. Its close box, its timer, its activation and its
// minimising are reported to the program, until it is retired.
class ToolWindow : public Window {
public:
    ToolWindow(Application& application, WindowId id);

    [[nodiscard]] WindowId id() const { return id_; }
    // Shows the window for the first time, centred by its frame, as the active window.
    void open();
    // Hides the window for good and stops its timer and its input; it is destroyed later.
    void retire();
    void restore();

protected:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Puts the controls in their places and gives them their art and fonts for the screen's
    // density, which has changed.
    virtual void layoutControls() = 0;
    // Whether the window still reports to the program.
    [[nodiscard]] bool live() const { return live_; }

    Application& application_;
    const WindowId id_;
    const Screen& screen_;

private:
    // The size of the window's frame around its design's client area, at the screen's density.
    [[nodiscard]] SIZE frameSize() const;
    // Takes the new density's size, art and fonts, as it would have had starting there, at the
    // place Windows suggests.
    void changeDpi(int dpi, const RECT& suggested);

    bool live_ = true;
};

}  // namespace kvarnely::win32
