// A record's own words on the screen: labels and chart texts that show what the user
// typed show it as typed, markup and all.
#include "OutputsFixture.h"

#include "BallisticsReport.h"
#include "GraphTrajectory.h"
#include "MainWindow.h"
#include "ShotStore.h"
#include "WindowSizes.h"

#include <QApplication>
#include <QChart>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineSeries>

#include <algorithm>

namespace {

// A description full of markup. If any label or chart text were read as rich text, the tags would
// be dropped, so comparing against this exact string shows that the typed text is kept.
const QString kMarkup = QStringLiteral("<b>Bold</b> load & <i>co</i>");

// Scans QApplication::topLevelWidgets() for the first widget with the given object name and
// returns nullptr when none matches, so callers must check the result before using it.
QWidget* window(const char* objectName) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(objectName))
            return w;
    return nullptr;
}

// The texts the chart's scene shows, as a reader sees them once it is laid out.
QStringList shownChartTexts(const QChart& chart) {
    // Pending events are handled first so the chart lays out its title and legend before the scene
    // is read. Only visible text items count, so a hidden item cannot satisfy a check.
    QCoreApplication::processEvents();
    QStringList texts;
    for (QGraphicsItem* item : chart.scene()->items())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible())
            texts << text->toPlainText();
    return texts;
}

// One label to check: the suffix of the test name, the object name of the top-level window that
// holds the label, and the label's own object name.
struct LabelCase {
    const char* name;
    const char* window;
    const char* label;
};

class RecordLabels : public OutputsFixture, public ::testing::WithParamInterface<LabelCase> {};

// Rich text would turn "<b>Bold</b>" into a bold "Bold" and drop the rest of a tag.
TEST_P(RecordLabels, ShowTheirTextAsPlainText) {
    QWidget* w = window(GetParam().window);
    ASSERT_NE(w, nullptr) << GetParam().window;
    auto* label = w->findChild<QLabel*>(QLatin1String(GetParam().label));
    ASSERT_NE(label, nullptr) << GetParam().label;
    // The test checks the format rather than the rendering, because plain text is what makes a
    // label show markup literally.
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
}

// Each case becomes its own test, named from its name field, so a failure names the label.
INSTANTIATE_TEST_SUITE_P(
    Windows, RecordLabels,
    ::testing::Values(LabelCase{"LoadDescription", "frmMainWindow", "lblLoadDes"},
                      LabelCase{"Manufacturer", "frmMainWindow", "lblMNF"},
                      LabelCase{"BulletStyle", "frmMainWindow", "lblBulletStyleWeight"},
                      LabelCase{"Coefficient", "frmMainWindow", "lblBC"},
                      LabelCase{"Velocity", "frmMainWindow", "lblMV"},
                      LabelCase{"Wind", "frmMainWindow", "lblCrosswindspeed"},
                      LabelCase{"ReportTitle", "frmBallisticReport", "lblShowLoadDes"},
                      LabelCase{"EditorsGun", "frmAddEditLoad", "lblCurrentGun"}),
    [](const auto& info) { return std::string(info.param.name); });

class ChartTexts : public OutputsFixture {};

TEST_F(ChartTexts, TheReportTitleTakesTheDescriptionAsTyped) {
    // After show(), the report's title label must hold the main window's description string
    // unchanged.
    main.findChild<QLabel*>(QStringLiteral("lblLoadDes"))->setText(kMarkup);
    report.show();
    EXPECT_EQ(report.findChild<QLabel*>(QStringLiteral("lblShowLoadDes"))->text(), kMarkup);
    report.close();
}

// However long the description, the report keeps its size; the title shows what fits.
TEST_F(ChartTexts, ALongDescriptionDoesNotWidenTheReport) {
    // Four hundred characters of one letter, longer than the title can show. The label must still
    // hold all of it, so any shortening happens only in what is drawn.
    const QString longText = QString(400, QLatin1Char('W'));
    main.findChild<QLabel*>(QStringLiteral("lblLoadDes"))->setText(longText);
    // The size is stored as {height, width}: here 560 high and 760 wide, as the width check below
    // expects. It is set before show() so the report opens at this size.
    store().WindowSizes[sizepair::BallisticReport] = {560, 760};
    report.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(report.findChild<QLabel*>(QStringLiteral("lblShowLoadDes"))->text(), longText);
    EXPECT_EQ(report.width(), 760);
    // A minimum size hint of at most 760 means the long title cannot force the layout wider than
    // the stored width.
    EXPECT_LE(report.minimumSizeHint().width(), 760);
    report.close();
}

TEST_F(ChartTexts, TheGraphTitleAndLegendShowTheLoadsWordsAsTyped) {
    ShotStore& st = store();
    // A graph type and a range are stored before opening, so the single-load graph has something
    // to draw.
    st.sGraphTypeSingle = QStringLiteral("Path");
    st.sGraphRangeSingle = QStringLiteral("100");
    main.findChild<QLabel*>(QStringLiteral("lblLoadDes"))->setText(kMarkup);
    graph.openForSingleLoad();
    // The whole markup string must appear as one shown text. If it fails, the message lists every
    // shown text joined by "|".
    EXPECT_TRUE(shownChartTexts(*graph.chart()).contains(kMarkup))
        << shownChartTexts(*graph.chart()).join(u'|').toStdString();
    graph.close();

    // Three loads of five strings each, plus a range. The first load's fourth string is the
    // markup.
    graph.setComparedLoadsSource([] {
        return TfrmGraphTrajectory::ComparedLoads{{{{"168", "2650", "0.462", kMarkup, "G1"},
                                                    {"150", "2820", "0.409", "Soft Point", "G1"},
                                                    {"175", "2600", "0.505", "Match 175", "G1"}}},
                                                  QStringLiteral("200")};
    });
    st.sGraphRangeTriple = QStringLiteral("100");
    st.sGraphTypeTriple = QStringLiteral("Path");
    graph.openForComparison(true, true, true);
    // Three entries share the top of the chart, so each may end in "...".
    const QStringList texts = shownChartTexts(*graph.chart());
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const QString& t) {
        // The expected legend entry is "168gr " followed by the markup. The check stops before
        // "&", so an entry shortened at its end still passes.
        return t.startsWith(QStringLiteral("168gr <b>Bold</b> load"));
    })) << texts.join(u'|').toStdString();
    graph.close();
}

} // namespace
