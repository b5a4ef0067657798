// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/click_filter.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace kvarnely::qt {

// Windows see the platform's events before Qt hands them to the widget that holds the press.
bool ClickFilter::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // The release sent further down is not spontaneous, so it passes this test straight through
    // instead of being handled a second time.
    if (!watched->isWindowType() || !event->spontaneous() ||
        (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
         type != QEvent::MouseButtonRelease)) {
        return false;
    }
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (type == QEvent::MouseButtonPress) {
        window_ = watched;
        button_ = mouse->button();
        position_ = mouse->position();
        globalPosition_ = mouse->globalPosition();
        time_ = mouse->timestamp();
        return false;
    }
    // With a press at 1000, a release at 1005 is quick and one at 1006 is not; a time before the
    // press never counts.
    const bool quick = watched == window_ && mouse->timestamp() >= time_ &&
                       mouse->timestamp() - time_ <= kQuickRelease;
    if (type == QEvent::MouseMove) {
        // Returning true drops the move; one without the pressed button held goes on to the
        // window.
        return quick && mouse->buttons().testFlag(button_);
    }
    if (watched == window_ && mouse->button() == button_) {
        // Cleared only after quick was worked out from it, so that later moves are not measured
        // against a finished press.
        window_ = nullptr;
        if (quick && mouse->position() != position_) {
            QMouseEvent release(QEvent::MouseButtonRelease, position_, position_, globalPosition_,
                                button_, mouse->buttons(), mouse->modifiers(),
                                mouse->pointingDevice());
            // Only the place is taken from the press; the time stays that of the real release.
            release.setTimestamp(mouse->timestamp());
            QCoreApplication::sendEvent(watched, &release);
            // The real release is swallowed, so it takes over whether its replacement was
            // accepted.
            event->setAccepted(release.isAccepted());
            return true;
        }
    }
    return false;
}

void installClickFilter() {
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new ClickFilter(application));
}

}  // namespace kvarnely::qt
