// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QIcon>
#include <QImage>

#include <map>
#include <set>

#include "qt/board_view.h"
#include "qt/dense_art.h"

namespace kvarnely::qt {
namespace {

// Every fully transparent pixel is counted under this one key, whatever its RGB.
constexpr QRgb kTransparent = 0;

// Colours are written 0xAARRGGBB. The FF alpha byte matters, because keys are compared whole: a
// half-transparent blue would not match kBlue.
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kNavy = 0xFF000080;

// Transparency and the 16 VGA colours: all the artwork may use.
const std::set<QRgb> kVga = {
    kTransparent, kBlack,     0xFF800000, 0xFF008000, 0xFF808000, kNavy,
    0xFF800080,   0xFF008080, 0xFFC0C0C0, 0xFF808080, 0xFFFF0000, 0xFF00FF00,
    0xFFFFFF00,   kBlue,      0xFFFF00FF, 0xFF00FFFF, kWhite,
};

// Keys are the exact ARGB values and the counts add up to width times height. A colour that does
// not occur has no entry, so callers test for presence with count() or find(). A null image has no
// rows and gives an empty map.
std::map<QRgb, int> countColours(const QImage& image) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Only alpha 0 is folded into the one key. A partly transparent pixel keeps its own
            // value, which is in none of the allowed sets, so blurred edges in the art make the
            // tests fail.
            ++counts[qAlpha(pixel) == 0 ? kTransparent : pixel];
        }
    }
    return counts;
}

// The two colour fields check different things: counts demands exact numbers but ignores colours
// it does not list, while allowed rejects strangers but does not demand that its colours occur. An
// empty counts leaves only the second check.
struct ImageCase {
    const char* path;
    int width;
    int height;
    std::map<QRgb, int> counts;  // exact counts of the colours listed
    std::set<QRgb> allowed;      // the only colours that may appear
};

TEST(Images, HaveTheirSizeColoursAndPixelCounts) {
    const std::set<QRgb> marks = {kBlue, kNavy, kTransparent};
    // The counts of each mark cover the whole picture: for the cross 260 + 55 + 709 = 1024 = 32 *
    // 32. For exit.xpm only the 142 transparent pixels of 256 are fixed; the other 114 may be any
    // colours of kVga.
    const ImageCase cases[] = {
        {":/assets/cross.xpm", 32, 32, {{kBlue, 260}, {kNavy, 55}, {kTransparent, 709}}, marks},
        {":/assets/nought.xpm", 32, 32, {{kBlue, 118}, {kNavy, 72}, {kTransparent, 834}}, marks},
        {":/assets/exit.xpm", 16, 16, {{kTransparent, 142}}, kVga},
        {":/assets/icon32_mono.xpm", 32, 32, {}, {kBlack, kWhite, kTransparent}},
        {":/assets/icon32.xpm", 32, 32, {}, kVga},
        {":/assets/icon16.xpm", 16, 16, {}, kVga},
    };

    for (const ImageCase& c : cases) {
        SCOPED_TRACE(c.path);
        // One common format makes pixel values comparable whatever the file stores. Converting a
        // null image gives a null image, so the load check can follow.
        const QImage image = QImage(c.path).convertToFormat(QImage::Format_ARGB32);
        if (image.isNull()) {
            ADD_FAILURE() << "image does not load";
            continue;
        }
        EXPECT_EQ(image.width(), c.width);
        EXPECT_EQ(image.height(), c.height);

        const std::map<QRgb, int> counts = countColours(image);
        for (const auto& [colour, expected] : c.counts) {
            const auto found = counts.find(colour);
            // A listed colour that is missing counts as 0 and is reported against its expected
            // number.
            EXPECT_EQ(found == counts.end() ? 0 : found->second, expected)
                << "colour 0x" << std::hex << colour;
        }
        // Every image is drawn over whatever lies beneath it, so each needs transparency.
        EXPECT_TRUE(counts.count(kTransparent)) << "no transparent pixels";
        for (const auto& [colour, count] : counts) {
            EXPECT_TRUE(c.allowed.count(colour))
                << count << " pixels of unexpected colour 0x" << std::hex << colour;
        }
    }
}

// The art for denser screens is its own drawing of each picture, at two and three times the
// pixels, in the 1x picture's colours.
TEST(Images, ComeDrawnForScreensOfTwoAndThreeTimesTheDensity) {
    const std::set<QRgb> marks = {kBlue, kNavy, kTransparent};
    const ImageCase cases[] = {
        {":/assets/cross.xpm", 32, 32, {}, marks},
        {":/assets/nought.xpm", 32, 32, {}, marks},
        {":/assets/exit.xpm", 16, 16, {}, kVga},
        {":/assets/icon32_mono.xpm", 32, 32, {}, {kBlack, kWhite, kTransparent}},
        {":/assets/icon32.xpm", 32, 32, {}, kVga},
        {":/assets/icon16.xpm", 16, 16, {}, kVga},
    };
    for (const ImageCase& c : cases) {
        for (const int density : {2, 3}) {
            QString path = QString::fromLatin1(c.path);
            path.insert(path.lastIndexOf(QLatin1Char('.')), QStringLiteral("@%1x").arg(density));
            SCOPED_TRACE(path.toStdString());
            const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
            // Unlike the 1x test, which goes on to its next picture, a failed load here ends the
            // whole test.
            ASSERT_FALSE(image.isNull()) << "image does not load";
            // QImage::size() is in pixels: the 32x32 cross must be 96x96 at density 3.
            EXPECT_EQ(image.size(), QSize(c.width, c.height) * density);
            const std::map<QRgb, int> counts = countColours(image);
            EXPECT_TRUE(counts.count(kTransparent)) << "no transparent pixels";
            for (const auto& [colour, count] : counts) {
                EXPECT_TRUE(c.allowed.count(colour))
                    << count << " pixels of unexpected colour 0x" << std::hex << colour;
            }
            // Comparing the sets picks out the cross and the nought. Without this check a mark
            // drawn in just one of its two blues would pass, as allowed sets only an upper bound.
            if (c.allowed == marks) {
                EXPECT_TRUE(counts.count(kBlue) && counts.count(kNavy)) << "a mark colour missing";
            }
        }
    }
}

// QImage's == treats images of different formats as unequal, and a pixmap need not keep its file's
// format, so both sides of a comparison go through here.
QImage argb(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32);
}

// At 1x a picture is its file, pixel for pixel; at 2x and 3x it is that density's own art; in
// between, the next denser art brought down to the screen's pixels.
TEST(DenseArt, EachScreenGetsTheArtDrawnForItsDensity) {
    const char* const files[] = {":/assets/cross.xpm", ":/assets/nought.xpm",
                                 ":/assets/banner_menu.bmp", ":/assets/banner_board.bmp"};
    for (const char* file : files) {
        SCOPED_TRACE(file);
        const QString path = QString::fromLatin1(file);
        const QImage plain = argb(QImage(path));
        const QPixmap one = densePicture(path, 1.0);
        EXPECT_EQ(one.devicePixelRatio(), 1.0);
        EXPECT_EQ(argb(one.toImage()), plain);

        for (const int density : {2, 3}) {
            QString dense = path;
            dense.insert(dense.lastIndexOf(QLatin1Char('.')), QStringLiteral("@%1x").arg(density));
            const QPixmap picture = densePicture(path, density);
            EXPECT_EQ(picture.devicePixelRatio(), density);
            // The size in layout units stays that of the 1x file: 96 pixels at ratio 3 are still
            // 32 units, so denser art does not enlarge the picture on screen.
            EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(plain.size()));
            EXPECT_EQ(argb(picture.toImage()), argb(QImage(dense))) << density;
        }
        // No file has these densities, so only the ratio and the pixel size are checked: 32
        // becomes 40 at 1.25 and 48 at 1.5.
        for (const double ratio : {1.25, 1.5}) {
            const QPixmap picture = densePicture(path, ratio);
            EXPECT_EQ(picture.devicePixelRatio(), ratio);
            EXPECT_EQ(picture.size(), (QSizeF(plain.size()) * ratio).toSize()) << ratio;
        }
    }
}

TEST(DenseArt, AnIconHoldsEveryDensity) {
    // The size asked for stays 16x16 units and only the ratio changes, which must select the file
    // of matching density.
    const QIcon icon = denseIcon({QStringLiteral(":/assets/exit.xpm")});
    EXPECT_EQ(argb(icon.pixmap(QSize(16, 16), 1.0).toImage()),
              argb(QImage(QStringLiteral(":/assets/exit.xpm"))));
    EXPECT_EQ(argb(icon.pixmap(QSize(16, 16), 2.0).toImage()),
              argb(QImage(QStringLiteral(":/assets/exit@2x.xpm"))));
    EXPECT_EQ(argb(icon.pixmap(QSize(16, 16), 3.0).toImage()),
              argb(QImage(QStringLiteral(":/assets/exit@3x.xpm"))));
}

// The windows take the art of the screen they start on; the tests qt.dense_art_* run this at
// 1.25, 1.5, 2 and 3 times the pixels (QT_SCALE_FACTOR).
TEST(DenseArt, TheWindowsUseTheArtOfTheirScreen) {
    // Qt reads the scale factor at startup, so one process sees one ratio and the expected values
    // are computed from it.
    const qreal ratio = qApp->devicePixelRatio();
    BoardView board(QStringLiteral("Form1"), kForm1Design);
    for (const int index : {1, 2}) {
        const QPixmap& mark = board.imageList().ListImages(index);
        EXPECT_EQ(mark.devicePixelRatio(), ratio);
        EXPECT_EQ(mark.size(), (QSizeF(32, 32) * ratio).toSize());
    }
    const QPixmap& banner = board.panel().picture();
    EXPECT_EQ(banner.devicePixelRatio(), ratio);
    // toSize() rounds to the nearest pixel: at 1.25 the banner is 585 by 122.5, which gives
    // 585x123.
    EXPECT_EQ(banner.size(), (QSizeF(468, 98) * ratio).toSize());
    if (ratio == 2 || ratio == 3) {
        const QString dense = QStringLiteral(":/assets/cross@%1x.xpm").arg(ratio);
        EXPECT_EQ(argb(board.imageList().ListImages(1).toImage()), argb(QImage(dense)));
    }
}

}  // namespace
}  // namespace kvarnely::qt
