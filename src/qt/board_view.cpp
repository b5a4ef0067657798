// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/board_view.h"

#include <QMouseEvent>
#include <algorithm>

#include "board/cell_name.h"
#include "qt/board_keys.h"
#include "qt/pixels.h"
#include "qt/text.h"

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

BoardView::BoardView(const QString& name, const BoardDesign& design,
                     const kvarnely::ImageList& images)
    : ToolWindow(name, toQString(kBoardCaption), pixelSize(design.clientWidth, design.clientHeight),
                 design.banner.timerIntervalMs),
      ImageList1_(images),
      Label1_(makeMoveLabel(QStringLiteral("Label1"), design.label1, this)),
      Label2_(makeMoveLabel(QStringLiteral("Label2"), design.label2, this)),
      Picture2_(new BannerPanel(design.banner, this)) {
    for (CellIndex i = 0; i < kCellCount; ++i) {
        auto* cell = new CellWidget(this);
        cell->setObjectName(QStringLiteral("Picture1(%1)").arg(i));
        cell->setGeometry(pixelRect(cellRect(i)));
        connect(cell, &CellWidget::clicked, this, [this, i] { emit cellClicked(i); });
        connect(cell, &CellWidget::focused, this, [this, i] { emit cellFocused(i); });
        Picture1_[static_cast<std::size_t>(i)] = cell;
        cell->setAccessibleName(toQString(cellName(*this, i)));
        cell->installEventFilter(this);
    }
    Picture2_->raise();
    setAccessibleName(toQString(design.levelName));
}

void BoardView::setCellPicture(CellIndex cell, Image image) {
    const ListImage& listImage = ImageList1_.ListImages(static_cast<int>(image));
    this->cell(cell).setPicture(listImage.picture, listImage.handle);
    // Also tells a screen reader, so that the computer's reply is heard.
    this->cell(cell).setAccessibleName(toQString(cellName(*this, cell)));
}

Handle BoardView::cellPictureHandle(CellIndex cell) const {
    return this->cell(cell).pictureHandle();
}

Handle BoardView::imagePictureHandle(Image image) const {
    return ImageList1_.ListImages(static_cast<int>(image)).handle;
}

void BoardView::setCellEnabled(CellIndex cell, bool enabled) {
    this->cell(cell).setCellEnabled(enabled);
}

bool BoardView::cellEnabled(CellIndex cell) const {
    return this->cell(cell).cellEnabled();
}

// The labels size themselves to their text, growing to the right.
void BoardView::setLabelText(MoveLabel label, const std::string& text) {
    QLabel& target = moveLabel(label);
    target.setText(QString::fromStdString(text));
    const int textWidth = target.fontMetrics().horizontalAdvance(target.text());
    target.resize(std::max(pixels(kMoveLabelEmptyWidth), textWidth), target.height());
}

std::string BoardView::labelText(MoveLabel label) const {
    return moveLabel(label).text().toStdString();
}

void BoardView::focusCell(CellIndex cell) {
    this->cell(cell).setFocus(Qt::OtherFocusReason);
}

// A press takes the focus to its cell even in a window that is not active yet, and on a marked
// cell, which takes no click.
bool BoardView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const auto* found = std::find(Picture1_.begin(), Picture1_.end(), watched);
        if (found != Picture1_.end()) {
            emit cellFocused(static_cast<CellIndex>(found - Picture1_.begin()));
        }
    }
    return ToolWindow::eventFilter(watched, event);
}

void BoardView::keyPressEvent(QKeyEvent* event) {
    if (const auto key = boardKey(*event)) {
        emit keyPressed(*key);
        return;
    }
    ToolWindow::keyPressEvent(event);
}

bool BoardView::focusNextPrevChild(bool /*next*/) {
    return false;
}

CellWidget& BoardView::cell(CellIndex cell) const {
    return *Picture1_.at(static_cast<std::size_t>(cell));
}

QLabel& BoardView::moveLabel(MoveLabel label) const {
    return label == MoveLabel::Label1 ? *Label1_ : *Label2_;
}

}  // namespace kvarnely::qt
