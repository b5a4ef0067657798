// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/menu.h"

namespace kvarnely {

// Passes each button's click on to Navigation, as a board to open or the end of the run, and lets
// the timer blink the banner's line.
Form3::Form3(Navigation& navigation, BannerLabel& label1)
    : navigation_(navigation), label1_(label1) {}

void Form3::Command4_Click() {
    navigation_.chooseLevel(WindowId::Form1);
}

void Form3::Command2_Click() {
    navigation_.chooseLevel(WindowId::Form2);
}

void Form3::Command3_Click() {
    navigation_.chooseLevel(WindowId::Form4);
}

void Form3::Command1_Click() {
    navigation_.endAtOnce();
}

void Form3::Timer1_Timer() {
    blinkStep(label1_);
}

}  // namespace kvarnely
