// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>

namespace kvarnely::qt {

// Keeps a click where it was pressed when the window system misreports its release.
//
// Tools that click for a person (scripts, test drivers, accessibility aids) move the X pointer at
// once but queue their button events, so when a second click follows within a millisecond the X
// server stamps the first release with the pointer's next place. Qt then moves the pressed
// widget's pointer out to it and releases it there: the first click is lost. No hand lets go of
// a button that soon after pressing it, so a release this quick counts where its press was, and
// the pointer moves in between are dropped. A slower press and release still stand where they
// are reported: a press on one cell and a release on another stay no click.
class ClickFilter final : public QObject {
public:
    // Milliseconds from a press within which its release is taken at the press.
    static constexpr unsigned long kQuickRelease = 5;

    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QObject> window_;  // where the last press went, until its release
    Qt::MouseButton button_ = Qt::NoButton;
    QPointF position_;
    QPointF globalPosition_;
    unsigned long time_ = 0;
};

// Puts the filter in front of every window of the application.
void installClickFilter();

}  // namespace kvarnely::qt
