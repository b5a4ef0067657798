// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/tool_window.h"

#include <xcb/xcb.h>
#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <cstdint>
#include <cstdlib>

#include "app/placement.h"
#include "qt/keys.h"
#include "qt/xlib_requests.h"

namespace kvarnely::qt {

namespace {

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    xcb_atom_t result = XCB_ATOM_NONE;
    if (reply != nullptr) {
        result = reply->atom;
    }
    std::free(reply);
    return result;
}

}  // namespace

ToolWindow::ToolWindow(const QString& name, const QString& title, QSize clientSize,
                       int timerIntervalMs)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint) {
    setObjectName(name);
    // Under X an empty title shows the program's name instead; a blank keeps the bar empty.
    setWindowTitle(title.isEmpty() ? QStringLiteral(" ") : title);
    setFixedSize(clientSize);
    timer1_.setInterval(timerIntervalMs);
    timer1_.start();
}

void ToolWindow::open() {
    centre();
    skipTaskbar();
    show();
    // Window managers may leave a new tool window unfocused; the player expects to use it at once.
    activateWindow();
    // Xlib keeps a record of the title just set until its next round trip.
    waitForTheXServer();
}

void ToolWindow::retire() {
    timer1_.stop();
    hide();
}

void ToolWindow::restore() {
    showNormal();
    activateWindow();
}

void ToolWindow::reportKeysOf(QWidget* control) {
    control->installEventFilter(this);
}

bool ToolWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            emit keyPressed(keyPress(*static_cast<QKeyEvent*>(event)));
            return true;
        case QEvent::KeyRelease: {
            const KeyPress key = keyPress(*static_cast<QKeyEvent*>(event));
            emit keyReleased(key.key, key.time);
            return true;
        }
        case QEvent::FocusIn:
            emit controlFocused(static_cast<QWidget*>(watched));
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

void ToolWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        emit activated();
    } else if (event->type() == QEvent::WindowStateChange && isMinimized() && isVisible()) {
        // Reported once the window system is done with the change, so that a restore sticks.
        QMetaObject::invokeMethod(this, &ToolWindow::minimised, Qt::QueuedConnection);
    }
}

void ToolWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    emit closeRequested();
}

// A window manager adds its frame after the window is shown; once its size is known, the frame
// rather than the client area is centred.
void ToolWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (!centredInFrame_ && windowHandle() != nullptr && !windowHandle()->frameMargins().isNull()) {
        centredInFrame_ = true;
        centre();
    }
}

void ToolWindow::centre() {
    const QScreen* screen = this->screen();
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->availableGeometry();
    const QSize frame = frameGeometry().size();
    const ScreenPoint place = centredFrame({area.x(), area.y(), area.width(), area.height()},
                                           frame.width(), frame.height());
    move(place.x, place.y);
}

// No window flag keeps a window out of the task bar, so under X the window state says so before
// the window is mapped.
void ToolWindow::skipTaskbar() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return;
    }
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) {
        return;
    }
    const xcb_atom_t state = atom(connection, "_NET_WM_STATE");
    const xcb_atom_t skip = atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skip == XCB_ATOM_NONE) {
        return;
    }
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, static_cast<xcb_window_t>(winId()), state,
                        XCB_ATOM_ATOM, 32, 1, &skip);
    xcb_flush(connection);
}

}  // namespace kvarnely::qt
