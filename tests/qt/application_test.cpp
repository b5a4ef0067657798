// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <set>

#include "support.h"

namespace kvarnely::qt {
namespace {

using testing::click;
using testing::kMenuLevels;
using testing::marksOf;
using testing::MenuLevel;
using testing::openLevel;
using testing::playToTheEnd;
using testing::RecordingApplication;
using testing::settle;
using testing::shownBoard;
using testing::shownMenu;
using testing::shownWindow;
using testing::shownWindows;
using testing::takesClicks;
using testing::WindowLog;

// Drives a whole application by mouse clicks and checks the windows shown, the marks on the board,
// the messages recorded and whether the program has ended. A test starts the application, goes
// from the menu to a level with openLevel, and may play it out with playToTheEnd, which brings the
// menu back. Tests about ending go through runProgram, since a quit takes effect only while an
// event loop runs. Tests about closed windows hold them in a QPointer and keep the loop from
// running, because a closed window lives until its deferred deletion is handled.
int count(const std::string& marks, char mark) {
    return static_cast<int>(std::count(marks.begin(), marks.end(), mark));
}

// Runs the event loop as the program does, with the action as its first event; 0 if the program
// ended, 1 if it was still running once nothing was left to do.
int runProgram(const std::function<void()>& action) {
    // Queued rather than called here: QCoreApplication::exit has no effect before exec has
    // started, so an action that ends the program must run inside the loop.
    QTimer::singleShot(0, action);
    QTimer idle;
    QObject::connect(&idle, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    // The countdown is started by a second zero timer, behind the action, so the action's own
    // running time does not use up the 500 ms.
    QTimer::singleShot(0, [&idle] { idle.start(500); });
    return QCoreApplication::exec();
}

TEST(Navigation, OneWindowReplacesAnother) {
    for (const MenuLevel& level : kMenuLevels) {
        SCOPED_TRACE(level.board);
        // The log must exist before the application starts, or the menu's first showing would be
        // missed.
        WindowLog log;
        RecordingApplication app;
        app.application->start();
        EXPECT_EQ(log.take(), QStringList{"+Form3"});

        ASSERT_NE(openLevel(level), nullptr);
        const QString board = QString::fromLatin1(level.board);
        // Each take hands over just what happened since the one before, so +Form3 is not repeated
        // here. The old window goes before the new one shows, and that moment without a window
        // must not end the program.
        EXPECT_EQ(log.take(), QStringList({"-Form3", "+" + board}));
        EXPECT_EQ(shownWindows(), QStringList{board});

        playToTheEnd(board);
        EXPECT_EQ(log.take(), QStringList({"-" + board, "+Form3"}));
        EXPECT_EQ(shownWindows(), QStringList{"Form3"});
        EXPECT_FALSE(app.application->ended());
    }
}

TEST(Navigation, TheCloseBoxOfAnyWindowEndsTheProgram) {
    for (const char* name : {"Form3", "Form1", "Form2", "Form4"}) {
        SCOPED_TRACE(name);
        RecordingApplication app;
        app.application->start();
        for (const MenuLevel& level : kMenuLevels) {
            if (qstrcmp(level.board, name) == 0) {
                openLevel(level);
            }
        }
        QWidget* window = shownWindow(QString::fromLatin1(name));
        ASSERT_NE(window, nullptr);
        // Made once the window is up, so it holds the closing alone: a board closed by its box
        // must not bring back the menu as a finished game does.
        WindowLog log;
        EXPECT_EQ(runProgram([window] { window->close(); }), 0);
        EXPECT_EQ(log.take(), QStringList{"-" + QString::fromLatin1(name)});
        EXPECT_TRUE(app.application->ended());
    }
}

TEST(Navigation, ExitEndsTheProgramAtOnceClosingNothing) {
    RecordingApplication app;
    app.application->start();
    MenuView* menu = shownMenu();
    WindowLog log;
    EXPECT_EQ(runProgram([menu] { click(menu->button(MenuButton::Command1)); }), 0);
    // A close would have been logged as -Form3; the button ends the event loop with the menu still
    // up.
    EXPECT_TRUE(log.take().isEmpty());
    EXPECT_TRUE(app.application->ended());
}

TEST(Navigation, TheProgramRunsOnWhileAWindowIsOpen) {
    RecordingApplication app;
    app.application->start();
    EXPECT_EQ(runProgram([] { openLevel(kMenuLevels[0]); }), 1);
    EXPECT_FALSE(app.application->ended());
}

TEST(Board, AClickMarksTheCellAndTheComputerReplies) {
    for (const MenuLevel& level : kMenuLevels) {
        SCOPED_TRACE(level.board);
        RecordingApplication app;
        app.application->start();
        BoardView* board = openLevel(level);
        ASSERT_NE(board, nullptr);
        const CellIndex first = takesClicks(*board, 0) ? 0 : 1;
        click(board->cell(first));
        const std::string marks = marksOf(*board);
        EXPECT_EQ(marks[static_cast<std::size_t>(first)], 'X');
        EXPECT_EQ(count(marks, 'X'), 1);
        // The Professional places a nought before the player's first move, so its reply is the
        // second; the other levels have just the reply.
        EXPECT_EQ(count(marks, 'O'), level.button == MenuButton::Command3 ? 2 : 1);
        EXPECT_FALSE(takesClicks(*board, first));

        for (CellIndex marked = 0; marked < kCellCount; ++marked) {
            if (marks[static_cast<std::size_t>(marked)] != '.') {
                click(board->cell(marked));
            }
        }
        EXPECT_EQ(marksOf(*board), marks) << "a marked cell takes no clicks";
        EXPECT_TRUE(app.messages.empty());
    }
}

TEST(Board, TheProfessionalOpensWithItsNoughtInTheCentre) {
    RecordingApplication app;
    app.application->start();
    const BoardView* board = openLevel(kMenuLevels[2]);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(marksOf(*board), "....O....");
    EXPECT_FALSE(takesClicks(*board, 4));
}

// The generator starts the same in every run, so each row replays one game. Whatever the game,
// the box says what the board shows, once, and the menu comes back after it.
TEST(Board, TheJudgesMessageMatchesTheFinalPosition) {
    struct Case {
        MenuLevel level;
        // The nine cell indices, each once, handed to playToTheEnd to steer the player's moves.
        // With the generator's fixed start this settles the game, so a change in how many random
        // numbers the computer draws, or when, can alter a row's verdict.
        std::string_view preference;
        Verdict verdict;
        QString text;
    };
    const QString win = QStringLiteral("Вы победили!");
    const QString loss = QStringLiteral("Вы проиграли!");
    const QString draw = QStringLiteral("Ничья");
    const Case cases[] = {
        {kMenuLevels[0], "012345678", Verdict::ComputerLine, loss},
        {kMenuLevels[0], "876543210", Verdict::PlayerLine, win},
        {kMenuLevels[1], "402681357", Verdict::PlayerLine, win},
        {kMenuLevels[1], "480152637", Verdict::BoardFull, draw},
        {kMenuLevels[2], "012345678", Verdict::ComputerLine, loss},
        {kMenuLevels[2], "602345178", Verdict::BoardFull, draw},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level.board) + " " + std::string(c.preference));
        RecordingApplication app;
        app.application->start();
        ASSERT_NE(openLevel(c.level), nullptr);
        playToTheEnd(QString::fromLatin1(c.level.board), c.preference);

        ASSERT_EQ(app.messages.size(), 1u);
        const testing::ShownMessage& shown = app.messages.front();
        EXPECT_EQ(shown.verdict, c.verdict) << "the board should show the final position";
        EXPECT_EQ(shown.text, c.text);
        EXPECT_EQ(shownWindows(), QStringList{"Form3"});
    }
}

TEST(Board, WhileTheMessageIsUpTheBoardTakesNoClicksAndStaysOpen) {
    RecordingApplication app;
    int attempts = 0;
    app.during = [&attempts](BoardView& board) {
        const std::string before = marksOf(board);
        for (CellIndex cell = 0; cell < kCellCount; ++cell) {
            // Enabled by force, so that a disabled cell is not what stops the click; the refusal
            // has to come from elsewhere.
            board.cell(cell).setCellEnabled(true);
            click(board.cell(cell));
        }
        board.close();
        settle();
        EXPECT_EQ(marksOf(board), before);
        EXPECT_EQ(shownWindows(), QStringList{"Form2"});
        ++attempts;
    };
    app.application->start();
    openLevel(kMenuLevels[1]);
    playToTheEnd(QStringLiteral("Form2"));
    // Shows that the callback ran; otherwise the expectations inside it would pass by never being
    // reached.
    EXPECT_EQ(attempts, 1);
    EXPECT_EQ(app.messages.size(), 1u);
    EXPECT_EQ(shownWindows(), QStringList{"Form3"});
    EXPECT_FALSE(app.application->ended());
}

TEST(Board, ALevelOpenedAgainShowsAFreshGrid) {
    RecordingApplication app;
    app.application->start();
    openLevel(kMenuLevels[0]);
    playToTheEnd(QStringLiteral("Form1"));
    const BoardView* board = openLevel(kMenuLevels[0]);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(marksOf(*board), ".........");
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        EXPECT_TRUE(takesClicks(*board, cell)) << cell;
    }
    EXPECT_EQ(board->moveLabel(MoveLabel::Label1).text(), QString());
}

// A closed board lingers until the event loop deletes it; a click that reaches it meanwhile, as
// one already queued would, changes nothing and announces nothing.
TEST(Board, AClickOnABoardThatHasClosedDoesNothing) {
    RecordingApplication app;
    app.application->start();
    // A QPointer turns null when its object is deleted, which lets the test tell a closed board
    // from a deleted one.
    QPointer<BoardView> board = openLevel(kMenuLevels[0]);
    ASSERT_NE(board, nullptr);
    // Sends the press and the release straight to the cell without running the event loop, which
    // could delete the board under the test.
    const auto pressAndRelease = [&board](CellIndex cell) {
        const QPoint middle = board->cell(cell).rect().center();
        QTest::mousePress(&board->cell(cell), Qt::LeftButton, {}, middle);
        QTest::mouseRelease(&board->cell(cell), Qt::LeftButton, {}, middle);
    };
    // Goes round the cells, 8 being followed by 0, and plays each free one until the end of the
    // game hides the board.
    for (CellIndex cell = 0; board->isVisible(); cell = (cell + 1) % kCellCount) {
        if (takesClicks(*board, cell)) {
            pressAndRelease(cell);
        }
        // The message is dismissed; the board's deletion waits.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }
    ASSERT_NE(board, nullptr) << "deleted before the event loop ran";
    const std::string final = marksOf(*board);
    const std::size_t messages = app.messages.size();
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        board->cell(cell).setCellEnabled(true);
        pressAndRelease(cell);
    }
    EXPECT_EQ(marksOf(*board), final);
    EXPECT_EQ(app.messages.size(), messages);
    settle();
    EXPECT_EQ(board, nullptr);
    EXPECT_EQ(shownWindows(), QStringList{"Form3"});
}

TEST(Navigation, AClickOnAMenuThatHasClosedDoesNothing) {
    RecordingApplication app;
    app.application->start();
    QPointer<MenuView> menu = shownMenu();
    ASSERT_NE(menu, nullptr);
    // The first button opens the Novice board and closes the menu; the second is then pressed on
    // the closed menu, which still exists because the loop has not run.
    for (const MenuButton button : {MenuButton::Command4, MenuButton::Command1}) {
        QAbstractButton& target = menu->button(button);
        QTest::mousePress(&target, Qt::LeftButton, {}, target.rect().center());
        QTest::mouseRelease(&target, Qt::LeftButton, {}, target.rect().center());
    }
    EXPECT_FALSE(app.application->ended()) << "\"Выход\" of a closed menu ended the program";
    settle();
    EXPECT_EQ(menu, nullptr);
    EXPECT_EQ(shownWindows(), QStringList{"Form1"});
}

// Closed windows go with all their widgets: many games leave nothing behind but the menu.
TEST(Board, AHundredGamesLeaveOnlyTheMenu) {
    RecordingApplication app;
    app.application->start();
    settle();
    const auto widgetsAtStart = QApplication::allWidgets().size();
    for (int game = 0; game < 100; ++game) {
        const MenuLevel& level = kMenuLevels[game % 3];
        ASSERT_NE(openLevel(level), nullptr);
        playToTheEnd(QString::fromLatin1(level.board));
    }
    settle();
    // topLevelWidgets includes hidden windows, so a board that was closed but not deleted would
    // raise this count.
    EXPECT_EQ(QApplication::topLevelWidgets().size(), 1);
    EXPECT_EQ(shownWindows(), QStringList{"Form3"});
    EXPECT_EQ(QApplication::allWidgets().size(), widgetsAtStart);
    EXPECT_FALSE(app.application->ended());
}

// The windows draw from one copy of each picture made for the run. A window that made its own
// would leave a copy in Qt's pixmap cache every game, kept until the cache is full.
TEST(Board, HundredsOfGamesDrawFromThePicturesOfTheFirst) {
    RecordingApplication app;
    app.application->start();
    std::set<qint64> pictures;
    const auto collect = [&pictures](const QWidget& window) {
        for (const PictureBox* box : window.findChildren<PictureBox*>()) {
            // Copies of a pixmap share its cache key, while one made anew gets a new key, so a
            // window that makes its own picture adds to the set.
            pictures.insert(box->picture().cacheKey());
        }
        for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            pictures.insert(button->icon().cacheKey());
        }
        // The cast gives null for the menu. A board's marks are read from its image list because
        // the board is collected before the player has moved.
        if (const auto* board = qobject_cast<const BoardView*>(&window)) {
            pictures.insert(board->imageList().ListImages(1).cacheKey());
            pictures.insert(board->imageList().ListImages(2).cacheKey());
        }
    };
    std::set<qint64> first;
    for (int game = 0; game < 300; ++game) {
        // Games 0, 1 and 2 have by now shown the menu and each level once, so the set holds the
        // pictures of all four windows.
        if (game == 3) {
            first = pictures;
        }
        const MenuLevel& level = kMenuLevels[game % 3];
        collect(*shownMenu());
        BoardView* board = openLevel(level);
        ASSERT_NE(board, nullptr);
        collect(*board);
        playToTheEnd(QString::fromLatin1(level.board));
    }
    // Keys are added and never removed, so equal sizes mean equal sets. One picture made anew per
    // game would leave up to 297 more keys here.
    EXPECT_EQ(pictures.size(), first.size()) << "pictures drawn: all games against the first three";
}

}  // namespace
}  // namespace kvarnely::qt
