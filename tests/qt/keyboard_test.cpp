// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <xcb/xcb.h>
#include <QAbstractEventDispatcher>
#include <QImage>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>
#include <utility>
#include <vector>

#include "support.h"

namespace kvarnely::qt {
namespace {

using testing::click;
using testing::focusedCell;
using testing::kMenuLevels;
using testing::marksOf;
using testing::MenuLevel;
using testing::openLevel;
using testing::RecordingApplication;
using testing::shownBoard;
using testing::shownMenu;
using testing::shownWindows;
using testing::type;

// What a whole game showed: the marks after each move, then the judge's words.
struct Game {
    std::vector<std::string> positions;
    QStringList messages;
    bool operator==(const Game&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Game& game) {
    for (const std::string& position : game.positions) {
        out << position << ' ';
    }
    return out << game.messages.join(QLatin1Char('|')).toStdString();
}

// Plays the first free cell in preference order each turn, by mouse or by keys alone: the
// arrows to the cell, then Space, Return or the keypad's Enter in turn.
Game play(const MenuLevel& level, std::string_view preference, bool byKeys) {
    RecordingApplication app;
    app.application->start();
    Game game;
    BoardView* board = openLevel(level);
    const QString name = QString::fromLatin1(level.board);
    const Qt::Key presses[] = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter};
    for (int turn = 0; board != nullptr; ++turn) {
        const auto* free = std::find_if(preference.begin(), preference.end(), [board](char cell) {
            return testing::takesClicks(*board, static_cast<CellIndex>(cell - '0'));
        });
        if (free == preference.end()) {
            ADD_FAILURE() << "the board stays open with no cell to play";
            break;
        }
        const int target = *free - '0';
        if (byKeys) {
            for (int at = focusedCell(*board); at != target; at = focusedCell(*board)) {
                if (at < 0) {
                    ADD_FAILURE() << "no cell has the focus";
                    return game;
                }
                const Qt::Key step = target / 3 > at / 3   ? Qt::Key_Right
                                     : target / 3 < at / 3 ? Qt::Key_Left
                                     : target % 3 > at % 3 ? Qt::Key_Down
                                                           : Qt::Key_Up;
                type(*board, step);
            }
            const Qt::KeyboardModifiers keypad =
                presses[turn % 3] == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
            type(*board, presses[turn % 3], keypad);
        } else {
            click(board->cell(static_cast<CellIndex>(target)));
        }
        board = shownBoard(name);
        if (board != nullptr) {
            game.positions.push_back(marksOf(*board));
        }
    }
    for (const testing::ShownMessage& message : app.messages) {
        game.messages << message.text;
    }
    EXPECT_EQ(shownWindows(), QStringList{"Form3"});
    return game;
}

// The same moves by keys and by mouse give the same game, to its end: the keys reach the very
// handler a click does, and the computer's replies come from the same draws.
TEST(Keyboard, AWholeGameByKeysIsTheGameTheMousePlays) {
    const std::pair<MenuLevel, std::string_view> cases[] = {
        {kMenuLevels[0], "876543210"},
        {kMenuLevels[1], "012345678"},
        {kMenuLevels[2], "210876543"},
    };
    for (const auto& [level, preference] : cases) {
        SCOPED_TRACE(level.board);
        const Game byMouse = play(level, preference, false);
        const Game byKeys = play(level, preference, true);
        EXPECT_FALSE(byMouse.positions.empty());
        EXPECT_EQ(byKeys, byMouse);
    }
}

TEST(Keyboard, EachKeyMovesTheFocusOrPlaysTheFocusedCell) {
    struct Case {
        const char* name;
        std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
        int focus;    // where the focus ends
        int crossOn;  // the cell that got a cross, or -1
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Case cases[] = {
        {"opens on cell 0", {}, 0, -1},
        {"right", {{Qt::Key_Right, none}}, 3, -1},
        {"down", {{Qt::Key_Down, none}}, 1, -1},
        {"right, left", {{Qt::Key_Right, none}, {Qt::Key_Left, none}}, 0, -1},
        {"down, up", {{Qt::Key_Down, none}, {Qt::Key_Up, none}}, 0, -1},
        {"up at the edge", {{Qt::Key_Up, none}}, 0, -1},
        {"tab", {{Qt::Key_Tab, none}}, 1, -1},
        {"shift+tab wraps", {{Qt::Key_Tab, Qt::ShiftModifier}}, 8, -1},
        {"back tab wraps", {{Qt::Key_Backtab, Qt::ShiftModifier}}, 8, -1},
        {"space", {{Qt::Key_Right, none}, {Qt::Key_Space, none}}, 3, 3},
        {"return", {{Qt::Key_Down, none}, {Qt::Key_Return, none}}, 1, 1},
        {"keypad enter", {{Qt::Key_Enter, Qt::KeypadModifier}}, 0, 0},
        {"ctrl+space is no key", {{Qt::Key_Space, Qt::ControlModifier}}, 0, -1},
        {"a letter is no key", {{Qt::Key_X, none}}, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingApplication app;
        app.application->start();
        BoardView* board = openLevel(kMenuLevels[0]);
        ASSERT_NE(board, nullptr);
        for (const auto& [key, modifiers] : c.keys) {
            type(*board, key, modifiers);
        }
        EXPECT_EQ(focusedCell(*board), c.focus);
        const std::string marks = marksOf(*board);
        EXPECT_EQ(std::count(marks.begin(), marks.end(), 'X'), c.crossOn < 0 ? 0 : 1) << marks;
        if (c.crossOn >= 0) {
            EXPECT_EQ(marks[static_cast<std::size_t>(c.crossOn)], 'X') << marks;
        }
    }
}

// A click takes the focus along, also onto a marked cell, where Space then does nothing.
TEST(Keyboard, AClickMovesTheFocusAndAMarkedCellIgnoresItsKeys) {
    RecordingApplication app;
    app.application->start();
    BoardView* board = openLevel(kMenuLevels[2]);  // the centre already holds a nought
    ASSERT_NE(board, nullptr);
    click(board->cell(kCentre));
    EXPECT_EQ(focusedCell(*board), kCentre);
    type(*board, Qt::Key_Space);
    EXPECT_EQ(marksOf(*board), "....O....");
    type(*board, Qt::Key_Right);
    EXPECT_EQ(focusedCell(*board), 7);
}

TEST(Keyboard, WhileTheMessageIsUpNoKeyReachesTheBoard) {
    RecordingApplication app;
    int attempts = 0;
    app.during = [&attempts](BoardView& board) {
        const std::string before = marksOf(board);
        const int focus = focusedCell(board);
        for (CellIndex cell = 0; cell < kCellCount; ++cell) {
            board.cell(cell).setCellEnabled(true);
        }
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Tab, Qt::Key_Space, Qt::Key_Return}) {
            type(board, key);
        }
        EXPECT_EQ(marksOf(board), before);
        EXPECT_EQ(focusedCell(board), focus);
        EXPECT_EQ(shownWindows(), QStringList{"Form2"});
        ++attempts;
    };
    app.application->start();
    openLevel(kMenuLevels[1]);
    testing::playToTheEnd(QStringLiteral("Form2"));
    EXPECT_EQ(attempts, 1);
    EXPECT_EQ(shownWindows(), QStringList{"Form3"});
}

TEST(Keyboard, ReturnOnTheMenuPressesTheFocusedButtonAsSpaceDoes) {
    struct Case {
        int tabs;  // from "Выход", which has the focus first
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* shown;  // nullptr: the program ended
    };
    const Case cases[] = {
        {1, Qt::Key_Return, Qt::NoModifier, "Form2"},
        {2, Qt::Key_Space, Qt::NoModifier, "Form4"},
        {3, Qt::Key_Enter, Qt::KeypadModifier, "Form1"},
        {0, Qt::Key_Return, Qt::NoModifier, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tabs);
        RecordingApplication app;
        app.application->start();
        MenuView* menu = shownMenu();
        ASSERT_NE(menu, nullptr);
        for (int i = 0; i < c.tabs; ++i) {
            type(*menu, Qt::Key_Tab);
        }
        if (c.shown != nullptr) {
            type(*menu, c.key, c.modifiers);
            EXPECT_EQ(shownWindows(), QStringList{QString::fromLatin1(c.shown)});
            continue;
        }
        // Ending the program ends its event loop, so the key is pressed inside one.
        QTimer::singleShot(0, [menu, &c] { type(*menu, c.key, c.modifiers); });
        QTimer stuck;
        QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        stuck.start(2000);
        EXPECT_EQ(QCoreApplication::exec(), 0);
        EXPECT_TRUE(app.application->ended());
    }
}

// A screen reader that answers late makes Qt pass keys on without their time (as QTest sends
// them): the release of the Return that answered the judge's message, reaching the menu, and a
// new Return there are two keys, not one held down.
TEST(Keyboard, KeysWithoutTheirTimeAreNotTakenForAKeyHeldDown) {
    RecordingApplication app;
    app.application->start();
    MenuView* menu = shownMenu();
    ASSERT_NE(menu, nullptr);
    QTimer::singleShot(0, [menu] {
        QTest::keyRelease(menu->focusWidget(), Qt::Key_Return);
        type(*menu, Qt::Key_Return);
    });
    QTimer stuck;
    QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    stuck.start(2000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(app.application->ended());
}

// Passes keys on as Qt's AT-SPI bridge does: each key from the window system is held back until
// the screen reader has seen it, then sent on to its window as a copy without its time.
class LateBridge : public QObject {
public:
    void passOn() {
        for (auto& [receiver, copy] : held_) {
            QCoreApplication::postEvent(receiver, copy.release());
        }
        held_.clear();
        QCoreApplication::sendPostedEvents();
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if ((event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) ||
            !event->spontaneous()) {
            return false;
        }
        const auto& key = static_cast<const QKeyEvent&>(*event);
        held_.emplace_back(receiver, std::make_unique<QKeyEvent>(
                                         key.type(), key.key(), key.modifiers(),
                                         key.nativeScanCode(), key.nativeVirtualKey(),
                                         key.nativeModifiers(), key.text(), key.isAutoRepeat()));
        return true;
    }

private:
    std::vector<std::pair<QObject*, std::unique_ptr<QKeyEvent>>> held_;
};

// Return's key as the X server sends it to a window, at the given time on its clock: the event
// that Qt's native filters see, then, unless Qt sends it elsewhere, the key event Qt makes of it.
void sendReturn(QWindow& window, QEvent::Type type, ulong time, bool reachesWindow = true) {
    constexpr quint8 kReturnCode = 36;
    xcb_key_press_event_t native{};
    native.response_type = type == QEvent::KeyPress ? XCB_KEY_PRESS : XCB_KEY_RELEASE;
    native.detail = kReturnCode;
    native.time = static_cast<xcb_timestamp_t>(time);
    native.event = static_cast<xcb_window_t>(window.winId());
    qintptr result = 0;
    QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &native,
                                                            &result);
    if (!reachesWindow) {
        return;
    }
    QKeyEvent event(type, Qt::Key_Return, Qt::NoModifier, kReturnCode, 0, 0, QString());
    event.setTimestamp(time);
    // Sent as the window system's events are: sendEvent would take them for the program's own.
    QSpontaneKeyEvent::setSpontaneous(&event);
    QCoreApplication::instance()->notify(&window, &event);
}

// A key held down since another window (the judge's message) repeats as a release and a press
// at the same moment, which press nothing on the menu that follows, even when a screen reader's
// bridge passes them on without their times, or when the release went to the window left
// behind; a press after a release is a new key, which presses the focused Выход.
TEST(Keyboard, ARepeatOfAKeyHeldSinceAnotherWindowIsToldFromANewPress) {
    struct Case {
        const char* what;
        bool bridged;
        bool releaseReachesMenu;
        ulong pressedAt;
        bool ends;
    };
    const Case cases[] = {
        {"a repeat through the bridge", true, true, 500, false},
        {"a new press through the bridge", true, true, 620, true},
        {"a repeat whose release went elsewhere", false, false, 500, false},
        {"a new press after a release elsewhere", false, false, 620, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingApplication app;
        LateBridge bridge;
        if (c.bridged) {
            qApp->installEventFilter(&bridge);
        }
        app.application->start();
        MenuView* menu = shownMenu();
        ASSERT_NE(menu, nullptr);
        QWindow* window = menu->windowHandle();
        ASSERT_NE(window, nullptr);
        QTimer::singleShot(0, [&] {
            sendReturn(*window, QEvent::KeyRelease, 500, c.releaseReachesMenu);
            sendReturn(*window, QEvent::KeyPress, c.pressedAt);
            bridge.passOn();
            if (!c.ends) {
                QCoreApplication::exit(app.application->ended() ? 1 : 0);
            }
        });
        QTimer stuck;
        QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        stuck.start(2000);
        EXPECT_EQ(QCoreApplication::exec(), 0);
        EXPECT_EQ(app.application->ended(), c.ends);
        qApp->removeEventFilter(&bridge);
    }
}

bool hasMarkColour(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y) & 0xFFFFFF;
            if (pixel == 0x0000FF || pixel == 0x000080) {
                return true;
            }
        }
    }
    return false;
}

// The focus rectangle stands inside the frame under the mark, in the style's colours, and only
// while the board is the active window.
TEST(Keyboard, TheFocusedCellShowsAFocusRectangleUnderItsMarkWhileActive) {
    RecordingApplication app;
    app.application->start();
    BoardView* board = openLevel(kMenuLevels[0]);
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(board));
    ASSERT_EQ(QApplication::focusWidget(), &board->cell(0));

    const QImage unfocused = board->cell(1).grab().toImage();
    const QImage focused = board->cell(0).grab().toImage();
    EXPECT_NE(focused, unfocused) << "no focus rectangle";
    EXPECT_EQ(focused.copy(0, 0, 33, 2), unfocused.copy(0, 0, 33, 2)) << "the frame changed";
    EXPECT_FALSE(hasMarkColour(focused)) << "the focus rectangle uses a mark's colour";

    {
        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        EXPECT_EQ(board->cell(0).grab().toImage(), unfocused)
            << "an inactive board still shows its focus rectangle";
    }
    board->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(board));
    ASSERT_EQ(QApplication::focusWidget(), &board->cell(0));

    board->showPicture(0, Image::Cross);
    const QImage marked = board->cell(0).grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage cross =
        QImage(QStringLiteral(":/assets/cross.xpm")).convertToFormat(QImage::Format_ARGB32);
    int differing = 0;
    for (int y = 0; y < 29; ++y) {
        for (int x = 0; x < 29; ++x) {
            const QRgb art = cross.pixel(x, y);
            differing += qAlpha(art) != 0 && marked.pixel(x + 2, y + 2) != (art | 0xFF000000);
        }
    }
    EXPECT_EQ(differing, 0) << "the focus rectangle covers pixels of the mark";
}

TEST(Keyboard, TheMenusBannerTakesTheFocusLastAndShowsIt) {
    RecordingApplication app;
    app.application->start();
    MenuView* menu = shownMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(menu));
    const QImage before = menu->panel().grab().toImage();
    for (int i = 0; i < 4; ++i) {
        type(*menu, Qt::Key_Tab);
    }
    ASSERT_EQ(QApplication::focusWidget(), &menu->panel());
    EXPECT_NE(menu->panel().grab().toImage(), before) << "no focus rectangle on the banner";
}

TEST(Keyboard, ABoardsBannerTakesNoFocus) {
    for (const MenuLevel& level : kMenuLevels) {
        SCOPED_TRACE(level.board);
        RecordingApplication app;
        app.application->start();
        const BoardView* board = openLevel(level);
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->panel().focusPolicy(), Qt::NoFocus);
    }
}

}  // namespace
}  // namespace kvarnely::qt
