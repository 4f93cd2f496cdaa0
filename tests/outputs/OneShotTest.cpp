// The report and the graph left open beside the main window while the load or the air
// changes: every regeneration and every re-plot shows one shot, the one that closing
// and reopening the window at that moment shows, with its title, header and figures
// from the same moment.
#include "OutputsFixture.h"

#include "Controls.h"

#include "AtmosphericConditions.h"
#include "BallisticsReport.h"
#include "GraphTrajectory.h"
#include "MainWindow.h"
#include "ShotStore.h"

#include <QAbstractAxis>
#include <QAction>
#include <QChart>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QTableWidget>

#include <tuple>

namespace {

const QString kNewLoad = QStringLiteral("150gr Hunting Load");

class OneShotTest : public OutputsFixture {
protected:
    OneShotTest() {
        installUserDatabaseWithLoad(folder, kNewLoad, QStringLiteral("150"),
                                    QStringLiteral("0.400"), QStringLiteral("3000"),
                                    QStringLiteral("G1"));
        store().sGunCategory = QStringLiteral("Centerfire");
        control<QLabel>(main, "lblLoadDes")->setText(QStringLiteral("168gr Match Factory Load"));
        main.btnQuarnClick();
    }

    // My Loads' APPLY of the 150 gr load, which recalculates the main window.
    void applyNewLoad() {
        applyMyLoad(kNewLoad);
        ASSERT_EQ(control<QLabel>(main, "lblLoadDes")->text(), kNewLoad);
    }

    // The atmosphere dialog's APPLY at 8000 ft and 22.00 inHg.
    void applyMountainAir() {
        setAtmosphere("txtAltitude", QStringLiteral("8000"));
        setAtmosphere("txtpressure", QStringLiteral("22.00"));
        control<QPushButton>(atmosphere, "cmdAcceptConditions")->click();
    }
};

// ---- the report ----

// What the report shows: its title, its increment line, every cell of its grid and its
// page.
struct ReportView {
    QString title;
    QString increment;
    QList<QStringList> grid;
    QStringList page;

    bool operator==(const ReportView&) const = default;
};

void PrintTo(const ReportView& v, std::ostream* out) {
    *out << v.title.toStdString() << "\n" << v.page.join(u'\n').toStdString();
}

struct Regeneration {
    const char* name;
    const char* control; // an action or a button of the report
};

void PrintTo(const Regeneration& r, std::ostream* out) {
    *out << r.name;
}

enum class Change { NewLoad, MountainAir, Metres };

struct ReportChange {
    const char* name;
    Change change;
};

void PrintTo(const ReportChange& c, std::ostream* out) {
    *out << c.name;
}

class ReportTest : public OneShotTest {
protected:
    ReportView view() const {
        ReportView v;
        v.title = control<QLabel>(report, "lblShowLoadDes")->text();
        v.increment = control<QLabel>(report, "lblShowIncrement")->text();
        const auto* grid = control<QTableWidget>(report, "Ballisticreportgrid");
        for (int r = 0; r < grid->rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < grid->columnCount(); ++c)
                row << (grid->item(r, c) ? grid->item(r, c)->text() : QString());
            v.grid << row;
        }
        v.page = report.memoSaveReport;
        return v;
    }
    void regenerate(const Regeneration& how) {
        if (auto* button = report.findChild<QPushButton*>(QLatin1String(how.control)))
            button->click();
        else
            control<QAction>(report, how.control)->trigger();
    }
    bool pageHas(const QString& line) const {
        return report.memoSaveReport.contains(QStringLiteral("<tr><td><P>") + line +
                                              QStringLiteral("</P></td></tr>"));
    }
};

class ReportRegenerated
    : public ReportTest,
      public ::testing::WithParamInterface<std::tuple<ReportChange, Regeneration>> {};

TEST_P(ReportRegenerated, ShowsTheShotThatReopeningShows) {
    const auto& [change, how] = GetParam();
    store().sReportRangeMenu = QStringLiteral("mnu1000100");
    report.show();
    const ReportView before = view();
    ASSERT_EQ(before.grid.size(), 11);
    ASSERT_EQ(before.grid[0][1], QStringLiteral("2650"));

    switch (change.change) {
    case Change::NewLoad:
        applyNewLoad();
        break;
    case Change::MountainAir:
        applyMountainAir();
        break;
    case Change::Metres:
        control<QAction>(main, "mnuMetres")->trigger();
        break;
    }
    regenerate(how);
    const ReportView regenerated = view();
    report.close();
    report.show();
    const ReportView reopened = view();
    report.close();

    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join('|').toStdString();
    EXPECT_EQ(regenerated, reopened);
    // The header and the table name the same shot.
    switch (change.change) {
    case Change::NewLoad:
        EXPECT_EQ(regenerated.title, kNewLoad);
        EXPECT_TRUE(pageHas(QStringLiteral("Muzzle Velocity (Fps): 3000")));
        EXPECT_TRUE(pageHas(QStringLiteral("Ballistic Coefficient: 0.400")));
        EXPECT_EQ(regenerated.grid[0][1], QStringLiteral("3000"));
        break;
    case Change::MountainAir:
        EXPECT_TRUE(pageHas(QStringLiteral("Altitude (Feet): 8000")));
        EXPECT_EQ(regenerated.grid[0][1], QStringLiteral("2650"));
        // Thinner air: the bullet keeps more of its speed at 1000 yards.
        EXPECT_GT(regenerated.grid[10][1].toInt(), before.grid[10][1].toInt() + 100);
        break;
    case Change::Metres:
        // The increment line names the unit of the rows under it.
        EXPECT_EQ(regenerated.increment, QStringLiteral("100 Metres increment out to 1000 Metres"));
        EXPECT_EQ(regenerated.grid[0][1], QStringLiteral("2650"));
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Generations, ReportRegenerated,
    ::testing::Combine(::testing::Values(ReportChange{"NewLoad", Change::NewLoad},
                                         ReportChange{"MountainAir", Change::MountainAir},
                                         ReportChange{"Metres", Change::Metres}),
                       ::testing::Values(Regeneration{"RangeItem", "mnu1000100R"},
                                         Regeneration{"UnitItem", "mnuInchesWD"},
                                         Regeneration{"Apply", "btnApplyCustomLook"},
                                         Regeneration{"Reset", "btnReset"},
                                         Regeneration{"PrintPreview", "btnPrintPreview"})),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

// A generation that cannot read the main window leaves the report as it was, the load
// line over the rows it heads, also when the window is shown again.
TEST_F(ReportTest, AGenerationThatCannotReadTheLoadKeepsTheLoadLineOverItsRows) {
    store().sReportRangeMenu = QStringLiteral("mnu1000100");
    report.show();
    const ReportView before = view();
    applyNewLoad();
    setMain("txtmuzzlevelocity", QStringLiteral("abc"));
    control<QPushButton>(report, "btnApplyCustomLook")->click();
    EXPECT_EQ(view(), before);
    report.close();
    report.show();
    EXPECT_EQ(view(), before);
    report.close();
    EXPECT_EQ(fake.messages, QStringList(2, QStringLiteral("'abc' is not a valid integer value")));
}

// The rows fly in the wind the atmosphere dialog's edits hold, applied or not (a dialog
// closed without APPLY keeps its edits for the next calculation): the page names that
// wind.
TEST_F(ReportTest, ThePageNamesTheWindItsRowsFlyIn) {
    store().sReportRangeMenu = QStringLiteral("mnu1000100");
    setAtmosphere("txtwindspeed", QStringLiteral("10"));
    setAtmosphere("txtWindDirection", QStringLiteral("90"));
    control<QPushButton>(atmosphere, "cmdAcceptConditions")->click();
    report.show();
    ASSERT_TRUE(
        pageHas(QStringLiteral("Wind Speed (Mph)/Direction: 10 mph from East (3 o'clock)")));
    ASSERT_NE(view().grid[10][5], QStringLiteral("0.00"));

    // A wind from the north drifts nothing.
    for (const auto& [direction, words, drifts] :
         {std::tuple{"270", "West (9 o'clock)", true}, std::tuple{"0", "North (12 o'clock)", false},
          std::tuple{"250", "250 degrees", true}}) {
        setAtmosphere("txtWindDirection", QLatin1String(direction));
        control<QPushButton>(report, "btnApplyCustomLook")->click();
        EXPECT_TRUE(pageHas(QStringLiteral("Wind Speed (Mph)/Direction: 10 mph from ") +
                            QLatin1String(words)))
            << direction;
        EXPECT_EQ(view().grid[10][5] != QStringLiteral("0.00"), drifts) << direction;
    }
    report.close();
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join('|').toStdString();
}

// ---- the graph of the main window's load ----

TEST_F(OneShotTest, AGraphReplottedAfterANewLoadIsTitledAndDrawnAsOneOpenedAfresh) {
    ShotStore& st = store();
    st.sGraphTypeSingle = QStringLiteral("Velocity");
    st.sGraphRangeSingle = QStringLiteral("1000");
    graph.openForSingleLoad();
    ASSERT_EQ(graph.chart()->title(), QStringLiteral("168gr Match Factory Load"));

    applyNewLoad();
    control<QAction>(graph, "mnu1000")->trigger();
    const QString title = graph.chart()->title();
    const QList<QPointF> replotted = graph.Series1->points();
    graph.close();
    graph.openForSingleLoad();
    const QString afreshTitle = graph.chart()->title();
    const QList<QPointF> afresh = graph.Series1->points();
    graph.close();

    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join('|').toStdString();
    EXPECT_EQ(title, kNewLoad);
    EXPECT_EQ(title, afreshTitle);
    ASSERT_EQ(replotted.size(), 11);
    EXPECT_EQ(replotted.first().y(), 3000);
    EXPECT_EQ(replotted, afresh);
}

// The range unit chosen while the graph is open is the one its axis names at the next
// plot, as a graph opened afresh names it.
TEST_F(OneShotTest, AGraphReplottedAfterMetresNamesTheUnitItFliesIn) {
    store().sGraphTypeSingle = QStringLiteral("Path");
    store().sGraphRangeSingle = QStringLiteral("500");
    graph.openForSingleLoad();
    const auto rangeAxisTitle = [&] {
        return graph.chart()->axes(Qt::Horizontal).first()->titleText();
    };
    ASSERT_EQ(rangeAxisTitle(), QStringLiteral("Range (Yards)"));

    control<QAction>(main, "mnuMetres")->trigger();
    control<QAction>(graph, "mnu500")->trigger();
    const QString title = rangeAxisTitle();
    const QList<QPointF> replotted = graph.Series1->points();
    graph.close();
    graph.openForSingleLoad();
    const QString afreshTitle = rangeAxisTitle();
    const QList<QPointF> afresh = graph.Series1->points();
    graph.close();

    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join('|').toStdString();
    EXPECT_EQ(title, QStringLiteral("Range (Metres)"));
    EXPECT_EQ(title, afreshTitle);
    EXPECT_EQ(replotted, afresh);
}

// A load the main window cannot read is plotted by no point and named by no title.
TEST_F(OneShotTest, APlotThatCannotReadTheLoadNamesNoLoad) {
    store().sGraphRangeSingle = QStringLiteral("1000");
    graph.openForSingleLoad();
    ASSERT_FALSE(graph.chart()->title().isEmpty());
    setMain("txtmuzzlevelocity", QStringLiteral("abc"));
    control<QAction>(graph, "mnu1000")->trigger();
    EXPECT_EQ(fake.messages, QStringList{QStringLiteral("'abc' is not a valid integer value")});
    EXPECT_EQ(graph.Series1->count(), 0);
    EXPECT_TRUE(graph.chart()->title().isEmpty());
    graph.close();
}

} // namespace
