// The report and the graph open centred on the screen, at their own size.
#include "OutputsFixture.h"

#include "BallisticsReport.h"
#include "GraphTrajectory.h"
#include "ShotStore.h"
#include "WindowSizes.h"

#include <QScreen>

namespace {

struct PlacementCase {
    const char* name;
    int pair;
};

void PrintTo(const PlacementCase& c, std::ostream* out) {
    *out << c.name;
}

class Placement : public OutputsFixture, public ::testing::WithParamInterface<PlacementCase> {
protected:
    QWidget& window() const {
        if (GetParam().pair == sizepair::BallisticReport)
            return report;
        return graph;
    }
    void open() {
        if (GetParam().pair == sizepair::GraphTrajectory)
            graph.openForSingleLoad();
        else
            report.show();
    }
};

TEST_P(Placement, OpensCentredOnTheScreenEachTime) {
    QWidget& w = window();
    const QRect area = w.screen()->availableGeometry();
    store().WindowSizes[GetParam().pair] = {area.height() - 100, area.width() - 40};
    w.move(area.topLeft());
    open();
    EXPECT_EQ(w.size(), area.size() - QSize(40, 100));
    EXPECT_LE((w.frameGeometry().center() - area.center()).manhattanLength(), 2)
        << w.frameGeometry().center().x() << "," << w.frameGeometry().center().y();

    // Moved away and closed, it opens centred again.
    w.move(area.topLeft());
    w.close();
    open();
    EXPECT_LE((w.frameGeometry().center() - area.center()).manhattanLength(), 2);
    w.close();

    // Larger than the screen: its top-left corner, and so its title bar, stays on it.
    store().WindowSizes[GetParam().pair] = {area.height() + 200, area.width() + 300};
    open();
    EXPECT_EQ(w.pos(), area.topLeft());
    w.close();
}

INSTANTIATE_TEST_SUITE_P(Windows, Placement,
                         ::testing::Values(PlacementCase{"Report", sizepair::BallisticReport},
                                           PlacementCase{"Graph", sizepair::GraphTrajectory}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
