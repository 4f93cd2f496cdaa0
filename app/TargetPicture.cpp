/*
 * Draws the target picture with bullet markers over it, and keeps child controls at fixed places
 * in design coordinates while the widget grows or shrinks. Every position passes through scale()
 * and toWidget(): the scale is the smaller of the width and height ratios to the design size, and
 * the picture is centred in the space left over. Markers live in markers_ and are painted in
 * paintEvent. A child gets a DesignPlace the first time it is touched, taken from its form
 * geometry, and resizeEvent lays out every child again from those places. childEvent drops the
 * place of a removed child, so no stale entry can match its pointer.
 */
#include "TargetPicture.h"

#include "TargetGeometry.h"

#include <QChildEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The outline keeps a yellow marker visible on the white parts of a picture.
const QColor kMarkerOutline(0x40, 0x3C, 0x10);

// Rounds the corner and the size separately and keeps each side at least 1 pixel, so a child
// shrunk far (a width of 0.4 would round to 0) never gets an empty geometry.
QRect roundedRect(const QRectF& r) {
    return QRect(QPoint(qRound(r.left()), qRound(r.top())),
                 QSize(std::max(1, qRound(r.width())), std::max(1, qRound(r.height()))));
}

} // namespace

// QSize scaling rounds each side: 529 x 441 times 0.6 gives a minimum of 317 x 265.
TargetPicture::TargetPicture(QWidget* parent) : QWidget(parent) {
    // Small enough that the window can shrink below its design size; the picture
    // follows the widget both ways.
    setMinimumSize(kDesignSize * 0.6);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// One QPixmap serves both loads. A failed load leaves that member and its file name untouched, so
// the earlier picture keeps being drawn; the repaint is requested either way.
bool TargetPicture::loadPictures(const QString& normalPath, const QString& hiResPath) {
    bool both = true;
    QPixmap picture;
    if (picture.load(normalPath)) {
        normal_ = picture;
        normalFile_ = normalPath;
    } else {
        both = false;
    }
    if (picture.load(hiResPath)) {
        hiRes_ = picture;
        hiResFile_ = hiResPath;
    } else {
        both = false;
    }
    update();
    return both;
}

// The new marker starts hidden at the reference place, and its index is its position in markers_.
// Names may repeat; markerIndex() returns the first match.
int TargetPicture::addMarker(const QString& name, const QColor& colour) {
    markers_.push_back(
        {name, colour, QPointF(targetgeometry::kMarkerHome.x(), targetgeometry::kMarkerHome.y())});
    return static_cast<int>(markers_.size()) - 1;
}

int TargetPicture::markerIndex(const QString& name) const {
    for (std::size_t i = 0; i < markers_.size(); ++i)
        if (markers_[i].name == name)
            return static_cast<int>(i);
    return -1;
}

// at() checks the index: -1 from markerIndex() becomes a huge size_t, so it throws
// std::out_of_range rather than reading past the vector.
TargetPicture::Marker& TargetPicture::marker(int index) {
    return markers_.at(static_cast<std::size_t>(index));
}

const TargetPicture::Marker& TargetPicture::marker(int index) const {
    return markers_.at(static_cast<std::size_t>(index));
}

void TargetPicture::setMarkerVisible(int index, bool visible) {
    marker(index).visible = visible;
    update();
}

bool TargetPicture::isMarkerVisible(int index) const {
    return marker(index).visible;
}

void TargetPicture::moveMarker(int index, QPointF topLeft) {
    marker(index).topLeft = topLeft;
    update();
}

// Goes through moveMarker() so the unchanged coordinate is kept and a repaint is requested.
void TargetPicture::setMarkerLeft(int index, double left) {
    moveMarker(index, QPointF(left, marker(index).topLeft.y()));
}

void TargetPicture::setMarkerTop(int index, double top) {
    moveMarker(index, QPointF(marker(index).topLeft.x(), top));
}

QPointF TargetPicture::markerPos(int index) const {
    return marker(index).topLeft;
}

// A 1058 x 441 widget gives sx 2 and sy 1, so s is 1. A zero-sized widget, as before its first
// layout, would give 0; 1 is used then so sizes do not collapse.
double TargetPicture::scale() const {
    const double sx = width() / double(kDesignSize.width());
    const double sy = height() / double(kDesignSize.height());
    const double s = std::min(sx, sy);
    return s > 0 ? s : 1.0;
}

// With the 1058 x 441 widget and s 1, the centring is (264.5, 0), so the design origin (8, 24)
// lands at (264.5, 0).
QPointF TargetPicture::toWidget(QPointF designPoint) const {
    const double s = scale();
    const QPointF centring((width() - kDesignSize.width() * s) / 2,
                           (height() - kDesignSize.height() * s) / 2);
    return centring + (designPoint - kDesignOrigin) * s;
}

// A linear search by pointer. The form geometry is relative to the picture, so it is shifted by
// kDesignOrigin into window design coordinates. pointSizeF() is -1 for a pixel-sized font, and
// that turns off font scaling in layoutChild().
TargetPicture::DesignPlace& TargetPicture::designPlace(QWidget* child) {
    for (auto& [widget, place] : places_)
        if (widget == child)
            return place;
    // First seen: its geometry is still the form's, relative to the picture.
    DesignPlace place;
    place.rect = QRectF(child->geometry()).translated(kDesignOrigin);
    place.pointSize = child->font().pointSizeF();
    places_.emplace_back(child, place);
    return places_.back().second;
}

// The font is set again only when its size differs by more than 0.01 points, so repeated layouts
// at the same scale send no font changes.
void TargetPicture::layoutChild(QWidget* child) {
    const DesignPlace& place = designPlace(child);
    const double s = scale();
    const QPointF topLeft = toWidget(place.rect.topLeft());
    child->setGeometry(roundedRect(QRectF(topLeft, place.rect.size() * s)));
    if (place.pointSize > 0) {
        QFont f = child->font();
        const double size = place.pointSize * s;
        if (std::abs(f.pointSizeF() - size) > 0.01) {
            f.setPointSizeF(size);
            child->setFont(f);
        }
    }
}

// Skips non-widget children and top-level windows parented here, whose geometry does not belong to
// the picture.
void TargetPicture::layoutChildren() {
    for (QObject* object : children())
        if (auto* child = qobject_cast<QWidget*>(object); child && !child->isWindow())
            layoutChild(child);
}

// Only the corner moves; the recorded design size is kept.
void TargetPicture::placeChild(QWidget* child, QPointF topLeft) {
    DesignPlace& place = designPlace(child);
    place.rect.moveTopLeft(topLeft);
    layoutChild(child);
}

// Reads the current top from the design place; a child not seen before has its place recorded
// first.
void TargetPicture::setChildLeft(QWidget* child, double left) {
    placeChild(child, QPointF(left, designPlace(child).rect.top()));
}

void TargetPicture::setChildTop(QWidget* child, double top) {
    placeChild(child, QPointF(designPlace(child).rect.left(), top));
}

QPointF TargetPicture::childPos(QWidget* child) {
    return designPlace(child).rect.topLeft();
}

void TargetPicture::setChildSize(QWidget* child, QSizeF size) {
    designPlace(child).rect.setSize(size);
    layoutChild(child);
}

QSizeF TargetPicture::childSize(QWidget* child) {
    return designPlace(child).rect.size();
}

// The marker is 17 design pixels square, scaled like everything else.
QRectF TargetPicture::markerRect(const Marker& m) const {
    const double size = targetgeometry::kMarkerSize * scale();
    return QRectF(toWidget(m.topLeft), QSizeF(size, size));
}

// The white field covers the whole design area before the picture goes on top, so an unloaded or
// smaller picture leaves white, not the window background.
void TargetPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const double s = scale();
    const QPointF corner = toWidget(kDesignOrigin);
    p.fillRect(QRectF(corner, QSizeF(kDesignSize) * s), Qt::white);

    // The high-resolution picture stands for twice the pixels of the normal one;
    // it serves whenever the picture is drawn larger than its own size.
    const bool sharper = !hiRes_.isNull() && (normal_.isNull() || s * devicePixelRatioF() > 1.0);
    // At s 1 on a display of ratio 2, 1 x 2 > 1 selects the high-resolution picture. It is drawn
    // at half its size times s, so it covers the same area as the normal one.
    if (sharper)
        p.drawPixmap(QRectF(corner, QSizeF(hiRes_.size()) * (s / 2)), hiRes_, hiRes_.rect());
    else if (!normal_.isNull())
        p.drawPixmap(QRectF(corner, QSizeF(normal_.size()) * s), normal_, normal_.rect());

    for (const Marker& m : markers_) {
        if (!m.visible)
            continue;
        p.setPen(QPen(kMarkerOutline, 1));
        p.setBrush(m.colour);
        // Pulling the box in by half a pixel keeps the 1-pixel outline inside the marker's square.
        p.drawEllipse(markerRect(m).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

// The base handler runs first; the children are then placed at the new scale.
void TargetPicture::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutChildren();
}

void TargetPicture::childEvent(QChildEvent* event) {
    QWidget::childEvent(event);
    if (event->removed()) {
        std::erase_if(places_, [child = event->child()](const auto& entry) {
            return static_cast<QObject*>(entry.first) == child;
        });
    }
}
