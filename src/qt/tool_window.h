// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace kvarnely::qt {

// What the four windows share: a fixed-size tool window with only a close box, kept out of the
// task bar and centred on the screen, with its banner timer. It never closes by itself: a close
// box only asks, and the program decides.
class ToolWindow : public QWidget {
    Q_OBJECT

public:
    ToolWindow(const QString& name, const QString& title, QSize clientSize, int timerIntervalMs);

    // Shows the window for the first time, centred.
    void open();
    // Hides the window for good, stops its timer and its input.
    void retire();

    [[nodiscard]] QTimer& timer1() { return timer1_; }

signals:
    void closeRequested();

protected:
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
