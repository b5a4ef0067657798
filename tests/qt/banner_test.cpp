// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <QFontInfo>
#include <QPainter>
#include <QSignalSpy>

#include "support.h"

namespace kvarnely::qt {
namespace {

using testing::click;
using testing::RecordingApplication;
using testing::shownMenu;

// Checks where the banner's texts stand, how they look, what the panel paints and what the first
// timer tick does. A design gives places in twips, 15 to a pixel; BannerText turns them into
// pixels and adds its origin, here the inner corner of a 2-pixel frame. So the Novice line at 1200
// by 600 twips stands at (82, 42), from where the scrolling test counts. The timer test needs a
// started application, while the others build the parts alone.
TEST(BannerText, StandsOnThePixelNearestThePlaceInTwips) {
    QWidget panel;
    const QPoint origin(2, 2);
    BannerText text(kNoviceBanner.line, origin, &panel);
    EXPECT_EQ(text.label().pos(), origin + QPoint(80, 40)) << "the design's place, 1200 by 600";

    // 1234.56 / 15 is 82.3 and gives 82; -4300 / 15 is -286.67 and gives -287, where cutting off
    // the fraction would give -286; 7.4 / 15 is 0.49 and gives 0.
    const std::pair<float, int> cases[] = {{1234.56f, 82}, {-4300.0f, -287}, {7.4f, 0}};
    for (const auto& [twips, pixels] : cases) {
        text.place(twips, twips);
        EXPECT_EQ(text.label().pos(), origin + QPoint(pixels, pixels)) << twips;
    }
    text.setVisible(false);
    // The panel is never shown, so isVisible would be false either way; isHidden tells whether the
    // label itself was hidden.
    EXPECT_TRUE(text.label().isHidden());
}

TEST(BannerPanel, LabelsHaveTheirDesignsFontsColoursAndBoxes) {
    const QColor blue(0, 0, 255);
    const QColor standard = QPalette().color(QPalette::WindowText);
    struct Case {
        const BannerDesign* banner;
        QString text;
        double points;
        bool italic;
        QColor colour;
        QPoint pos;
        QSize size;
    };
    const Case cases[] = {
        {&kMenuBanner,
         "Tovrian - the best coin exchange site",
         15.75,
         true,
         standard,
         {90, 26},
         {345, 25}},
        {&kMenuBanner, "www.tovrian.example", 9.75, false, blue, {146, 10}, {153, 17}},
        {&kNoviceBanner,
         "Tovrian - the best coin exchange site",
         14.25,
         true,
         standard,
         {82, 42},
         {305, 25}},
        {&kSpecialistBanner,
         "Tovrian - the best coin exchange site ",
         14.25,
         true,
         standard,
         {74, 42},
         {305, 25}},
        {&kProfessionalBanner, "www.tovrian.example", 9.75, false, blue, {122, 10}, {153, 17}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        BannerPanel panel(*c.banner, nullptr);
        const QLabel& label = c.points == 9.75 ? panel.address().label() : panel.line().label();
        EXPECT_EQ(label.text(), c.text);
        EXPECT_EQ(label.font().pointSizeF(), c.points);
        EXPECT_EQ(label.font().weight(), QFont::Bold);
        EXPECT_EQ(label.font().italic(), c.italic);
        // QFontInfo reports the font found on the system, not the one asked for, so a substitute
        // family fails here.
        EXPECT_EQ(QFontInfo(label.font()).family(), QStringLiteral("Liberation Serif"));
        EXPECT_EQ(label.palette().color(label.foregroundRole()), c.colour);
        EXPECT_EQ(label.geometry(), QRect(c.pos, c.size));
        EXPECT_EQ(label.alignment(), Qt::AlignLeft | Qt::AlignTop);
        EXPECT_FALSE(label.autoFillBackground());
    }
}

// The bitmap stands unscaled in the inner corner, cut at the inner edges, on the face colour.
TEST(BannerPanel, DrawsItsBitmapFromTheInnerCorner) {
    for (const BannerDesign* design : {&kMenuBanner, &kNoviceBanner}) {
        BannerPanel panel(*design, nullptr);
        panel.line().setVisible(false);
        panel.address().setVisible(false);
        const QRect inner = panel.contentsRect();
        ASSERT_EQ(inner, panel.rect().adjusted(2, 2, -2, -2));

        QImage expected(inner.size(), QImage::Format_RGB32);
        expected.fill(panel.palette().color(QPalette::Button));
        // The temporary painter ends with the statement, before the image is compared. The image
        // has the size of the inner area, which cuts a larger bitmap; a smaller one leaves the
        // face colour around it.
        QPainter(&expected).drawPixmap(0, 0, panel.picture());
        EXPECT_EQ(panel.grab().toImage().copy(inner).convertToFormat(QImage::Format_RGB32),
                  expected);
    }
}

TEST(BannerTimer, OneTickMovesTheLine) {
    RecordingApplication app;
    app.application->start();
    MenuView* menu = shownMenu();
    EXPECT_EQ(menu->timer1().interval(), 100);
    QSignalSpy menuTick(&menu->timer1(), &QTimer::timeout);
    ASSERT_TRUE(menuTick.wait(5000));
    EXPECT_TRUE(menu->panel().line().label().isHidden()) << "the menu's line blinks";

    click(menu->button(MenuButton::Command4));
    BoardView* board = testing::shownBoard(QStringLiteral("Form1"));
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->timer1().interval(), 200);
    // Set up right after the board opens, because the check fits one tick: the line goes from x =
    // 82 to 75, and a second tick would move it on.
    QSignalSpy boardTick(&board->timer1(), &QTimer::timeout);
    ASSERT_TRUE(boardTick.wait(5000));
    EXPECT_EQ(board->panel().line().label().x(), 2 + 73) << "the Novice line scrolls left";
}

}  // namespace
}  // namespace kvarnely::qt
