/*
 * Loads picture files into labels and paints three small pictures in code. A successful load
 * records the file's path as a dynamic property of the label, which pictureFile reads back and
 * clearPicture empties. Each painted picture starts from a transparent pixmap, and its radius
 * stays two pixels inside the half size so that the outlines are not cut off at the edges.
 */
#include "Pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace {
const char* const kPictureFileProperty = "pictureFile";
}

bool loadPicture(QLabel& label, const QString& path) {
    // The file is loaded into a local pixmap first, so a failed load leaves both the label's
    // picture and its recorded path untouched.
    QPixmap picture;
    if (!picture.load(path))
        return false;
    label.setPixmap(picture);
    label.setProperty(kPictureFileProperty, path);
    return true;
}

QString pictureFile(const QLabel& label) {
    // A label that was never loaded has no such property, and its invalid value converts to an
    // empty string.
    return label.property(kPictureFileProperty).toString();
}

void clearPicture(QLabel& label) {
    label.clear();
    label.setProperty(kPictureFileProperty, QString());
}

QPixmap compassRosePixmap(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(size / 2.0, size / 2.0);
    const double r = size / 2.0 - 2;
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 2));
    p.setBrush(QColor(0xF2, 0xF2, 0xEC));
    p.drawEllipse(c, r, r);
    p.drawEllipse(c, r * 0.55, r * 0.55);
    // Four long points for the cardinal directions, four short ones between them.
    for (int i = 0; i < 8; ++i) {
        const double len = i % 2 == 0 ? r * 0.95 : r * 0.6;
        p.save();
        // Each point is drawn in a frame moved to the centre and turned by 45 degrees per step.
        // save and restore return to the unturned frame, so the turns do not add up.
        p.translate(c);
        p.rotate(45.0 * i);
        QPainterPath point;
        // A triangle from the tip, len above the centre, to a base 0.2 r wide through the centre.
        // Point 0 is the upward one and gets its own colour.
        point.moveTo(0, -len);
        point.lineTo(r * 0.1, 0);
        point.lineTo(-r * 0.1, 0);
        point.closeSubpath();
        p.setBrush(i == 0 ? QColor(0xC0, 0x20, 0x20) : QColor(0x30, 0x30, 0x50));
        p.setPen(Qt::NoPen);
        p.drawPath(point);
        p.restore();
    }
    return pixmap;
}

QPixmap calmWindPixmap(int width, int height) {
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The radius comes from the smaller side, so the circle also fits a pixmap that is not square.
    // For example, 80 by 60 gives r 28.
    const double r = std::min(width, height) / 2.0 - 2;
    const QPointF c(width / 2.0, height / 2.0);
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 2));
    p.setBrush(QColor(0xF2, 0xF2, 0xEC));
    p.drawEllipse(c, r, r);
    p.drawEllipse(c, r * 0.5, r * 0.5);
    QFont f = p.font();
    f.setPixelSize(std::max(8, static_cast<int>(r * 0.45)));
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(0, 0, width, height), Qt::AlignCenter, QStringLiteral("0"));
    return pixmap;
}

QPixmap aboutPixmap(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QPointF c(size / 2.0, size / 2.0);
    const double r = size / 2.0 - 2;
    // Rings from the outside in, white and black alternating towards a red centre.
    for (int ring = 0; ring < 5; ++ring) {
        // The radii are 1.0, 0.82, 0.64, 0.46 and 0.28 of r, each ring drawn over the one before.
        const double radius = r * (1.0 - ring * 0.18);
        p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.5));
        p.setBrush(ring % 2 == 0 ? QColor(0xF2, 0xF2, 0xEC) : QColor(0x1A, 0x1A, 0x1A));
        p.drawEllipse(c, radius, radius);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC6, 0x28, 0x28));
    p.drawEllipse(c, r * 0.16, r * 0.16);
    // The bullet hole, high right of the centre, in the marker's yellow.
    p.setPen(QPen(QColor(0x40, 0x3C, 0x10), 1.5));
    p.setBrush(QColor(0xF8, 0xF5, 0x6C));
    p.drawEllipse(c + QPointF(r * 0.22, -r * 0.3), r * 0.09, r * 0.09);

    QFont f = p.font();
    f.setPixelSize(std::max(10, size / 6));
    f.setBold(true);
    p.setFont(f);
    // The band spans 62% to 86% of the height. Its fill, with alpha 170 of 255, is inset 12% of
    // the width on each side, while the text centres in the whole band.
    const QRectF band(0, size * 0.62, size, size * 0.24);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 170));
    p.drawRoundedRect(band.adjusted(size * 0.12, 0, -size * 0.12, 0), 6, 6);
    p.setPen(QColor(0xF8, 0xF5, 0x6C));
    p.drawText(band, Qt::AlignCenter, QStringLiteral("Quarn!"));
    return pixmap;
}
