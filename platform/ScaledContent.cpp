/*
 * Scales a window's content with its size. The constructor records the layout tree's design values
 * once. On each resize of the content, the event filter computes a ratio, and when it has moved by
 * at least kScaleStep, applyScale sets every value to its recorded one times that ratio, so
 * rounding never builds up over many resizes.
 */
#include "ScaledContent.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGridLayout>
#include <QLayout>
#include <QSpacerItem>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// A change smaller than this is not worth laying the window out again for.
constexpr double kScaleStep = 0.005;

// Rounds half away from zero: 7 at ratio 1.5 is 10.5 and becomes 11.
int scaled(int value, double scale) {
    return static_cast<int>(std::lround(value * scale));
}

QSize scaled(QSize size, double scale) {
    const auto dimension = [scale](int value) {
        // QWIDGETSIZE_MAX means no limit; scaled, it would become a real limit, so it stays as it
        // is.
        return value >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : scaled(value, scale);
    };
    return {dimension(size.width()), dimension(size.height())};
}

// A control, as against a frame that holds others: its own font is what it shows.
bool holdsNoWidgets(const QWidget& widget) {
    // Children that are windows of their own do not count, and a widget with no children at all is
    // a control.
    const auto children = widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    return std::all_of(children.begin(), children.end(),
                       [](const QWidget* child) { return child->isWindow(); });
}

} // namespace

ScaledContent::ScaledContent(QWidget* content, QSize designSize)
    : QObject(content), content_(content), designSize_(designSize) {
    // Recorded before the filter is installed, so the stored values are the design ones that every
    // later scale starts from.
    recordLayout(content->layout());
    content->setMinimumSize(designSize * kLeastScale);
    content->installEventFilter(this);
}

void ScaledContent::recordLayout(QLayout* layout) {
    if (!layout)
        return;
    LayoutValues values{layout, layout->contentsMargins()};
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        values.horizontalSpacing = grid->horizontalSpacing();
        values.verticalSpacing = grid->verticalSpacing();
    } else {
        values.spacing = layout->spacing();
    }
    layouts_.push_back(values);
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        // A widget's own layout is reached through recordWidget, so frames inside frames are
        // recorded too.
        if (QLayout* inner = item->layout())
            recordLayout(inner);
        else if (QWidget* widget = item->widget())
            recordWidget(widget);
        else if (QSpacerItem* spacer = item->spacerItem())
            spacers_.push_back({spacer, spacer->sizeHint(), spacer->sizePolicy()});
    }
}

void ScaledContent::recordWidget(QWidget* widget) {
    WidgetValues values;
    values.widget = widget;
    values.ownFont = holdsNoWidgets(*widget);
    values.font = widget->font();
    values.least = widget->minimumSize();
    values.greatest = widget->maximumSize();
    // Only buttons get an icon size; any other widget keeps the invalid default.
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        values.iconSize = button->iconSize();
    widgets_.push_back(values);
    recordLayout(widget->layout());
}

bool ScaledContent::eventFilter(QObject* watched, QEvent* event) {
    if (watched == content_ && event->type() == QEvent::Resize) {
        // A 400 by 300 design in a 600 by 300 content gives min(1.5, 1.0) = 1.0; in 150 by 120 it
        // gives 0.375, raised to 0.5.
        const double scale =
            std::max(kLeastScale, std::min(content_->width() / double(designSize_.width()),
                                           content_->height() / double(designSize_.height())));
        // Compared with the last ratio applied, which starts at 1.0, so a resize to the design
        // size itself changes nothing.
        if (std::abs(scale - scale_) >= kScaleStep)
            applyScale(scale);
    }
    return QObject::eventFilter(watched, event);
}

void ScaledContent::applyScale(double scale) {
    scale_ = scale;
    for (const LayoutValues& values : layouts_) {
        if (!values.layout)
            continue;
        const QMargins& m = values.margins;
        values.layout->setContentsMargins(scaled(m.left(), scale), scaled(m.top(), scale),
                                          scaled(m.right(), scale), scaled(m.bottom(), scale));
        if (auto* grid = qobject_cast<QGridLayout*>(values.layout)) {
            grid->setHorizontalSpacing(scaled(values.horizontalSpacing, scale));
            grid->setVerticalSpacing(scaled(values.verticalSpacing, scale));
        } else if (values.spacing >= 0) {
            values.layout->setSpacing(scaled(values.spacing, scale));
        }
    }
    // changeSize also sets the policy, so the recorded one is passed back unchanged.
    for (const SpacerValues& values : spacers_)
        values.spacer->changeSize(scaled(values.size.width(), scale),
                                  scaled(values.size.height(), scale),
                                  values.policy.horizontalPolicy(), values.policy.verticalPolicy());
    for (const WidgetValues& values : widgets_) {
        QWidget* widget = values.widget;
        if (!widget)
            continue;
        if (values.ownFont) {
            QFont font = values.font;
            // A font has either a pixel or a point size; a 12 point font at 0.75 becomes 9 points,
            // and a pixel size never drops below 1.
            if (font.pixelSize() > 0)
                font.setPixelSize(std::max(1, scaled(font.pixelSize(), scale)));
            else
                font.setPointSizeF(font.pointSizeF() * scale);
            widget->setFont(font);
        }
        widget->setMinimumSize(scaled(values.least, scale));
        widget->setMaximumSize(scaled(values.greatest, scale));
        // Only buttons were recorded with a valid icon size, so this cast always meets a
        // QAbstractButton.
        if (values.iconSize.isValid())
            static_cast<QAbstractButton*>(widget)->setIconSize(scaled(values.iconSize, scale));
    }
    // Spacers do not tell their layout that they changed.
    content_->layout()->invalidate();
}
