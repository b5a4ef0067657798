// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

namespace kvarnely::qt {

// What a window says to a screen reader wherever the focus is: a notification, which screen
// readers speak as it comes into view, shown anew with each text. It is not seen: it stands
// behind another control.
class Announcement final : public QWidget {
    Q_OBJECT

public:
    explicit Announcement(QWidget* window);

    void say(const QString& text);
};

}  // namespace kvarnely::qt
