// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/board.h"
#include "qt/picture_box.h"

namespace kvarnely::qt {

// A board cell: a picture box that remembers which picture handle it was given and keeps the
// enabled flag the program reads; the flag never changes how the cell looks, and a screen reader
// hears it. It reports every click and takes the keyboard focus, by a click or when the board
// moves it there.
class CellWidget final : public PictureBox {
    Q_OBJECT

public:
    explicit CellWidget(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture, Handle handle);
    [[nodiscard]] Handle pictureHandle() const { return handle_; }
    void setCellEnabled(bool enabled);
    [[nodiscard]] bool cellEnabled() const { return enabled_; }

signals:
    void clicked();
    void focused();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Handle handle_ = 0;
    bool enabled_ = true;
    bool pressed_ = false;
};

}  // namespace kvarnely::qt
