#pragma once
// The pictures of the data folder, drawn at build time (and by the tests into a
// temporary folder): the four target pictures, each at window size and at twice
// that size, the eight wind-direction arrows in a normal and a selected form, and
// the printable sight-in target SightInTarget.pdf.
//
// Target geometry. A target picture fills the main window's target area exactly
// (529 x 441 pixels), so it looks the same whether the window draws it from its
// corner or centres it. The point of aim is the centre of the bullet marker at its
// reference place: (256.5, 216.5) in the picture. The target kind's size spans 400
// pixels around it: 20 px a ring on the ring target (0.5 inch at 10 inches, 4
// inches at 80), 20 px a square on the square target, 40 px an inch on the sight-in
// target, and on the gong picture a 400-pixel field with a 160-pixel gong (8 inches
// on the 20-inch field, 16 on the 40-inch one).

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRgb>
#include <QSize>
#include <QString>

namespace datapictures {

inline constexpr QSize kTargetSize{529, 441};
inline constexpr QPointF kAimPoint{256.5, 216.5};
inline constexpr double kFieldPixels = 400;
inline constexpr QSize kArrowSize{50, 50};
// The card around every target's 400-pixel field.
inline constexpr QRgb kCardColour = 0xFFF4F2EC;

struct Output {
    QString fileName;
    QSize pixels; // empty for the PDF
};

// Every file drawAll writes, in the order it writes them.
QList<Output> outputs();

// The page of SightInTarget.pdf as a picture `width` pixels wide (its height follows
// the sheet), for the window that offers the PDF to show what it prints.
QImage sightInSheetImage(int width);

// Draws every output into `folder` (made if missing). Each file is written whole
// or not at all; a file that cannot be written raises std::runtime_error naming it.
void drawAll(const QString& folder);

} // namespace datapictures
