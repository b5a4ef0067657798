// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <array>
#include <string_view>
#include <vector>

#include "app/navigation.h"
#include "board/forms.h"
#include "opponent/random.h"
#include "qt/message_box.h"
#include "qt/tool_window.h"

namespace kvarnely::qt {

// The program for one run: the generator, the board classes' variables, navigation, and the
// windows it creates and destroys for it.
class Application final : public QObject, public WindowSystem {
    Q_OBJECT

public:
    explicit Application(MessageBox messageBox);
    ~Application() override;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Opens the menu.
    void start();
    [[nodiscard]] bool ended() const { return navigation_.ended(); }

    void createWindow(WindowId id) override;
    void destroyWindow(WindowId id) override;
    void endProgram() override;

    // What the windows' controllers reach.
    [[nodiscard]] Navigation& navigation() { return navigation_; }
    [[nodiscard]] RandomSource& random() { return generator_; }
    [[nodiscard]] WindowVariables& variables() { return variables_; }
    // While the judge's message is up, its board takes no clicks and does not close.
    [[nodiscard]] bool messageShown() const { return messageShown_; }
    void showMessage(QWidget& board, std::string_view text);
    void requestClose(WindowId id);

private:
    MessageBox messageBox_;
    Generator generator_;
    WindowVariables variables_;
    Navigation navigation_{*this};
    std::array<QPointer<ToolWindow>, 4> windows_;
    std::vector<QPointer<ToolWindow>> retired_;  // closed, waiting for deleteLater
    bool messageShown_ = false;
};

}  // namespace kvarnely::qt
