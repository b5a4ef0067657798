// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/navigation.h"
#include "banner/banner.h"

namespace kvarnely {

// The level menu's handlers.
class Form3 {
public:
    Form3(Navigation& navigation, BannerLabel& label1);

    void Command4_Click();  // "Новичок"
    void Command2_Click();  // "Специалист"
    void Command3_Click();  // "Профессионал"
    void Command1_Click();  // "Выход"
    void Timer1_Timer();

private:
    Navigation& navigation_;
    BannerLabel& label1_;
};

}  // namespace kvarnely
