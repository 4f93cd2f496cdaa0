/*
 * Holds the table of the nine target kinds, each with a menu item, two numbers, a scale label and
 * low- and high-resolution picture files. Lookups by code and by menu item return the first match,
 * or null when there is none. The targetgeometry functions turn inches of path or drift into pixel
 * places around kMarkerHome and decide whether a path is off the target.
 */
#include "TargetGeometry.h"

namespace {

constexpr TargetKind kKinds[] = {
    {"mnuDefault10", 10, 10, "0.5 Inch Rings", "target.bmp", "targethires.png"},
    {"mnu20inchTrg", 20, 20, "1 Inch Rings", "target.bmp", "targethires.png"},
    {"mnu40inchTrg", 40, 40, "2 Inch Rings", "target.bmp", "targethires.png"},
    {"mnu80inchTrg", 80, 80, "4 Inch Rings", "target.bmp", "targethires.png"},
    {"mnuSquare20inchTrg", 21, 20, "1 Inch Squares", "squaretarget.png", "squarehires.png"},
    {"mnuSquare40inchTrg", 41, 40, "2 Inch Squares", "squaretarget.png", "squarehires.png"},
    {"mnuSightInTarget", 11, 10, "1 Inch Squares", "sightintarget.png", "sightinhires.png"},
    {"mnuargongtarget8", 22, 20, "8 Inch Gong", "argongtarget.png", "argongtargethires.png"},
    {"mnuargongtarget16", 42, 40, "16 Inch Gong", "argongtarget.png", "argongtargethires.png"},
};

} // namespace

std::span<const TargetKind> targetKinds() {
    return kKinds;
}

const TargetKind* targetKindByCode(int code) {
    for (const TargetKind& kind : kKinds)
        if (kind.code == code)
            return &kind;
    return nullptr;
}

const TargetKind* targetKindByMenuItem(const QString& objectName) {
    for (const TargetKind& kind : kKinds)
        if (objectName == QLatin1String(kind.menuItem))
            return &kind;
    return nullptr;
}

const TargetKind& defaultTargetKind() {
    return kKinds[0];
}

namespace targetgeometry {

// Only sizes 10, 20, 40 and 80 have a limit; for example, 20 gives 10.2. For other sizes,
// ShotPosition keeps the half size stored before.
std::optional<Number> onTargetLimit(int size) {
    switch (size) {
    case 10:
        return Number::f4Literal(5.1);
    case 20:
        return Number::f4Literal(10.2);
    case 40:
        return Number::f4Literal(20.4);
    case 80:
        return Number::f4Literal(40.8);
    default:
        return std::nullopt;
    }
}

bool isOffTarget(Number path, Number limit) {
    // Both values go through their count form before the comparison. A path equal to the limit or
    // to its negative is on target: with a limit of 10.2, -10.2 is on and 10.3 is off.
    const Number p = Number::fromCount(path.toCount());
    const Number l = Number::fromCount(limit.toCount());
    return p > l || p < -l;
}

double pixelOffset(int size, double inches) {
    if (size <= 0)
        return 0; // no kind chosen yet: the marker stays at its reference place
    // 400 pixels over the size: size 20 gives 20 pixels per inch, so 2.5 inches is 50 pixels.
    const float pixelsPerInch = 400.0f / static_cast<float>(size);
    return static_cast<double>(pixelsPerInch) * inches;
}

double markerTop(double offset) {
    // A positive offset moves the marker up. The float cast rounds the place to float precision.
    return static_cast<float>(kMarkerHome.y() - offset);
}

double pathBoxTop(double offset) {
    return static_cast<float>(kMarkerHome.y() - kPathBoxTopAboveMarker - offset);
}

DriftSide driftSide(int windDirection) {
    // Directions 1 to 179 drift left and 181 to 359 drift right. 0, 180 and anything outside 0 to
    // 359 give None, for which WindDriftPosition leaves the marker in place.
    if (windDirection >= 1 && windDirection <= 179)
        return DriftSide::Left;
    if (windDirection >= 181 && windDirection <= 359)
        return DriftSide::Right;
    return DriftSide::None;
}

double markerLeft(DriftSide side, double driftOffset) {
    switch (side) {
    case DriftSide::Left:
        // Left subtracts the drift in pixels from the home column; right adds it.
        return static_cast<float>(kMarkerHome.x() - driftOffset);
    case DriftSide::Right:
        return static_cast<float>(kMarkerHome.x() + driftOffset);
    case DriftSide::None:
        break;
    }
    return kMarkerHome.x();
}

} // namespace targetgeometry
