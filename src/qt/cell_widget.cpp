// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/cell_widget.h"

#include <QAccessible>
#include <QMouseEvent>

namespace kvarnely::qt {

// Turns the left button's presses and releases into signals that carry the event's own timestamp,
// and lets other buttons go unreported. Being enabled is only a flag here, announced to
// accessibility: the widget itself is not disabled, so mouse events still come and are still
// reported after the cell has been turned off.
CellWidget::CellWidget(QWidget* parent) : PictureBox(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setFocusMark(FocusMark::UnderPicture);
}

// A screen reader hears a cell that no longer takes clicks as unavailable.
void CellWidget::setCellEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    QAccessible::State changed;
    // The event's state names the flags that changed, not their new values, so this is set for
    // turning on and off alike.
    changed.disabled = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void CellWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit pressed(static_cast<EventTime>(event->timestamp()));
    }
}

void CellWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit released(event->position().toPoint(), static_cast<EventTime>(event->timestamp()));
    }
}

}  // namespace kvarnely::qt
