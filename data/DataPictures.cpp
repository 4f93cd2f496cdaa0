/*
 * Paints the program's generated pictures with QPainter and writes them into a folder: four target
 * faces, each as a normal and a double-scale image; eight wind arrows, each plain and selected;
 * and a Letter-size sight-in sheet as a PDF. The sheet's painting also gives the on-screen preview
 * image. outputs() lists the file names and sizes in the order drawAll writes them. Every file
 * goes through QSaveFile, so a failed write leaves any earlier file in place and raises
 * std::runtime_error naming the path.
 */
#include "DataPictures.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRadialGradient>
#include <QSaveFile>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace datapictures {
namespace {

// Each target face is a square of kFieldPixels centred on the aim point. kHalf is half its width,
// and it is also the radius of the ring face's outer circle.
constexpr QPointF kAim = kAimPoint;
constexpr double kHalf = kFieldPixels / 2;

const QColor kInk(0x1A, 0x1A, 0x1A);

QRectF field() {
    return {kAim.x() - kHalf, kAim.y() - kHalf, kFieldPixels, kFieldPixels};
}

// Sized in pixels, so the type follows the painter's scale rather than the device's resolution.
QFont font(int pixels, bool bold) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// Centred in a 40 by 20 box around the point, which is room enough for the short number labels
// drawn with it.
void drawCentred(QPainter& p, QPointF at, const QString& text) {
    p.drawText(QRectF(at.x() - 20, at.y() - 10, 40, 20), Qt::AlignCenter, text);
}

void line(QPainter& p, double x1, double y1, double x2, double y2) {
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

// A square standing on its corner, centred on the point of aim.
QPolygonF diamond(QPointF centre, double halfDiagonal) {
    return QPolygonF({centre + QPointF(0, -halfDiagonal), centre + QPointF(halfDiagonal, 0),
                      centre + QPointF(0, halfDiagonal), centre + QPointF(-halfDiagonal, 0)});
}

// Ten rings 20 px apart: 0.5 inch at the 10-inch size up to 4 inches at 80. The
// scores run along the horizontal axis only, out of the way of the marker, which
// moves up and down the vertical one.
void drawRingTarget(QPainter& p) {
    // The white disc comes first, then the black bull over it, so the ring lines that follow lie
    // on top of both.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(kAim, kHalf, kHalf);
    constexpr double bull = 80; // rings 7 to 10
    p.setBrush(kInk);
    p.drawEllipse(kAim, bull, bull);

    p.setBrush(Qt::NoBrush);
    for (int k = 1; k <= 10; ++k) {
        const double r = 20.0 * k;
        // Radii 20, 40 and 60 fall inside the bull and are drawn white. Radius 80 is the bull's
        // edge, drawn in ink. Radius 200, the outermost, gets the heavier pen.
        p.setPen(QPen(r < bull ? QColor(Qt::white) : kInk, k == 10 ? 1.6 : 1.0));
        p.drawEllipse(kAim, r, r);
    }
    p.setPen(QPen(Qt::white, 0.8, Qt::DashLine));
    p.drawEllipse(kAim, 10.0, 10.0); // the X ring

    p.setFont(font(10, true));
    for (int score = 1; score <= 8; ++score) {
        // Each number sits midway between two rings: score 1 at 190, between 180 and 200; score 8
        // at 50, inside the bull, so it is white. Scores 9 and 10 get no number.
        const double mid = (10 - score) * 20 + 10;
        p.setPen(mid < bull ? QColor(Qt::white) : kInk);
        for (const int side : {-1, 1})
            drawCentred(p, {kAim.x() + side * mid, kAim.y()}, QString::number(score));
    }
}

// A 20 by 20 grid: 1-inch squares at the 20-inch size, 2-inch at 40; every fifth
// line is stronger for counting.
void drawSquareTarget(QPainter& p) {
    const QRectF f = field();
    p.fillRect(f, Qt::white);
    constexpr int n = 20;
    constexpr double step = kFieldPixels / n;
    const QColor minor(0xA9, 0xBE, 0xD1), major(0x4F, 0x6F, 0x8F), frame(0x1F, 0x3A, 0x56);
    for (const bool strong : {false, true}) {
        p.setPen(strong ? QPen(major, 1.2) : QPen(minor, 0.8));
        for (int i = 1; i < n; ++i) {
            if ((i % 5 == 0) != strong || i == n / 2)
                continue;
            line(p, f.left() + i * step, f.top(), f.left() + i * step, f.bottom());
            line(p, f.left(), f.top() + i * step, f.right(), f.top() + i * step);
        }
    }
    p.setPen(QPen(frame, 1.6));
    line(p, kAim.x(), f.top(), kAim.x(), f.bottom());
    line(p, f.left(), kAim.y(), f.right(), kAim.y());
    p.setPen(QPen(frame, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(f);

    // The diamond, with a half-diagonal of 0.7 of a square, is drawn last so it covers the
    // crossing of the axes.
    p.setPen(QPen(Qt::white, 1.2));
    p.setBrush(QColor(0xD3, 0x2F, 0x2F));
    p.drawPolygon(diamond(kAim, step * 0.7));
}

// Ten 1-inch squares across (the sight-in kind is always 10 inches), a bold
// cross to square the reticle on, and an orange diamond to aim at. The axes are
// numbered in inches from the point of aim.
void drawSightInTarget(QPainter& p) {
    const QRectF f = field();
    p.fillRect(f, Qt::white);
    // Nine inner lines each way divide the field into ten squares of one inch.
    constexpr double inch = kFieldPixels / 10;
    p.setPen(QPen(QColor(0x8D, 0xB3, 0xD3), 1.0));
    for (int i = 1; i < 10; ++i) {
        line(p, f.left() + i * inch, f.top(), f.left() + i * inch, f.bottom());
        line(p, f.left(), f.top() + i * inch, f.right(), f.top() + i * inch);
    }
    p.setPen(QPen(kInk, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(f);

    constexpr double gap = 52; // the cross stops short of the diamond
    p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::FlatCap));
    line(p, kAim.x(), f.top(), kAim.x(), kAim.y() - gap);
    line(p, kAim.x(), kAim.y() + gap, kAim.x(), f.bottom());
    line(p, f.left(), kAim.y(), kAim.x() - gap, kAim.y());
    line(p, kAim.x() + gap, kAim.y(), f.right(), kAim.y());

    // The diamond goes over the ends of the cross, and then a 3-pixel dot marks the exact point of
    // aim.
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(0xFF, 0x6D, 0x00));
    p.drawPolygon(diamond(kAim, inch));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(kAim, 3.0, 3.0);

    p.setFont(font(10, false));
    p.setPen(kInk);
    for (int k = 1; k <= 4; ++k) {
        for (const int side : {-1, 1}) {
            // Numbers 1 to 4 each way from the aim, 12 px below the horizontal axis and 12 px
            // right of the vertical one, so they clear the thick cross.
            drawCentred(p, {kAim.x() + side * k * inch, kAim.y() + 12}, QString::number(k));
            drawCentred(p, {kAim.x() + 12, kAim.y() + side * k * inch}, QString::number(k));
        }
    }
}

// Chain hanging from `from` to `to`, drawn as alternating side-on and edge-on links.
void drawChain(QPainter& p, QPointF from, QPointF to) {
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    // The painter is moved to `from` and turned along the chain, so the links lie on the x axis.
    // save and restore keep this transform out of later drawing.
    const double angle = std::atan2(d.y(), d.x()) * 180 / std::numbers::pi;
    constexpr double link = 6;
    p.save();
    p.translate(from);
    p.rotate(angle);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x5E, 0x5E, 0x5E), 1.4));
    int i = 0;
    // Links are placed every 6 px starting at 3 until the length is reached: a 60-px chain gives
    // links at 3, 9 ... 57, which is ten links. An oval 4.5 px wide each side and a stroke 4.2 px
    // each side overlap their neighbours.
    for (double x = link / 2; x < length; x += link, ++i) {
        if (i % 2 == 0)
            p.drawEllipse(QPointF(x, 0), link * 0.75, 2.4);
        else
            line(p, x - link * 0.7, 0, x + link * 0.7, 0);
    }
    p.restore();
}

// A painted AR500 steel gong hanging on chains from a stand, in a 400-pixel field:
// the gong is 160 px across (8 inches on the 20-inch field, 16 on the 40-inch one).
void drawGongTarget(QPainter& p) {
    const QRectF f = field();
    QLinearGradient sky(f.topLeft(), f.bottomLeft());
    sky.setColorAt(0, QColor(0xC4, 0xDA, 0xE9));
    sky.setColorAt(1, QColor(0xEC, 0xF1, 0xF3));
    // Sky over the whole field, then a 64-px strip of ground along the bottom.
    p.fillRect(f, sky);
    const QRectF ground(f.left(), f.bottom() - 64, f.width(), 64);
    QLinearGradient earth(ground.topLeft(), ground.bottomLeft());
    earth.setColorAt(0, QColor(0xBF, 0xA7, 0x7A));
    earth.setColorAt(1, QColor(0x93, 0x7B, 0x52));
    p.fillRect(ground, earth);

    const QColor steel(0x4A, 0x46, 0x40);
    const double barTop = f.top() + 26;
    p.setPen(Qt::NoPen);
    p.setBrush(steel);
    // The uprights stand 168 px either side of the aim and reach 10 px into the ground. The 360-px
    // crossbar, at ±180, sticks out past their outer edges.
    for (const int side : {-1, 1})
        p.drawRect(QRectF(kAim.x() + side * 168 - 5, barTop, 10, ground.top() + 10 - barTop));
    p.drawRect(QRectF(kAim.x() - 180, barTop, 360, 12));
    p.setPen(QPen(QColor(0x7A, 0x75, 0x6C), 1));
    line(p, kAim.x() - 180, barTop + 1.5, kAim.x() + 180, barTop + 1.5);

    constexpr double radius = kFieldPixels * 0.2;
    // The chains end at the two bolts near the rim; the gong hides their last links.
    const double boltX = 0.9 * radius * std::sin(35 * std::numbers::pi / 180);
    const double boltY = 0.9 * radius * std::cos(35 * std::numbers::pi / 180);
    for (const int side : {-1, 1})
        drawChain(p, {kAim.x() + side * 58, barTop + 12},
                  {kAim.x() + side * boltX, kAim.y() - boltY});

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 45));
    // A translucent copy offset by 4 and 5 px, drawn before the gong, becomes its shadow.
    p.drawEllipse(kAim + QPointF(4, 5), radius, radius);
    // The gradient's centre lies up and to the left of the middle, so the paint looks lit from the
    // upper left.
    QRadialGradient paint(kAim - QPointF(radius * 0.35, radius * 0.35), radius * 1.4);
    paint.setColorAt(0, QColor(0xFF, 0x94, 0x4D));
    paint.setColorAt(0.6, QColor(0xE8, 0x5D, 0x20));
    paint.setColorAt(1, QColor(0xB4, 0x44, 0x16));
    p.setPen(QPen(QColor(0x5A, 0x2E, 0x14), 2));
    p.setBrush(paint);
    p.drawEllipse(kAim, radius, radius);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2B, 0x2B, 0x2B));
    // Drawn after the face so the bolt heads show on the paint.
    for (const int side : {-1, 1})
        p.drawEllipse(QPointF(kAim.x() + side * boltX, kAim.y() - boltY), 3.5, 3.5);
}

using Draw = void (*)(QPainter&);

// Each kind is written twice from the same draw function: `normal` at the base size, `hiRes` at
// double scale.
struct TargetKind {
    const char* normal;
    const char* hiRes;
    Draw draw;
};

constexpr TargetKind kTargets[] = {
    {"target.bmp", "targethires.png", drawRingTarget},
    {"squaretarget.png", "squarehires.png", drawSquareTarget},
    {"sightintarget.png", "sightinhires.png", drawSightInTarget},
    {"argongtarget.png", "argongtargethires.png", drawGongTarget},
};

struct Arrow {
    const char* name; // "North" gives "North.png" and "NorthSel.png"
    int degrees;      // where the wind comes from, clockwise from 12 o'clock
};

constexpr Arrow kArrows[] = {{"North", 0},   {"NE", 45},  {"East", 90},  {"SE", 135},
                             {"South", 180}, {"SW", 225}, {"West", 270}, {"NW", 315}};

// The name under which the sight-in window opens the target.
constexpr char kSightInPdf[] = "SightInTarget.pdf";

QImage targetImage(Draw draw, int scale) {
    // Scale 2 gives an image twice kTargetSize each way. The painter's scale lets every draw
    // function keep working in base-size pixels, with the card colour around the field.
    QImage image(kTargetSize * scale, QImage::Format_RGB32);
    image.fill(kCardColour);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    p.scale(scale, scale);
    draw(p);
    return image;
}

// The arrow points the way the wind blows: from its clock position across the
// shooter, so the East arrow (wind from 3 o'clock) points left, the way the
// bullet drifts.
QImage arrowImage(int degrees, bool selected) {
    QImage image(kArrowSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The origin moves to the centre. The arrow is built pointing down, tip at y = 19, and is
    // turned clockwise by the degrees: North (0) points down toward the shooter, East (90) left,
    // West (270) right.
    p.translate(kArrowSize.width() / 2.0, kArrowSize.height() / 2.0);
    // The highlight disc is drawn before the turn; being a circle, it does not change with it.
    if (selected) {
        p.setPen(QPen(QColor(0xB8, 0x86, 0x0B), 1.2));
        p.setBrush(QColor(0xFF, 0xD5, 0x4F));
        p.drawEllipse(QPointF(0, 0), 23.5, 23.5);
    }
    p.rotate(degrees);
    QPainterPath down;
    down.addPolygon(QPolygonF({{-4, -19}, {4, -19}, {4, 2}, {11, 2}, {0, 19}, {-11, 2}, {-4, 2}}));
    down.closeSubpath();
    p.setPen(QPen(selected ? QColor(0x6D, 0x10, 0x10) : QColor(0x1E, 0x35, 0x50), 1.2,
                  Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(selected ? QColor(0xD3, 0x2F, 0x2F) : QColor(0x4E, 0x78, 0xA8));
    p.drawPath(down);
    return image;
}

[[noreturn]] void cannotWrite(const QString& path) {
    throw std::runtime_error("cannot write " + path.toStdString());
}

void saveImage(const QImage& image, const QString& path) {
    QSaveFile file(path);
    // The format comes from the suffix, so target.bmp is written as BMP and the other images as
    // PNG. A failure to open, encode or commit throws.
    const QByteArray format = QFileInfo(path).suffix().toUpper().toLatin1();
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, format.constData()) ||
        !file.commit())
        cannotWrite(path);
}

// The printable sight-in target on a Letter page, kept inside the area that A4
// paper prints too: a 7-inch grid of 1-inch squares with the same diamond and
// cross as the on-screen picture, and the steps of sighting in below it. The
// painter works in 1/1200 inch.
constexpr int kInch = 1200;
// Letter paper, 8.5 by 11 inches.
constexpr QSizeF kSheetInches{8.5, 11};

void paintSightInSheet(QPainter& p) {
    constexpr double in = kInch;
    const double pageWidth = kSheetInches.width() * in;
    auto textFont = [](double points, bool bold) {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setStyleHint(QFont::SansSerif);
        f.setPointSizeF(points);
        f.setBold(bold);
        return f;
    };

    p.setPen(kInk);
    p.setFont(textFont(20, true));
    p.drawText(QRectF(0, 0.55 * in, pageWidth, 0.5 * in), Qt::AlignCenter,
               QStringLiteral("50 Metre/Yard Sight-In/Zero Target"));
    p.setFont(textFont(10, false));
    p.drawText(QRectF(0, 1.0 * in, pageWidth, 0.3 * in), Qt::AlignCenter,
               QStringLiteral("Print at actual size (100 %, no fit to page): each square must "
                              "measure 1 inch."));

    // The 7-inch grid has 0.75 inch on either side, so it is centred on the 8.5-inch width. Its
    // centre, 4.25 inches across and 5 inches down, is the point of aim.
    const QRectF grid(0.75 * in, 1.5 * in, 7.0 * in, 7.0 * in);
    const QPointF aim = grid.center();
    // Lines every inch out from the point of aim; half squares at the edges.
    p.setPen(QPen(QColor(0x6F, 0x9C, 0xC4), 0.012 * in));
    // k only goes up to 3, because the edges lie 3.5 inches out from the aim.
    for (int k = 1; k <= 3; ++k) {
        for (const int side : {-1, 1}) {
            const double x = aim.x() + side * k * in, y = aim.y() + side * k * in;
            line(p, x, grid.top(), x, grid.bottom());
            line(p, grid.left(), y, grid.right(), y);
        }
    }
    p.setPen(QPen(kInk, 0.025 * in));
    p.setBrush(Qt::NoBrush);
    p.drawRect(grid);
    // The cross stops 0.75 inch from the aim, clear of the diamond, whose tips reach 0.6 inch.
    const double gap = 0.75 * in;
    p.setPen(QPen(kInk, 0.05 * in, Qt::SolidLine, Qt::FlatCap));
    line(p, aim.x(), grid.top(), aim.x(), aim.y() - gap);
    line(p, aim.x(), aim.y() + gap, aim.x(), grid.bottom());
    line(p, grid.left(), aim.y(), aim.x() - gap, aim.y());
    line(p, aim.x() + gap, aim.y(), grid.right(), aim.y());
    p.setPen(QPen(kInk, 0.02 * in));
    p.setBrush(QColor(0xFF, 0x6D, 0x00));
    p.drawPolygon(diamond(aim, 0.6 * in));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(aim, 0.05 * in, 0.05 * in);

    p.setPen(kInk);
    p.setFont(textFont(9, false));
    for (int k = 1; k <= 3; ++k) {
        for (const int side : {-1, 1}) {
            // Inch marks 1" to 3", under the horizontal axis and to the right of the vertical one.
            const QString n = QString::number(k) + QStringLiteral("\"");
            p.drawText(QRectF(aim.x() + side * k * in - 0.25 * in, aim.y() + 0.05 * in, 0.5 * in,
                              0.2 * in),
                       Qt::AlignCenter, n);
            p.drawText(
                QRectF(aim.x() + 0.08 * in, aim.y() + side * k * in - 0.1 * in, 0.5 * in, 0.2 * in),
                Qt::AlignLeft | Qt::AlignVCenter, n);
        }
    }

    const QStringList steps = {
        QStringLiteral("1. Set the target at 50 yards or metres and aim every shot at the "
                       "centre of the diamond."),
        QStringLiteral("2. Fire a 3-shot group from a steady rest. Measure from the centre of "
                       "the diamond to the centre of the group: E = inches high or low "
                       "(elevation), W = inches right or left (windage)."),
        QStringLiteral("3. In Quarn! open Calculate > Clicks To ZERO, enter the distance, E and "
                       "W, and press Get CLICKS."),
        QStringLiteral("4. Turn the turrets by those clicks to move the group onto the diamond: "
                       "a high group needs clicks down, a group to the right clicks left."),
        QStringLiteral("5. For a zero farther out, the main window tells you where the group "
                       "must print at 50 (Target Range 50, your Zero Range): see the help page "
                       "\"Sighting in\"."),
    };
    p.setFont(textFont(9.5, false));
    constexpr int wrap = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    double y = grid.bottom() + 0.3 * in;
    // Each step is wrapped in a box 2 inches tall. The next one starts below the height the text
    // actually took, plus 0.06 inch, so steps of different lengths stack without gaps.
    for (const QString& s : steps) {
        const QRectF box(grid.left(), y, grid.width(), 2 * in);
        p.drawText(box, wrap, s);
        y += p.boundingRect(box, wrap, s).height() + 0.06 * in;
    }
    p.setFont(textFont(9.5, true));
    // Blank lines to fill in by hand, just under the last step.
    p.drawText(QRectF(grid.left(), y + 0.15 * in, grid.width(), 0.3 * in), wrap,
               QStringLiteral("Rifle: ______________________   Load: ______________________   "
                              "Date: ____________"));
}

void drawSightInPdf(const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        cannotWrite(path);
    {
        QPdfWriter pdf(&file);
        pdf.setTitle(QStringLiteral("Quarn! 50 Metre/Yard Sight-In/Zero Target"));
        pdf.setCreator(QStringLiteral("Quarn!"));
        // Zero margins and a resolution of kInch make painter units 1/1200 inch from the page
        // corner, the units paintSightInSheet draws in.
        pdf.setPageSize(QPageSize(kSheetInches, QPageSize::Inch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(kInch);
        QPainter p(&pdf);
        p.setRenderHint(QPainter::Antialiasing);
        paintSightInSheet(p);
        if (!p.end())
            cannotWrite(path);
    }
    if (!file.commit())
        cannotWrite(path);
}

} // namespace

QImage sightInSheetImage(int width) {
    // Example: a width of 600 gives a scale of 600 / 10200 ≈ 0.0588 and a height of round(13200 ×
    // 0.0588) = 776.
    const double scale = width / (kSheetInches.width() * kInch);
    QImage image(width, qRound(kSheetInches.height() * kInch * scale), QImage::Format_RGB32);
    image.fill(Qt::white);
    // The sheet gives its type sizes in points: at the PDF's resolution they come out
    // the same size against the grid.
    const int dotsPerMetre = qRound(kInch / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    {
        QPainter p(&image);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        p.scale(scale, scale);
        paintSightInSheet(p);
    }
    // 96 per inch, about 3780 dots per metre, is set after painting so the finished image reports
    // an ordinary screen resolution.
    const int screenDotsPerMetre = qRound(96 / 0.0254);
    image.setDotsPerMeterX(screenDotsPerMetre);
    image.setDotsPerMeterY(screenDotsPerMetre);
    return image;
}

// 25 entries: two for each target kind, two for each arrow, and the PDF with an empty size, in the
// order drawAll writes them.
QList<Output> outputs() {
    QList<Output> list;
    for (const TargetKind& t : kTargets) {
        list.append({QString::fromLatin1(t.normal), kTargetSize});
        list.append({QString::fromLatin1(t.hiRes), kTargetSize * 2});
    }
    for (const Arrow& a : kArrows) {
        list.append({QString::fromLatin1(a.name) + QStringLiteral(".png"), kArrowSize});
        list.append({QString::fromLatin1(a.name) + QStringLiteral("Sel.png"), kArrowSize});
    }
    list.append({QString::fromLatin1(kSightInPdf), QSize()});
    return list;
}

void drawAll(const QString& folder) {
    // mkpath also creates missing parent folders and succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        cannotWrite(folder);
    const QDir dir(folder);
    for (const TargetKind& t : kTargets) {
        saveImage(targetImage(t.draw, 1), dir.filePath(QString::fromLatin1(t.normal)));
        saveImage(targetImage(t.draw, 2), dir.filePath(QString::fromLatin1(t.hiRes)));
    }
    for (const Arrow& a : kArrows) {
        const QString name = QString::fromLatin1(a.name);
        saveImage(arrowImage(a.degrees, false), dir.filePath(name + QStringLiteral(".png")));
        saveImage(arrowImage(a.degrees, true), dir.filePath(name + QStringLiteral("Sel.png")));
    }
    drawSightInPdf(dir.filePath(QString::fromLatin1(kSightInPdf)));
}

} // namespace datapictures
