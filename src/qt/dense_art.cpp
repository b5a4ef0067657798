// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/dense_art.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>

#include "app/art_scale.h"

namespace kvarnely::qt {

namespace {

QString variant(const QString& file, int density) {
    if (density == 1) {
        return file;
    }
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    return file.left(dot) + QStringLiteral("@%1x").arg(density) + file.mid(dot);
}

}  // namespace

QPixmap densePicture(const QString& file, qreal devicePixelRatio) {
    const ArtChoice choice = artFor(devicePixelRatio);
    QPixmap art(variant(file, choice.density));
    if (!choice.exact) {
        // width() counts the art's own pixels whatever ratio its name gave it, so the division
        // brings it back to 1x: 96 pixels at density 2 are 48.
        const QSize pixels(devicePixels(art.width() / choice.density, devicePixelRatio),
                           devicePixels(art.height() / choice.density, devicePixelRatio));
        art = art.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // Set last, and even for exact art, as it replaces the ratio Qt took from the name.
    art.setDevicePixelRatio(devicePixelRatio);
    return art;
}

QPixmap densePart(const QString& file, QSize whole, QPoint at) {
    const qreal ratio = qApp->devicePixelRatio();
    const ArtChoice choice = artFor(ratio);
    QPixmap art(variant(file, choice.density));
    if (!choice.exact) {
        const int d = choice.density;
        art.setDevicePixelRatio(1);  // as loaded from name@2x, it would be drawn at half size
        QPixmap canvas(whole * d);
        canvas.fill(Qt::transparent);
        QPainter(&canvas).drawPixmap(at * d, art);
        const QSize pixels(devicePixels(whole.width(), ratio), devicePixels(whole.height(), ratio));
        const QRect part(devicePixels(at.x(), ratio), devicePixels(at.y(), ratio),
                         devicePixels(art.width() / d, ratio),
                         devicePixels(art.height() / d, ratio));
        // Cut out only after scaling, so the part is sampled on the grid of the whole; scaled
        // alone, it would start a grid at its own corner.
        art = canvas.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).copy(part);
    }
    art.setDevicePixelRatio(ratio);
    return art;
}

QPixmap densePicture(const QString& file) {
    return densePicture(file, qApp->devicePixelRatio());
}

QIcon denseIcon(const QStringList& files) {
    QIcon icon;
    for (const QString& file : files) {
        for (int density = 1; density <= kDensestArt; ++density) {
            const QString name = variant(file, density);
            // A density without a file is passed over; if none is found the icon stays null.
            if (QFileInfo::exists(name)) {
                icon.addFile(name);
            }
        }
    }
    return icon;
}

}  // namespace kvarnely::qt
