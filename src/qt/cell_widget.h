// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>

#include "app/input.h"
#include "board/board.h"
#include "qt/picture_box.h"

namespace kvarnely::qt {

// A board cell: a picture box that remembers which picture handle it was given and keeps the
// enabled flag the program reads; the flag never changes how the cell looks, and a screen reader
// hears it. It reports the left button's presses and releases as they come.
class CellWidget final : public PictureBox {
    Q_OBJECT

public:
    explicit CellWidget(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture, Handle handle);
    [[nodiscard]] Handle pictureHandle() const { return handle_; }
    void setCellEnabled(bool enabled);
    [[nodiscard]] bool cellEnabled() const { return enabled_; }

signals:
    void pressed(kvarnely::EventTime time);
    // Where the release was, in the cell's own coordinates: the pointer may have left it.
    void released(QPoint position, kvarnely::EventTime time);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Handle handle_ = 0;
    bool enabled_ = true;
};

}  // namespace kvarnely::qt
