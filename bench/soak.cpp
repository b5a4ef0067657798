// SPDX-License-Identifier: GPL-3.0-or-later
// Plays whole games through the real windows and message box, as a player who never quits would,
// and prints the program's resident memory and heap in use as the games go by.
// Usage: kvarnely_soak [GAMES]   (10000 unless given; runs on the offscreen platform unless told)
#include <malloc.h>
#include <unistd.h>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>

#include "qt/application.h"
#include "qt/board_view.h"
#include "qt/menu_view.h"
#include "qt/message_box.h"
#include "qt/startup.h"

namespace kvarnely::qt {
namespace {

// statm counts in pages: with 4096-byte pages, 1000 resident ones give 4000 KiB. An unreadable
// file gives 0.
long residentKiB() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Bytes malloc has handed out and not got back; blocks it mapped singly with mmap are not in
// uordblks.
long heapKiB() {
    return static_cast<long>(mallinfo2().uordblks / 1024);
}

template <typename Window>
Window* shown() {
    // Qt lists hidden windows too, hence the visibility test.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* found = qobject_cast<Window*>(window);
        if (found != nullptr && found->isVisible()) {
            return found;
        }
    }
    return nullptr;
}

// A press and a release, sent apart: the release may close the window.
void click(QWidget& widget) {
    QPointer<QWidget> target = &widget;
    QTest::mousePress(target, Qt::LeftButton, {}, widget.rect().center());
    // The press may already have destroyed the widget; QPointer is then null and no release is
    // sent.
    if (target != nullptr) {
        QTest::mouseRelease(target, Qt::LeftButton, {}, target->rect().center());
    }
}

// Two zero-interval timers play from the event loop: step() clicks cells and menu buttons,
// answer() dismisses message boxes. They are separate so that a box running its own event loop
// inside a click from step() can be answered before that click returns.
class Soak final : public QObject {
public:
    // Growth is measured from a twentieth of the way through the run, game 500 of 10000, and never
    // from before game 1.
    explicit Soak(int games) : games_(games), baseline_(std::max(1, games / 20)) {
        connect(&step_, &QTimer::timeout, this, &Soak::step);
        connect(&answer_, &QTimer::timeout, this, &Soak::answer);
        step_.start(0);
        answer_.start(0);
        std::printf("%8s %10s %10s %12s %12s\n", "game", "RSS KiB", "heap KiB", "RSS growth",
                    "heap growth");
    }

private:
    static constexpr MenuButton kLevels[] = {MenuButton::Command4, MenuButton::Command2,
                                             MenuButton::Command3};

    void step() {
        if (QApplication::activeModalWidget() != nullptr) {
            return;
        }
        if (BoardView* board = shown<BoardView>()) {
            playing_ = true;
            std::uniform_int_distribution<CellIndex> any(0, kCellCount - 1);
            CellIndex cell = any(random_);
            // From a random start, takes the next enabled cell, wrapping from the last to 0; it
            // needs one enabled cell to end.
            while (!board->cell(cell).cellEnabled()) {
                cell = (cell + 1) % kCellCount;
            }
            click(board->cell(cell));
        } else if (MenuView* menu = shown<MenuView>()) {
            // A game counts once, when the menu is first seen after a board; the menu at start-up
            // has no game behind it.
            if (playing_) {
                playing_ = false;
                finished(++played_);
            }
            if (played_ < games_) {
                // The levels take turns: played_ 0, 1 and 2 pick Command4, Command2 and Command3,
                // and 3 starts again.
                click(menu->button(kLevels[played_ % 3]));
            }
        }
    }

    void answer() {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            click(*box->button(QMessageBox::Ok));
        }
    }

    void finished(int game) {
        if (game == baseline_) {
            baselineRss_ = residentKiB();
            baselineHeap_ = heapKiB();
        }
        // With 10000 games this prints at 500 and at every 1000th; below 20 games, at every one.
        // The interval is never shorter than baseline_, so no row comes before the baseline is
        // taken.
        if (game == baseline_ || game % std::max(1, games_ / 10) == 0) {
            const long rss = residentKiB();
            const long heap = heapKiB();
            std::printf("%8d %10ld %10ld %11.2f%% %11.2f%%\n", game, rss, heap,
                        growth(rss, baselineRss_), growth(heap, baselineHeap_));
            std::fflush(stdout);
        }
        if (game == games_) {
            QCoreApplication::exit(0);
        }
    }

    static double growth(long now, long then) {
        // Avoids dividing by zero; otherwise 40000 to 41000 gives 2.5, and shrinking a negative.
        return then == 0 ? 0.0
                         : 100.0 * static_cast<double>(now - then) / static_cast<double>(then);
    }

    int games_;
    int baseline_;
    int played_ = 0;
    bool playing_ = false;
    long baselineRss_ = 0;
    long baselineHeap_ = 0;
    std::mt19937 random_{7};
    QTimer step_;
    QTimer answer_;
};

}  // namespace
}  // namespace kvarnely::qt

int main(int argc, char* argv[]) {
    const int games = argc > 1 ? std::atoi(argv[1]) : 10000;
    if (games < 1) {
        std::fprintf(stderr, "usage: %s [GAMES]\n", argv[0]);
        return 2;
    }
    // QApplication picks its platform when constructed, so the variable must be set before that; a
    // non-empty one is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication qtApplication(argc, argv);
    kvarnely::qt::setUpApplication();
    kvarnely::qt::Application application(kvarnely::qt::showMessageBox);
    std::printf("%d games on the %s platform; growth from game %d\n", games,
                qPrintable(QGuiApplication::platformName()), std::max(1, games / 20));
    application.start();
    kvarnely::qt::Soak soak(games);
    return QApplication::exec();
}
