// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

namespace kvarnely::qt {

// Shows the judge's message over its board and returns once the player has dismissed it.
using MessageBox = std::function<void(QWidget& parent, const QString& text)>;

// The program's message box: the text, an OK button, no icon, the program's own title.
void showMessageBox(QWidget& parent, const QString& text);

}  // namespace kvarnely::qt
