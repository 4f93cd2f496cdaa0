// The user database a new installation gets: built from data/mydata.sql with the
// build's own code, then read the way the program reads it.
#include "DatabaseFromSql.h"
#include "ShotHarness.h"
#include "ShotStore.h"
#include "SqliteReader.h"
#include "TextNumber.h"
#include "UserSettings.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QMap>
#include <QTemporaryDir>

#include <climits>
#include <functional>
#include <memory>

namespace {

// The row is read by position: the program's column list, in its order, is the file
// format.
const QStringList kUserSettingsColumns = userSettingColumnNames();

// The order matters: toRow maps a guns row by position with this list, and a test compares it with
// the table's real column order.
const QStringList kGunColumns = {"gunid",       "category",     "makemodel",      "cartridge",
                                 "sightheight", "barrellength", "scopeprecision", "gunweight",
                                 "barreltwist", "barrelmaker",  "scopemaker",     "comments"};
// This is the loads counterpart of kGunColumns, so positions must match the table's column order
// in the same way.
const QStringList kLoadColumns = {"loadid", "gunid",  "loaddes",  "bullmnf", "bullstyle", "bw",
                                  "bc",     "mv",     "oal",      "moa",     "casemake",  "powder",
                                  "primer", "charge", "comments", "dragf"};

// The item lists of the windows that read the row.
const QStringList kScopeTexts = {
    "0.05 MRAD (0.18 inches)", "0.1 MRAD (0.36 inches)", "0.25 MRAD (0.9 inches)",
    "1/2 MOA (0.52 inches)",   "1/3 MOA (0.35 inches)",  "1/4 MOA (0.26 inches)",
    "1/8 MOA (0.13 inches)",   "1 MOA (1.047 inches)",   "1/2 SMOA (0.5 inches)",
    "1/4 SMOA (0.25 inches)",  "1/8 SMOA (0.125 inches)"};
// The gun categories the guncat rule and the editor check accept.
const QStringList kGunCategories = {"Centerfire",   "Rimfire", "Handgun",
                                    "Muzzleloader", "Shotgun", "Other"};
// The position of a name in this list is also its index into the codes in dragCode, so the two
// lists must stay aligned.
const QStringList kDragTables = {"G1", "G2", "G5", "G6", "G7", "G8"};
// Every report range the sBR setting may hold. The texts are compared exactly and never parsed.
const QStringList kReportRanges = {
    "mnu525",     "mnu550",     "mnu575",    "mnu5100",   "mnu5125",   "mnu5150",   "mnu10010",
    "mnu25010",   "mnu50010",   "mnu75010",  "mnu100010", "mnu125010", "mnu150010", "mnu200010",
    "mnu250010",  "mnu10025",   "mnu25025",  "mnu50025",  "mnu75025",  "mnu100025", "mnu125025",
    "mnu150025",  "mnu200025",  "mnu250025", "mnu10050",  "mnu25050",  "mnu50050",  "mnu75050",
    "mnu100050",  "mnu125050",  "mnu150050", "mnu200050", "mnu250050", "mnu500100", "mnu1000100",
    "mnu1500100", "mnu2000100", "mnu2500100"};
const QStringList kGraphTypes = {"Path", "Velocity", "Energy", "Drop", "Time", "Wind"};
// The graph ranges are kept as texts because oneOf compares strings, so "50" passes and "50.0"
// does not.
const QStringList kGraphRanges = {"50",   "100",  "250",  "500",  "750",
                                  "1000", "1250", "1500", "2000", "2500"};
const QStringList kCompareValues = {"Path", "Drop", "Velocity", "Energy", "Time", "Drift"};

using Row = QMap<QString, QString>;

// Pairs names with values by position and stops at the shorter list, so extra values are dropped
// and missing ones leave no key. Row::operator[] on a missing key later gives an empty QString.
Row toRow(const QStringList& names, const QStringList& values) {
    Row row;
    for (int i = 0; i < names.size() && i < values.size(); ++i)
        row[names[i]] = values[i];
    return row;
}

// The drag table text of a load as the engine's code.
int dragCode(const QString& table) {
    // For example, "G7" is at index 4, which picks "7", giving 7. An unknown name gives -1, which
    // matches no stored dragf code, so the comparison using it fails.
    const int i = int(kDragTables.indexOf(table));
    return i < 0 ? -1 : QStringList{"1", "2", "5", "6", "7", "8"}[i].toInt();
}

// Builds the database once per test suite and keeps the settings row, plus the gun and load it
// names, in static members. Every test then reads those members without querying the database
// again.
class UserDatabase : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The C locale gives QLocale-based number text '.' as the decimal point and no group
        // separators.
        QLocale::setDefault(QLocale::c());
        dir_ = std::make_unique<QTemporaryDir>();
        // A failing ASSERT here returns only from SetUpTestSuite, leaving the static rows empty so
        // the tests that use them fail.
        ASSERT_TRUE(dir_->isValid());
        path_ = dir_->filePath("mydata.sqlite");
        // Builds the file with the program's own build code from the SQL file named by
        // QUARN_MYDATA_SQL.
        dbbuild::createFromSqlFile(QUARN_MYDATA_SQL, path_.toStdString());
        SqliteReader db(path_);
        const auto rows = db.rows("SELECT * FROM usersettings");
        // The settings table must hold exactly one row, because everything below reads
        // rows.front().
        ASSERT_EQ(rows.size(), 1u);
        settings_ = toRow(db.columns("usersettings"), rows.front());
        // The ids are bound as text. When no gun or load carries the id, gun_ or load_ stays
        // empty, and CurrentGunAndLoadExistAndBelongTogether reports it.
        const auto guns = db.rows("SELECT * FROM guns WHERE gunid = ?", {settings_["gunid"]});
        const auto loads = db.rows("SELECT * FROM loads WHERE loadid = ?", {settings_["loadid"]});
        if (!guns.empty())
            gun_ = toRow(kGunColumns, guns.front());
        if (!loads.empty())
            load_ = toRow(kLoadColumns, loads.front());
    }
    // Deleting the QTemporaryDir removes the directory together with the database file inside it.
    static void TearDownTestSuite() { dir_.reset(); }

    // The locale is set again before every test, because QLocale::setDefault is global and another
    // test may have changed it.
    void SetUp() override { QLocale::setDefault(QLocale::c()); }

    // These statics are shared by UserSettingsValue and NewRecord too, since those fixtures derive
    // from this one and their suites run the same SetUpTestSuite.
    static inline std::unique_ptr<QTemporaryDir> dir_;
    static inline QString path_;
    static inline Row settings_, gun_, load_;
};

// Checks three things: the column names and their order, the declared type of each column, and
// that the only rowid is 1.
TEST_F(UserDatabase, UsersettingsHasThe73TextColumnsInOrderAndOneRowAtRowid1) {
    SqliteReader db(path_);
    EXPECT_EQ(db.columns("usersettings"), kUserSettingsColumns);
    // Index 2 of a table_info row is the declared type.
    for (const QStringList& column : db.rows("PRAGMA table_info(usersettings)"))
        EXPECT_EQ(column[2], "TEXT") << column[1].toStdString();
    // group_concat joins every rowid, so a single row at rowid 1 gives "1", while two rows would
    // give something like "1,2".
    EXPECT_EQ(db.value("SELECT group_concat(rowid) FROM usersettings"), "1");
}

TEST_F(UserDatabase, GunsAndLoadsHaveTheirColumnsInOrderWithTextValues) {
    SqliteReader db(path_);
    EXPECT_EQ(db.columns("guns"), kGunColumns);
    EXPECT_EQ(db.columns("loads"), kLoadColumns);
    for (const QString table : {"guns", "loads"}) {
        for (const QStringList& column :
             db.rows(QStringLiteral("PRAGMA table_info(%1)").arg(table))) {
            // Index 5 of a table_info row is the primary-key flag. Only the key column may be
            // INTEGER; every other column must be TEXT.
            const bool key = column[5] == "1";
            EXPECT_EQ(column[2], key ? "INTEGER" : "TEXT")
                << table.toStdString() << "." << column[1].toStdString();
        }
    }
    // Stored as typed: a value written as "1.50" comes back as "1.50".
    db.rows("UPDATE guns SET sightheight = ? WHERE gunid = ?", {"1.50", gun_["gunid"]});
    // A TEXT column keeps the written text as it is, so the trailing zero survives instead of
    // coming back as 1.5.
    EXPECT_EQ(db.value("SELECT sightheight FROM guns WHERE gunid = ?", {gun_["gunid"]}), "1.50");
}

// One rule per column: a value the windows that read it accept. Each returns ""
// when the value passes, else what is wrong with it.
using Check = std::function<QString(const QString&)>;

// Parses with textnum::toInt and checks an inclusive range, so whole(1, 2500) accepts "2500" and
// reports "outside 1..2500" for "0". When the text does not parse, the exception message becomes
// the failure text.
Check whole(int lo, int hi) {
    return [=](const QString& v) -> QString {
        try {
            const int n = textnum::toInt(v);
            return n >= lo && n <= hi ? QString()
                                      : QStringLiteral("outside %1..%2").arg(lo).arg(hi);
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
    };
}

// The value must parse as an integer and equal one of the listed codes. The order of the list does
// not matter.
Check wholeOneOf(std::initializer_list<int> allowed) {
    const std::vector<int> list(allowed);
    return [list](const QString& v) -> QString {
        try {
            const int n = textnum::toInt(v);
            return std::find(list.begin(), list.end(), n) != list.end()
                       ? QString()
                       : QStringLiteral("not a listed code");
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
    };
}

// Both bounds are inclusive, and zero is tested after the range. For example, decimal(-12, 12,
// false) gives "0 is refused" for "0", while "13" fails on the range first.
Check decimal(double lo, double hi, bool zeroAllowed = true) {
    return [=](const QString& v) -> QString {
        try {
            const double x = textnum::toFloat(v);
            if (x < lo || x > hi)
                return QStringLiteral("outside %1..%2").arg(lo).arg(hi);
            return x == 0 && !zeroAllowed ? QStringLiteral("0 is refused") : QString();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
    };
}

// The bound is exclusive, so above(0) refuses "0" and accepts "0.001".
Check above(double lo) {
    return [=](const QString& v) -> QString {
        try {
            return textnum::toFloat(v) > lo ? QString() : QStringLiteral("not above %1").arg(lo);
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
    };
}

// Matching is exact and case-sensitive, so "yards" fails where "Yards" passes.
Check oneOf(const QStringList& allowed) {
    return [allowed](const QString& v) {
        return allowed.contains(v) ? QString() : QStringLiteral("not one of the listed texts");
    };
}

// Some text must follow the head, so "Manufacturer: " alone fails while "Manufacturer: X" passes.
Check startsWith(const QString& head) {
    return [head](const QString& v) {
        return v.startsWith(head) && v.size() > head.size()
                   ? QString()
                   : QStringLiteral("not \"%1...\"").arg(head);
    };
}

Check notEmpty() {
    return [](const QString& v) { return v.isEmpty() ? QStringLiteral("empty") : QString(); };
}

// Texts nothing reads or converts (descriptions, reserved columns).
Check anyText() {
    // Always passes, so every column still has exactly one rule.
    return [](const QString&) { return QString(); };
}

// A powder charge in grains, or the text factory loads carry instead.
Check charge() {
    // The two fixed texts are accepted as they are; anything else must be a number above zero.
    return [](const QString& v) { return v == "Factory" || v == "N/A" ? QString() : above(0)(v); };
}

// Pairs a settings column with the check its value must pass. The order of kRules has to follow
// the table's column order.
struct Rule {
    const char* column;
    Check check;
};

// clang-format off
const std::vector<Rule> kRules = {
    {"gunid", whole(1, INT_MAX)}, {"loadid", whole(1, INT_MAX)},
    {"targetd", whole(1, 2500)}, {"zerod", whole(1, 2500)}, {"firinga", whole(-90, 90)},
    {"units", oneOf({"Yards", "Metres"})}, {"switchunits", oneOf({"1", "1.093"})},
    {"dragf", wholeOneOf({1, 2, 5, 6, 7, 8})},
    {"targetsize", wholeOneOf({10, 20, 40, 80, 21, 41, 11, 22, 42})},
    {"targetspeed", whole(0, INT_MAX)}, {"scopep", oneOf(kScopeTexts)}, {"powderc", charge()},
    {"gunweight", decimal(0.5, 100)}, {"mv", whole(300, 4500)}, {"bc", decimal(0.001, 1e9)},
    {"bw", whole(5, 2000)}, {"sightheight", decimal(-12, 12, false)},
    {"lblloaddes", notEmpty()}, {"lblmnf", startsWith("Manufacturer: ")},
    {"lblbc", startsWith("Ballistic Coefficient: ")}, {"lblBullStyle", startsWith("Bullet Style: ")},
    {"mainwincaption", notEmpty()},
    {"casetype", anyText()}, {"primertype", anyText()}, {"powdertype", anyText()},
    {"altitude", whole(0, 25000)}, {"temp", whole(0, 150)}, {"windspeed", whole(0, 63)},
    {"humidity", whole(0, 100)}, {"pressure", decimal(10, 36)}, {"winddirection", whole(0, 359)},
    {"showwinddrift", oneOf({"YES", "NO"})}, {"lblmv", startsWith("Muzzle Velocity: ")},
    {"vitalzone", oneOf({"3", "5", "6", "10"})}, {"customvz", decimal(1, 20)},
    {"checkedzone", oneOf({"vz1", "vz2", "vz3", "vz4", "vz5"})},
    {"showwdMOA", oneOf({"inches", "clicks", "MOA", "MILS"})},
    {"zeroadjmode", oneOf({"clicks", "MOA", "MILS"})}, {"showwd", anyText()},
    {"showzeroadj", oneOf({"(Clicks)", "(MOA)", "(MILS)"})}, {"sBR", oneOf(kReportRanges)},
    {"gmode", wholeOneOf({1, 2, 3})},
    {"showgraphS", oneOf(kGraphTypes)}, {"showrangeS", oneOf(kGraphRanges)},
    {"showgraphD", oneOf(kGraphTypes)}, {"showrangeD", oneOf(kGraphRanges)},
    {"showgraphT", oneOf(kGraphTypes)}, {"showrangeT", oneOf(kGraphRanges)},
    {"bw1", whole(1, INT_MAX)}, {"mv1", whole(300, 4500)}, {"bc1", above(0)},
    {"bw2", whole(1, INT_MAX)}, {"mv2", whole(300, 4500)}, {"bc2", above(0)},
    {"bw3", whole(1, INT_MAX)}, {"mv3", whole(300, 4500)}, {"bc3", above(0)},
    {"cltargetrange", whole(1, 2500)}, {"clzerorange", whole(1, 2500)},
    {"loaddesA", anyText()}, {"loaddesB", anyText()}, {"loaddesC", anyText()},
    {"checkA", oneOf({"True", "False"})}, {"checkB", oneOf({"True", "False"})},
    {"checkC", oneOf({"True", "False"})}, {"clballisticvalue", oneOf(kCompareValues)},
    {"dftargetrangeY", whole(1, 1500)}, {"dftargetrangeM", whole(1, 1500)},
    {"dfzerorangeY", whole(1, 1500)}, {"dfzerorangeM", whole(1, 1500)},
    {"tsUnits", oneOf({"1", "2", "3", "4"})}, {"uc", anyText()}, {"guncat", oneOf(kGunCategories)},
};
// clang-format on

void PrintTo(const Rule& r, std::ostream* os) {
    *os << r.column;
}

// The same fixture with a Rule parameter, so each rule becomes its own test over the shared
// settings row.
class UserSettingsValue : public UserDatabase, public ::testing::WithParamInterface<Rule> {};

TEST_P(UserSettingsValue, IsValidForItsColumn) {
    const QString column = QString::fromLatin1(GetParam().column);
    // Without this check, a missing column would read as "" and fail with a check message that
    // does not say the column is missing.
    ASSERT_TRUE(settings_.contains(column));
    const QString value = settings_[column];
    // Comparing against "" as std::string makes a failure print the check's reason as the actual
    // value.
    EXPECT_EQ(GetParam().check(value).toStdString(), "")
        << column.toStdString() << " = \"" << value.toStdString() << "\"";
}

// Each test is named after its column, so the names stay readable and a failing column is easy to
// find.
INSTANTIATE_TEST_SUITE_P(EveryColumn, UserSettingsValue, ::testing::ValuesIn(kRules),
                         [](const auto& info) { return std::string(info.param.column); });

// Equality of whole lists means any missing, extra, duplicated or reordered rule makes this test
// fail.
TEST(UserSettingsRules, CoverEveryColumnOnce) {
    QStringList ruled;
    for (const Rule& r : kRules)
        ruled << QString::fromLatin1(r.column);
    EXPECT_EQ(ruled, kUserSettingsColumns);
}

TEST_F(UserDatabase, CurrentGunAndLoadExistAndBelongTogether) {
    ASSERT_FALSE(gun_.isEmpty()) << "no gun " << settings_["gunid"].toStdString();
    ASSERT_FALSE(load_.isEmpty()) << "no load " << settings_["loadid"].toStdString();
    // The current load has to belong to the current gun.
    EXPECT_EQ(load_["gunid"], gun_["gunid"]);
}

// The first start must show what applying the example gun and load would show.
TEST_F(UserDatabase, RowHoldsTheTextsOfItsGunAndLoad) {
    ASSERT_FALSE(gun_.isEmpty());
    ASSERT_FALSE(load_.isEmpty());
    const Row& s = settings_;
    EXPECT_EQ(s["guncat"], gun_["category"]);
    EXPECT_EQ(s["scopep"], gun_["scopeprecision"]);
    EXPECT_EQ(s["gunweight"], gun_["gunweight"]);
    // The stored sight height is compared with the gun's value after parsing it and writing it
    // back as text, not with the gun's literal text.
    EXPECT_EQ(s["sightheight"],
              textnum::toText(Number::dbl(textnum::toFloat(gun_["sightheight"]))));
    EXPECT_EQ(s["mainwincaption"], gun_["makemodel"] + ": " + gun_["cartridge"]);

    EXPECT_EQ(s["mv"], load_["mv"]);
    EXPECT_EQ(s["bc"], load_["bc"]);
    EXPECT_EQ(s["bw"], load_["bw"]);
    EXPECT_EQ(s["powderc"], load_["charge"]);
    EXPECT_EQ(s["casetype"], load_["casemake"]);
    EXPECT_EQ(s["primertype"], load_["primer"]);
    EXPECT_EQ(s["powdertype"], load_["powder"]);
    // The load stores the drag table by name, while the settings row stores its numeric code, so
    // both are reduced to integers before comparing.
    EXPECT_EQ(textnum::toInt(s["dragf"]), dragCode(load_["dragf"]));
    EXPECT_EQ(s["lblloaddes"], load_["loaddes"]);
    EXPECT_EQ(s["lblmnf"], "Manufacturer: " + load_["bullmnf"]);
    EXPECT_EQ(s["lblbc"], "Ballistic Coefficient: " + load_["bc"]);
    EXPECT_EQ(s["lblmv"], "Muzzle Velocity: " + load_["mv"] + "fps");
    // For a load with bw "40" and bullstyle "S", the label must be "Bullet Style: 40gr S".
    EXPECT_EQ(s["lblBullStyle"], "Bullet Style: " + load_["bw"] + "gr " + load_["bullstyle"]);
}

TEST_F(UserDatabase, PairedSettingsAgree) {
    const Row& s = settings_;
    // "Yards" must pair with "1"; every other unit must pair with "1.093".
    EXPECT_EQ(s["switchunits"], s["units"] == "Yards" ? "1" : "1.093");
    const QMap<QString, QString> zeroAdjLabels = {
        {"clicks", "(Clicks)"}, {"MOA", "(MOA)"}, {"MILS", "(MILS)"}};
    // A zeroadjmode missing from the map yields an empty QString, which no valid showzeroadj
    // equals.
    EXPECT_EQ(s["showzeroadj"], zeroAdjLabels.value(s["zeroadjmode"]));
    const QMap<QString, QString> zones = {{"vz1", "3"}, {"vz2", "5"}, {"vz3", "6"}, {"vz4", "10"}};
    // A checkedzone the map does not list, such as vz5, leaves vitalzone unchecked.
    if (zones.contains(s["checkedzone"])) {
        EXPECT_EQ(s["vitalzone"], zones.value(s["checkedzone"]));
    }
}

TEST_F(UserDatabase, ExampleGunAndLoadPassTheEditorChecks) {
    EXPECT_TRUE(kGunCategories.contains(gun_["category"]));
    EXPECT_FALSE(gun_["makemodel"].isEmpty());
    EXPECT_FALSE(gun_["cartridge"].isEmpty());
    EXPECT_TRUE(kScopeTexts.contains(gun_["scopeprecision"]));
    EXPECT_EQ(decimal(-12, 12, false)(gun_["sightheight"]), "");
    // Unlike the gunweight rule in kRules, the editor check refuses a weight of zero.
    EXPECT_EQ(decimal(0.5, 100, false)(gun_["gunweight"]), "");

    for (const char* column : {"loaddes", "bullmnf", "bullstyle"})
        EXPECT_FALSE(load_[column].isEmpty()) << column;
    EXPECT_EQ(whole(5, 2000)(load_["bw"]), "");
    EXPECT_EQ(whole(300, 4500)(load_["mv"]), "");
    EXPECT_EQ(decimal(0.001, 1e9)(load_["bc"]), "");
    EXPECT_TRUE(kDragTables.contains(load_["dragf"]));
    // Scans every value of both records, including ids and reserved columns.
    for (const Row* record : {&gun_, &load_})
        for (const QString& value : *record)
            EXPECT_FALSE(value.contains('\'')) << "the editors keep apostrophes out";
}

// A fresh program computes its first shot, and the comparison its three loads,
// from these values: the engine must accept them.
TEST_F(UserDatabase, TheFirstCalculationsComputeFromTheRow) {
    const Row& s = settings_;
    // 1.466 turns mph into ft/s, so a row speed of 10 becomes 14.66. The product is only used
    // after the tsUnits assertion below.
    const double targetSpeed = textnum::toFloat(s["targetspeed"]) * 1.466; // tsUnits "2": mph
    ASSERT_EQ(s["tsUnits"], "2");
    // shot::place takes name=value texts and returns an empty QString when every pair is accepted.
    const QStringList common = {"vTemperature=" + s["temp"],
                                "vAltitude=" + s["altitude"],
                                "vPressure=" + s["pressure"],
                                "vHumidity=" + s["humidity"],
                                "vWindSpeed=" + s["windspeed"],
                                "iWindDirection=" + s["winddirection"],
                                "vSightHeight=" + s["sightheight"],
                                "iFiringAngle=" + s["firinga"],
                                "vRangeUnitFactor=" + s["switchunits"],
                                "vTargetSpeed=" + QString::number(targetSpeed, 'g', 15)};

    // The first shot uses the row's own drag code and ranges.
    ASSERT_EQ(
        shot::place(common +
                    QStringList{"iMuzzleVelocity=" + s["mv"], "vBallisticCoefficient=" + s["bc"],
                                "iBulletWeight=" + s["bw"], "iDragFunction=" + s["dragf"],
                                "iZeroRange=" + s["zerod"], "iTargetRange=" + s["targetd"]}),
        "");
    ASSERT_NO_THROW(shot::run(true));
    EXPECT_GT(store().vVelocityAtRange.num().toDouble(), 0);

    // Each comparison slot reads its own columns and uses drag function 1 with the comparison's
    // zero and target ranges.
    for (const char* slot : {"1", "2", "3"}) {
        // For slot "2", at("mv") reads the column "mv2".
        const auto at = [&](const char* column) { return s[QString::fromLatin1(column) + slot]; };
        ASSERT_EQ(shot::place(common + QStringList{"iMuzzleVelocity=" + at("mv"),
                                                   "vBallisticCoefficient=" + at("bc"),
                                                   "iBulletWeight=" + at("bw"), "iDragFunction=1",
                                                   "iZeroRange=" + s["clzerorange"],
                                                   "iTargetRange=" + s["cltargetrange"]}),
                  "");
        ASSERT_NO_THROW(shot::run(false)) << "load " << slot;
        EXPECT_GT(store().vVelocityAtRange.num().toDouble(), 0) << "load " << slot;
    }
}

// Names a table, its key column, and an INSERT that adds one valid record to it.
struct KeyedTable {
    const char* table;
    const char* key;
    const char* insert;
};

void PrintTo(const KeyedTable& t, std::ostream* os) {
    *os << t.table;
}

class NewRecord : public UserDatabase, public ::testing::WithParamInterface<KeyedTable> {};

// A deleted id must never name a new record: the row, a backup or a stale list
// could still hold it.
TEST_P(NewRecord, NeverGetsTheIdOfADeletedNewestRecord) {
    // Each run gets its own fresh database, so deleting records never touches the file the other
    // tests read.
    QTemporaryDir dir;
    const QString path = dir.filePath("mydata.sqlite");
    dbbuild::createFromSqlFile(QUARN_MYDATA_SQL, path.toStdString());
    SqliteReader db(path);
    const KeyedTable& t = GetParam();
    // The newest id is taken as the largest key value in the table.
    const QString newest = QStringLiteral("SELECT max(%1) FROM %2").arg(t.key, t.table);

    db.rows(QString::fromLatin1(t.insert));
    const QString added = db.value(newest);
    db.rows(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(t.table, t.key), {added});
    db.rows(QString::fromLatin1(t.insert));
    // For example, if the first insert got id 5 and was deleted, the next insert must get 6, not 5
    // again.
    EXPECT_EQ(textnum::toInt(db.value(newest)), textnum::toInt(added) + 1);
}

// The load insert names gunid '1' and drag table 'G1', and the gun insert uses a listed scope
// text.
INSTANTIATE_TEST_SUITE_P(
    GunsAndLoads, NewRecord,
    ::testing::Values(KeyedTable{"guns", "gunid",
                                 "INSERT into guns(category,makemodel,cartridge,sightheight,"
                                 "barrellength,scopeprecision,gunweight,barreltwist,barrelmaker,"
                                 "scopemaker,comments)values('Rimfire','A','22 LR','1.2','','1/4 "
                                 "MOA (0.26 inches)','6','','','','')"},
                      KeyedTable{"loads", "loadid",
                                 "INSERT into loads(gunid,loaddes,bullmnf,bullstyle,bw,bc,mv,oal,"
                                 "moa,casemake,powder,primer,charge,comments,dragf)values('1','B',"
                                 "'M','S','40','0.12','1200','','','','','','','','G1')"}),
    [](const auto& info) { return std::string(info.param.table); });

} // namespace
