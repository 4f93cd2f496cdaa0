// Start-up: the usersettings row, the target kind, range unit, target speed and drift
// display it restores, settings.dat, and what a failure on the way does.
#include "AppFixture.h"

#include "Database.h"
#include "Guard.h"
#include "ShotStore.h"
#include "TargetGeometry.h"
#include "TextFile.h"
#include "UserSettings.h"
#include "WindowSizes.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include "Controls.h"
#include "TargetPicture.h"
#include <QFrame>
#include <QLabel>

namespace {

const QString kDecimalMessage = QStringLiteral(
    "Quarn! Error: Check your Windows OS Decimal/Number settings:\r\r1. Go to Control Panel. "
    "Then go to Clock, Language, Region section\r\r2. Now go to the Format tab and click "
    "Additional Settings\r\r3. Change Decimal system from comma(,) to period (.) then click "
    "APPLY. Restart Quarn!");
const QString kDatabaseMessage =
    QStringLiteral("Your gun/load database is missing or corrupted\r\rRe-install Quarn! or use "
                   "your backup database to restore your gun/loads");

// settings.dat of `lines` values: line i (from 0) holds 300 + i for a height, 400 + i
// for a width (all within the offscreen desktop of 800 by 600).
QByteArray settingsBytes(int lines, const QByteArray& lineEnd = "\n", bool bom = true) {
    QByteArray bytes = bom ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    for (int i = 0; i < lines; ++i)
        bytes += QByteArray::number(i % 2 == 0 ? 300 + i : 400 + i) + lineEnd;
    return bytes;
}

WindowSize pairFromFile(int pair) {
    return {300 + 2 * pair, 400 + 2 * pair + 1};
}

class Startup : public AppFixture {
protected:
    Startup() { installUserDatabase(); }

    QStringList checkedTargetItems() const {
        QStringList checked;
        for (const TargetKind& kind : targetKinds())
            if (main.findChild<QAction*>(QLatin1String(kind.menuItem))->isChecked())
                checked << QLatin1String(kind.menuItem);
        return checked;
    }
};

TEST_F(Startup, ANewInstallationStartsAndComputesWithoutAMessage) {
    main.FormShow();
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join(QLatin1Char('|')).toStdString();

    const ShotStore& st = store();
    EXPECT_EQ(st.sVersion, QStringLiteral("10.0.0"));
    EXPECT_EQ(st.sDataPath, folder.path());
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Example Bolt Rifle: 308 Winchester"));
    EXPECT_EQ(text("txtTargetRange"), QStringLiteral("100"));
    EXPECT_EQ(text("lblLoadDes"), QStringLiteral("168gr Match Factory Load"));
    EXPECT_EQ(st.sPowderCharge, QStringLiteral("Factory"));
    EXPECT_EQ(text("txtWindDirection"), QStringLiteral("90"));
    EXPECT_EQ(checkedTargetItems(), QStringList{"mnuDefault10"});
    EXPECT_EQ(text("lblTargetSizeScale"), QStringLiteral("0.5 Inch Rings"));
    EXPECT_TRUE(control<QAction>(main, "mnuYards")->isChecked());
    EXPECT_FALSE(control<QAction>(main, "mnuMetres")->isChecked());
    EXPECT_TRUE(st.vRangeUnitFactor == Tagged(I(1)));
    EXPECT_DOUBLE_EQ(st.vTargetSpeedSetting.num().toDouble(), 14.66); // 10 mph
    EXPECT_FALSE(control<QAction>(main, "mnuShowWindDrift")->isChecked());
    EXPECT_FALSE(control<QLabel>(main, "imgNoWind")->isHidden());
    EXPECT_TRUE(control<QFrame>(main, "LockInColorBox")->isHidden());
    EXPECT_TRUE(main.bWCCLICKS && control<QAction>(main, "mnuClicksWC")->isChecked());
    // The calculation ran: the example load at 100 yards.
    EXPECT_NE(text("lblShowVel"), QStringLiteral("0"));
    EXPECT_EQ(text("lblAtWhatRange"), QStringLiteral("At Target Range Of 100 Yards:"));
    EXPECT_TRUE(control<TargetPicture>(main, "imgTargetMain")->isMarkerVisible(main.shpBullet));
    // No settings.dat: every window at its default size, the main window's client
    // area at 774 by 612.
    EXPECT_EQ(st.WindowSizes, defaultWindowSizes());
    EXPECT_EQ(main.clientAreaSize(), QSize(774, 612));
}

struct KindCase {
    int code;
    const char* menuItem;
    int size;
    const char* label;
    const char* picture;
    const char* hiResPicture;
};

void PrintTo(const KindCase& c, std::ostream* os) {
    *os << "code " << c.code;
}

class StartupKind : public Startup, public ::testing::WithParamInterface<KindCase> {};

TEST_P(StartupKind, TurnsTheStoredCodeIntoTheKind) {
    const KindCase& c = GetParam();
    setSetting("targetsize", QString::number(c.code));
    main.FormShow();
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join(QLatin1Char('|')).toStdString();
    const ShotStore& st = store();
    EXPECT_EQ(st.iTargetSize, c.size);
    EXPECT_EQ(text("lblTargetSizeScale"), QLatin1String(c.label));
    EXPECT_EQ(checkedTargetItems(), QStringList{QLatin1String(c.menuItem)});
    EXPECT_EQ(st.sTargetImage, QLatin1String(c.picture));
    EXPECT_EQ(st.sTargetImageHiRes, QLatin1String(c.hiResPicture));
}

// A code that names no kind starts with the 10-inch rings rather than dividing by it.
INSTANTIATE_TEST_SUITE_P(
    Codes, StartupKind,
    ::testing::Values(
        KindCase{10, "mnuDefault10", 10, "0.5 Inch Rings", "target.bmp", "targethires.png"},
        KindCase{20, "mnu20inchTrg", 20, "1 Inch Rings", "target.bmp", "targethires.png"},
        KindCase{40, "mnu40inchTrg", 40, "2 Inch Rings", "target.bmp", "targethires.png"},
        KindCase{80, "mnu80inchTrg", 80, "4 Inch Rings", "target.bmp", "targethires.png"},
        KindCase{21, "mnuSquare20inchTrg", 20, "1 Inch Squares", "squaretarget.png",
                 "squarehires.png"},
        KindCase{41, "mnuSquare40inchTrg", 40, "2 Inch Squares", "squaretarget.png",
                 "squarehires.png"},
        KindCase{11, "mnuSightInTarget", 10, "1 Inch Squares", "sightintarget.png",
                 "sightinhires.png"},
        KindCase{22, "mnuargongtarget8", 20, "8 Inch Gong", "argongtarget.png",
                 "argongtargethires.png"},
        KindCase{42, "mnuargongtarget16", 40, "16 Inch Gong", "argongtarget.png",
                 "argongtargethires.png"},
        KindCase{33, "mnuDefault10", 10, "0.5 Inch Rings", "target.bmp", "targethires.png"},
        KindCase{0, "mnuDefault10", 10, "0.5 Inch Rings", "target.bmp", "targethires.png"}),
    [](const auto& info) { return "code" + std::to_string(info.param.code); });

TEST_F(Startup, LoadsTheKindsPicturesFromTheDataFolder) {
    for (const char* name : {"squaretarget.png", "squarehires.png"}) {
        QImage image(20, 20, QImage::Format_RGB32);
        image.fill(Qt::blue);
        ASSERT_TRUE(image.save(folder.path(QLatin1String(name))));
    }
    setSetting("targetsize", QStringLiteral("41"));
    main.FormShow();
    EXPECT_EQ(control<TargetPicture>(main, "imgTargetMain")->pictureFile(),
              folder.path(QStringLiteral("squaretarget.png")));
    EXPECT_EQ(control<TargetPicture>(main, "imgTargetMain")->hiResPictureFile(),
              folder.path(QStringLiteral("squarehires.png")));
}

TEST_F(Startup, MetresSetTheFactorAndTheirMenuItem) {
    setSetting("units", QStringLiteral("Metres"));
    setSetting("switchunits", QStringLiteral("1"));
    main.FormShow();
    const ShotStore& st = store();
    EXPECT_TRUE(st.vRangeUnitFactor == Tagged(Number::f4Literal(1.093)));
    EXPECT_TRUE(control<QAction>(main, "mnuMetres")->isChecked());
    EXPECT_FALSE(control<QAction>(main, "mnuYards")->isChecked());
    EXPECT_EQ(text("lblAtWhatRange"), QStringLiteral("At Target Range Of 100 Metres:"));
}

struct SpeedCase {
    const char* unitCode;
    const char* speed;
    double feetPerSecond;
};

class StartupSpeed : public Startup, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(StartupSpeed, ConvertsTheTargetSpeedIntoFeetPerSecond) {
    const SpeedCase& c = GetParam();
    store().vTargetSpeedSetting = D(-1);
    setSetting("tsUnits", QLatin1String(c.unitCode));
    setSetting("targetspeed", QLatin1String(c.speed));
    main.FormShow();
    EXPECT_DOUBLE_EQ(store().vTargetSpeedSetting.num().toDouble(), c.feetPerSecond);
}

// Another unit code sets nothing.
INSTANTIATE_TEST_SUITE_P(Units, StartupSpeed,
                         ::testing::Values(SpeedCase{"1", "10", 10}, SpeedCase{"2", "10", 14.66},
                                           SpeedCase{"3", "10", 9.1625}, SpeedCase{"4", "10", 32.8},
                                           SpeedCase{"4", "2.5", 8.2}, SpeedCase{"5", "10", -1}));

struct DriftCase {
    const char* shown;
    int calculations;
};

class StartupDrift : public Startup, public ::testing::WithParamInterface<DriftCase> {};

// Every calculation of a target range of 0 shows the range message once: with a
// saved drift display the sequence calculates, and the end of start-up again.
TEST_P(StartupDrift, CalculatesOnceMoreWithASavedDriftDisplay) {
    const DriftCase& c = GetParam();
    setSetting("showwinddrift", QLatin1String(c.shown));
    setSetting("targetd", QStringLiteral("0"));
    main.FormShow();
    const QString rangeMessage = QStringLiteral("Enter Target Range between 1 and 2500 Yards");
    EXPECT_EQ(fake.messages, QStringList(QList<QString>(c.calculations, rangeMessage)));
}

INSTANTIATE_TEST_SUITE_P(Shown, StartupDrift,
                         ::testing::Values(DriftCase{"YES", 2}, DriftCase{"NO", 2},
                                           DriftCase{"", 1}),
                         [](const auto& info) {
                             return std::string(*info.param.shown ? info.param.shown : "other");
                         });

TEST_F(Startup, DriftDisplayComesBackOnWithTheWindAndInClicks) {
    main.mnuMILSWCClick(); // the unit of the last run is not kept
    fake.messages.clear();
    setSetting("showwinddrift", QStringLiteral("YES"));
    main.FormShow();
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(control<QAction>(main, "mnuShowWindDrift")->isChecked());
    EXPECT_EQ(store().sWindDriftShown, QStringLiteral("YES"));
    EXPECT_EQ(text("lblCrosswindspeed"), QStringLiteral("5 mph from East (3 o'clock)"));
    EXPECT_FALSE(control<QLabel>(main, "lblCrosswindspeed")->isHidden());
    EXPECT_TRUE(control<QLabel>(main, "imgNoWind")->isHidden());
    EXPECT_FALSE(control<QFrame>(main, "BulletDriftHighligt")->isHidden());
    EXPECT_TRUE(main.bWCCLICKS);
    EXPECT_FALSE(main.bWCMILS);
    EXPECT_FALSE(control<QAction>(main, "mnuMILSWC")->isChecked());
    EXPECT_TRUE(text("lblWDcorrection").startsWith(QLatin1String("CLICKS:\r\nWIND: ")));
}

TEST_F(Startup, ReadsSettingsFileWithOrWithoutByteOrderMark) {
    for (const bool bom : {true, false}) {
        for (const QByteArray& lineEnd : {QByteArray("\n"), QByteArray("\r\n")}) {
            writeSettingsFile(settingsBytes(38, lineEnd, bom));
            resetWindowSizes();
            main.FormShow();
            EXPECT_TRUE(fake.messages.isEmpty());
            for (int pair = 0; pair < kWindowSizePairs; ++pair)
                EXPECT_EQ(store().WindowSizes[pair], pairFromFile(pair)) << pair;
            EXPECT_EQ(main.clientAreaSize(), QSize(401, 300)); // width line 2, height line 1
        }
    }
}

// A main window pair far beyond the screen (once a crash in the text layout, or
// gigabytes and many seconds) starts at the default size, and the default is what
// the next close writes back.
TEST_F(Startup, AHugeMainWindowPairStartsAtTheDefaultSize) {
    QByteArray bytes = settingsBytes(38);
    bytes.replace("300\n401\n", "2147483647\n100000\n");
    writeSettingsFile(bytes);
    main.FormShow();
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(main.clientAreaSize(), QSize(774, 612));
    EXPECT_EQ(store().WindowSizes[1], pairFromFile(1));
    ASSERT_TRUE(main.FormCloseQuery());
    EXPECT_EQ(readTextLines(folder.path(QStringLiteral("settings.dat"))).mid(0, 2),
              (QStringList{"612", "774"}));
}

// Lines after the 38th are ignored; the next close writes 38.
TEST_F(Startup, ALongerSettingsFileIsReadAsIts38Lines) {
    writeSettingsFile(settingsBytes(40));
    main.FormShow();
    EXPECT_EQ(store().WindowSizes[18], pairFromFile(18));
    ASSERT_TRUE(main.FormCloseQuery());
    EXPECT_EQ(readTextLines(folder.path(QStringLiteral("settings.dat"))).size(), 38);
}

// Reading stops at the first missing line without a message; the main window keeps
// the size it has, and the rest of the pairs keep their defaults.
TEST_F(Startup, AShortSettingsFileEndsTheSequenceQuietly) {
    writeSettingsFile(settingsBytes(9));
    const QSize before = main.size();
    main.FormShow();
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(store().WindowSizes[0], pairFromFile(0));
    EXPECT_EQ(store().WindowSizes[3], pairFromFile(3));
    EXPECT_EQ(store().WindowSizes[4], (WindowSize{308, 351})); // line 9 only
    EXPECT_EQ(store().WindowSizes[5], defaultWindowSizes()[5]);
    EXPECT_EQ(main.size(), before);
    EXPECT_NE(text("lblShowVel"), QStringLiteral("0")); // the calculation still ran
}

// A line that is not a whole number: the decimal-settings message, then the window
// closes as the user would close it, which saves the state so far; the next start
// finds a complete file.
TEST_F(Startup, ABadSettingsLineShowsTheMessageAndSavesACompleteFile) {
    QByteArray bytes = settingsBytes(38);
    bytes.replace("304\n", "30,4\n");
    writeSettingsFile(bytes);
    setSetting("targetsize", QStringLiteral("33")); // written back as 10 when the row is saved
    main.FormShow();
    EXPECT_EQ(fake.messages, QStringList{kDecimalMessage});

    EXPECT_EQ(savedSetting("targetsize"), QStringLiteral("10"));
    const QStringList lines = readTextLines(folder.path(QStringLiteral("settings.dat")));
    ASSERT_EQ(lines.size(), 38);
    EXPECT_EQ(lines[2], QStringLiteral("302")); // read before the bad line
    EXPECT_EQ(lines[5], QStringLiteral("530")); // a default from the bad line on
    resetWindowSizes();
    EXPECT_EQ(readWindowSizes(folder.path(QStringLiteral("settings.dat"))), SizesFile::Complete);
}

// A whole-number column that holds no whole number once ended every start with the
// decimal-settings message, before backup and restore could be reached. It is set
// back like any other failing value: one message names it, the program starts and
// the exit saves the shipped value.
struct NoWholeNumber {
    const char* name;
    std::vector<const char*> columns;
    const char* settings; // as the message names them
};

void PrintTo(const NoWholeNumber& c, std::ostream* os) {
    *os << c.name;
}

class StartupNoWholeNumber : public Startup, public ::testing::WithParamInterface<NoWholeNumber> {};

TEST_P(StartupNoWholeNumber, IsSetBackAndTheProgramStarts) {
    const NoWholeNumber& c = GetParam();
    for (const char* column : c.columns)
        setSetting(column, QStringLiteral("1.5x"));
    main.FormShow();
    EXPECT_EQ(fake.messages, QStringList{QStringLiteral("Some of your saved settings were invalid "
                                                        "and have been set back to their first-run "
                                                        "values:\r\r") +
                                         QLatin1String(c.settings)});
    EXPECT_EQ(store().iDragFunction, 1);
    EXPECT_EQ(store().iTargetSize, 10);
    EXPECT_EQ(store().iGraphMode, 1);
    EXPECT_EQ(checkedTargetItems(), QStringList{"mnuDefault10"});
    EXPECT_EQ(text("lblAtWhatRange"), QStringLiteral("At Target Range Of 100 Yards:"));
    ASSERT_TRUE(main.FormCloseQuery());
    for (const char* column : c.columns)
        EXPECT_NE(savedSetting(column), QStringLiteral("1.5x")) << column;
    EXPECT_EQ(savedRows().front(), shippedUserSettings());

    // The next start is clean.
    fake.messages.clear();
    main.FormShow();
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join(QLatin1Char('|')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Columns, StartupNoWholeNumber,
                         ::testing::Values(NoWholeNumber{"DragTable", {"dragf"}, "Drag Table"},
                                           NoWholeNumber{
                                               "TargetKind", {"targetsize"}, "Target Type-Size"},
                                           NoWholeNumber{"GraphMode", {"gmode"}, "Graph"},
                                           NoWholeNumber{"AllThree",
                                                         {"gmode", "targetsize", "dragf"},
                                                         "Drag Table, Target Type-Size, Graph"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Startup, AMissingDatabaseIsReportedOnceAndNotCreated) {
    QFile::remove(folder.path(QStringLiteral("mydata.sqlite")));
    const QString atRange = text("lblAtWhatRange");
    main.FormShow();
    EXPECT_EQ(fake.messages, QStringList{kDatabaseMessage});
    EXPECT_FALSE(QFileInfo::exists(folder.path(QStringLiteral("mydata.sqlite"))));
    // Without the user's state start-up does not calculate.
    EXPECT_EQ(text("lblAtWhatRange"), atRange);
    EXPECT_TRUE(main.FormCloseQuery());
    EXPECT_FALSE(QFileInfo::exists(folder.path(QStringLiteral("mydata.sqlite"))));
}

// With a damaged database the fields keep their empty layout texts: the window stays
// empty, and the database's message is the only one (no "'' is not a valid integer
// value" from a calculation of nothing).
TEST_F(Startup, ADamagedDatabaseLeavesTheWindowEmptyWithOneMessage) {
    QFile file(folder.path(QStringLiteral("mydata.sqlite")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray(4096, 'x'));
    file.close();
    for (const char* field :
         {"txtmuzzlevelocity", "txtballisticcoefficient", "txtbulletweight", "txtsightheight"})
        setText(field, QString());
    for (const char* field : {"txtTemperature", "txtAltitude", "txtpressure", "txtHumidity",
                              "txtwindspeed", "txtWindDirection"})
        setAtmosphere(field, QString());
    const QStringList before = figures();
    main.FormShow();
    EXPECT_EQ(fake.messages, QStringList{kDatabaseMessage});
    EXPECT_EQ(figures(), before);
}

// A database that another program holds locked is not called missing or corrupted:
// restoring a backup over it would lose the user's records. Nothing of the row is
// written over it at exit.
TEST_F(Startup, ALockedDatabaseIsReportedAsInUse) {
    Database holder(folder.path(QStringLiteral("mydata.sqlite")), Database::Mode::ReadWrite);
    holder.exec(QStringLiteral("BEGIN EXCLUSIVE"));
    main.FormShow();
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_TRUE(fake.messages[0].startsWith(
        QStringLiteral("Your gun/load database is in use by another program")))
        << fake.messages[0].toStdString();
    holder.exec(QStringLiteral("ROLLBACK"));
    setText("txtTargetRange", QStringLiteral("321"));
    EXPECT_TRUE(main.FormCloseQuery());
    EXPECT_EQ(savedSetting("targetd"), QStringLiteral("100"));
}

TEST_F(Startup, ADamagedDatabaseIsReported) {
    QFile file(folder.path(QStringLiteral("mydata.sqlite")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray(4096, 'x'));
    file.close();
    main.FormShow();
    EXPECT_EQ(fake.messages, QStringList{kDatabaseMessage});
}

// Without a row every start met empty fields and the exit saved nothing (it updates
// row 1). The row a new installation ships with is put back and applied without a
// word, and the state is saved at exit.
TEST_F(Startup, ATableWithoutARowGetsTheShippedRowBack) {
    Database(folder.path(QStringLiteral("mydata.sqlite")), Database::Mode::ReadWrite)
        .exec(QStringLiteral("DELETE FROM usersettings"));
    main.FormShow();
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(savedRows(), std::vector<QStringList>{shippedUserSettings()});
    EXPECT_EQ(text("txtTargetRange"), QStringLiteral("100"));
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Example Bolt Rifle: 308 Winchester"));
    EXPECT_EQ(text("lblAtWhatRange"), QStringLiteral("At Target Range Of 100 Yards:"));

    setText("txtTargetRange", QStringLiteral("321"));
    EXPECT_TRUE(main.FormCloseQuery());
    EXPECT_EQ(savedSetting("targetd"), QStringLiteral("321"));
    fake.messages.clear();
    main.FormShow();
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(text("txtTargetRange"), QStringLiteral("321"));
}

// A file that takes no write still starts with the shipped row; nothing is saved.
TEST_F(Startup, AReadOnlyTableWithoutARowStartsWithTheShippedRow) {
    {
        Database db(folder.path(QStringLiteral("mydata.sqlite")), Database::Mode::ReadWrite);
        db.exec(QStringLiteral("DELETE FROM usersettings"));
        db.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON usersettings BEGIN "
                               "SELECT RAISE(ABORT, 'read only'); END"));
    }
    main.FormShow();
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(text("txtTargetRange"), QStringLiteral("100"));
    EXPECT_TRUE(savedRows().empty());
    EXPECT_TRUE(main.FormCloseQuery());
    EXPECT_TRUE(savedRows().empty());
}

// A saved label of ten million characters took over a minute to lay out when the
// main window was first shown. It is cut beyond any label a load can give; one of
// 40,000 characters (longer than a line edit keeps) comes back whole.
TEST_F(Startup, ASavedLabelOfMillionsOfCharactersIsCut) {
    const QString huge = QStringLiteral("Load ") + QString(10'000'000, QLatin1Char('w'));
    const QString long40k = QString(40'000, QLatin1Char('m'));
    setSetting("lblloaddes", huge);
    setSetting("lblmv", long40k);
    main.FormShow();
    EXPECT_EQ(text("lblLoadDes"), huge.left(65536));
    EXPECT_EQ(text("lblMV"), long40k);
    ASSERT_TRUE(main.FormCloseQuery());
    EXPECT_EQ(savedSetting("lblloaddes"), huge.left(65536));
    EXPECT_EQ(savedSetting("lblmv"), long40k);
}

// The reserved column and pair go back exactly as they came.
TEST_F(Startup, ReservedValuesComeBackUnchanged) {
    setSetting("uc", QStringLiteral("kept 'as is'"));
    QByteArray bytes = settingsBytes(38);
    bytes.replace("328\n", "-7\n"); // line 29
    writeSettingsFile(bytes);
    main.FormShow();
    ASSERT_TRUE(main.FormCloseQuery());
    EXPECT_EQ(savedSetting("uc"), QStringLiteral("kept 'as is'"));
    const QStringList lines = readTextLines(folder.path(QStringLiteral("settings.dat")));
    EXPECT_EQ(lines.value(28), QStringLiteral("-7"));
    EXPECT_EQ(lines.value(29), QStringLiteral("429"));
}

// ---- the row start-up applies is the row the exit saves ----

struct RowLayout {
    const char* name;
    const char* script; // leaves the row to apply with a target range of 250
};

void PrintTo(const RowLayout& c, std::ostream* os) {
    *os << c.name;
}

class StartupRows : public Startup, public ::testing::WithParamInterface<RowLayout> {};

// The exit writes rowid 1. A row elsewhere (a restored or hand-edited database) was
// read at every start and never written, so every choice was lost at each quit; with
// two rows the save went to one and the next start applied the other.
TEST_P(StartupRows, StartUpLeavesOneRowWhereTheExitSavesIt) {
    Database(folder.path(QStringLiteral("mydata.sqlite")), Database::Mode::ReadWrite)
        .execScript(QLatin1String(GetParam().script));
    main.FormShow();
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(text("txtTargetRange"), QStringLiteral("250"));
    Database db(folder.path(QStringLiteral("mydata.sqlite")), Database::Mode::ReadOnly);
    EXPECT_EQ(db.query(QStringLiteral("SELECT rowid, targetd FROM usersettings")),
              (std::vector<QStringList>{{QStringLiteral("1"), QStringLiteral("250")}}));

    setText("txtTargetRange", QStringLiteral("321"));
    ASSERT_TRUE(main.FormCloseQuery());
    EXPECT_EQ(savedRows().size(), 1u);
    EXPECT_EQ(savedSetting("targetd"), QStringLiteral("321"));
    main.FormShow();
    EXPECT_EQ(text("txtTargetRange"), QStringLiteral("321"));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, StartupRows,
    ::testing::Values(
        RowLayout{"OneRowElsewhere", "UPDATE usersettings SET rowid = 7, targetd = '250';"},
        RowLayout{"ASecondRowAfterRowOne",
                  "INSERT INTO usersettings SELECT * FROM usersettings; "
                  "UPDATE usersettings SET targetd = '250' WHERE rowid = 2;"},
        RowLayout{"TwoRowsNoneAtRowOne",
                  "INSERT INTO usersettings SELECT * FROM usersettings; "
                  "UPDATE usersettings SET rowid = 9, targetd = '250' WHERE rowid = 1;"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- huge saved values ----

// A saved text of millions of characters was laid out, checked and shown whole: a
// start took minutes, and a message box held the whole text. Every saved text is cut
// as it is read, and a message names a bad value by a short head.
TEST_F(Startup, AHugeSavedValueIsCutAndAMessageShowsOnlyItsHead) {
    const QString huge = QString(5'000'000, QLatin1Char('7'));
    for (const char* column : {"targetd", "gunid", "mainwincaption", "dftargetrangeY", "bw1"})
        setSetting(column, huge);
    setSetting("tsUnits", QStringLiteral("x") + huge);
    // As the show event runs it: the calculation's message comes through the guard.
    guard([this] { main.FormShow(); });
    EXPECT_LE(main.windowTitle().size(), 65536);
    EXPECT_LE(store().sGunId.size(), 65536);
    EXPECT_FALSE(fake.messages.isEmpty());
    for (const QString& message : fake.messages)
        EXPECT_LT(message.size(), 400) << message.left(400).toStdString();
    setText("txtTargetRange", QStringLiteral("100"));
    ASSERT_TRUE(main.FormCloseQuery());
    EXPECT_LE(savedSetting("gunid").size(), 65536);
}

// ---- a database that fails the check ----

// A file cut inside its last page read as a row of empty values: the user got the
// settings message and range messages instead of the database's. Start-up runs the
// check a restore runs, and a failing database gets its message alone.
TEST_F(Startup, ADatabaseCutShortGetsTheDatabaseMessageAlone) {
    const QString path = folder.path(QStringLiteral("mydata.sqlite"));
    QByteArray whole;
    {
        QFile shipped(path);
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        whole = shipped.readAll();
    }
    for (const qsizetype length : {whole.size() - 1000, whole.size() - 5000}) {
        SCOPED_TRACE(length);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(whole.left(length)), length);
        file.close();
        fake.messages.clear();
        main.FormShow();
        EXPECT_EQ(fake.messages, QStringList{kDatabaseMessage});
    }
}

} // namespace
