// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeyEvent>
#include <array>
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
    // Whether the press of that key at that time came right after its release at the same moment:
    // the X server's repeat of a key held down, wherever Qt sent the release.
    [[nodiscard]] bool repeats(std::uint32_t code, EventTime time) const;

private:
    struct Sent {
        std::uintptr_t window;
        bool press;
        std::uint32_t code;
        EventTime time;
    };

    static constexpr std::size_t kKept = 256;
    std::deque<Sent> sent_;
    std::array<Sent, 256> last_{};  // each key code's last key, the X server's codes being bytes
    std::deque<Sent> repeats_;      // the last presses that repeated
};

// The time of a key: the window system's, given back to a copy, or else a time of its own.
[[nodiscard]] EventTime keyTime(const QKeyEvent& event);

// Whether the window system sent the press at that time as the repeat of a key held down.
[[nodiscard]] bool repeatedPress(const QKeyEvent& press, EventTime time);

// Gives the bridge's copies their keys' times from then on (once a QApplication exists).
void watchKeyTimes();

}  // namespace kvarnely::qt
