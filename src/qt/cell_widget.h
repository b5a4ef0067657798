// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>

#include "app/input.h"
#include "qt/picture_box.h"

namespace kvarnely::qt {

// A board cell: a picture box that shows whether it takes clicks to a screen reader alone, never
// in its look. It reports the left button's presses and releases as they come.
class CellWidget final : public PictureBox {
    Q_OBJECT

public:
    explicit CellWidget(QWidget* parent = nullptr);

    void setCellEnabled(bool enabled);
    // What a screen reader is told.
    [[nodiscard]] bool cellEnabled() const { return enabled_; }

signals:
    void pressed(kvarnely::EventTime time);
    // Where the release was, in the cell's own coordinates: the pointer may have left it.
    void released(QPoint position, kvarnely::EventTime time);
    // A screen reader pressed the cell.
    void pressedByReader();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool enabled_ = true;
};

}  // namespace kvarnely::qt
