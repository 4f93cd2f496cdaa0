#pragma once
// The target picture's kinds and geometry, free of widgets so that the main window
// and the load comparison place their markers alike and tests reach every number.
//
//   target kind (menu item, stored code) --> size in inches, scale label, pictures
//   path and drift (inches) --> marker offsets: 400 pixels span the kind's size
//   path vs. 0.51 x size (F4) --> on or off the target
//
// Positions are in the main window's design coordinates (774 by 612): the picture
// lies at (8, 24), and the marker's reference place (its top-left corner for a path
// and drift of 0) is (256, 232).

#include "Number.h"

#include <QPointF>
#include <QString>

#include <optional>
#include <span>

struct TargetKind {
    const char* menuItem;   // object name of its item in "Target Type-Size"
    int code;               // what the user's state keeps for the kind
    int size;               // inches the picture's 400-pixel field spans
    const char* scaleLabel; // "0.5 Inch Rings"
    const char* picture;    // "target.bmp"
    const char* hiResPicture;
};

// The nine kinds in the order of their menu.
std::span<const TargetKind> targetKinds();
// The kind of a stored code, or nothing for a code that is none of the nine.
const TargetKind* targetKindByCode(int code);
const TargetKind* targetKindByMenuItem(const QString& objectName);
// The 10-inch ring target: the kind of a new installation, and of a stored code
// that names no kind.
const TargetKind& defaultTargetKind();

namespace targetgeometry {

inline constexpr QPointF kMarkerHome{256, 232};
inline constexpr int kMarkerSize = 17;
// The path box: its top stays 6 pixels above the marker's; its left edge while the
// shot is on the target, beside a marker pushed left or right by the wind, and its
// place in the lower middle when the shot misses the target. The places are those of
// the form's box; a path too long for it widens the box away from the marker, and to
// the left in the lower middle.
inline constexpr double kPathBoxTopAboveMarker = 6;
inline constexpr double kPathBoxLeft = 162;
inline constexpr double kPathBoxLeftOfWindLeft = 302;
inline constexpr double kPathBoxLeftOfWindRight = 167;
inline constexpr QPointF kPathBoxOffTarget{350, 408};

// 0.51 x size as an F4 for the four sizes (a path exactly at it is on the target);
// nothing for any other size.
std::optional<Number> onTargetLimit(int size);
// Off the target when the path lies beyond the limit on either side; both are
// compared as F4 values.
bool isOffTarget(Number path, Number limit);
// Pixels for `inches` on a kind of `size` inches: (400 / size) x inches, the 400 a
// single-precision constant.
double pixelOffset(int size, double inches);
// Top edges for a vertical offset (positive = above the line of sight), as
// single-precision numbers.
double markerTop(double offset);
double pathBoxTop(double offset);

// Which way the wind pushes the bullet: wind from the right half of the clock (1 to
// 179 degrees) to the left, from the left half (181 to 359) to the right; 0, 180
// and any direction outside 0 to 359 push nowhere.
enum class DriftSide { None, Left, Right };
DriftSide driftSide(int windDirection);
// The marker's left edge for a horizontal offset on that side.
double markerLeft(DriftSide side, double driftOffset);

} // namespace targetgeometry
