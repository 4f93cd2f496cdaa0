// The report window: showing, the range and unit items, the main window's load read at
// every generation, the options, the page and its files.
#include "OutputsFixture.h"

#include "BallisticsReport.h"
#include "Database.h"
#include "MainWindow.h"
#include "ModalScript.h"
#include "OptimizeLoad.h"
#include "QtUi.h"
#include "ShotStore.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLocale>
#include <QRegularExpression>

#include "Controls.h"
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace {

// Builds on OutputsFixture, so the report reads the .308 demo load from the main window and the
// atmosphere dialog fields.
class ReportWindowTest : public OutputsFixture {
protected:
    // The grid is looked up by object name on each call, so the helpers always see the current
    // table.
    QTableWidget& grid() { return *control<QTableWidget>(report, "Ballisticreportgrid"); }

    // A missing item reads as an empty string, so a column with blank cells still compares with a
    // split list such as "0,,,,,".
    QString cell(int row, int column) {
        const QTableWidgetItem* item = grid().item(row, column);
        return item ? item->text() : QString();
    }

    QStringList column(int c) {
        QStringList texts;
        for (int r = 0; r < grid().rowCount(); ++r)
            texts << cell(r, c);
        return texts;
    }

    // A missing action fails the test, but the ASSERT only returns from this helper. The calling
    // test carries on.
    void trigger(const char* actionName) {
        auto* action = report.findChild<QAction*>(QLatin1String(actionName));
        ASSERT_NE(action, nullptr) << actionName;
        action->trigger();
    }

    // The stored range name must be set before show, because showing runs the stored item. The
    // default, mnu500100, gives steps of 100 out to 500: six rows.
    void showReport(const QString& storedRange = QStringLiteral("mnu500100")) {
        store().sReportRangeMenu = storedRange;
        report.show();
    }

    // Uses EXPECT rather than ASSERT, so a file that cannot be opened records a failure and
    // returns an empty array.
    QByteArray readFile(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }

    // The main window's labels and the store's load texts of a fixed page.
    void setPageTexts() {
        // Fixed gun, load, manufacturer and bullet labels, plus the store's component texts. These
        // feed the golden page and the save-dialog test.
        main.setWindowTitle(QStringLiteral("Example Bolt Rifle: 308 Winchester"));
        control<QLabel>(main, "lblLoadDes")->setText(QStringLiteral("168gr Match Factory Load"));
        control<QLabel>(main, "lblMNF")
            ->setText(QStringLiteral("Manufacturer: Example Factory Ammunition"));
        control<QLabel>(main, "lblBulletStyleWeight")
            ->setText(QStringLiteral("Bullet Style: 168gr HPBT Match"));
        ShotStore& st = store();
        st.sCaseType = QStringLiteral("Lapua");
        st.sPrimerType = QStringLiteral("CCI BR2");
        st.sPowderType = QStringLiteral("Varget");
        st.sPowderCharge = QStringLiteral("44.5");
        st.sWindDirDesc = QStringLiteral("North (12 o'clock)");
        st.sWindDirSuffix = QString();
    }
};

// mnu1000100 gives step 100 and 11 rows, 0 to 1000. Row 0 shows the demo's 2650 ft/s and the path
// -1.5 (the 1.5-inch sight height negated). Row 3 is the 300-yard zero. A busy depth of 0 together
// with wasBusy shows that generation entered the busy state and left it again.
TEST_F(ReportWindowTest, ShowingRunsTheStoredRangeItem) {
    showReport(QStringLiteral("mnu1000100"));
    EXPECT_EQ(report.RangeI, 100);
    EXPECT_EQ(report.NoRow, 11);
    EXPECT_EQ(grid().rowCount(), 11);
    EXPECT_EQ(column(0), QString("0,100,200,300,400,500,600,700,800,900,1000").split(','));
    EXPECT_EQ(control<QLabel>(report, "lblShowIncrement")->text(),
              QStringLiteral("100 Yards increment out to 1000 Yards"));
    EXPECT_EQ(cell(0, 1), QStringLiteral("2650"));
    EXPECT_EQ(cell(0, 3), QStringLiteral("-1.5"));
    EXPECT_EQ(cell(3, 3), QStringLiteral("0.00")); // the zero range
    EXPECT_EQ(control<QLabel>(report, "lblShowLoadDes")->text(),
              control<QLabel>(main, "lblLoadDes")->text());
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join('|').toStdString();
    EXPECT_EQ(fake.busyDepth, 0);
    EXPECT_TRUE(fake.wasBusy);
}

// Triggers every item on one open window, so each item has to replace the rows, labels and stored
// name left by the item before it.
TEST_F(ReportWindowTest, EveryRangeItemSetsItsRowsLabelAndStoredName) {
    showReport();
    for (const ReportRangeItem& item : reportRangeItems()) {
        SCOPED_TRACE(item.component);
        trigger(item.component);
        EXPECT_EQ(grid().rowCount(), item.rowCount());
        EXPECT_EQ(report.NoRow, item.rowCount());
        EXPECT_EQ(report.RangeI, item.step);
        EXPECT_EQ(store().sReportRangeMenu, QLatin1String(item.storedName));
        EXPECT_EQ(cell(item.rowCount() - 1, 0), QString::number(item.maximum));
        EXPECT_EQ(control<QLabel>(report, "lblShowIncrement")->text(),
                  incrementLabel(item, QStringLiteral("Yards")));
    }
    EXPECT_TRUE(fake.messages.isEmpty());
}

// An empty name, a component name and an unknown name all leave an empty grid and no page lines.
// The window is closed each time so the next show runs the stored item again.
TEST_F(ReportWindowTest, AStoredNameThatIsNoneOfTheItemsGeneratesNothing) {
    for (const char* name : {"", "mnu2000R10", "mnu999"}) {
        showReport(QLatin1String(name));
        EXPECT_EQ(grid().rowCount(), 0) << name;
        EXPECT_TRUE(report.memoSaveReport.isEmpty()) << name;
        report.close();
    }
}

// The columns captured here come from the main window's fields.
TEST_F(ReportWindowTest, RegenerationComputesTheMainLoadWhateverTheStoreHolds) {
    showReport();
    const QStringList velocities = column(1);
    const QStringList paths = column(3);

    // What the comparison, the graph or a calculator may leave behind.
    ShotStore& st = store();
    // The store is filled with quite different inputs. Unit items, a range item and Apply must
    // still give the same columns, because each generation reads the main window again.
    st.iMuzzleVelocity = 3100;
    st.vBallisticCoefficient = D(0.2);
    st.iZeroRange = 100;
    st.iBulletWeight = 55;
    st.vSightHeight = D(2.5);
    st.vTemperature = I(100);
    st.vPressure = D(25.0);
    st.vWindSpeed = I(20);

    for (const char* item : {"mnuMOAWD", "mnuClicks", "mnu500100R"}) {
        trigger(item);
        EXPECT_EQ(column(1), velocities) << item;
        EXPECT_EQ(column(3), paths) << item;
    }
    report.btnApplyCustomLookClick();
    EXPECT_EQ(column(1), velocities);

    // A main-window edit typed after the report was opened is read, as reopening reads it.
    setMain("txtmuzzlevelocity", QStringLiteral("3100"));
    report.btnApplyCustomLookClick();
    EXPECT_EQ(cell(0, 1), QStringLiteral("3100"));
}

// Title, coefficient, manufacturer, altitude and drag function are all changed after showing. The
// next generation's page carries the new values: drag function 7 is written as "G7".
TEST_F(ReportWindowTest, ThePageNamesGunBulletAndConditionsAsTheyAreAtGeneration) {
    showReport();
    main.setWindowTitle(QStringLiteral("Tikka T3: 6.5 Creedmoor"));
    setMain("txtballisticcoefficient", QStringLiteral("0.5"));
    main.setFieldText(TfrmMainWindow::Field::Manufacturer, QStringLiteral("Manufacturer: Lapua"));
    setAtmosphere("txtAltitude", QStringLiteral("4200"));
    store().iDragFunction = 7;
    trigger("mnu1000100R");

    const QString page = report.memoSaveReport.join(QLatin1Char('\n'));
    for (const char* text : {"Tikka T3: 6.5 Creedmoor", "Ballistic Coefficient: 0.5",
                             "Manufacturer: Lapua", "Altitude (Feet): 4200", "Drag Table: G7"})
        EXPECT_TRUE(page.contains(QLatin1String(text))) << text;
}

// Drift is column 5 and zero adjustment column 7. Their headers carry the unit on a second line.
TEST_F(ReportWindowTest, UnitItemsCheckThemselvesAndChangeTheUnitLines) {
    showReport();
    trigger("mnuMILSWD");
    EXPECT_EQ(store().sReportDriftUnit, QStringLiteral("MILS"));
    EXPECT_TRUE(control<QAction>(report, "mnuMILSWD")->isChecked());
    EXPECT_FALSE(control<QAction>(report, "mnuInchesWD")->isChecked());
    EXPECT_EQ(grid().horizontalHeaderItem(5)->text(), QStringLiteral("DRIFT\n(MILS)"));

    trigger("mnuMOA");
    EXPECT_EQ(store().sReportZeroAdjUnit, QStringLiteral("MOA"));
    EXPECT_EQ(store().sReportZeroAdjLabel, QStringLiteral("(MOA)"));
    EXPECT_TRUE(control<QAction>(report, "mnuMOA")->isChecked());
    EXPECT_FALSE(control<QAction>(report, "mnuClicks")->isChecked());
    EXPECT_EQ(grid().horizontalHeaderItem(7)->text(), QStringLiteral("ZERO ADJ\n(MOA)"));

    // The same item chosen twice stays checked.
    trigger("mnuMOA");
    EXPECT_TRUE(control<QAction>(report, "mnuMOA")->isChecked());
}

// Units stored before showing decide which items start checked, the drift label and both headers.
// No item needs to be chosen for this.
TEST_F(ReportWindowTest, AStoredDriftUnitIsCheckedBeforeAnyItemIsChosen) {
    store().sReportDriftUnit = QStringLiteral("MOA");
    store().sReportZeroAdjUnit = QStringLiteral("MILS");
    showReport();
    EXPECT_TRUE(control<QAction>(report, "mnuMOAWD")->isChecked());
    EXPECT_FALSE(control<QAction>(report, "mnuInchesWD")->isChecked());
    EXPECT_EQ(report.sShowWindDrift, QStringLiteral("(MOA)"));
    EXPECT_EQ(grid().horizontalHeaderItem(5)->text(), QStringLiteral("DRIFT\n(MOA)"));
    EXPECT_TRUE(control<QAction>(report, "mnuMils")->isChecked());
    EXPECT_EQ(store().sReportZeroAdjLabel, QStringLiteral("(MILS)"));
}

// Both the main window's unit actions and the store's unit name are switched to metres, so the
// header and the increment label read "Metres".
TEST_F(ReportWindowTest, MetresNameTheRangeColumn) {
    control<QAction>(main, "mnuYards")->setChecked(false);
    control<QAction>(main, "mnuMetres")->setChecked(true);
    store().sRangeUnitName = QStringLiteral("Metres");
    showReport();
    EXPECT_EQ(grid().horizontalHeaderItem(0)->text(), QStringLiteral("RANGE\n(Metres)"));
    EXPECT_EQ(control<QLabel>(report, "lblShowIncrement")->text(),
              QStringLiteral("100 Metres increment out to 500 Metres"));
}

// A velocity that is not an integer stops the showing with one message and leaves no rows.
TEST_F(ReportWindowTest, AMainWindowFieldThatIsNoNumberStopsTheShowingWithItsMessage) {
    setMain("txtmuzzlevelocity", QStringLiteral("abc"));
    showReport();
    EXPECT_EQ(fake.messages, QStringList{QStringLiteral("'abc' is not a valid integer value")});
    EXPECT_EQ(grid().rowCount(), 0);
    report.close();

    // A zero range the main calculation refuses never reaches the engine.
    setMain("txtmuzzlevelocity", QStringLiteral("2650"));
    // A zero range of 0 is refused by the main window's check, with the 1 to 2500 yard limit in
    // the message.
    setMain("txtZeroRange", QStringLiteral("0"));
    fake.messages.clear();
    showReport();
    EXPECT_EQ(fake.messages,
              QStringList{QStringLiteral("Enter Zero Range between 1 and 2500 Yards")});
    // A range item tries the main window again rather than computing stale inputs.
    fake.messages.clear();
    // The item checks the main window again, so the same refusal appears once and the grid stays
    // empty.
    trigger("mnu1000100R");
    EXPECT_EQ(fake.messages.size(), 1);
    EXPECT_EQ(grid().rowCount(), 0);

    setMain("txtZeroRange", QStringLiteral("100"));
    fake.messages.clear();
    trigger("mnu1000100R");
    EXPECT_TRUE(fake.messages.isEmpty());
    EXPECT_EQ(grid().rowCount(), 11);
}

// The same weak load as in the table test, but typed into the main window. The report stops after
// 700 yards with one message.
TEST_F(ReportWindowTest, ARowOutOfReachEndsTheTableWithOneMessage) {
    setMain("txtmuzzlevelocity", QStringLiteral("600"));
    setMain("txtballisticcoefficient", QStringLiteral("0.05"));
    setMain("txtZeroRange", QStringLiteral("25"));
    showReport(QStringLiteral("mnu1000100"));
    EXPECT_EQ(fake.messages,
              QStringList{QStringLiteral("Out of range: the bullet cannot reach 800 Yards with "
                                         "this load.\r\rThe report ends at 700 Yards.")});
    EXPECT_EQ(grid().rowCount(), 8);
    EXPECT_EQ(cell(7, 0), QStringLiteral("700"));
    // The page ends with the same rows and is complete.
    EXPECT_EQ(report.memoSaveReport.filter(QStringLiteral("<tr style=")).size(), 2 + 8);
    EXPECT_EQ(report.memoSaveReport.last(), QStringLiteral("</table></body></html>"));
    // The busy state is left even though generation stopped early.
    EXPECT_EQ(fake.busyDepth, 0);
}

// An unknown scope text and an untagged click value with clicks chosen. With wind, the drift and
// zero-adjust columns are empty past the muzzle row's "0".
TEST_F(ReportWindowTest, ClicksWithoutAKnownClickValueShowEmptyCells) {
    store().sScopePrecision = QStringLiteral("no such scope");
    store().vClickValue = Tagged();
    store().sReportDriftUnit = QStringLiteral("clicks");
    setAtmosphere("txtwindspeed", QStringLiteral("10"));
    setAtmosphere("txtWindDirection", QStringLiteral("90"));
    showReport();
    EXPECT_EQ(column(5), QString("0,,,,,").split(','));
    EXPECT_EQ(column(7), QString("0,,,,,").split(','));
    EXPECT_TRUE(fake.messages.isEmpty());

    // A known scope text brings the clicks back; an unknown one later keeps that value.
    store().sScopePrecision = QStringLiteral("1/4 MOA (0.26 inches)");
    // A known scope text gives a click value again. A later unknown text keeps that value, so the
    // cells stay filled.
    trigger("mnuClicksWD");
    EXPECT_FALSE(cell(5, 5).isEmpty());
    store().sScopePrecision = QStringLiteral("no such scope");
    trigger("mnuClicksWD");
    EXPECT_FALSE(cell(5, 5).isEmpty());
}

// Checking a box alone changes nothing, even when a unit item regenerates the page. Apply hides
// the column and drops the sections from the page. Reset unchecks every box, shows everything
// again and regenerates from the main window.
TEST_F(ReportWindowTest, BoxesTakeEffectOnlyOnApplyAndResetShowsEverything) {
    showReport();
    control<QCheckBox>(report, "chkVelocity")->setChecked(true);
    control<QCheckBox>(report, "chkGunDetails")->setChecked(true);
    trigger("mnuMOAWD");
    EXPECT_FALSE(grid().isColumnHidden(1));
    EXPECT_TRUE(report.memoSaveReport.join('\n').contains(QStringLiteral("<b>VELOCITY</b>")));
    EXPECT_TRUE(report.memoSaveReport.join('\n').contains(QStringLiteral("<h3>GUN:</h3>")));

    report.btnApplyCustomLookClick();
    EXPECT_TRUE(grid().isColumnHidden(1));
    EXPECT_FALSE(report.memoSaveReport.join('\n').contains(QStringLiteral("VELOCITY")));
    EXPECT_FALSE(report.memoSaveReport.join('\n').contains(QStringLiteral("GUN:")));

    report.btnResetClick();
    EXPECT_FALSE(control<QCheckBox>(report, "chkVelocity")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(report, "chkGunDetails")->isChecked());
    EXPECT_FALSE(grid().isColumnHidden(1));
    EXPECT_TRUE(report.memoSaveReport.join('\n').contains(QStringLiteral("<b>VELOCITY</b>")));
    EXPECT_EQ(cell(0, 1), QStringLiteral("2650"));
}

// With every box checked, columns 1 to 7 are hidden. The whole page must equal this list line for
// line: the style head at the default scale of 1, the two range header rows, six range rows and
// the closing line.
TEST_F(ReportWindowTest, EverySectionAndColumnHiddenLeavesTheHeadAndARangeOnlyTable) {
    showReport();
    for (QCheckBox* box : report.findChildren<QCheckBox*>())
        box->setChecked(true);
    report.btnApplyCustomLookClick();
    for (int c = 1; c < 8; ++c)
        EXPECT_TRUE(grid().isColumnHidden(c)) << c;

    const QString row = QStringLiteral("<tr style=\"border:1px solid black;\">");
    const QString td = QStringLiteral("<td style=\"border:1px solid black;\">");
    QStringList expected{
        QStringLiteral("<html><head><style>table.format {margin-left:auto;margin-right:auto;}"
                       "body {text-align:center;}table {border-collapse: collapse;}td{padding: "
                       "3px;}"),
        QStringLiteral("body{transform:scale(1,1);-webkit-transform:scale(1,1);-moz-transform: "
                       "scale(1,1);-o-transform:scale(1,1);-ms-transform:scale(1,1);}"),
        QStringLiteral("</style></head><body>"),
        QStringLiteral("<table class=\"format\" style=\"border:1px solid "
                       "black;border-collapse:collapse;float:center\">") +
            row + td + QStringLiteral("<b>RANGE</b></td></tr>"),
        row + td + QStringLiteral("<b>(Yards)</b></td></tr>"),
    };
    // The default item gives rows 0 to 500 in steps of 100.
    for (int range = 0; range <= 500; range += 100)
        expected << row + td + QString::number(range) + QStringLiteral("</td></tr>");
    expected << QStringLiteral("</table></body></html>");
    EXPECT_EQ(report.memoSaveReport, expected);
}

// The Small button sets the scale to 0.5 at once. Print Report writes the page as last generated,
// still at scale 1, while Print Preview regenerates it at 0.5. Both open the same preview file in
// the data folder.
TEST_F(ReportWindowTest, TheSizeOptionReachesThePageOnlyThroughTheButton) {
    showReport();
    const QString preview = folder.path(QStringLiteral("brprintpreview.htm"));
    control<QRadioButton>(report, "rdSmall")->click();
    EXPECT_EQ(report.dReportScale, 0.5);
    report.mnuPrintReportClick(); // the page as last generated
    EXPECT_TRUE(readFile(preview).contains("scale(1,1)"));
    report.btnPrintPreviewClick();
    EXPECT_TRUE(readFile(preview).contains("scale(0.5,0.5)"));
    EXPECT_EQ(fake.openedPages, (QStringList{preview, preview}));
    EXPECT_EQ(store().sDataPath, folder.path());

    // The size starts at Large at every showing.
    report.close();
    showReport();
    EXPECT_TRUE(control<QRadioButton>(report, "rdLarge")->isChecked());
    EXPECT_EQ(report.dReportScale, 1.0);
}

// Under a German locale the fields are typed with decimal commas. Medium writes "scale(0.75,0.75)"
// with points, while grid cells use the locale's comma.
TEST_F(ReportWindowTest, TheScaleIsWrittenTheSameInEveryLocale) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    setAtmosphere("txtpressure", QStringLiteral("29,92"));
    setMain("txtballisticcoefficient", QStringLiteral("0,462"));
    setMain("txtsightheight", QStringLiteral("1,5"));
    showReport();
    control<QRadioButton>(report, "rdMedium")->click();
    report.btnPrintPreviewClick();
    const QString page = report.memoSaveReport.join('\n');
    EXPECT_TRUE(page.contains(QStringLiteral("scale(0.75,0.75)")));
    EXPECT_EQ(cell(0, 3), QStringLiteral("-1,5")); // the cells follow the locale
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join('|').toStdString();
}

// One start-up case: the direction written into the user settings before start, and the wind line
// the page should then show.
struct StartWind {
    const char* name;
    const char* direction; // the usersettings row's; nullptr: as shipped
    const char* line;
};

// Gives gtest the case's name when it prints a failing parameter.
void PrintTo(const StartWind& c, std::ostream* out) {
    *out << c.name;
}

class ReportAfterStart : public ReportWindowTest,
                         public ::testing::WithParamInterface<StartWind> {};

// With the drift display off nothing but the start-up has named the wind's direction:
// the page of a report made right after it names it all the same.
TEST_P(ReportAfterStart, ThePageNamesTheWindsDirection) {
    // A fresh user database with one load of gun 1, so FormShow starts from the shipped settings.
    installUserDatabaseWithLoad(folder, QStringLiteral("Start load"), QStringLiteral("168"),
                                QStringLiteral("0.462"), QStringLiteral("2650"),
                                QStringLiteral("G1"));
    if (const char* direction = GetParam().direction) {
        // The Database object lives only inside the if block, so it is destroyed before
        // main.FormShow runs.
        Database db(folder.path(QStringLiteral("mydata.sqlite")), Database::Mode::ReadWrite);
        db.exec(QStringLiteral("UPDATE usersettings SET winddirection = ?"),
                {QLatin1String(direction)});
    }
    main.FormShow();
    ASSERT_TRUE(fake.messages.isEmpty()) << fake.messages.join('|').toStdString();
    // Precondition: the drift display is off, so only the start-up can have set the direction
    // text.
    ASSERT_FALSE(control<QAction>(main, "mnuShowWindDrift")->isChecked());

    report.show();
    report.btnPrintPreviewClick();
    EXPECT_TRUE(report.memoSaveReport.contains(
        QStringLiteral("<tr><td><P>Wind Speed (Mph)/Direction: ") + QLatin1String(GetParam().line) +
        QStringLiteral("</P></td></tr>")))
        << report.memoSaveReport.join('\n').toStdString();
    report.close();
}

// The test name ends with each case's name, for example Shipped. 315 becomes a named direction,
// while 100 is written out in degrees.
INSTANTIATE_TEST_SUITE_P(
    Directions, ReportAfterStart,
    ::testing::Values(StartWind{"Shipped", nullptr, "5 mph from East (3 o'clock)"},
                      StartWind{"NorthWest", "315", "5 mph from North West (10:30 o'clock)"},
                      StartWind{"Typed", "100", "5 mph from 100 degrees"}),
    [](const auto& info) { return std::string(info.param.name); });

// The page is compared byte for byte with the golden copy, so any change to the page's layout or
// wording needs a new golden file. Every input the page shows is fixed first: labels, wind 10 mph
// from 90 degrees, clicks for drift, and empty optimiser texts.
TEST_F(ReportWindowTest, ThePageOfAFixedLoadMatchesItsGoldenCopy) {
    setPageTexts();
    setAtmosphere("txtwindspeed", QStringLiteral("10"));
    setAtmosphere("txtWindDirection", QStringLiteral("90"));
    store().sWindDirDesc = QStringLiteral("East (3 o'clock)");
    store().sReportDriftUnit = QStringLiteral("clicks");
    store().sOptimumSights = QString();
    store().sOptimumPBR = QString();
    showReport();
    report.btnPrintPreviewClick();

    const QByteArray written = readFile(folder.path(QStringLiteral("brprintpreview.htm")));
    const QByteArray golden = readFile(
        TempDataFolder::sourcePath(QStringLiteral("tests/outputs/golden/report_page.htm")));
    EXPECT_EQ(written, golden) << written.toStdString();
    // The store keeps the optimiser's placeholder until the optimiser writes a sentence.
    EXPECT_EQ(store().sOptimumSights, QStringLiteral("None Calculated"));
}

// The first generation of a new report window, before the optimiser has run: its saved
// page, the page the Print Preview item writes and PRINT PREVIEW's all read "None
// Calculated", byte for byte as the page of the window closed and opened again. The
// first page after the optimiser has run carries its sentences.
TEST_F(ReportWindowTest, TheFirstPageOfARunReadsAsTheReopenedOne) {
    // Precondition: no optimiser result in the store, so the first page must read "None
    // Calculated".
    ASSERT_TRUE(store().sOptimumSights.isEmpty());
    const QString noneCalculated =
        QStringLiteral("<table align=center width=550><tr><td><H3>OPTIMUM SETTINGS:</H3> None "
                       "Calculated <td></tr></table>");
    const QString preview = folder.path(QStringLiteral("brprintpreview.htm"));
    // As text, so that a difference shows as one.
    const auto save = [&](const char* name) {
        fake.saveFileNames = {folder.documentsPath(QLatin1String(name))};
        report.mnuSaveToFileClick();
        return readFile(folder.documentsPath(QLatin1String(name))).toStdString();
    };
    const auto previewPage = [&] { return readFile(preview).toStdString(); };

    showReport();
    EXPECT_TRUE(report.memoSaveReport.contains(noneCalculated))
        << report.memoSaveReport.join('\n').toStdString();
    const std::string first = save("first.html");
    EXPECT_NE(first.find(noneCalculated.toStdString()), std::string::npos);
    // Print Report writes the page as last generated, which must equal the saved first page.
    report.mnuPrintReportClick();
    EXPECT_EQ(previewPage(), first);

    report.close();
    // Reopening generates again and must give the very same bytes, both as a saved file and as the
    // preview.
    showReport();
    EXPECT_EQ(save("reopened.html"), first);
    report.btnPrintPreviewClick();
    EXPECT_EQ(previewPage(), first);

    // Running the optimiser fills the store's sentences. After reopening, the page holds the
    // sights and PBR sentences joined by one space, and the placeholder is gone.
    TfrmOptimizeLoad& optimiser = *windowRegistry().frmOptimizeLoad;
    optimiser.show();
    control<QAbstractButton>(optimiser, "cmdFindOptimimumSettings")->click();
    optimiser.hide();
    ASSERT_TRUE(store().sOptimumSights.startsWith(QStringLiteral("Target/Vital Zone: ")))
        << fake.messages.join('|').toStdString();
    report.close();
    showReport();
    const std::string optimised = save("optimised.html");
    const QString sentences = QStringLiteral("<H3>OPTIMUM SETTINGS:</H3> ") +
                              store().sOptimumSights + QLatin1Char(' ') + store().sOptimumPBR +
                              QStringLiteral("<td>");
    EXPECT_NE(optimised.find(sentences.toStdString()), std::string::npos) << optimised;
    EXPECT_EQ(optimised.find("None Calculated"), std::string::npos);
}

// The name is typed without an extension and the file is saved as "my report.html". One line feed
// per page line, the last line included, and no carriage returns.
TEST_F(ReportWindowTest, SavedPagesAreUtf8WithAByteOrderMarkAndLineFeeds) {
    showReport();
    fake.saveFileNames = {folder.documentsPath(QStringLiteral("my report"))};
    report.mnuSaveToFileClick();
    ASSERT_EQ(fake.saveRequests.size(), 1);
    EXPECT_EQ(fake.saveRequests[0].caption,
              QStringLiteral("Save Ballistics Report to HTML File..."));
    EXPECT_EQ(fake.saveRequests[0].filter, QStringLiteral("HTML File (*.html)"));
    EXPECT_EQ(fake.messages, QStringList{QStringLiteral("Ballistic Report Saved!")});

    const QByteArray bytes = readFile(folder.documentsPath(QStringLiteral("my report.html")));
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_FALSE(bytes.contains('\r'));
    EXPECT_TRUE(bytes.endsWith("</table></body></html>\n"));
    EXPECT_EQ(bytes.count('\n'), report.memoSaveReport.size());

    // Saving again without a change writes the same text; a cancelled dialog nothing.
    fake.saveFileNames = {folder.documentsPath(QStringLiteral("again.html"))};
    report.mnuSaveToFileClick();
    EXPECT_EQ(readFile(folder.documentsPath(QStringLiteral("again.html"))), bytes);
    // No file name is queued now, so the dialog counts as cancelled: nothing is written and no
    // third message appears.
    report.mnuSaveToFileClick();
    EXPECT_EQ(fake.messages.size(), 2);
}

// A folder that does not exist makes the save fail with the file error. "Ballistic Report Saved!"
// is not shown and no file appears.
TEST_F(ReportWindowTest, AFailedSaveShowsTheErrorAndNeverSaysSaved) {
    showReport();
    const QString target = folder.path(QStringLiteral("no such folder/report.html"));
    fake.saveFileNames = {target};
    control<QAction>(report, "mnuSaveToFile")->trigger();
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_TRUE(fake.messages[0].startsWith(QStringLiteral("Cannot create file")))
        << fake.messages[0].toStdString();
    EXPECT_FALSE(QFile::exists(target));

    // A preview that cannot be written is not opened.
    QDir(folder.path()).mkdir(QStringLiteral("brprintpreview.htm"));
    control<QPushButton>(report, "btnPrintPreview")->click();
    EXPECT_EQ(fake.messages.size(), 2);
    EXPECT_TRUE(fake.openedPages.isEmpty());
}

// With no lines generated, the saved file is only the three bytes of the byte order mark.
TEST_F(ReportWindowTest, SavingBeforeAnyGenerationWritesAPageWithNoLines) {
    fake.saveFileNames = {folder.documentsPath(QStringLiteral("empty.html"))};
    report.mnuSaveToFileClick();
    EXPECT_EQ(readFile(folder.documentsPath(QStringLiteral("empty.html"))),
              QByteArray("\xEF\xBB\xBF"));
}

// Records like FakeUi but runs the program's real save dialog.
class RealSaveDialogUi : public FakeUi {
public:
    // Records the request through FakeUi first, then opens the program's real dialog, so
    // ModalScript can type into it and answer its questions.
    QString saveFileName(const QString& caption, const QString& suggestedPath,
                         const QString& filter, const QString& defaultSuffix) override {
        FakeUi::saveFileName(caption, suggestedPath, filter, defaultSuffix);
        return QtUi().saveFileName(caption, suggestedPath, filter, defaultSuffix);
    }
};

// Each case gives a typed name, whether the target file already exists, and the answer to the
// replace question. A name without a suffix gets ".html", while "notes.htm" and "dotted." keep
// theirs. Answering No leaves the dialog open, so the script then cancels it.
TEST_F(ReportWindowTest, TheSaveDialogAsksAboutTheFileThatIsWritten) {
    const QByteArray kept("the user's own page\n");
    const struct {
        const char* typed;
        bool exists;                        // the file that will be written exists
        QMessageBox::StandardButton answer; // to the dialog's "replace?" question
        const char* written;                // "" when nothing is
    } cases[] = {
        {"precious", true, QMessageBox::No, ""},
        {"precious", true, QMessageBox::Yes, "precious.html"},
        {"precious.html", true, QMessageBox::No, ""},
        {"fresh", false, QMessageBox::NoButton, "fresh.html"},
        {"notes.htm", false, QMessageBox::NoButton, "notes.htm"},
        {"dotted.", false, QMessageBox::NoButton, "dotted."},
    };
    setPageTexts();
    showReport();
    const QString page = report.memoSaveReport.join('\n');
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Empties the documents folder, so every case starts with only the file it creates.
        QDir(folder.documentsPath()).removeRecursively();
        QDir().mkpath(folder.documentsPath());
        const QString target = folder.documentsPath(withDefaultSuffix(c.typed, "html"));
        if (c.exists) {
            QFile file(target);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(kept);
        }
        // The requests land in ui, not in fake, so while ui exists it is the Ui the report uses.
        RealSaveDialogUi ui;
        QList<ModalScript::Step> steps{ModalScript::typeName(folder.documentsPath(c.typed))};
        if (c.answer != QMessageBox::NoButton)
            steps << ModalScript::press(c.answer);
        if (c.answer == QMessageBox::No)
            steps << ModalScript::cancel(); // the dialog stays open for another name
        // The scripted steps answer the modal dialogs that mnuSaveToFileClick opens. done,
        // unexpected and timedOut show whether every step was used and nothing else appeared.
        ModalScript script(steps);
        report.mnuSaveToFileClick();

        EXPECT_TRUE(script.done());
        EXPECT_EQ(script.unexpected, 0);
        EXPECT_FALSE(script.timedOut);
        ASSERT_EQ(ui.saveRequests.size(), 1);
        EXPECT_EQ(ui.saveRequests[0].defaultSuffix, QStringLiteral("html"));
        EXPECT_EQ(script.questions.size(), c.exists ? 1 : 0);
        if (c.exists && !script.questions.isEmpty()) {
            EXPECT_TRUE(script.questions[0].startsWith(QFileInfo(target).fileName() +
                                                       QStringLiteral(" already exists")))
                << script.questions[0].toStdString();
        }
        const QStringList files = QDir(folder.documentsPath()).entryList(QDir::Files);
        // When nothing is written, the existing file keeps its own contents and no message
        // appears. Otherwise the file holds the byte order mark, the page and one final line feed.
        if (QLatin1String(c.written).isEmpty()) {
            EXPECT_EQ(readFile(target), kept);
            EXPECT_EQ(files, QStringList{QFileInfo(target).fileName()});
            EXPECT_TRUE(ui.messages.isEmpty());
        } else {
            EXPECT_EQ(files, QStringList{QLatin1String(c.written)});
            EXPECT_EQ(readFile(folder.documentsPath(c.written)),
                      "\xEF\xBB\xBF" + page.toUtf8() + '\n');
            EXPECT_EQ(ui.messages, QStringList{QStringLiteral("Ballistic Report Saved!")});
        }
    }
}

// Markup characters in labels, store texts and the optimiser's sentence are written as entities. A
// raw <script> tag never reaches the page.
TEST_F(ReportWindowTest, InsertedTextsAreEscaped) {
    setPageTexts();
    control<QLabel>(main, "lblMNF")->setText(QStringLiteral("<b>Smith & Sons</b>"));
    store().sCaseType = QStringLiteral("\"Case\" <script>");
    store().sOptimumSights = QStringLiteral("Zero at 200 <yards>");
    showReport();
    const QString page = report.memoSaveReport.join('\n');
    EXPECT_TRUE(page.contains(QStringLiteral("&lt;b&gt;Smith &amp; Sons&lt;/b&gt;")));
    EXPECT_TRUE(page.contains(QStringLiteral("Case Type: &quot;Case&quot; &lt;script&gt;")));
    EXPECT_TRUE(page.contains(QStringLiteral("Zero at 200 &lt;yards&gt;")));
    EXPECT_FALSE(page.contains(QStringLiteral("<script>")));
}

TEST_F(ReportWindowTest, HelpClosingAndSizes) {
    // Entry 5 holds the report's size as height, then width: {650, 900} gives a 900 by 650 window.
    // Closing stores the resized 920 by 640 back as {640, 920}.
    store().WindowSizes[5] = {650, 900};
    showReport();
    EXPECT_EQ(report.size(), QSize(900, 650));
    // Help opens ballistics_report.htm from the data folder.
    report.mnuhelpClick();
    EXPECT_EQ(fake.openedPages.last(), folder.path(QStringLiteral("ballistics_report.htm")));
    report.resize(920, 640);
    report.btnCloseClick();
    EXPECT_FALSE(report.isVisible());
    EXPECT_EQ(store().WindowSizes[5], (WindowSize{640, 920}));
}

} // namespace
