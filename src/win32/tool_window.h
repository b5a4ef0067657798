// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "app/front_end.h"
#include "app/navigation.h"
#include "design/window_design.h"
#include "win32/screen.h"
#include "win32/window.h"

namespace kvarnely::win32 {

class Application;

// What the four windows share: a fixed-size tool window with a caption and a close box only,
// not in the task bar, with its banner timer. Its close box, its timer, its activation and its
// minimising are reported to the program with the window's instance.
class ToolWindow : public Window {
public:
    ToolWindow(Application& application, WindowInstance instance);

    [[nodiscard]] WindowInstance instance() const { return instance_; }
    // Shows the window for the first time, centred by its frame, as the active window, with the
    // name a screen reader calls it.
    void open(std::wstring name);
    void restore();

protected:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;

    Application& application_;
    const WindowInstance instance_;
    const Screen& screen_;

private:
    std::optional<std::wstring> name_;
};

}  // namespace kvarnely::win32
