// SPDX-License-Identifier: GPL-3.0-or-later
#include "support.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QtTest/QTest>
#include <algorithm>
#include <utility>

#include "board/memory_board.h"
#include "judge/judge.h"

namespace kvarnely::qt::testing {

// Drives the program's widgets with synthetic mouse and key events and reads the outcome back from
// what the windows show. click and type finish with settle, so queued calls and deletions have run
// when they return. A message's dismissal is queued too, so the click that ends a game also
// delivers it, and playToTheEnd can then see the board close. Windows are looked up afresh by
// visibility and object name, because a pointer kept across an action may outlive its window.
void settle() {
    QCoreApplication::sendPostedEvents();
    // A plain sendPostedEvents() leaves deleteLater() objects waiting for an event loop, and a
    // test body runs outside one, so the type is named. It goes second to catch objects that the
    // queued calls released.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Separately, since the release may close and delete the window.
void click(QWidget& widget) {
    QPointer<QWidget> target = &widget;
    const QPoint middle = widget.rect().center();
    QTest::mousePress(target, Qt::LeftButton, {}, middle);
    // The QPointer has turned null if the press itself destroyed the widget.
    if (target != nullptr) {
        QTest::mouseRelease(target, Qt::LeftButton, {}, middle);
    }
    settle();
}

// Separately, since the press may close and delete the window.
void type(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QPointer<QWidget> target = window.focusWidget() != nullptr ? window.focusWidget() : &window;
    QTest::keyPress(target, key, modifiers);
    if (target != nullptr) {
        QTest::keyRelease(target, key, modifiers);
    }
    settle();
}

std::string marksOf(const BoardView& board) {
    std::string marks;
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        // Copies of a QPixmap share a cacheKey until one is modified, so equal keys mean the same
        // list image without comparing pixels.
        const qint64 shown = board.cell(cell).picture().cacheKey();
        if (shown == board.imageList().ListImages(1).cacheKey()) {
            marks += 'X';
        } else if (shown == board.imageList().ListImages(2).cacheKey()) {
            marks += 'O';
        } else {
            marks += '.';
        }
    }
    return marks;
}

bool takesClicks(const BoardView& board, CellIndex cell) {
    return board.cell(cell).cellEnabled();
}

int focusedCell(const BoardView& board) {
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        if (board.focusWidget() == &board.cell(cell)) {
            return cell;
        }
    }
    return -1;
}

QWidget* shownWindow(const QString& name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // A closed window stays in topLevelWidgets() until it is deleted, so the name alone could
        // find a hidden one.
        if (window->isVisible() && window->objectName() == name) {
            return window;
        }
    }
    return nullptr;
}

BoardView* shownBoard(const QString& name) {
    return qobject_cast<BoardView*>(shownWindow(name));
}

MenuView* shownMenu() {
    return qobject_cast<MenuView*>(shownWindow(QStringLiteral("Form3")));
}

BoardView* openLevel(const MenuLevel& level) {
    // The menu must be on screen here. The click has settled before the board is looked up, and
    // null means no such board came up.
    click(shownMenu()->button(level.button));
    return shownBoard(QString::fromLatin1(level.board));
}

QStringList shownWindows() {
    QStringList names;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            names << window->objectName();
        }
    }
    names.sort();
    return names;
}

WindowLog::WindowLog() {
    qApp->installEventFilter(this);
}

WindowLog::~WindowLog() {
    qApp->removeEventFilter(this);
}

QStringList WindowLog::take() {
    return std::exchange(entries_, {});
}

bool WindowLog::eventFilter(QObject* object, QEvent* event) {
    const bool shown = event->type() == QEvent::Show;
    // Child widgets and non-widget objects get these events too; isWidgetType() also makes the
    // cast below valid.
    if ((shown || event->type() == QEvent::Hide) && object->isWidgetType() &&
        static_cast<QWidget*>(object)->isWindow()) {
        entries_ << (shown ? QStringLiteral("+") : QStringLiteral("-")) + object->objectName();
    }
    return false;
}

// The player acts and dismisses the message in the event loop's next round, as from a real box.
RecordingApplication::RecordingApplication()
    : application(std::make_unique<Application>(
          [this](QWidget& parent, const QString& text, const std::function<void()>& dismissed) {
              auto& board = static_cast<BoardView&>(parent);
              // Judged now, before `during` or the dismissal can change the board.
              messages.push_back({text, judge(MemoryBoard(marksOf(board)))});
              // With the board as context, Qt drops the call if the board is deleted first. The
              // lambda holds its own copy of `dismissed`, as the parameter is gone by then.
              QMetaObject::invokeMethod(
                  &board,
                  [this, &board, dismissed] {
                      if (during) {
                          during(board);
                      }
                      dismissed();
                  },
                  Qt::QueuedConnection);
          })) {}

void playToTheEnd(const QString& name, std::string_view preference) {
    while (BoardView* board = shownBoard(name)) {
        // Each character is a cell index: with "012345678" and cells 0 and 1 taken, '2' is found
        // and cell 2 clicked.
        const auto* free = std::find_if(preference.begin(), preference.end(), [board](char cell) {
            return takesClicks(*board, static_cast<CellIndex>(cell - '0'));
        });
        ASSERT_NE(free, preference.end()) << "the board stays open with no cell to click";
        click(board->cell(static_cast<CellIndex>(*free - '0')));
    }
}

}  // namespace kvarnely::qt::testing
