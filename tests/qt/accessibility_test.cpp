// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <QAccessible>
#include <QSet>
#include <QTest>
#include <vector>

#include "support.h"

namespace kvarnely::qt {
namespace {

using testing::click;
using testing::RecordingApplication;
using testing::shownBoard;
using testing::shownMenu;
using testing::type;

QAccessibleInterface* accessible(QObject& object) {
    return QAccessible::queryAccessibleInterface(&object);
}

QString nameOf(QObject& object) {
    return accessible(object)->text(QAccessible::Name);
}

// What screen readers are told, as the platform would pass it on.
struct Heard {
    QObject* object;
    QAccessible::Event type;
    QAccessible::State changed;
};
std::vector<Heard> heard;

void record(QAccessibleEvent* event) {
    QAccessible::State changed;
    if (event->type() == QAccessible::StateChanged) {
        changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
    }
    heard.push_back({event->object(), event->type(), changed});
}

// What the accessibility events say, recorded instead of passed on. Only a platform with a
// screen reader bridge sends any: the test qt.accessibility_x11 runs these under X with the
// accessibility bus; offscreen the events test is skipped.
class Accessibility : public ::testing::Test {
protected:
    void SetUp() override {
        QAccessible::installUpdateHandler(record);
        heard.clear();
    }
    void TearDown() override { QAccessible::installUpdateHandler(nullptr); }
};

TEST_F(Accessibility, EachWindowIsNamedByItsTitleOrItsLevel) {
    struct Case {
        std::optional<MenuButton> level;
        const char* window;
        QString name;
        QString title;
    };
    const Case cases[] = {
        {std::nullopt, "Form3", QStringLiteral("Программа \"Кварнелы\""),
         QStringLiteral("Программа \"Кварнелы\"")},
        {MenuButton::Command4, "Form1", QStringLiteral("Новичок"), QStringLiteral(" ")},
        {MenuButton::Command2, "Form2", QStringLiteral("Специалист"), QStringLiteral(" ")},
        {MenuButton::Command3, "Form4", QStringLiteral("Профессионал"), QStringLiteral(" ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        RecordingApplication app;
        app.application->start();
        if (c.level) {
            click(shownMenu()->button(*c.level));
        }
        QWidget* window = testing::shownWindow(QString::fromLatin1(c.window));
        ASSERT_NE(window, nullptr);
        QAccessibleInterface* iface = accessible(*window);
        EXPECT_EQ(iface->role(), QAccessible::Window);
        EXPECT_EQ(iface->text(QAccessible::Name), c.name);
        EXPECT_EQ(window->windowTitle(), c.title);
        EXPECT_EQ(iface->parent(), QAccessible::queryAccessibleInterface(qApp))
            << "a window stands at the top";
    }
}

// The cells' names say where each stands and what it holds, the computer's reply included; the
// move labels are not among the board's children, the banner is one text without focus.
TEST_F(Accessibility, CellsAreButtonsNamedByPlaceAndMarkAfterMoves) {
    RecordingApplication app;
    app.application->start();
    click(shownMenu()->button(MenuButton::Command2));
    BoardView* board = shownBoard(QStringLiteral("Form2"));
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(board));
    EXPECT_EQ(nameOf(board->cell(0)), QStringLiteral("верхний левый: пусто"));

    type(*board, Qt::Key_Space);  // cross on 0; the Specialist takes the centre
    const QString expected[] = {
        QStringLiteral("верхний левый: крестик"), QStringLiteral("средний левый: пусто"),
        QStringLiteral("нижний левый: пусто"),    QStringLiteral("верхний средний: пусто"),
        QStringLiteral("центр: нолик"),           QStringLiteral("нижний средний: пусто"),
        QStringLiteral("верхний правый: пусто"),  QStringLiteral("средний правый: пусто"),
        QStringLiteral("нижний правый: пусто"),
    };
    QSet<QString> names;
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        SCOPED_TRACE(cell);
        QAccessibleInterface* iface = accessible(board->cell(cell));
        EXPECT_EQ(iface->role(), QAccessible::Button);
        EXPECT_EQ(iface->text(QAccessible::Name), expected[cell]);
        EXPECT_TRUE(iface->state().focusable);
        EXPECT_EQ(iface->state().disabled, cell == 0 || cell == kCentre);
        names.insert(iface->text(QAccessible::Name));
    }
    EXPECT_EQ(names.size(), kCellCount);
    EXPECT_TRUE(accessible(board->cell(0))->state().focused);

    QAccessibleInterface* window = accessible(*board);
    QStringList children;
    for (int i = 0; i < window->childCount(); ++i) {
        children << window->child(i)->object()->objectName();
        EXPECT_EQ(window->indexOfChild(window->child(i)), i);
    }
    EXPECT_FALSE(children.contains(QStringLiteral("Label1"))) << children.join(' ').toStdString();
    EXPECT_FALSE(children.contains(QStringLiteral("Label2")));
    // The cells, the banner, and what the board announced: the cross on the focused cell and the
    // reply.
    EXPECT_EQ(children.size(), kCellCount + 2);
    EXPECT_EQ(children.count(QStringLiteral("announcement")), 1);
    QAccessibleInterface* said = accessible(board->announcement());
    EXPECT_EQ(said->role(), QAccessible::Notification);
    EXPECT_EQ(said->text(QAccessible::Name),
              QStringLiteral("верхний левый: крестик, центр: нолик"));

    QAccessibleInterface* banner = accessible(board->panel());
    EXPECT_EQ(banner->role(), QAccessible::StaticText);
    EXPECT_EQ(banner->text(QAccessible::Name),
              QStringLiteral("Tovrian - the best coin exchange site, www.tovrian.example"));
    EXPECT_EQ(banner->childCount(), 0);
    EXPECT_FALSE(banner->state().focusable);
}

// A screen reader's press of a cell reaches the program as such: the focus goes there, and a
// free cell is played.
TEST_F(Accessibility, AScreenReaderPressesACell) {
    RecordingApplication app;
    app.application->start();
    click(shownMenu()->button(MenuButton::Command4));
    BoardView* board = shownBoard(QStringLiteral("Form1"));
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(board));
    QAccessibleActionInterface* actions = accessible(board->cell(5))->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(testing::marksOf(*board)[5], 'X');
    EXPECT_TRUE(board->cell(5).hasFocus());
}

TEST_F(Accessibility, TheMenusBannerIsOneTextThatTakesTheFocus) {
    RecordingApplication app;
    app.application->start();
    MenuView* menu = shownMenu();
    ASSERT_NE(menu, nullptr);
    QAccessibleInterface* banner = accessible(menu->panel());
    EXPECT_EQ(banner->role(), QAccessible::StaticText);
    EXPECT_EQ(banner->text(QAccessible::Name),
              QStringLiteral("Tovrian - the best coin exchange site, www.tovrian.example"));
    EXPECT_EQ(banner->childCount(), 0);
    EXPECT_TRUE(banner->state().focusable);
    EXPECT_EQ(nameOf(menu->button(MenuButton::Command2)), QStringLiteral("Специалист"));
}

// The menu says what it is told (the move that closed its board) as the boards do, out of the
// way of its controls.
TEST_F(Accessibility, TheMenuAnnouncesAsTheBoardsDo) {
    RecordingApplication app;
    app.application->start();
    MenuView* menu = shownMenu();
    ASSERT_NE(menu, nullptr);
    QAccessibleInterface* window = accessible(*menu);
    const int controls = window->childCount();
    app.application->announce(WindowId::Form3, "нижний правый: крестик");
    ASSERT_EQ(window->childCount(), controls + 1);
    QAccessibleInterface* said = window->child(0);
    EXPECT_EQ(said->object()->objectName(), QStringLiteral("announcement"));
    EXPECT_EQ(said->role(), QAccessible::Notification);
    EXPECT_EQ(said->text(QAccessible::Name), QStringLiteral("нижний правый: крестик"));
    EXPECT_FALSE(said->state().focusable);
    EXPECT_EQ(menu->childAt(said->rect().center() - menu->mapToGlobal(QPoint())), &menu->panel());
}

// A reader hears both marks of a turn: the player's and the computer's reply.
TEST_F(Accessibility, APlacedMarkChangesTheCellsNameAndState) {
    RecordingApplication app;
    app.application->start();
    click(shownMenu()->button(MenuButton::Command2));
    BoardView* board = shownBoard(QStringLiteral("Form2"));
    ASSERT_NE(board, nullptr);
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        GTEST_SKIP() << "this platform passes no accessibility events on";
    }
    // The bridge comes alive once it has found the accessibility bus.
    ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000));
    heard.clear();

    click(board->cell(0));
    for (const CellIndex cell : {CellIndex{0}, kCentre}) {
        SCOPED_TRACE(cell);
        QObject* target = &board->cell(cell);
        const auto named = std::count_if(heard.begin(), heard.end(), [target](const Heard& h) {
            return h.object == target && h.type == QAccessible::NameChanged;
        });
        const auto disabled = std::count_if(heard.begin(), heard.end(), [target](const Heard& h) {
            return h.object == target && h.type == QAccessible::StateChanged && h.changed.disabled;
        });
        EXPECT_EQ(named, 1);
        EXPECT_EQ(disabled, 1);
    }
    for (const CellIndex cell : {1, 2, 3, 5, 6, 7, 8}) {
        QObject* target = &board->cell(cell);
        EXPECT_TRUE(std::none_of(heard.begin(), heard.end(), [target](const Heard& h) {
            return h.object == target && h.type == QAccessible::NameChanged;
        })) << cell;
    }
}

}  // namespace
}  // namespace kvarnely::qt
