#pragma once
// A window's content that scales with the window as a drawing does: the fonts, the
// least, greatest and icon sizes of its controls, the spacers, and the margins and
// spacing of its layouts follow the ratio of the content's size to its design size.
//
//   the form as built (its design size)  --recorded once-->  the layout tree's values
//   content resized  -->  ratio (the smaller of width and height, so the design keeps
//   its proportions and fits)  -->  every recorded value x ratio
//
// Only what the layout tree holds is scaled. A widget that places children of its own
// without a layout (the target picture) is scaled as a whole and scales its children
// itself.

#include <QFont>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QSizePolicy>

#include <vector>

class QLayout;
class QSpacerItem;
class QWidget;

class ScaledContent : public QObject {
    Q_OBJECT

public:
    // The content must have its layout. It can shrink down to kLeastScale of its design
    // size; the window around it follows.
    ScaledContent(QWidget* content, QSize designSize);

    static constexpr double kLeastScale = 0.5;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct WidgetValues {
        QPointer<QWidget> widget;
        bool ownFont = false; // a control, not a frame around others
        QFont font;
        QSize least;
        QSize greatest;
        QSize iconSize; // invalid for a widget without an icon
    };
    struct LayoutValues {
        QPointer<QLayout> layout;
        QMargins margins;
        int spacing = -1;
        int horizontalSpacing = -1;
        int verticalSpacing = -1;
    };
    struct SpacerValues {
        QSpacerItem* spacer = nullptr;
        QSize size;
        QSizePolicy policy;
    };

    void recordLayout(QLayout* layout);
    void recordWidget(QWidget* widget);
    void applyScale(double scale);

    QWidget* content_;
    QSize designSize_;
    double scale_ = 1.0;
    std::vector<WidgetValues> widgets_;
    std::vector<LayoutValues> layouts_;
    std::vector<SpacerValues> spacers_;
};
