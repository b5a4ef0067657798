// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>

#include <map>
#include <set>

namespace {

// Every fully transparent pixel is counted under this one key, whatever its RGB.
constexpr QRgb kTransparent = 0;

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

std::map<QRgb, int> countColours(const QImage& image) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            ++counts[qAlpha(pixel) == 0 ? kTransparent : pixel];
        }
    }
    return counts;
}

struct ImageCase {
    const char* path;
    int width;
    int height;
    std::map<QRgb, int> counts;  // exact counts of the colours listed
    std::set<QRgb> allowed;      // the only colours that may appear
};

TEST(Images, HaveTheirSizeColoursAndPixelCounts) {
    const std::set<QRgb> marks = {kBlue, kNavy, kTransparent};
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

}  // namespace
