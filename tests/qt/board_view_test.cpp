// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <QPainter>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest/QTest>

#include "qt/board_view.h"

namespace kvarnely::qt {
namespace {

// Handles as the program hands them out: distinct and non-zero.
const kvarnely::ImageList kHandles(11, 12);

TEST(ImageList, HoldsTheMarksAtTheirNaturalSizeWithTheHandlesItWasGiven) {
    const ImageList list(kHandles);
    EXPECT_EQ(list.ListImages(1).handle, 11);
    EXPECT_EQ(list.ListImages(2).handle, 12);
    EXPECT_EQ(list.ListImages(1).picture.size(), QSize(32, 32));
    EXPECT_EQ(list.ListImages(2).picture.size(), QSize(32, 32));
}

TEST(BoardView, CellsStartEmptyAndReportThePictureTheyWereGiven) {
    BoardView view(QStringLiteral("Form1"), kForm1Design, kHandles);
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        EXPECT_EQ(view.cellPictureHandle(cell), 0) << cell;
        EXPECT_TRUE(view.cellEnabled(cell)) << cell;
    }
    view.setCellPicture(7, Image::Cross);
    EXPECT_EQ(view.cellPictureHandle(7), view.imagePictureHandle(Image::Cross));
    EXPECT_EQ(view.cellPictureHandle(7), view.imageList().ListImages(1).handle);
    view.setCellPicture(7, Image::Nought);
    EXPECT_EQ(view.cellPictureHandle(7), view.imageList().ListImages(2).handle);
    EXPECT_EQ(view.cellPictureHandle(6), 0);
}

// The view reports every click; whether a taken cell's click counts is the program's rule.
TEST(BoardView, ACellIsClickedByTheLeftButtonPressedAndReleasedInside) {
    struct Case {
        const char* name;
        Qt::MouseButton button;
        QPoint release;
        bool enabled;
        bool clicks;
    };
    const Case cases[] = {
        {"left button inside", Qt::LeftButton, {16, 16}, true, true},
        {"released outside", Qt::LeftButton, {40, 16}, true, false},
        {"right button", Qt::RightButton, {16, 16}, true, false},
        {"taken cell", Qt::LeftButton, {16, 16}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardView view(QStringLiteral("Form1"), kForm1Design, kHandles);
        view.show();
        view.setCellEnabled(5, c.enabled);
        QSignalSpy clicks(&view, &BoardView::cellClicked);
        QTest::mousePress(&view.cell(5), c.button, {}, {16, 16});
        EXPECT_EQ(clicks.count(), 0) << "a press alone is no click";
        QTest::mouseRelease(&view.cell(5), c.button, {}, c.release);
        ASSERT_EQ(clicks.count(), c.clicks ? 1 : 0);
        if (c.clicks) {
            EXPECT_EQ(clicks.front().front().value<CellIndex>(), 5);
        }
    }
}

// Two clicks on different cells that come within a millisecond, from a tool rather than a hand:
// the X server reports the first release at the second click's place. Each cell keeps its click;
// a person's press on one cell and release on another, a moment later, is still none.
TEST(BoardView, AQuickReleaseMisplacedByTheNextClickStillClicksItsCell) {
    struct Step {
        QEvent::Type type;
        CellIndex cell;
        int delay;  // milliseconds after the step before
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        QList<CellIndex> clicked;
    };
    const auto press = QEvent::MouseButtonPress;
    const auto move = QEvent::MouseMove;
    const auto release = QEvent::MouseButtonRelease;
    const Case cases[] = {
        {"two clicks, the first release reported at the second cell",
         {{press, 0, 1}, {release, 3, 0}, {press, 3, 0}, {release, 3, 0}},
         {0, 3}},
        {"a press on one cell, a release on another a moment later",
         {{press, 0, 1}, {move, 3, 60}, {release, 3, 60}},
         {}},
        {"a press on one cell, a release on another, no move reported",
         {{press, 1, 1}, {release, 7, 80}, {press, 7, 300}, {release, 7, 80}},
         {7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardView view(QStringLiteral("Form1"), kForm1Design, kHandles);
        view.show();
        QWindow* window = view.windowHandle();
        ASSERT_NE(window, nullptr);
        QSignalSpy clicks(&view, &BoardView::cellClicked);
        for (const Step& step : c.steps) {
            const QPoint at = view.cell(step.cell).geometry().center();
            if (step.type == press) {
                QTest::mousePress(window, Qt::LeftButton, {}, at, step.delay);
            } else if (step.type == move) {
                QTest::mouseMove(window, at, step.delay);
            } else {
                QTest::mouseRelease(window, Qt::LeftButton, {}, at, step.delay);
            }
        }
        QList<CellIndex> clicked;
        for (const QList<QVariant>& signal : clicks) {
            clicked << signal.front().value<CellIndex>();
        }
        EXPECT_EQ(clicked, c.clicked);
    }
}

// The mark stands unscaled in the frame's inner corner on the face colour, cut at the inner edge;
// the frame and everything else stay as an empty cell has them.
TEST(BoardView, AMarkIsDrawnFromTheInnerCornerOverTheCellsFace) {
    BoardView view(QStringLiteral("Form1"), kForm1Design, kHandles);
    CellWidget& cell = view.cell(0);
    const QImage empty = cell.grab().toImage();

    view.setCellPicture(0, Image::Cross);
    view.setCellEnabled(0, false);
    const QImage marked = cell.grab().toImage();

    ASSERT_EQ(cell.size(), QSize(33, 33));
    const QRect inner = cell.contentsRect();
    ASSERT_EQ(inner, QRect(2, 2, 29, 29));
    QImage expected = empty.copy();
    {
        QPainter painter(&expected);
        painter.fillRect(inner, cell.palette().color(QPalette::Button));
        painter.setClipRect(inner);
        painter.drawPixmap(inner.topLeft(), view.imageList().ListImages(1).picture);
    }
    EXPECT_EQ(marked.convertToFormat(QImage::Format_RGB32),
              expected.convertToFormat(QImage::Format_RGB32));

    int blue = 0;
    for (int y = inner.top(); y <= inner.bottom(); ++y) {
        for (int x = inner.left(); x <= inner.right(); ++x) {
            const QColor pixel = marked.pixelColor(x, y);
            blue += pixel.blue() > 100 && pixel.red() < 50 && pixel.green() < 50 ? 1 : 0;
        }
    }
    EXPECT_GT(blue, 100) << "the cross should show in the cell";
}

TEST(BoardView, DisablingACellChangesNothingOnScreen) {
    BoardView view(QStringLiteral("Form1"), kForm1Design, kHandles);
    view.setCellPicture(2, Image::Nought);
    const QImage enabled = view.cell(2).grab().toImage();
    view.setCellEnabled(2, false);
    EXPECT_EQ(view.cell(2).grab().toImage(), enabled);
}

TEST(BoardView, MoveLabelsAreOutOfSightAndGrowToTheRightWithTheirText) {
    const std::pair<const char*, const BoardDesign*> designs[] = {
        {"Form1", &kForm1Design}, {"Form2", &kForm2Design}, {"Form4", &kForm4Design}};
    for (const auto& [name, design] : designs) {
        SCOPED_TRACE(name);
        BoardView view(QString::fromLatin1(name), *design, kHandles);
        view.show();
        for (const MoveLabel which : {MoveLabel::Label1, MoveLabel::Label2}) {
            const QLabel& label = view.moveLabel(which);
            const QRect before = label.geometry();
            EXPECT_EQ(before.size(), QSize(3, 13));
            const TwipPoint place = which == MoveLabel::Label1 ? design->label1 : design->label2;
            EXPECT_EQ(before.topLeft(), QPoint(place.left / 15, place.top / 15));
            EXPECT_FALSE(label.isVisible()) << label.objectName().toStdString();

            const std::string text = "Ход 8";  // not only ASCII: the core's texts are UTF-8
            view.setLabelText(which, text);
            EXPECT_EQ(view.labelText(which), text);
            EXPECT_EQ(label.x(), before.x());
            EXPECT_GE(label.width(), label.fontMetrics().horizontalAdvance(label.text()));
        }
    }
}

}  // namespace
}  // namespace kvarnely::qt
