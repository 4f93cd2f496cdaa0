/*
 * Checks applySizePair and storeSizePair, which copy a window's size to and from a WindowSize that
 * holds the height first and then the width.
 */
#include "SizePair.h"
#include "FakeUi.h"
#include "ShotStore.h"

#include <QResizeEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class RecordingWindow : public QWidget {
public:
    QList<QSize> sizes;

protected:
    void resizeEvent(QResizeEvent* event) override { sizes.append(event->size()); }
};

TEST(SizePairTest, AppliesHeightThenWidthAndStoresTheClientSize) {
    testApplication();
    RecordingWindow window;
    window.resize(774, 612);
    window.show();
    // Drops the resize events caused by show(), so only the events made by applySizePair are
    // compared.
    window.sizes.clear();

    applySizePair(window, WindowSize{300, 400});
    // The height goes first: the width of 774 stays while the height becomes 300, and then the
    // width becomes 400, which gives two separate resize events.
    EXPECT_EQ(window.sizes, (QList<QSize>{QSize(774, 300), QSize(400, 300)}));
    EXPECT_EQ(window.height(), 300);
    EXPECT_EQ(window.width(), 400);

    window.resize(520, 330);
    WindowSize pair;
    storeSizePair(window, pair);
    EXPECT_EQ(pair, (WindowSize{330, 520}));
}

TEST(SizePairTest, AppliesBeforeTheWindowIsShown) {
    testApplication();
    QWidget window;
    applySizePair(window, WindowSize{551, 726});
    window.show();
    EXPECT_EQ(window.size(), QSize(726, 551));
}

TEST(SizePairTest, SizesOfZeroOrLessKeepTheCurrentDimension) {
    testApplication();
    QWidget window;
    window.resize(774, 612);
    // A height of 0 keeps the old height of 612, and below a width of -3 keeps the old width of
    // 500.
    applySizePair(window, WindowSize{0, 500});
    EXPECT_EQ(window.size(), QSize(500, 612));
    applySizePair(window, WindowSize{450, -3});
    EXPECT_EQ(window.size(), QSize(500, 450));
}

} // namespace
