// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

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
    // Shows the window for the first time, centred by its frame, as the active window, with the
    // name a screen reader calls it.
    void open(std::wstring name);
    // Hides the window for good and stops its timer and its input; it is destroyed later.
    void retire();
    void restore();

protected:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Whether the window still reports to the program.
    [[nodiscard]] bool live() const { return live_; }

    Application& application_;
    const WindowId id_;
    const Screen& screen_;

private:
    bool live_ = true;
    std::optional<std::wstring> name_;
};

}  // namespace kvarnely::win32
