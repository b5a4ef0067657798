// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/shared_art.h"

#include <QCoreApplication>
#include <deque>
#include <memory>

#include "design/twips.h"
#include "qt/dense_art.h"
#include "qt/text.h"

namespace kvarnely::qt {

namespace {

// The design is the lookup key: fontOf compares it with the design asked for and hands out the
// font stored beside it.
struct SharedFont {
    FontDesign design;
    QFont font;
};

// The member initialisers load every picture as soon as an Art is made, so the first call to any
// accessor, even fontOf, loads them all. Fonts are added later, one for each distinct design.
struct Art {
    QPixmap cross = densePicture(QStringLiteral(":/assets/cross.xpm"));
    QPixmap nought = densePicture(QStringLiteral(":/assets/nought.xpm"));
    QPixmap bannerMenu = densePicture(QStringLiteral(":/assets/banner_menu.bmp"));
    QPixmap bannerBoard = densePicture(QStringLiteral(":/assets/banner_board.bmp"));
    QPixmap bannerLine =
        densePart(QStringLiteral(":/assets/banner_menu_line.bmp"),
                  QSize(kMenuBitmapSize.width, kMenuBitmapSize.height),
                  QPoint(pixelsAt(kMenuBanner.line.box.left), pixelsAt(kMenuBanner.line.box.top)));
    QIcon exit = denseIcon({QStringLiteral(":/assets/exit.xpm")});
    std::deque<SharedFont> fonts;  // the few the designs ask for; a deque keeps them in place
};

std::unique_ptr<Art>& holder() {
    static std::unique_ptr<Art> art;
    return art;
}

// Pixmaps and fonts must not outlive the QApplication, so they go in its destructor rather than
// with the other statics.
Art& art() {
    std::unique_ptr<Art>& art = holder();
    if (art == nullptr) {
        art = std::make_unique<Art>();
        // Registered once for each Art made, since this branch runs only while the holder is
        // empty. The routine goes through holder() because art() would make a new Art when there
        // is none. References handed out earlier dangle after the reset.
        qAddPostRoutine([] { holder().reset(); });
    }
    return *art;
}

// These are the four fields makeFont applies. A field added there must be compared here too, or
// two different designs would share one font.
bool same(const FontDesign& a, const FontDesign& b) {
    return a.face == b.face && a.points == b.points && a.weight == b.weight && a.italic == b.italic;
}

QFont makeFont(const FontDesign& design) {
    QFont font(toQString(design.face));
    font.setPointSizeF(design.points);
    font.setWeight(static_cast<QFont::Weight>(design.weight));
    font.setItalic(design.italic);
    return font;
}

}  // namespace

const QPixmap& crossPicture() {
    return art().cross;
}

const QPixmap& noughtPicture() {
    return art().nought;
}

const QPixmap& bannerPicture(BannerBitmap bitmap) {
    switch (bitmap) {
        case BannerBitmap::Menu:
            return art().bannerMenu;
        case BannerBitmap::Board:
            break;
    }
    return art().bannerBoard;
}

const QPixmap& bannerLinePicture() {
    return art().bannerLine;
}

const QIcon& exitIcon() {
    return art().exit;
}

// The first request for a design makes its font and later equal ones find it by a linear search.
// The reference stays good while others are appended, until the Art is freed.
const QFont& fontOf(const FontDesign& design) {
    std::deque<SharedFont>& fonts = art().fonts;
    for (const SharedFont& shared : fonts) {
        if (same(shared.design, design)) {
            return shared.font;
        }
    }
    return fonts.emplace_back(SharedFont{design, makeFont(design)}).font;
}

}  // namespace kvarnely::qt
