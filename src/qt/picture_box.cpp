// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/picture_box.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace kvarnely::qt {

PictureBox::PictureBox(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setLineWidth(2);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
}

void PictureBox::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update(contentsRect());
}

void PictureBox::paintEvent(QPaintEvent* event) {
    // A picture or a focus change repaints only the inside; the frame, the costliest part to
    // draw, is drawn only when the repaint reaches it.
    if (!contentsRect().contains(event->rect())) {
        QFrame::paintEvent(event);
    }
    QPainter painter(this);
    painter.setClipRect(contentsRect());
    if (focusMark_ == FocusMark::UnderPicture) {
        paintFocus(painter);
    }
    if (!picture_.isNull()) {
        painter.drawPixmap(contentsRect().topLeft(), picture_);
    }
    if (focusMark_ == FocusMark::OverPicture) {
        paintFocus(painter);
    }
}

// The focus rectangle stands inside the frame, so only the inside changes with the focus.
void PictureBox::focusInEvent(QFocusEvent* /*event*/) {
    update(contentsRect());
}

// Repainted once the events already waiting are handled: when a click takes the focus to another
// box, the picture its release puts there reaches the screen without waiting for this box.
void PictureBox::focusOutEvent(QFocusEvent* /*event*/) {
    QMetaObject::invokeMethod(
        this, [this] { update(contentsRect()); }, Qt::QueuedConnection);
}

// Only the focus widget of the active window has the focus, so an inactive window shows none.
void PictureBox::paintFocus(QPainter& painter) const {
    if (!hasFocus()) {
        return;
    }
    QStyleOptionFocusRect option;
    option.initFrom(this);
    // Shown after a click too, so that the player always sees where the keys will act.
    option.state |= QStyle::State_KeyboardFocusChange;
    option.rect = contentsRect().adjusted(1, 1, -1, -1);
    option.backgroundColor = palette().color(QPalette::Button);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

}  // namespace kvarnely::qt
