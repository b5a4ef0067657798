// SPDX-License-Identifier: GPL-3.0-or-later
// What a click on the game's board is measured against (bench/click_latency.sh): the least a Qt
// Widgets window does for the same click. Nine 33x33 frames laid out as the board's cells; a
// click puts a cross in a free cell, and the fifth cross ends the game with a message box over
// the window, after which the cells are cleared for the next game.
#include <QApplication>
#include <QFrame>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <array>
#include <functional>
#include <utility>

namespace {

class Cell final : public QFrame {
public:
    Cell(QWidget* parent, std::function<void()> clicked)
        : QFrame(parent), clicked_(std::move(clicked)) {
        setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        setLineWidth(2);
    }

    bool marked() const { return marked_; }

    void setMarked(bool marked) {
        marked_ = marked;
        update();
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }

    // A click acts on the release inside the cell, as on the game's cells.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            clicked_();
        }
    }

    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        if (!marked_) {
            return;
        }
        QPainter painter(this);
        painter.setPen(QPen(Qt::black, 3));
        const QRect r = contentsRect().adjusted(4, 4, -5, -5);
        painter.drawLine(r.topLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomLeft());
    }

private:
    std::function<void()> clicked_;
    bool marked_ = false;
};

class Board final : public QWidget {
public:
    Board() {
        setWindowTitle(QStringLiteral("click baseline"));
        for (int i = 0; i < static_cast<int>(cells_.size()); ++i) {
            auto* cell = new Cell(this, [this, i] { play(i); });
            cell->setGeometry(8 + 40 * (i / 3), 8 + 40 * (i % 3), 33, 33);
            cells_[static_cast<std::size_t>(i)] = cell;
        }
        setFixedSize(8 + 40 * 2 + 33 + 8, 8 + 40 * 2 + 33 + 8);
    }

private:
    // The box comes up the way the game's does: the cross asked for with update(), then exec().
    void play(int i) {
        Cell* cell = cells_[static_cast<std::size_t>(i)];
        if (cell->marked()) {
            return;
        }
        cell->setMarked(true);
        if (++crosses_ < 5) {
            return;
        }
        QMessageBox box(QMessageBox::NoIcon, QString(), QStringLiteral("Игра окончена"),
                        QMessageBox::Ok, this);
        box.exec();
        crosses_ = 0;
        for (Cell* each : cells_) {
            each->setMarked(false);
        }
    }

    std::array<Cell*, 9> cells_{};
    int crosses_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    Board board;
    board.show();
    return QApplication::exec();
}
