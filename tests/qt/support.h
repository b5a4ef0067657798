// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "judge/judge.h"
#include "qt/application.h"
#include "qt/board_view.h"
#include "qt/menu_view.h"

namespace kvarnely::qt::testing {

// Runs what the event loop would run after the current event: queued calls and deletions.
void settle();

// A press and a release of the left button in the widget's middle, as a person clicks.
void click(QWidget& widget);

// A press and a release of the key, sent where the window's keyboard focus is, as a person types.
void type(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The board's marks in cell order as its cells show them: "X" the cross, "O" the nought, "."
// neither.
std::string marksOf(const BoardView& board);
// Whether a screen reader hears the cell as one that takes clicks.
bool takesClicks(const BoardView& board, CellIndex cell);

// The index of the board's cell that has the window's keyboard focus, or -1.
int focusedCell(const BoardView& board);

// The top-level window of that name that is shown, if any.
QWidget* shownWindow(const QString& name);
BoardView* shownBoard(const QString& name);
MenuView* shownMenu();

// A level as the menu offers it: the board window and the button that opens it.
struct MenuLevel {
    const char* board;
    MenuButton button;
};
inline constexpr std::array<MenuLevel, 3> kMenuLevels{{
    {"Form1", MenuButton::Command4},
    {"Form2", MenuButton::Command2},
    {"Form4", MenuButton::Command3},
}};
// Chooses the level on the shown menu; its board once shown.
BoardView* openLevel(const MenuLevel& level);
// The names of all shown top-level windows, sorted.
QStringList shownWindows();

// Shows and hides of top-level windows, as "+Form1" and "-Form3", in the order they happened.
class WindowLog final : public QObject {
public:
    WindowLog();
    ~WindowLog() override;
    WindowLog(const WindowLog&) = delete;
    WindowLog& operator=(const WindowLog&) = delete;

    // What happened since the last call.
    QStringList take();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    QStringList entries_;
};

// What the judge said, with the verdict on what the board showed at that moment.
struct ShownMessage {
    QString text;
    Verdict verdict;
};

// An application whose message box records the message and, in the event loop's next round,
// runs `during` with the board, as if the player acted while the box is up, then dismisses it.
struct RecordingApplication {
    RecordingApplication();
    RecordingApplication(const RecordingApplication&) = delete;
    RecordingApplication& operator=(const RecordingApplication&) = delete;

    std::vector<ShownMessage> messages;
    std::function<void(BoardView&)> during;
    std::unique_ptr<Application> application;
};

// Clicks the first free cell in the order of preference, again and again until the board closes.
void playToTheEnd(const QString& board, std::string_view preference = "012345678");

}  // namespace kvarnely::qt::testing
