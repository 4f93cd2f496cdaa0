#pragma once
// The target picture of the main window and the load comparison: the target drawn
// from its picture files, bullet markers drawn over it, and the small controls that
// sit on it (path box, labels, wind arrow), all placed in the window's design
// coordinates and scaled together with the widget.
//
//   design coordinates (window, 774 x 612)  --(- origin (8, 24))-->  picture coordinates
//   picture coordinates x scale + centring offset  -->  widget pixels
//
// The picture keeps its proportions: the scale is the largest that fits the widget,
// and the picture is centred in it. Children keep the design geometry they had when
// they were first laid out (the form's positions, relative to the picture), unless
// placeChild() gives them another place; their fonts scale with the picture.

#include <QColor>
#include <QPixmap>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <vector>

class TargetPicture : public QWidget {
    Q_OBJECT

public:
    // Where the picture lies in its window's design coordinates, and its size there.
    static constexpr QPointF kDesignOrigin{8, 24};
    static constexpr QSize kDesignSize{529, 441};

    explicit TargetPicture(QWidget* parent = nullptr);

    // Loads the normal and the high-resolution picture. A file that cannot be loaded
    // leaves that picture as it was; returns true when both loaded.
    bool loadPictures(const QString& normalPath, const QString& hiResPath);
    // The files of the pictures shown ("" when none was loaded).
    QString pictureFile() const { return normalFile_; }
    QString hiResPictureFile() const { return hiResFile_; }

    // Bullet markers: filled circles of the marker size with a dark outline, hidden
    // at the reference place until moved and shown. Returns the marker's index.
    int addMarker(const QString& name, const QColor& colour);
    int markerIndex(const QString& name) const;
    void setMarkerVisible(int marker, bool visible);
    bool isMarkerVisible(int marker) const;
    // The marker's top-left corner in design coordinates.
    void moveMarker(int marker, QPointF topLeft);
    void setMarkerLeft(int marker, double left);
    void setMarkerTop(int marker, double top);
    QPointF markerPos(int marker) const;

    // A child control's top-left corner in design coordinates; it keeps its size.
    void placeChild(QWidget* child, QPointF topLeft);
    void setChildLeft(QWidget* child, double left);
    void setChildTop(QWidget* child, double top);
    QPointF childPos(QWidget* child);
    // A child control's size in design coordinates; it keeps its top-left corner.
    void setChildSize(QWidget* child, QSizeF size);
    QSizeF childSize(QWidget* child);

    // Widget pixels per design pixel, and a design point in widget pixels.
    double scale() const;
    QPointF toWidget(QPointF designPoint) const;

    QSize sizeHint() const override { return kDesignSize; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void childEvent(QChildEvent* event) override;

private:
    struct Marker {
        QString name;
        QColor colour;
        QPointF topLeft;
        bool visible = false;
    };
    struct DesignPlace {
        QRectF rect; // design coordinates
        double pointSize = -1;
    };

    Marker& marker(int index);
    const Marker& marker(int index) const;
    DesignPlace& designPlace(QWidget* child);
    void layoutChild(QWidget* child);
    void layoutChildren();
    QRectF markerRect(const Marker& m) const;

    QPixmap normal_;
    QPixmap hiRes_;
    QString normalFile_;
    QString hiResFile_;
    std::vector<Marker> markers_;
    std::vector<std::pair<QWidget*, DesignPlace>> places_;
};
