// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include "app/menu.h"
#include "qt/menu_view.h"

namespace kvarnely::qt {

class Application;

// Joins the menu window to its handlers; it lives and dies with its window.
class MenuController final : public QObject {
    Q_OBJECT

public:
    // The menu window with its controller, not yet shown.
    static MenuView* create(Application& application);

private:
    MenuController(MenuView& view, Application& application);
    void click(MenuButton button);

    Form3 form_;
};

}  // namespace kvarnely::qt
