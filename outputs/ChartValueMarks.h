#pragma once
// Value marks for a chart series: each point labelled with its value ("0.0") in a
// rounded box joined to the point by a short callout line. Qt Charts' own point labels
// cannot take a number format, so the marks are drawn here, over the chart, and follow
// the series and the plot area as they change.

#include <QGraphicsObject>

class QChart;
class QXYSeries;

class ChartValueMarks : public QGraphicsObject {
    Q_OBJECT

public:
    ChartValueMarks(QChart* chart, QXYSeries* series);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // The text of the mark of a value in the pattern "0.0": the user's decimal
    // separator, no group separator.
    static QString markText(double value);

private:
    void refresh();

    QChart* chart_;
    QXYSeries* series_;
};
