// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/application.h"

#include <QCoreApplication>

#include "qt/board_controller.h"
#include "qt/menu_controller.h"
#include "qt/text.h"

namespace kvarnely::qt {

namespace {

std::size_t slot(WindowId id) {
    return static_cast<std::size_t>(id);
}

}  // namespace

Application::Application(MessageBox messageBox) : messageBox_(std::move(messageBox)) {}

Application::~Application() {
    for (const QPointer<ToolWindow>& window : windows_) {
        delete window;
    }
    for (const QPointer<ToolWindow>& window : retired_) {
        delete window;
    }
}

void Application::start() {
    navigation_.start();
}

void Application::createWindow(WindowId id) {
    ToolWindow* window = nullptr;
    if (id == WindowId::Form3) {
        window = MenuController::create(*this);
    } else {
        window = BoardController::create(id, *this);
    }
    connect(window, &ToolWindow::closeRequested, this, [this, id] { requestClose(id); });
    windows_[slot(id)] = window;
    window->open();
}

// The window goes once the handler that closed it has returned; whether that leaves the program
// without windows is decided then, never between a close and an open.
void Application::destroyWindow(WindowId id) {
    QPointer<ToolWindow>& window = windows_[slot(id)];
    if (window == nullptr) {
        return;
    }
    window->retire();
    window->deleteLater();
    std::erase_if(retired_, [](const QPointer<ToolWindow>& gone) { return gone.isNull(); });
    retired_.push_back(window);
    window = nullptr;
    QMetaObject::invokeMethod(
        this, [this] { navigation_.eventHandled(); }, Qt::QueuedConnection);
}

void Application::endProgram() {
    QCoreApplication::exit(0);
}

void Application::showMessage(QWidget& board, std::string_view text) {
    messageShown_ = true;
    messageBox_(board, toQString(text));
    messageShown_ = false;
}

void Application::requestClose(WindowId id) {
    if (!messageShown_) {
        navigation_.close(id);
    }
}

}  // namespace kvarnely::qt
