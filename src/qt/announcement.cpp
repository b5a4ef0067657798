// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/announcement.h"

namespace kvarnely::qt {

// Keeps a one-pixel widget whose accessible name is the text; say hides it first because showing a
// visible widget raises no new show event.
Announcement::Announcement(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("announcement"));
    setFocusPolicy(Qt::NoFocus);
    resize(1, 1);
    hide();
}

void Announcement::say(const QString& text) {
    setAccessibleName(text);
    hide();
    show();
}

}  // namespace kvarnely::qt
