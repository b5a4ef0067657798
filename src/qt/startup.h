// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kvarnely::qt {

// What the program sets up once its QApplication exists: its name, version, domain and desktop
// entry, its icon, the fonts that stand in for the designs' faces, and that it decides itself
// when to end.
void setUpApplication();

}  // namespace kvarnely::qt
