// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <QPixmap>

namespace kvarnely::qt {

// A classic picture box: a sunken 3-D frame on the face colour, its picture drawn unscaled from
// the inner top-left corner and cut off at the inner edges. While it has the keyboard focus, a
// focus rectangle in the desktop's style stands inside the frame.
class PictureBox : public QFrame {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    [[nodiscard]] const QPixmap& picture() const { return picture_; }

protected:
    // Where the focus rectangle goes while the box has the keyboard focus: over the picture, or
    // under it, so that the picture's own pixels stay exactly as drawn.
    enum class FocusMark { OverPicture, UnderPicture };
    void setFocusMark(FocusMark mark) { focusMark_ = mark; }

    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void paintFocus(QPainter& painter) const;

    QPixmap picture_;
    FocusMark focusMark_ = FocusMark::OverPicture;
};

}  // namespace kvarnely::qt
