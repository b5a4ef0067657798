// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeyEvent>
#include <cstdint>
#include <deque>
#include <optional>

#include "app/input.h"

namespace kvarnely::qt {

// Qt's AT-SPI bridge holds every key back until the screen reader has seen it, then sends it on
// to its window as a copy without the window system's time. The times are kept here as the
// window system's keys come in, to be given back to their copies: the copies come in the same
// order, to the same windows, but for those the screen reader kept.
class KeyTimeline {
public:
    // A key from the window system for native window `window`.
    void sent(std::uintptr_t window, bool press, std::uint32_t code, EventTime time);
    // The time of the key a copy for that window was made of: the first kept one of its kind.
    // The keys kept before that one will have no copy any more.
    [[nodiscard]] std::optional<EventTime> copied(std::uintptr_t window, bool press,
                                                  std::uint32_t code);
    void clear() { sent_.clear(); }

private:
    struct Sent {
        std::uintptr_t window;
        bool press;
        std::uint32_t code;
        EventTime time;
    };

    static constexpr std::size_t kKept = 256;
    std::deque<Sent> sent_;
};

// The time of a key: the window system's, given back to a copy, or else a time of its own.
[[nodiscard]] EventTime keyTime(const QKeyEvent& event);

// Gives the bridge's copies their keys' times from then on (once a QApplication exists).
void watchKeyTimes();

}  // namespace kvarnely::qt
