#include "ChartValueMarks.h"

#include "TextNumber.h"

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLocale>
#include <QPainter>
#include <QXYSeries>

#include <algorithm>

namespace {

constexpr qreal kCalloutLength = 10;
constexpr qreal kPadding = 3;
constexpr qreal kRoundness = 3;

// The chart is laid out in the units of the screen that shows it, and a printer
// draws that layout scaled up to its page. A type size in points would be turned
// into the printer's far finer dots and then scaled up again; the marks' points
// are taken at the screen's resolution instead, so they keep their size beside
// the chart's own texts on every device.
qreal layoutResolution(const QChart& chart, const QPaintDevice& device) {
    const QGraphicsScene* scene = chart.scene();
    if (scene && !scene->views().isEmpty())
        return scene->views().first()->viewport()->logicalDpiY();
    return device.logicalDpiY();
}

} // namespace

ChartValueMarks::ChartValueMarks(QChart* chart, QXYSeries* series)
    : QGraphicsObject(chart), chart_(chart), series_(series) {
    setZValue(100); // over the series and the axes
    connect(series, &QXYSeries::pointAdded, this, &ChartValueMarks::refresh);
    connect(series, &QXYSeries::pointRemoved, this, &ChartValueMarks::refresh);
    connect(series, &QXYSeries::pointsRemoved, this, &ChartValueMarks::refresh);
    connect(series, &QXYSeries::pointReplaced, this, &ChartValueMarks::refresh);
    connect(series, &QXYSeries::pointsReplaced, this, &ChartValueMarks::refresh);
    connect(chart, &QChart::plotAreaChanged, this, &ChartValueMarks::refresh);
    connect(chart, &QGraphicsWidget::geometryChanged, this, &ChartValueMarks::refresh);
}

QString ChartValueMarks::markText(double value) {
    return textnum::format(D(value), u"0.0", QLocale());
}

void ChartValueMarks::refresh() {
    prepareGeometryChange();
    update();
}

QRectF ChartValueMarks::boundingRect() const {
    return QRectF(QPointF(0, 0), chart_->size());
}

void ChartValueMarks::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (!series_->isVisible() || series_->count() == 0)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QFont font = chart_->font();
    font.setPointSizeF(font.pointSizeF() * 0.8 * layoutResolution(*chart_, *painter->device()) /
                       painter->device()->logicalDpiY());
    painter->setFont(font);
    // Measured as this painter draws it, so the text fits its box on any device.
    const QFontMetricsF metrics(painter->font(), painter->device());
    const QList<QPointF> points = series_->points();
    const QRectF plot = chart_->plotArea();
    const QRectF card(QPointF(0, 0), chart_->size());
    for (const QPointF& point : points) {
        const QPointF at = chart_->mapToPosition(point, series_);
        const QString text = markText(point.y());
        QRectF box = metrics.boundingRect(text).adjusted(-kPadding, -kPadding, kPadding, kPadding);
        // Above the point; below it where the plot's top edge would cut the mark, and
        // inside the chart at its sides.
        const bool below = at.y() - kCalloutLength - box.height() < plot.top();
        const double centreY = below ? at.y() + kCalloutLength + box.height() / 2
                                     : at.y() - kCalloutLength - box.height() / 2;
        box.moveCenter(QPointF(at.x(), centreY));
        box.moveLeft(std::clamp(box.left(), card.left(), card.right() - box.width()));
        painter->setPen(QPen(Qt::black, 1));
        painter->drawLine(at, QPointF(at.x(), below ? box.top() : box.bottom()));
        painter->setBrush(QColor(255, 255, 225));
        painter->drawRoundedRect(box, kRoundness, kRoundness);
        painter->drawText(box, Qt::AlignCenter, text);
    }
    painter->restore();
}
