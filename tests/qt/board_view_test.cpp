// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <QBackingStore>
#include <QCoreApplication>
#include <QPainter>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest/QTest>

#include "qt/board_view.h"

namespace kvarnely::qt {
namespace {

TEST(ImageList, HoldsTheMarksAtTheirNaturalSize) {
    const ImageList list;
    EXPECT_EQ(list.ListImages(1).size(), QSize(32, 32));
    EXPECT_EQ(list.ListImages(2).size(), QSize(32, 32));
}

TEST(BoardView, CellsStartEmptyAndShowThePictureTheyAreTold) {
    BoardView view(QStringLiteral("Form1"), kForm1Design);
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        EXPECT_TRUE(view.cell(cell).picture().isNull()) << cell;
        EXPECT_TRUE(view.cell(cell).cellEnabled()) << cell;
    }
    view.showPicture(7, Image::Cross);
    EXPECT_EQ(view.cell(7).picture().cacheKey(), view.imageList().ListImages(1).cacheKey());
    view.showPicture(7, Image::Nought);
    EXPECT_EQ(view.cell(7).picture().cacheKey(), view.imageList().ListImages(2).cacheKey());
    EXPECT_TRUE(view.cell(6).picture().isNull());
}

// The view reports the left button's presses and releases as they come, with the cell under the
// release, and decides nothing of what makes a click: that is the program's (tests/core,
// ClickReader).
TEST(BoardView, ReportsTheLeftButtonsPressAndReleaseWithTheCellUnderIt) {
    struct Case {
        const char* name;
        Qt::MouseButton button;
        CellIndex releasedOn;  // -1: between the cells
        int presses;
        std::optional<CellIndex> over;
    };
    const Case cases[] = {
        {"on the cell pressed", Qt::LeftButton, 5, 1, 5},
        {"on another cell", Qt::LeftButton, 8, 1, 8},
        {"between the cells", Qt::LeftButton, -1, 1, std::nullopt},
        {"the right button", Qt::RightButton, 5, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardView view(QStringLiteral("Form1"), kForm1Design);
        view.show();
        QSignalSpy presses(&view, &BoardView::cellPressed);
        QSignalSpy releases(&view, &BoardView::cellReleased);
        QWindow* window = view.windowHandle();
        ASSERT_NE(window, nullptr);
        const QPoint release = c.releasedOn < 0 ? view.cell(5).geometry().topRight() + QPoint(3, 0)
                                                : view.cell(c.releasedOn).geometry().center();
        QTest::mousePress(window, c.button, {}, view.cell(5).geometry().center());
        QTest::mouseRelease(window, c.button, {}, release, 40);
        ASSERT_EQ(presses.count(), c.presses);
        ASSERT_EQ(releases.count(), c.presses);
        if (c.presses > 0) {
            EXPECT_EQ(presses.front().front().value<CellIndex>(), 5);
            EXPECT_EQ(releases.front().front().value<std::optional<CellIndex>>(), c.over);
            const auto pressedAt = presses.front().back().value<EventTime>();
            EXPECT_EQ(releases.front().back().value<EventTime>() - pressedAt, 40U);
        }
    }
}

// A cell stands sunken in a 3-D frame: its top and left edges dark, its bottom and right ones
// light, all round the face.
TEST(BoardView, ACellStandsInASunkenFrame) {
    BoardView view(QStringLiteral("Form1"), kForm1Design);
    CellWidget& cell = view.cell(0);
    const QImage image = cell.grab().toImage();
    ASSERT_EQ(image.size(), QSize(33, 33));
    const QColor face = cell.palette().color(QPalette::Button);
    ASSERT_EQ(image.pixelColor(16, 16), face);
    for (int along : {4, 16, 28}) {
        SCOPED_TRACE(along);
        EXPECT_LT(image.pixelColor(along, 0).lightness(), image.pixelColor(along, 32).lightness());
        EXPECT_LT(image.pixelColor(0, along).lightness(), image.pixelColor(32, along).lightness());
        EXPECT_NE(image.pixelColor(along, 0), face);
        EXPECT_NE(image.pixelColor(32, along), face);
    }
}

// The mark stands unscaled in the frame's inner corner on the face colour, cut at the inner edge;
// the frame and everything else stay as an empty cell has them.
TEST(BoardView, AMarkIsDrawnFromTheInnerCornerOverTheCellsFace) {
    BoardView view(QStringLiteral("Form1"), kForm1Design);
    CellWidget& cell = view.cell(0);
    const QImage empty = cell.grab().toImage();

    view.showPicture(0, Image::Cross);
    view.enableCell(0, false);
    const QImage marked = cell.grab().toImage();

    ASSERT_EQ(cell.size(), QSize(33, 33));
    const QRect inner = cell.contentsRect();
    ASSERT_EQ(inner, QRect(2, 2, 29, 29));
    QImage expected = empty.copy();
    {
        QPainter painter(&expected);
        painter.fillRect(inner, cell.palette().color(QPalette::Button));
        painter.setClipRect(inner);
        painter.drawPixmap(inner.topLeft(), view.imageList().ListImages(1));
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

// What the window shows of the cell, as painted into its backing store.
QImage shownCell(BoardView& view, CellIndex index) {
    QPaintDevice* device = view.backingStore()->paintDevice();
    if (device->devType() != QInternal::Image) {
        ADD_FAILURE() << "the backing store is not an image";
        return {};
    }
    const CellWidget& cell = view.cell(index);
    return static_cast<const QImage*>(device)
        ->copy(QRect(cell.mapTo(&view, QPoint()), cell.size()))
        .convertToFormat(QImage::Format_RGB32);
}

// A mark is painted into the window the moment it is shown, not once the event in hand is done:
// a click's cross is on screen before the program works out the reply.
TEST(BoardView, AMarkIsPaintedAtOnce) {
    BoardView view(QStringLiteral("Form1"), kForm1Design);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QCoreApplication::sendPostedEvents();
    view.showPicture(4, Image::Cross);
    EXPECT_EQ(shownCell(view, 4),
              view.cell(4).grab().toImage().convertToFormat(QImage::Format_RGB32));
}

// A click moves the focus and shows its cross at once; the cell that lost the focus is painted
// without its focus rectangle once the events in hand are done.
TEST(BoardView, TheCellThatLosesTheFocusIsRepaintedWithoutIt) {
    BoardView view(QStringLiteral("Form1"), kForm1Design);
    view.show();
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    view.focusCell(0);
    QCoreApplication::sendPostedEvents();
    const QImage unfocused = shownCell(view, 1);
    ASSERT_NE(shownCell(view, 0), unfocused) << "no focus rectangle";

    view.focusCell(4);
    view.showPicture(4, Image::Cross);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(shownCell(view, 0), unfocused);
}

TEST(BoardView, DisablingACellChangesNothingOnScreen) {
    BoardView view(QStringLiteral("Form1"), kForm1Design);
    view.showPicture(2, Image::Nought);
    const QImage enabled = view.cell(2).grab().toImage();
    view.enableCell(2, false);
    EXPECT_EQ(view.cell(2).grab().toImage(), enabled);
}

TEST(BoardView, MoveLabelsAreOutOfSightAndGrowToTheRightWithTheirText) {
    const std::pair<const char*, const BoardDesign*> designs[] = {
        {"Form1", &kForm1Design}, {"Form2", &kForm2Design}, {"Form4", &kForm4Design}};
    for (const auto& [name, design] : designs) {
        SCOPED_TRACE(name);
        BoardView view(QString::fromLatin1(name), *design);
        view.show();
        for (const MoveLabel which : {MoveLabel::Label1, MoveLabel::Label2}) {
            const QLabel& label = view.moveLabel(which);
            const QRect before = label.geometry();
            EXPECT_EQ(before.size(), QSize(3, 13));
            const TwipPoint place = which == MoveLabel::Label1 ? design->label1 : design->label2;
            EXPECT_EQ(before.topLeft(), QPoint(place.left / 15, place.top / 15));
            EXPECT_FALSE(label.isVisible()) << label.objectName().toStdString();

            const std::string text = "Ход 8";  // not only ASCII: the core's texts are UTF-8
            view.showLabelText(which, QString::fromStdString(text));
            EXPECT_EQ(label.text().toStdString(), text);
            EXPECT_EQ(label.x(), before.x());
            EXPECT_GE(label.width(), label.fontMetrics().horizontalAdvance(label.text()));
        }
    }
}

}  // namespace
}  // namespace kvarnely::qt
