// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/key_times.h"

#include <xcb/xcb.h>
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QPointer>
#include <QWindow>
#include <algorithm>

namespace kvarnely::qt {

namespace {

// Reads the window system's keys as they come in, before Qt (and so the bridge) sees them, and
// gives each copy that reaches a window its key's time back, before the window passes the copy
// on to its focused control. Both filters go with it.
class KeyWatch : public QObject, public QAbstractNativeEventFilter {
public:
    explicit KeyWatch(QObject* parent) : QObject(parent) {
        QCoreApplication::instance()->installNativeEventFilter(this);
        QCoreApplication::instance()->installEventFilter(this);
    }

    [[nodiscard]] const KeyTimeline& timeline() const { return timeline_; }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* /*result*/) override {
        if (type != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const std::uint8_t kind = event->response_type & ~0x80;
        if (kind == XCB_KEY_PRESS || kind == XCB_KEY_RELEASE) {
            const auto* key = static_cast<const xcb_key_press_event_t*>(message);
            timeline_.sent(key->event, kind == XCB_KEY_PRESS, key->detail, key->time);
        }
        return false;
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
            return false;
        }
        auto& key = static_cast<QKeyEvent&>(*event);
        const auto* window = qobject_cast<QWindow*>(receiver);
        if (key.timestamp() == 0 && window != nullptr) {
            if (const auto time = timeline_.copied(window->winId(), key.type() == QEvent::KeyPress,
                                                   key.nativeScanCode())) {
                key.setTimestamp(*time);
            }
        }
        return false;
    }

private:
    KeyTimeline timeline_;
};

QPointer<KeyWatch> watch;

}  // namespace

void KeyTimeline::sent(std::uintptr_t window, bool press, std::uint32_t code, EventTime time) {
    if (code < last_.size()) {
        Sent& last = last_[code];
        if (press && last.code == code && !last.press && last.time == time) {
            repeats_.push_back({window, press, code, time});
            if (repeats_.size() > kKept) {
                repeats_.pop_front();
            }
        }
        last = {window, press, code, time};
    }
    sent_.push_back({window, press, code, time});
    if (sent_.size() > kKept) {
        sent_.pop_front();
    }
}

std::optional<EventTime> KeyTimeline::copied(std::uintptr_t window, bool press,
                                             std::uint32_t code) {
    const auto original = std::find_if(sent_.begin(), sent_.end(), [&](const Sent& key) {
        return key.window == window && key.press == press && key.code == code;
    });
    if (original == sent_.end()) {
        return std::nullopt;
    }
    const EventTime time = original->time;
    sent_.erase(sent_.begin(), original + 1);
    return time;
}

bool KeyTimeline::repeats(std::uint32_t code, EventTime time) const {
    return std::any_of(repeats_.begin(), repeats_.end(),
                       [&](const Sent& key) { return key.code == code && key.time == time; });
}

EventTime keyTime(const QKeyEvent& event) {
    if (event.timestamp() != 0) {
        return static_cast<EventTime>(event.timestamp());
    }
    // A key whose time is not known gets one of its own, apart from the others, so that a release
    // and a press passed on together are not taken for a key held down (the copies still say
    // when they are repeats).
    static EventTime unstamped = 0;
    unstamped += KeyReader::kRepeatGap + 1;
    return unstamped;
}

bool repeatedPress(const QKeyEvent& press, EventTime time) {
    return watch != nullptr && watch->timeline().repeats(press.nativeScanCode(), time);
}

void watchKeyTimes() {
    if (watch == nullptr) {
        watch = new KeyWatch(QCoreApplication::instance());
    }
}

}  // namespace kvarnely::qt
