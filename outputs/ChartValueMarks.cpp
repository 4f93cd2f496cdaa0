#include "ChartValueMarks.h"

#include "TextNumber.h"

#include <QChart>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QXYSeries>

#include <algorithm>

namespace {

constexpr qreal kCalloutLength = 10;
constexpr qreal kPadding = 3;
constexpr qreal kRoundness = 3;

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
    font.setPointSizeF(font.pointSizeF() * 0.8);
    painter->setFont(font);
    const QFontMetricsF metrics(font);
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
