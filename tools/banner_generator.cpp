// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the two advertising banners of the game windows and saves them as 8-bit palette BMPs.
//
//   banner_generator OUTPUT_DIR   ->   OUTPUT_DIR/banner_menu.bmp, OUTPUT_DIR/banner_board.bmp,
//                                     OUTPUT_DIR/banner_menu_line.bmp
//
// The menu's bitmap carries its own copy of the blinking line; banner_menu_line.bmp is that line
// alone, drawn by the same call on a transparent ground (a 32-bit bitmap with alpha, from the
// label's box corner), so the program can show the line over the bitmap on every platform
// without laying the text out again.
//
// Each also comes as name@2x.bmp and name@3x.bmp for denser screens: the same drawing made
// again at two and three times the pixels, not the 1x bitmap enlarged.
//
// Everything is seeded with fixed numbers, so running it again gives the same pictures, on any
// machine with the same Qt, FreeType and Liberation Serif: the text is drawn with the Liberation
// Serif files of fonts-liberation2, loaded by path, and fontconfig is given a configuration of
// the project's own (banner_fonts.conf) that knows no other font. The line, its box and its
// font, the bitmaps' sizes and densities are the game's own design (src/design, src/app).
//
// It also writes OUTPUT_DIR/banners_drawn_with.txt: the versions of Qt, FreeType and the fonts
// that drew them, for the art test to name when the drawing no longer matches.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRawFont>
#include <QString>
#include <QTextStream>

#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/art_scale.h"
#include "design/banner_design.h"
#include "design/twips.h"

namespace {

constexpr double kPi = std::numbers::pi;

// The menu window's blinking label draws this same line in this very box, so the bitmap copy
// has to land on the same pixels.
const kvarnely::BannerLabelDesign& kSlogan = kvarnely::kMenuBanner.line;

QString fromDesign(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QRect pixelBox(const kvarnely::TwipRect& box) {
    return {kvarnely::pixelsAt(box.left), kvarnely::pixelsAt(box.top),
            kvarnely::pixelsAt(box.width), kvarnely::pixelsAt(box.height)};
}

// Small xorshift generator: std:: distributions differ between library vendors, this does not.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : state_(seed != 0 ? seed : 0x9e3779b9u) {}

    std::uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    double uniform(double lo, double hi) { return lo + (hi - lo) * (next() / 4294967296.0); }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }

private:
    std::uint32_t state_;
};

struct Currency {
    QString sign;
    QColor paper;
    QColor ink;
};

// Pale greens, greys and creams: the notes are only a backdrop for the coin and the black text.
const std::array<Currency, 5> kCurrencies{{
    {QStringLiteral("$"), QColor(220, 231, 211), QColor(78, 112, 80)},
    {QStringLiteral("\u20ac"), QColor(226, 227, 223), QColor(104, 110, 118)},
    {QStringLiteral("\u00a3"), QColor(239, 231, 206), QColor(134, 116, 76)},
    // The rouble's Р without its bar: Liberation Serif, the only font the banners are drawn
    // with, has no ₽ (U+20BD).
    {QStringLiteral("\u0420"), QColor(214, 229, 218), QColor(70, 118, 100)},
    {QStringLiteral("\u00a5"), QColor(233, 228, 216), QColor(118, 108, 94)},
}};
const std::array<int, 7> kDenominations{5, 10, 20, 50, 100, 500, 1000};

QColor withAlpha(QColor c, int alpha) {
    c.setAlpha(alpha);
    return c;
}

QFont serifFont(double pixelSize, bool bold, bool italic = false) {
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(italic);
    return font;
}

// A wavy line from a to b, the basic stroke of banknote engraving.
void drawWave(QPainter& p, QPointF a, QPointF b, double amplitude, double period, double phase) {
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    if (length < 1.0) {
        return;
    }
    const QPointF along = d / length;
    const QPointF across(-along.y(), along.x());
    QPainterPath path(a + across * (amplitude * std::sin(phase)));
    for (double s = 0.5; s <= length; s += 0.5) {
        path.lineTo(a + along * s + across * (amplitude * std::sin(phase + 2 * kPi * s / period)));
    }
    p.drawPath(path);
}

// Spirograph rosette, drawn a few times slightly turned: the lace of a guilloche medallion.
void drawRosette(QPainter& p, QPointF centre, double radius, int petals, double depth) {
    const double small = radius / petals;
    const double k = petals - 1.0;
    const double arm = small * depth;
    constexpr int kCopies = 3;
    constexpr int kSteps = 720;
    for (int copy = 0; copy < kCopies; ++copy) {
        const double turn = 2 * kPi * copy / (petals * kCopies);
        QPainterPath path;
        for (int i = 0; i <= kSteps; ++i) {
            const double t = 2 * kPi * i / kSteps;
            // Squashed a little: the medallions on notes are usually wider than tall.
            const QPointF pt(
                ((radius - small) * std::cos(t + turn) + arm * std::cos(k * t - turn)) * 0.45,
                ((radius - small) * std::sin(t + turn) - arm * std::sin(k * t - turn)) * 0.62);
            if (i == 0) {
                path.moveTo(centre + pt);
            } else {
                path.lineTo(centre + pt);
            }
        }
        p.drawPath(path);
    }
}

void drawPortrait(QPainter& p, const QRectF& oval, const Currency& cur) {
    p.save();
    QPainterPath window;
    window.addEllipse(oval);
    QRadialGradient glow(oval.center(), oval.width() * 0.6);
    glow.setColorAt(0.0, cur.paper.lighter(106));
    glow.setColorAt(1.0, cur.paper.darker(104));
    p.fillPath(window, glow);
    p.setClipPath(window);

    // Head and shoulders, hatched rather than filled, as an engraver would do it.
    const QPointF c = oval.center();
    const double w = oval.width();
    const double h = oval.height();
    QPainterPath bust;
    bust.addEllipse(QPointF(c.x(), c.y() - h * 0.12), w * 0.22, h * 0.2);
    bust.addEllipse(QPointF(c.x(), c.y() + h * 0.46), w * 0.48, h * 0.3);
    bust.setFillRule(Qt::WindingFill);
    p.fillPath(bust, withAlpha(cur.ink, 40));
    p.setClipPath(bust, Qt::IntersectClip);
    p.setPen(QPen(withAlpha(cur.ink, 55), 0.5));
    for (double y = oval.top(); y < oval.bottom(); y += 1.6) {
        p.drawLine(QPointF(oval.left(), y), QPointF(oval.right(), y + 1.2));
    }
    p.restore();

    p.setPen(QPen(withAlpha(cur.ink, 110), 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(oval);
    p.drawEllipse(oval.adjusted(-1.6, -1.6, 1.6, 1.6));
}

// One note in its own coordinates: centred on the origin, w x h.
void drawNote(QPainter& p, double w, double h, const Currency& cur, int value, Rng& rng) {
    const QRectF paper(-w / 2, -h / 2, w, h);

    // Soft shadow so that overlapping notes read as separate sheets of paper.
    p.setPen(Qt::NoPen);
    for (int i = 3; i >= 1; --i) {
        p.setBrush(QColor(70, 70, 50, 14));
        p.drawRoundedRect(paper.translated(1.0, 1.4).adjusted(-i * 0.7, -i * 0.7, i * 0.7, i * 0.7),
                          3 + i, 3 + i);
    }

    QLinearGradient sheen(paper.topLeft(), paper.bottomRight());
    sheen.setColorAt(0.0, cur.paper.lighter(104));
    sheen.setColorAt(1.0, cur.paper.darker(103));
    p.setBrush(sheen);
    p.setPen(QPen(withAlpha(cur.ink, 120), 0.8));
    p.drawRoundedRect(paper, 3, 3);

    // Engraved frame: two rules with a braid of crossing waves between them.
    const QRectF outer = paper.adjusted(2.5, 2.5, -2.5, -2.5);
    const QRectF inner = paper.adjusted(6.5, 6.5, -6.5, -6.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(cur.ink, 130), 0.6));
    p.drawRect(outer);
    p.drawRect(inner);
    p.setPen(QPen(withAlpha(cur.ink, 90), 0.5));
    const double mid = 4.5;
    const QRectF band = paper.adjusted(mid, mid, -mid, -mid);
    for (double phase : {0.0, kPi}) {
        drawWave(p, band.topLeft(), band.topRight(), 1.5, 4.0, phase);
        drawWave(p, band.bottomLeft(), band.bottomRight(), 1.5, 4.0, phase);
        drawWave(p, band.topLeft(), band.bottomLeft(), 1.5, 4.0, phase);
        drawWave(p, band.topRight(), band.bottomRight(), 1.5, 4.0, phase);
    }

    // Fine undulating lines filling the field.
    p.save();
    p.setClipRect(inner);
    p.setPen(QPen(withAlpha(cur.ink, 38), 0.5));
    const double phase0 = rng.uniform(0, 2 * kPi);
    for (double y = inner.top() + 1; y < inner.bottom(); y += 2.2) {
        drawWave(p, QPointF(inner.left(), y), QPointF(inner.right(), y), 1.3, 17.0,
                 phase0 + y * 0.35);
    }
    p.restore();

    // Portrait on one side, rosette on the other, as on most real notes.
    const bool portraitLeft = rng.below(2) == 0;
    const double side = portraitLeft ? -1.0 : 1.0;
    const QRectF oval(QPointF(side * w * 0.24 - w * 0.12, -h * 0.3), QSizeF(w * 0.24, h * 0.6));
    drawPortrait(p, oval, cur);

    p.setPen(QPen(withAlpha(cur.ink, 95), 0.5));
    const QPointF rosetteCentre(-side * w * 0.2, h * 0.02);
    drawRosette(p, rosetteCentre, h * 0.42, 7 + rng.below(5), 0.9 + rng.uniform(0, 0.4));
    p.setPen(QPen(withAlpha(cur.ink, 60), 0.5));
    drawRosette(p, rosetteCentre, h * 0.28, 5 + rng.below(4), 0.8);

    // Denominations in the corners and a large, faint sign in the middle.
    const QString number = QString::number(value);
    p.setPen(withAlpha(cur.ink, 175));
    p.setFont(serifFont(h * 0.2, true));
    const QRectF corners = inner.adjusted(1.5, 0.5, -1.5, -0.5);
    p.drawText(corners, Qt::AlignLeft | Qt::AlignTop, number);
    p.drawText(corners, Qt::AlignRight | Qt::AlignBottom, number);
    p.setPen(withAlpha(cur.ink, 120));
    p.setFont(serifFont(h * 0.14, true));
    p.drawText(corners, Qt::AlignRight | Qt::AlignTop, cur.sign + number);
    p.drawText(corners, Qt::AlignLeft | Qt::AlignBottom, cur.sign);

    p.setPen(withAlpha(cur.ink, 70));
    p.setFont(serifFont(h * 0.5, true));
    p.drawText(QRectF(-w * 0.15, -h / 2, w * 0.3, h), Qt::AlignCenter, cur.sign);

    // Serial number in the muted red real notes use.
    p.setPen(QColor(150, 80, 70, 90));
    p.setFont(serifFont(h * 0.1, false));
    const QString serial = QStringLiteral("%1%2 %3")
                               .arg(QChar('A' + rng.below(26)))
                               .arg(QChar('A' + rng.below(26)))
                               .arg(1000000 + rng.below(9000000));
    p.drawText(QRectF(-side * w * 0.2 - w * 0.2, h * 0.22, w * 0.4, h * 0.12), Qt::AlignCenter,
               serial);
}

// A loose, overlapping pile of notes covering the whole picture.
void drawNotePile(QPainter& p, QSize size, std::uint32_t seed) {
    Rng rng(seed);
    struct Placement {
        QPointF centre;
        double angle;
        int currency;
        int value;
    };
    std::vector<Placement> pile;
    constexpr double kColumnStep = 96.0;
    constexpr double kRowStep = 32.0;
    int row = 0;
    for (double y = -6.0; y < size.height() + kRowStep; y += kRowStep, ++row) {
        const double shift = (row % 2) * kColumnStep / 2;
        for (double x = -40.0 - shift; x < size.width() + kColumnStep; x += kColumnStep) {
            pile.push_back({QPointF(x + rng.uniform(-14, 14), y + rng.uniform(-6, 6)),
                            rng.uniform(-16, 16), rng.below(static_cast<int>(kCurrencies.size())),
                            kDenominations[rng.below(static_cast<int>(kDenominations.size()))]});
        }
    }
    for (std::size_t i = pile.size() - 1; i > 0; --i) {
        std::swap(pile[i], pile[static_cast<std::size_t>(rng.below(static_cast<int>(i + 1)))]);
    }
    for (const Placement& note : pile) {
        p.save();
        p.translate(note.centre);
        p.rotate(note.angle);
        drawNote(p, 132, 62, kCurrencies[static_cast<std::size_t>(note.currency)], note.value, rng);
        p.restore();
    }
}

QPainterPath starPath(QPointF centre, double radius) {
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const double r = (i % 2 == 0) ? radius : radius * 0.42;
        const double a = -kPi / 2 + i * kPi / 5;
        const QPointF pt = centre + QPointF(r * std::cos(a), r * std::sin(a));
        if (i == 0) {
            star.moveTo(pt);
        } else {
            star.lineTo(pt);
        }
    }
    star.closeSubpath();
    return star;
}

// Lettering stamped into the metal: dark in the recess, a bright lip below and right.
void stampPath(QPainter& p, const QPainterPath& shape, double lip) {
    p.fillPath(shape.translated(lip, lip), QColor(255, 255, 255, 200));
    p.fillPath(shape.translated(-lip * 0.5, -lip * 0.5), QColor(70, 72, 78, 120));
    p.fillPath(shape, QColor(72, 74, 82));
}

// Letters bent along the bottom of a circle, reading left to right, their feet on the circle.
void drawBottomLegend(QPainter& p, QPointF centre, double radius, const QString& text,
                      const QFont& font, double spacing) {
    const QFontMetricsF fm(font);
    double total = -spacing;
    for (const QChar ch : text) {
        total += fm.horizontalAdvance(ch) + spacing;
    }
    double angle = kPi / 2 + total / 2 / radius;
    for (const QChar ch : text) {
        const double advance = fm.horizontalAdvance(ch);
        const double mid = angle - advance / 2 / radius;
        QPainterPath glyph;
        glyph.addText(-advance / 2, 0, font, QString(ch));
        QTransform t;
        t.translate(centre.x() + radius * std::cos(mid), centre.y() + radius * std::sin(mid));
        t.rotate((mid - kPi / 2) * 180 / kPi);
        stampPath(p, t.map(glyph), 0.45);
        angle -= (advance + spacing) / radius;
    }
}

void drawCoin(QPainter& p, QPointF c, double r) {
    // Shadow on the notes, down and to the right.
    for (int i = 4; i >= 1; --i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 40, 30, 16));
        p.drawEllipse(c + QPointF(1.5, 1.5), r + i * 0.6, r + i * 0.6);
    }

    // Rim, lit from the top left.
    QLinearGradient rim(c + QPointF(-r, -r), c + QPointF(r, r));
    rim.setColorAt(0.0, QColor(250, 250, 250));
    rim.setColorAt(0.45, QColor(196, 198, 202));
    rim.setColorAt(1.0, QColor(104, 106, 112));
    p.setBrush(rim);
    p.setPen(QPen(QColor(84, 86, 92), 0.9));
    p.drawEllipse(c, r, r);

    // Milled edge.
    const int ridges = static_cast<int>(2 * kPi * r / 2.4);
    for (int i = 0; i < ridges; ++i) {
        const double a = 2 * kPi * i / ridges;
        const QPointF dir(std::cos(a), std::sin(a));
        p.setPen(QPen(QColor(60, 62, 68, 70), 0.6));
        p.drawLine(c + dir * (r * 0.9), c + dir * (r - 0.6));
    }

    // Raised inner ring, its bevel the other way round from the rim.
    QLinearGradient bevel(c + QPointF(-r, -r), c + QPointF(r, r));
    bevel.setColorAt(0.0, QColor(120, 122, 128));
    bevel.setColorAt(1.0, QColor(246, 246, 248));
    p.setBrush(bevel);
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, r * 0.88, r * 0.88);

    // Polished field with a soft hot spot.
    const double field = r * 0.84;
    QRadialGradient shine(c, field, c + QPointF(-field * 0.45, -field * 0.5));
    shine.setColorAt(0.0, QColor(252, 252, 252));
    shine.setColorAt(0.55, QColor(212, 214, 218));
    shine.setColorAt(1.0, QColor(160, 162, 168));
    p.setBrush(shine);
    p.drawEllipse(c, field, field);

    // A band of brushed light across the face.
    QLinearGradient streak(c + QPointF(-field, -field), c + QPointF(field, field));
    streak.setColorAt(0.0, QColor(255, 255, 255, 0));
    streak.setColorAt(0.38, QColor(255, 255, 255, 0));
    streak.setColorAt(0.5, QColor(255, 255, 255, 90));
    streak.setColorAt(0.62, QColor(255, 255, 255, 0));
    streak.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(streak);
    p.drawEllipse(c, field, field);

    // Ring of beads just inside the rim.
    const double beadRadius = r * 0.77;
    const int beads = static_cast<int>(2 * kPi * beadRadius / std::max(2.6, r * 0.09));
    for (int i = 0; i < beads; ++i) {
        const double a = 2 * kPi * i / beads;
        const QPointF at = c + QPointF(std::cos(a), std::sin(a)) * beadRadius;
        const double size = std::max(0.55, r * 0.022);
        p.setBrush(QColor(255, 255, 255, 190));
        p.drawEllipse(at + QPointF(0.4, 0.4), size, size);
        p.setBrush(QColor(92, 94, 100, 200));
        p.drawEllipse(at, size, size);
    }

    // The site name across the middle, as large as the field allows.
    const QString name = QStringLiteral("Tovrian");
    QFont font = serifFont(r * 0.42, true);
    const double room = r * 1.36;
    for (int px = font.pixelSize(); px > 6; --px) {
        font.setPixelSize(px);
        if (QFontMetricsF(font).horizontalAdvance(name) <= room) {
            break;
        }
    }
    const QFontMetricsF fm(font);
    QPainterPath lettering;
    const double width = fm.horizontalAdvance(name);
    lettering.addText(c.x() - width / 2, c.y() + fm.capHeight() / 2, font, name);
    stampPath(p, lettering, std::max(0.5, r * 0.018));

    // Rules above and below the name, and a star over it.
    const double ruleGap = fm.capHeight() / 2 + std::max(2.5, r * 0.12);
    const double half = width * 0.5;
    QPainterPath rules;
    for (double dy : {-ruleGap, ruleGap}) {
        rules.addRect(QRectF(c.x() - half, c.y() + dy - 0.35, 2 * half, 0.7));
    }
    stampPath(p, rules, 0.45);
    stampPath(p, starPath(c + QPointF(0, -ruleGap - r * 0.2), r * 0.12), 0.45);

    if (r > 40) {
        // Room for a proper legend along the bottom.
        drawBottomLegend(p, c, r * 0.7, QStringLiteral("EXCHANGE"), serifFont(r * 0.15, true),
                         r * 0.015);
    } else {
        stampPath(p, starPath(c + QPointF(0, ruleGap + r * 0.2), r * 0.12), 0.45);
    }
}

// Whitens the notes so the picture never fights with what is drawn over it.
void fadeBackground(QPainter& p, QSize size) {
    p.fillRect(QRect(QPoint(0, 0), size), QColor(252, 250, 240, 105));
}

// A faint glow of paper behind the slogan; feathered so it shows no edge of its own.
void lightenBehind(QPainter& p, const QRectF& area) {
    for (int i = 0; i < 8; ++i) {
        const double grow = 10.0 - i * 1.3;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 253, 246, 22));
        p.drawRoundedRect(area.adjusted(-grow * 1.6, -grow * 0.55, grow * 1.6, grow * 0.55),
                          8 + grow, 8 + grow);
    }
}

// ---- Reduction to 256 colours ----------------------------------------------------------------

struct Swatch {
    int r;
    int g;
    int b;
    int count;
};

// Weighted so that green, to which the eye is most sensitive, counts most.
int distance(int r0, int g0, int b0, int r1, int g1, int b1) {
    const int dr = r0 - r1;
    const int dg = g0 - g1;
    const int db = b0 - b1;
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

int channel(const Swatch& s, int axis) {
    return axis == 0 ? s.r : axis == 1 ? s.g : s.b;
}

// Median cut over the picture's own colours, then a few rounds of k-means to settle the result.
std::vector<QRgb> buildPalette(const QImage& image) {
    std::vector<QRgb> pixels;
    pixels.reserve(static_cast<std::size_t>(image.width()) * image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            pixels.push_back(line[x] & 0xffffffu);
        }
    }
    std::sort(pixels.begin(), pixels.end());
    std::vector<Swatch> swatches;
    for (std::size_t i = 0; i < pixels.size();) {
        std::size_t j = i;
        while (j < pixels.size() && pixels[j] == pixels[i]) {
            ++j;
        }
        swatches.push_back(
            {qRed(pixels[i]), qGreen(pixels[i]), qBlue(pixels[i]), static_cast<int>(j - i)});
        i = j;
    }

    struct Box {
        std::size_t begin;
        std::size_t end;
    };
    auto measure = [&](const Box& box, int& axis) {
        std::array<int, 3> lo{255, 255, 255};
        std::array<int, 3> hi{0, 0, 0};
        long long population = 0;
        for (std::size_t i = box.begin; i < box.end; ++i) {
            for (int a = 0; a < 3; ++a) {
                lo[a] = std::min(lo[a], channel(swatches[i], a));
                hi[a] = std::max(hi[a], channel(swatches[i], a));
            }
            population += swatches[i].count;
        }
        const std::array<int, 3> weight{3, 4, 2};
        axis = 0;
        for (int a = 1; a < 3; ++a) {
            if ((hi[a] - lo[a]) * weight[a] > (hi[axis] - lo[axis]) * weight[axis]) {
                axis = a;
            }
        }
        // Square root of the population: busy areas get more entries, rare colours keep some.
        return (hi[axis] - lo[axis]) * weight[axis] * std::sqrt(static_cast<double>(population));
    };

    std::vector<Box> boxes{{0, swatches.size()}};
    while (boxes.size() < 256) {
        int bestAxis = 0;
        double bestScore = 0;
        std::size_t best = boxes.size();
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            int axis = 0;
            const double score = measure(boxes[i], axis);
            if (boxes[i].end - boxes[i].begin > 1 && score > bestScore) {
                bestScore = score;
                best = i;
                bestAxis = axis;
            }
        }
        if (best == boxes.size()) {
            break;
        }
        Box box = boxes[best];
        std::sort(swatches.begin() + static_cast<std::ptrdiff_t>(box.begin),
                  swatches.begin() + static_cast<std::ptrdiff_t>(box.end),
                  [&](const Swatch& a, const Swatch& b) {
                      const int ka = channel(a, bestAxis);
                      const int kb = channel(b, bestAxis);
                      if (ka != kb) {
                          return ka < kb;
                      }
                      return qRgb(a.r, a.g, a.b) < qRgb(b.r, b.g, b.b);
                  });
        long long total = 0;
        for (std::size_t i = box.begin; i < box.end; ++i) {
            total += swatches[i].count;
        }
        long long running = 0;
        std::size_t cut = box.begin + 1;
        for (std::size_t i = box.begin; i < box.end - 1; ++i) {
            running += swatches[i].count;
            cut = i + 1;
            if (2 * running >= total) {
                break;
            }
        }
        boxes[best] = {box.begin, cut};
        boxes.push_back({cut, box.end});
    }

    std::vector<std::array<double, 3>> centres;
    for (const Box& box : boxes) {
        std::array<double, 3> sum{0, 0, 0};
        double n = 0;
        for (std::size_t i = box.begin; i < box.end; ++i) {
            sum[0] += swatches[i].r * static_cast<double>(swatches[i].count);
            sum[1] += swatches[i].g * static_cast<double>(swatches[i].count);
            sum[2] += swatches[i].b * static_cast<double>(swatches[i].count);
            n += swatches[i].count;
        }
        centres.push_back({sum[0] / n, sum[1] / n, sum[2] / n});
    }

    auto toRgb = [](const std::array<double, 3>& c) {
        return qRgb(static_cast<int>(std::lround(c[0])), static_cast<int>(std::lround(c[1])),
                    static_cast<int>(std::lround(c[2])));
    };
    for (int round = 0; round < 6; ++round) {
        std::vector<std::array<double, 4>> sums(centres.size(), {0, 0, 0, 0});
        for (const Swatch& s : swatches) {
            std::size_t nearest = 0;
            int bestDistance = 1 << 30;
            for (std::size_t k = 0; k < centres.size(); ++k) {
                const QRgb c = toRgb(centres[k]);
                const int d = distance(s.r, s.g, s.b, qRed(c), qGreen(c), qBlue(c));
                if (d < bestDistance) {
                    bestDistance = d;
                    nearest = k;
                }
            }
            sums[nearest][0] += s.r * static_cast<double>(s.count);
            sums[nearest][1] += s.g * static_cast<double>(s.count);
            sums[nearest][2] += s.b * static_cast<double>(s.count);
            sums[nearest][3] += s.count;
        }
        for (std::size_t k = 0; k < centres.size(); ++k) {
            if (sums[k][3] > 0) {
                centres[k] = {sums[k][0] / sums[k][3], sums[k][1] / sums[k][3],
                              sums[k][2] / sums[k][3]};
            }
        }
    }

    std::vector<QRgb> palette;
    for (const auto& c : centres) {
        palette.push_back(toRgb(c));
    }
    // Darkest first, so the file's colour table reads in a sensible order.
    std::sort(palette.begin(), palette.end(), [](QRgb a, QRgb b) {
        const int la = qGray(a);
        const int lb = qGray(b);
        return la != lb ? la < lb : a < b;
    });
    // A picture with very few colours still gets a full table; spare entries stay black.
    palette.resize(256, qRgb(0, 0, 0));
    return palette;
}

QImage toIndexed(const QImage& image, int density) {
    const std::vector<QRgb> palette = buildPalette(image);
    QImage indexed(image.size(), QImage::Format_Indexed8);
    indexed.setColorTable(QList<QRgb>(palette.begin(), palette.end()));
    std::unordered_map<QRgb, uchar> lookup;
    for (int y = 0; y < image.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* dst = indexed.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            const QRgb colour = src[x] & 0xffffffu;
            auto found = lookup.find(colour);
            if (found == lookup.end()) {
                int bestDistance = 1 << 30;
                uchar best = 0;
                for (std::size_t k = 0; k < palette.size(); ++k) {
                    const int d = distance(qRed(colour), qGreen(colour), qBlue(colour),
                                           qRed(palette[k]), qGreen(palette[k]), qBlue(palette[k]));
                    if (d < bestDistance) {
                        bestDistance = d;
                        best = static_cast<uchar>(k);
                    }
                }
                found = lookup.emplace(colour, best).first;
            }
            dst[x] = found->second;
        }
    }
    // 96 dpi for each pixel of the 1x picture, written out so the file does not depend on the
    // screen the tool runs on.
    indexed.setDotsPerMeterX(3780 * density);
    indexed.setDotsPerMeterY(3780 * density);
    return indexed;
}

// ---- The two banners --------------------------------------------------------------------------

// Liberation Serif whatever the design asks for: it stands in for Times New Roman on Linux, and a
// font found on one machine only would make other pictures.
void drawSlogan(QPainter& p) {
    const kvarnely::FontDesign& font = kSlogan.font;
    p.setFont(serifFont(kvarnely::fontPixelsAt(font.points), font.weight >= kvarnely::kBoldWeight,
                        font.italic));
    p.setPen(Qt::black);
    p.drawText(pixelBox(kSlogan.box), Qt::AlignLeft | Qt::AlignTop, fromDesign(kSlogan.text));
}

// Drawn in the 1x picture's pixels, whatever the density.
QImage renderBanner(QSize size, std::uint32_t seed, bool withSlogan, int density) {
    const QRect sloganBox = pixelBox(kSlogan.box);
    QImage image(size * density, QImage::Format_RGB32);
    image.fill(QColor(240, 238, 226));
    QPainter p(&image);
    p.scale(density, density);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    drawNotePile(p, size, seed);
    fadeBackground(p, size);
    if (withSlogan) {
        lightenBehind(p, QRectF(sloganBox).adjusted(-4, 1, 0, -1));
    }

    // The board window shows only the top 95 rows of its banner, so the coin fills those rather
    // than the whole bitmap and keeps its rim in view.
    const double visible = std::min(size.height(), 95);
    const double radius = visible / 2 - 0.5;
    drawCoin(p, QPointF(radius + 1.5, visible / 2), radius);

    if (withSlogan) {
        drawSlogan(p);
    }
    p.end();
    return toIndexed(image, density);
}

// ---- The fonts --------------------------------------------------------------------------------

const char* const kFontFolder = "/usr/share/fonts/truetype/liberation2";
const std::array<const char*, 4> kFontFiles{
    "LiberationSerif-Regular.ttf", "LiberationSerif-Bold.ttf", "LiberationSerif-Italic.ttf",
    "LiberationSerif-BoldItalic.ttf"};

// The version string a font file gives itself (name 5 of its name table), or "" if it has none.
QString fontVersion(const QString& path) {
    const QByteArray table = QRawFont(path, 12).fontTable("name");
    const auto u16 = [&](qsizetype at) {
        return at + 2 <= table.size()
                   ? (static_cast<uchar>(table[at]) << 8) | static_cast<uchar>(table[at + 1])
                   : 0;
    };
    const int count = u16(2);
    const int strings = u16(4);
    for (int i = 0; i < count; ++i) {
        const qsizetype record = 6 + 12 * i;
        // The Windows platform's Unicode names, in UTF-16 big-endian.
        if (u16(record) == 3 && u16(record + 2) == 1 && u16(record + 6) == 5) {
            const qsizetype start = strings + u16(record + 10);
            QString version;
            for (qsizetype at = start; at + 1 < start + u16(record + 8); at += 2) {
                version += QChar(static_cast<char16_t>(u16(at)));
            }
            return version;
        }
    }
    return {};
}

// The FreeType that Qt draws with: the one already loaded into this process.
QString freetypeVersion() {
    using Init = int (*)(void**);
    using Version = void (*)(void*, int*, int*, int*);
    using Done = int (*)(void*);
    void* library = dlopen("libfreetype.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (library == nullptr) {
        return QStringLiteral("unknown");
    }
    const auto init = reinterpret_cast<Init>(dlsym(library, "FT_Init_FreeType"));
    const auto version = reinterpret_cast<Version>(dlsym(library, "FT_Library_Version"));
    const auto done = reinterpret_cast<Done>(dlsym(library, "FT_Done_FreeType"));
    void* freetype = nullptr;
    QString said = QStringLiteral("unknown");
    if (init != nullptr && version != nullptr && done != nullptr && init(&freetype) == 0) {
        int major = 0;
        int minor = 0;
        int patch = 0;
        version(freetype, &major, &minor, &patch);
        said = QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(patch);
        done(freetype);
    }
    dlclose(library);
    return said;
}

// Loads the four Liberation Serif faces into an otherwise empty font database; writes what drew
// the banners into OUTPUT_DIR/banners_drawn_with.txt. False, having said why, if it cannot.
bool loadFonts(const QDir& out, QTextStream& err) {
    QString versions = QStringLiteral("Qt %1\nFreeType %2\n").arg(qVersion(), freetypeVersion());
    for (const char* file : kFontFiles) {
        const QString path =
            QDir(QString::fromLatin1(kFontFolder)).filePath(QString::fromLatin1(file));
        if (QFontDatabase::addApplicationFont(path) < 0) {
            err << "cannot load " << path << " (Debian's fonts-liberation2 has it)\n";
            return false;
        }
        versions += QStringLiteral("%1 %2\n").arg(QString::fromLatin1(file), fontVersion(path));
    }
    // Qt keeps its generic families (Serif, Sans Serif, Monospace); each must come to the same.
    const QString serif = QStringLiteral("Liberation Serif");
    for (const QString& family : QFontDatabase::families()) {
        if (QFontInfo(QFont(family)).family() != serif) {
            err << "a font other than Liberation Serif is known: " << family << '\n';
            return false;
        }
    }
    QFile record(out.filePath(QStringLiteral("banners_drawn_with.txt")));
    if (!record.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        record.write(versions.toUtf8()) < 0) {
        err << "cannot write " << record.fileName() << '\n';
        return false;
    }
    return true;
}

// The line alone on a clear ground, from its label's box corner: the same call as on the banner,
// moved by that corner, a whole number of pixels at every density, so each glyph lands alike; at
// the design's size for it.
QImage renderSlogan(int density) {
    const QRect sloganBox = pixelBox(kSlogan.box);
    const kvarnely::PixelSize size = kvarnely::linePictureSize(kSlogan);
    QImage image(QSize(size.width, size.height) * density, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.scale(density, density);
    p.translate(-sloganBox.topLeft());
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawSlogan(p);
    p.end();
    return image;
}

void put16(QByteArray& out, quint16 value) {
    out.append(static_cast<char>(value & 0xffu));
    out.append(static_cast<char>(value >> 8));
}

void put32(QByteArray& out, quint32 value) {
    put16(out, static_cast<quint16>(value & 0xffffu));
    put16(out, static_cast<quint16>(value >> 16));
}

// A 32-bit bitmap with its alpha channel (a BITMAPV4HEADER with bit masks), which Qt does not
// write: colours straight, not premultiplied, rows bottom up.
bool saveWithAlpha(const QImage& picture, const QString& path) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    constexpr quint32 kFileHeader = 14;
    constexpr quint32 kInfoHeader = 108;
    const auto pixelBytes = static_cast<quint32>(image.width() * image.height() * 4);
    QByteArray out;
    out.append("BM");
    put32(out, kFileHeader + kInfoHeader + pixelBytes);
    put32(out, 0);
    put32(out, kFileHeader + kInfoHeader);
    put32(out, kInfoHeader);
    put32(out, static_cast<quint32>(image.width()));
    put32(out, static_cast<quint32>(image.height()));
    put16(out, 1);
    put16(out, 32);
    put32(out, 3);  // BI_BITFIELDS
    put32(out, pixelBytes);
    put32(out, static_cast<quint32>(image.dotsPerMeterX()));
    put32(out, static_cast<quint32>(image.dotsPerMeterY()));
    put32(out, 0);
    put32(out, 0);
    for (const quint32 mask : {0x00ff0000u, 0x0000ff00u, 0x000000ffu, 0xff000000u}) {
        put32(out, mask);
    }
    put32(out, 0x73524742u);                // 'sRGB'
    out.append(QByteArray(36 + 12, '\0'));  // end points and gamma, unused for sRGB
    for (int y = image.height() - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            put32(out, row[x]);
        }
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}

}  // namespace

int main(int argc, char* argv[]) {
    // Read when Qt first asks for a font: the project's own configuration, not the system's.
    qputenv("FONTCONFIG_FILE", KVARNELY_BANNER_FONTCONFIG);
    qunsetenv("FONTCONFIG_PATH");
    qunsetenv("FONTCONFIG_SYSROOT");
    // It draws into images and needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2) {
        err << "usage: banner_generator OUTPUT_DIR\n";
        return 2;
    }
    const QDir out(args.at(1));
    if (!QDir().mkpath(out.path())) {
        err << "cannot create " << out.path() << '\n';
        return 1;
    }
    if (!loadFonts(out, err)) {
        return 1;
    }

    const struct {
        const char* name;
        kvarnely::BannerBitmap bitmap;
        std::uint32_t seed;
    } banners[] = {
        {"banner_menu", kvarnely::BannerBitmap::Menu, 20240611u},
        {"banner_board", kvarnely::BannerBitmap::Board, 19970302u},
    };
    for (const auto& banner : banners) {
        const kvarnely::PixelSize size = kvarnely::bannerBitmapSize(banner.bitmap);
        const bool slogan = kvarnely::bitmapCarriesLine(banner.bitmap);
        for (int density = 1; density <= kvarnely::kDensestArt; ++density) {
            const QString suffix =
                density > 1 ? QStringLiteral("@%1x.bmp").arg(density) : QStringLiteral(".bmp");
            const QString name = QString::fromLatin1(banner.name);
            const QString path = out.filePath(name + suffix);
            const QImage picture =
                renderBanner(QSize(size.width, size.height), banner.seed, slogan, density);
            if (!picture.save(path, "BMP")) {
                err << "cannot write " << path << '\n';
                return 1;
            }
            const QString linePath = out.filePath(name + QStringLiteral("_line") + suffix);
            if (slogan && !saveWithAlpha(renderSlogan(density), linePath)) {
                err << "cannot write " << linePath << '\n';
                return 1;
            }
        }
    }
    return 0;
}
