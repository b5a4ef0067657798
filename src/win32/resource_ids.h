// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shared by the resource script and the program. The program's icon comes first, so that it is
// the one the shell shows for the file.
#define IDI_PROGRAM 1
#define IDI_CROSS 10
#define IDI_NOUGHT 11
#define IDI_EXIT 12
// A banner's 1x art; its 2x and 3x art, where there is some, follow at +1 and +2.
#define IDB_BANNER_MENU 20
#define IDB_BANNER_BOARD 30
// The menu's line alone, as the banner generator drew it on the menu's bitmap.
#define IDB_BANNER_MENU_LINE 40
