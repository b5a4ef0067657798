// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/cell_widget.h"

#include <QMouseEvent>

namespace kvarnely::qt {

CellWidget::CellWidget(QWidget* parent) : PictureBox(parent) {}

void CellWidget::setPicture(const QPixmap& picture, Handle handle) {
    PictureBox::setPicture(picture);
    handle_ = handle;
}

void CellWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
    }
}

// A click is a press and a release of the left button, both inside the cell.
void CellWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) {
        return;
    }
    pressed_ = false;
    if (enabled_ && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

}  // namespace kvarnely::qt
