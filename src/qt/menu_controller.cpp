// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/menu_controller.h"

#include "qt/application.h"

namespace kvarnely::qt {

// Builds the menu window and passes its button clicks and timer ticks to the form's handlers. Only
// the view is handed back: the controller is the view's child, so Qt deletes it with the window
// and no one else needs to hold it.
MenuView* MenuController::create(Application& application) {
    auto* view = new MenuView;
    new MenuController(*view, application);
    return view;
}

// The form takes the panel's line from the view, so the view must be fully built first.
MenuController::MenuController(MenuView& view, Application& application)
    : QObject(&view), form_(application.navigation(), view.panel().line()) {
    connect(&view, &MenuView::buttonClicked, this, &MenuController::click);
    // Having the controller as context ends the connection with it, so no tick reaches a form that
    // is gone.
    connect(&view.timer1(), &QTimer::timeout, this, [this] { form_.Timer1_Timer(); });
}

void MenuController::click(MenuButton button) {
    switch (button) {
        case MenuButton::Command4:
            form_.Command4_Click();
            break;
        case MenuButton::Command2:
            form_.Command2_Click();
            break;
        case MenuButton::Command3:
            form_.Command3_Click();
            break;
        case MenuButton::Command1:
            form_.Command1_Click();
            break;
    }
}

}  // namespace kvarnely::qt
