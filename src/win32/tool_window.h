// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/navigation.h"
#include "design/window_design.h"
#include "win32/screen.h"
#include "win32/window.h"

namespace kvarnely::win32 {

class Application;

// What the four windows share: a fixed-size tool window with a caption and a close box only,
// not in the task bar, with its banner timer. Its close box only asks the program; its timer
// reports each tick.
class ToolWindow : public Window {
public:
    ToolWindow(Application& application, WindowId id);

    // Shows the window for the first time, centred by its frame, and gives it the keyboard.
    void open();
    // Hides the window for good and stops its timer and its input; it is destroyed later.
    void retire();

protected:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Puts the keyboard focus where it belongs in the window.
    virtual void focus() = 0;

    Application& application_;
    const WindowId id_;
    const Screen& screen_;
};

}  // namespace kvarnely::win32
