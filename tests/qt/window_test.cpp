// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <QScreen>
#include <QToolButton>
#include <cstdlib>
#include <optional>

#include "support.h"

namespace kvarnely::qt {
namespace {

using testing::click;
using testing::RecordingApplication;
using testing::settle;
using testing::shownMenu;
using testing::shownWindow;

// Checks the top-level windows through Qt's own properties: size, title-bar flags, place on the
// screen, tab order and icons. Tests that need a window start a RecordingApplication and reach the
// window as a person would, the menu straight after start() and a board by a click on its level's
// button. The widget pointers belong to that application's run, so the looping tests build a new
// one each round and look everything up again. The program icon is read from QApplication alone,
// without opening a window.
TEST(Windows, AreFixedSizeToolWindowsWithOnlyACloseBox) {
    struct Case {
        const char* name;
        std::optional<MenuButton> level;  // how the window is reached from the menu
        QSize size;
        QString title;
    };
    const Case cases[] = {
        {"Form3", std::nullopt, {447, 142}, QStringLiteral("Программа \"Кварнелы\"")},
        {"Form1", MenuButton::Command4, {526, 129}, QStringLiteral(" ")},
        {"Form2", MenuButton::Command2, {520, 132}, QStringLiteral(" ")},
        {"Form4", MenuButton::Command3, {538, 131}, QStringLiteral(" ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingApplication app;
        app.application->start();
        // No level means the menu itself, which start() has already shown.
        if (c.level) {
            click(shownMenu()->button(*c.level));
        }
        const QWidget* window = shownWindow(QString::fromLatin1(c.name));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->size(), c.size);
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        EXPECT_EQ(window->minimumSize(), c.size);
        EXPECT_EQ(window->maximumSize(), c.size);
        EXPECT_EQ(window->windowTitle(), c.title);

        const Qt::WindowFlags flags = window->windowFlags();
        // Window types are values that share bits, so the whole masked field is compared;
        // testFlag(Qt::Tool) would also accept Qt::SplashScreen.
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    }
}

// Run on the usual screen and, by its own test entry, on one smaller than the windows.
TEST(Windows, OpenWhollyOnTheScreenOrWithTheirTopLeftCornerOnIt) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const std::optional<MenuButton> levels[] = {std::nullopt, MenuButton::Command4,
                                                MenuButton::Command2, MenuButton::Command3};
    for (const std::optional<MenuButton>& level : levels) {
        RecordingApplication app;
        app.application->start();
        if (level) {
            click(shownMenu()->button(*level));
        }
        // In the menu's round no click has settled anything yet, so calls posted by start() run
        // here before the frame is measured.
        settle();
        const QStringList names = testing::shownWindows();
        // Exactly one: a board replaces the menu on the screen instead of joining it.
        ASSERT_EQ(names.size(), 1);
        SCOPED_TRACE(names.front().toStdString());
        const QRect frame = shownWindow(names.front())->frameGeometry();
        EXPECT_TRUE(area.contains(frame.topLeft())) << "the title bar is off the screen";
        if (frame.width() <= area.width() && frame.height() <= area.height()) {
            EXPECT_TRUE(area.contains(frame)) << "the frame fits but is cut off";
            // One pixel is allowed for integer halves: an area 1025 wide from 0 has its centre at
            // 512, while a frame 526 wide at (1025 - 526) / 2 = 249 has its centre at 511.
            EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 1);
            EXPECT_LE(std::abs(frame.center().y() - area.center().y()), 1);
        } else {
            // Each axis is judged alone. On a 400x300 area, a 460x170 frame must start at the left
            // edge, since 460 > 400, but not at the top one, since 170 < 300.
            EXPECT_EQ(frame.left() == area.left(), frame.width() > area.width());
            EXPECT_EQ(frame.top() == area.top(), frame.height() > area.height());
        }
    }
}

TEST(Menu, OpensWithFocusOnExitAndTabsThroughTheButtonsThenThePanel) {
    RecordingApplication app;
    app.application->start();
    MenuView* menu = shownMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->focusWidget(), &menu->button(MenuButton::Command1));

    // Tab goes where the program's focus goes, not along Qt's own chain.
    QStringList order;
    // Five presses for five stops: the last must land on Command1 again, which proves the order is
    // a closed ring.
    for (int i = 0; i < 5; ++i) {
        testing::type(*menu, Qt::Key_Tab);
        order << menu->focusWidget()->objectName();
    }
    EXPECT_EQ(order, QStringList({"Command2", "Command3", "Command4", "Picture1", "Command1"}));
}

TEST(Menu, ExitShowsItsIconAboveItsCaption) {
    RecordingApplication app;
    app.application->start();
    const auto* exit = qobject_cast<QToolButton*>(&shownMenu()->button(MenuButton::Command1));
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->text(), QStringLiteral("Выход"));
    EXPECT_EQ(exit->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_EQ(exit->iconSize(), QSize(16, 16));
    EXPECT_FALSE(exit->icon().isNull());
    EXPECT_FALSE(exit->autoRaise()) << "it should look like the other buttons";
}

TEST(Windows, ShareTheProgramIconInBothSizes) {
    // availableSizes() lists the sizes the icon really holds, so an image that would merely be
    // scaled to 16 or 32 does not count, and a missing icon gives an empty list.
    const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
}

}  // namespace
}  // namespace kvarnely::qt
