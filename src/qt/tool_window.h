// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "app/input.h"

namespace kvarnely::qt {

// What the four windows share: a fixed-size tool window with only a close box, kept out of the
// task bar and centred on the screen, with its banner timer. It decides nothing itself: its close
// box only asks, and the keys of its controls, its activation and its minimising are reported.
class ToolWindow : public QWidget {
    Q_OBJECT

public:
    ToolWindow(const QString& name, const QString& title, QSize clientSize, int timerIntervalMs);

    // Shows the window for the first time, centred.
    void open();
    // Hides the window for good and stops its timer.
    void retire();
    // Brings the window back from being minimised.
    void restore();

    [[nodiscard]] QTimer& timer1() { return timer1_; }

signals:
    void closeRequested();
    void activated();
    void minimised();
    // A key went down on one of the controls whose keys the window reports.
    void keyPressed(const kvarnely::KeyPress& key);
    void keyReleased(kvarnely::Key key, kvarnely::EventTime time);
    // One of those controls took the keyboard focus.
    void controlFocused(QWidget* control);

protected:
    // The control's keys go to keyPressed and keyReleased and nowhere else, not even to the control
    // itself, and its taking the focus to controlFocused.
    void reportKeysOf(QWidget* control);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void skipTaskbar();
    void centre();

    QTimer timer1_;
    bool centredInFrame_ = false;
};

}  // namespace kvarnely::qt
