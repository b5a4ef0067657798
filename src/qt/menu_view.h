// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <array>

#include "design/menu_design.h"
#include "qt/banner_panel.h"
#include "qt/tool_window.h"

namespace kvarnely::qt {

// The level menu built from its design: four buttons over the banner panel.
class MenuView final : public ToolWindow {
    Q_OBJECT

public:
    MenuView();

    [[nodiscard]] QAbstractButton& button(MenuButton button) const;
    [[nodiscard]] BannerPanel& panel() const { return *Picture1_; }

signals:
    void buttonClicked(MenuButton button);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::array<QAbstractButton*, kMenuButtons.size()> buttons_{};  // in kMenuButtons' order
    BannerPanel* Picture1_;
};

}  // namespace kvarnely::qt
