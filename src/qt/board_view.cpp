// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/board_view.h"

#include <algorithm>

#include "qt/pixels.h"
#include "qt/shared_art.h"
#include "qt/text.h"
#include "qt/xlib_requests.h"

namespace kvarnely::qt {

namespace {

QLabel* makeMoveLabel(const QString& name, TwipPoint place, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(pixels(place.left), pixels(place.top), pixels(kMoveLabelEmptyWidth),
                       pixels(kMoveLabelHeight));
    label->setVisible(kMoveLabelsShown);
    return label;
}

}  // namespace

BoardView::BoardView(const QString& name, const BoardDesign& design)
    : ToolWindow(name, toQString(kBoardCaption), pixelSize(design.clientWidth, design.clientHeight),
                 design.banner.timerIntervalMs),
      Label1_(makeMoveLabel(QStringLiteral("Label1"), design.label1, this)),
      Label2_(makeMoveLabel(QStringLiteral("Label2"), design.label2, this)),
      Picture2_(new BannerPanel(design.banner, this)),
      announcements_{new Announcement(this), new Announcement(this)} {
    for (CellIndex i = 0; i < kCellCount; ++i) {
        auto* cell = new CellWidget(this);
        cell->setObjectName(QStringLiteral("Picture1(%1)").arg(i));
        cell->setGeometry(pixelRect(cellRect(i)));
        connect(cell, &CellWidget::pressed, this,
                [this, i](EventTime time) { emit cellPressed(i, time); });
        connect(cell, &CellWidget::released, this, [this, cell](QPoint position, EventTime time) {
            const QPoint at = cell->mapTo(this, position);
            emit cellReleased(kvarnely::cellAt(at.x(), at.y()), time);
        });
        connect(cell, &CellWidget::pressedByReader, this, [this, i] { emit cellClicked(i); });
        reportKeysOf(cell);
        Picture1_[static_cast<std::size_t>(i)] = cell;
    }
    connect(this, &ToolWindow::controlFocused, this, [this](QWidget* control) {
        const auto* found = std::find(Picture1_.begin(), Picture1_.end(), control);
        if (found != Picture1_.end()) {
            emit cellFocused(static_cast<CellIndex>(found - Picture1_.begin()));
        }
    });
    // The announcements stand just outside the window, out of sight: behind a control, each one
    // shown or hidden would have Qt repaint that control together with the move's cells.
    for (Announcement* announcement : announcements_) {
        announcement->move(-announcement->width(), -announcement->height());
    }
}

// Painted, sent and shown at once, not once the event is done: a click's cross is on screen
// before the reply is worked out and the rest of the move is drawn. Sending alone would not do:
// the X server that the picture wakes often queues for this program's processor, and would run
// only once the whole move is done.
void BoardView::showPicture(CellIndex cell, Image image) {
    CellWidget& target = this->cell(cell);
    target.setPicture(ImageList1_.ListImages(static_cast<int>(image)));
    target.repaint(target.contentsRect());
    waitForTheXServer();
}

void BoardView::enableCell(CellIndex cell, bool enabled) {
    this->cell(cell).setCellEnabled(enabled);
}

// The labels size themselves to their text, growing to the right.
void BoardView::showLabelText(MoveLabel label, const QString& text) {
    QLabel& target = moveLabel(label);
    target.setText(text);
    const int textWidth = target.fontMetrics().horizontalAdvance(target.text());
    target.resize(std::max(pixels(kMoveLabelEmptyWidth), textWidth), target.height());
}

void BoardView::focusCell(CellIndex cell) {
    this->cell(cell).setFocus(Qt::OtherFocusReason);
}

// Qt 6.4 sends a name change to AT-SPI with the wrong data, which Orca cannot speak: the
// cross's new name is heard in the move's announcement instead.
void BoardView::nameCell(CellIndex cell, const QString& name) {
    this->cell(cell).setAccessibleName(name);
}

void BoardView::announce(const QString& text) {
    announcements_.at(next_)->say(text);
    next_ = 1 - next_;
}

CellWidget& BoardView::cell(CellIndex cell) const {
    return *Picture1_.at(static_cast<std::size_t>(cell));
}

QLabel& BoardView::moveLabel(MoveLabel label) const {
    return label == MoveLabel::Label1 ? *Label1_ : *Label2_;
}

}  // namespace kvarnely::qt
