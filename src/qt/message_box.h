// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

namespace kvarnely::qt {

// Shows the judge's message over its board and returns at once; dismissed runs once the player
// has dismissed it.
using MessageBox =
    std::function<void(QWidget& parent, const QString& text, std::function<void()> dismissed)>;

// The program's message box: the text, an OK button, no icon, the program's own title, modal
// over the whole program. The board is painted first, so that its final position is on screen
// before the box.
void showMessageBox(QWidget& parent, const QString& text, std::function<void()> dismissed);

}  // namespace kvarnely::qt
