// SPDX-License-Identifier: GPL-3.0-or-later
// The entry points the page (kvarnely.js) calls: a run's start and the raw events of its
// windows, each passed on to the program as it came.
#include <emscripten/emscripten.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>

#include "web/application.h"
#include "web/keys.h"

namespace {

using kvarnely::CellIndex;
using kvarnely::EventTime;
using kvarnely::Program;
using kvarnely::WindowId;
using kvarnely::web::Application;

std::unique_ptr<Application>& run() {
    static std::unique_ptr<Application> application;
    return application;
}

template <typename Handler>
void report(Handler handler) {
    if (Application* application = run().get(); application != nullptr) {
        handler(application->program());
    }
}

// The instance of the page's window of that number; the page names windows by number alone.
kvarnely::WindowInstance window(int id) {
    return run()->instanceOf(static_cast<WindowId>(id));
}

// What the page reports comes from the windows and cells it was told of, but is checked all the
// same: a stray number must not reach into the program's tables.
bool known(int id) {
    return id >= 0 && id <= static_cast<int>(WindowId::Form4);
}

bool known(int id, int cell) {
    return known(id) && cell >= 0 && cell < kvarnely::kCellCount;
}

// The page's clock counts milliseconds as a fraction since the page loaded; the program's
// counts whole ones and may wrap around.
EventTime eventTime(double milliseconds) {
    return static_cast<EventTime>(static_cast<std::uint64_t>(std::llround(milliseconds)));
}

std::optional<CellIndex> cellOrNone(int cell) {
    if (cell < 0) {
        return std::nullopt;
    }
    return static_cast<CellIndex>(cell);
}

}  // namespace

extern "C" {

// A fresh run: a new program, its generator from its start, the menu open.
EMSCRIPTEN_KEEPALIVE void kv_start() {
    run().reset();
    run() = std::make_unique<Application>();
    report([](Program&) { run()->start(); });
}

EMSCRIPTEN_KEEPALIVE void kv_cell_pressed(int id, int cell, double time) {
    if (!known(id, cell)) {
        return;
    }
    report([&](Program& program) {
        program.cellPressed(window(id), static_cast<CellIndex>(cell), eventTime(time));
    });
}

// over is the cell under the release, -1 for none.
EMSCRIPTEN_KEEPALIVE void kv_cell_released(int id, int over, double time) {
    if (!known(id)) {
        return;
    }
    if (!known(id, over)) {
        over = -1;
    }
    report([&](Program& program) {
        program.cellReleased(window(id), cellOrNone(over), eventTime(time));
    });
}

// A screen reader clicked the cell, with no pointer.
EMSCRIPTEN_KEEPALIVE void kv_cell_clicked(int id, int cell, double /*time*/) {
    if (!known(id, cell)) {
        return;
    }
    report(
        [&](Program& program) { program.cellClicked(window(id), static_cast<CellIndex>(cell)); });
}

// Gives back whether the program took the key, which the page then keeps from the browser.
EMSCRIPTEN_KEEPALIVE int kv_key_down(int id, const char* key, int shift, int control, int alt,
                                     int meta, int repeat) {
    const kvarnely::KeyPress press =
        kvarnely::web::keyPress(key, shift != 0, control != 0, alt != 0, meta != 0, repeat != 0);
    bool used = false;
    if (known(id)) {
        report([&](Program& program) { used = program.keyPressed(window(id), press); });
    }
    return used ? 1 : 0;
}

// Whether the key going up is one the program takes, which the page then keeps from the browser
// (that presses a button on it).
EMSCRIPTEN_KEEPALIVE int kv_key_up(const char* key, int control, int alt, int meta) {
    return kvarnely::usesKey(
               kvarnely::web::keyPress(key, false, control != 0, alt != 0, meta != 0, false))
               ? 1
               : 0;
}

EMSCRIPTEN_KEEPALIVE void kv_cell_focused(int id, int cell) {
    if (!known(id, cell)) {
        return;
    }
    report(
        [&](Program& program) { program.cellFocused(window(id), static_cast<CellIndex>(cell)); });
}

EMSCRIPTEN_KEEPALIVE void kv_menu_control_focused(const char* control) {
    const int menu = static_cast<int>(WindowId::Form3);
    report([&](Program& program) { program.menuControlFocused(window(menu), control); });
}

EMSCRIPTEN_KEEPALIVE void kv_menu_button(const char* control) {
    const int menu = static_cast<int>(WindowId::Form3);
    report([&](Program& program) {
        if (const auto button = kvarnely::menuButtonNamed(control)) {
            program.menuButton(window(menu), *button);
        }
    });
}

EMSCRIPTEN_KEEPALIVE void kv_window_activated(int id) {
    if (!known(id)) {
        return;
    }
    report([&](Program& program) { program.windowActivated(window(id)); });
}

EMSCRIPTEN_KEEPALIVE void kv_timer_tick(int id) {
    if (!known(id)) {
        return;
    }
    report([&](Program& program) { program.timerTick(window(id)); });
}

EMSCRIPTEN_KEEPALIVE void kv_close_requested(int id) {
    if (!known(id)) {
        return;
    }
    report([&](Program& program) { program.closeRequested(window(id)); });
}

EMSCRIPTEN_KEEPALIVE void kv_message_dismissed() {
    report([](Program& program) { program.messageDismissed(); });
}

// A key on the judge's message, which is the page's own: 2 if it answers the message (the page
// then dismisses it as for OK), 1 if the browser must still leave it alone (a held Return must
// not press OK), 0 otherwise.
EMSCRIPTEN_KEEPALIVE int kv_message_key_down(const char* key, int shift, int control, int alt,
                                             int meta, int repeat) {
    const kvarnely::KeyPress press =
        kvarnely::web::keyPress(key, shift != 0, control != 0, alt != 0, meta != 0, repeat != 0);
    if (run() == nullptr) {
        return 0;
    }
    if (run()->program().messageKeyPressed(press)) {
        return 2;
    }
    return kvarnely::usesKey(press) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void kv_relayout() {
    report([](Program&) { run()->relayout(); });
}

}  // extern "C"
