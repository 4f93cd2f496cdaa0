// The statements of the user database on a temporary copy of the shipped schema:
// values come back exactly and touch nothing else, ids are never reused, and the
// failures say what they must.

#include "FakeUi.h"
#include "TempDataFolder.h"

#include "Database.h"
#include "DatabaseFromSql.h"
#include "UserDatabase.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

// Members are built in declaration order, fake then folder then con, all before the constructor
// body creates the database file. They are destroyed in reverse, so con goes first, then the
// folder restores the previous overrides, and fake uninstalls itself last.
class StatementsTest : public ::testing::Test {
protected:
    StatementsTest() {
        // The shipped SQL becomes mydata.sqlite in the temporary data folder. Every test starts
        // from its single example gun with id 1 and its single load with id 1, as
        // ReadsReturnTheirColumnsByPosition checks.
        dbbuild::createFromSqlFile(
            TempDataFolder::sourcePath(QStringLiteral("data/mydata.sql")).toStdString(),
            folder.path(QStringLiteral("mydata.sqlite")).toStdString());
    }

    // Every row of a table in key order, each as its texts.
    std::vector<QStringList> rows(const char* table) {
        // Each check reads the file through a separate read-only connection, so what it sees never
        // passes through con.
        Database db(folder.path(QStringLiteral("mydata.sqlite")), Database::Mode::ReadOnly);
        return db.query(
            QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QLatin1String(table)));
    }

    // Setup statements that change the schema behind con's back, such as dropping a table or
    // adding a trigger, go through their own writable connection.
    void run(const QString& sql) {
        Database db(folder.path(QStringLiteral("mydata.sqlite")), Database::Mode::ReadWrite);
        db.exec(sql);
    }

    // The id is empty, the category is "Other", and the value fills the ten remaining fields in
    // order, so one value checks the round trip of every column.
    static GunRecord gunWithAll(const QString& value) {
        return {{},    QStringLiteral("Other"),
                value, value,
                value, value,
                value, value,
                value, value,
                value, value};
    }

    // The id is empty and the gun id is given; the value fills the 14 remaining fields, matching
    // the 14 columns the load tests expect after id and gun id.
    static LoadRecord loadWithAll(const QString& gunId, const QString& value) {
        return {{},    gunId, value, value, value, value, value, value,
                value, value, value, value, value, value, value, value};
    }

    // Messages con would show land in fake.messages, so a test can demand none or exactly the
    // expected texts.
    FakeUi fake;
    TempDataFolder folder;
    UserDatabase con;
};

// Quotes of both kinds followed by SQL, line breaks including "\r\n", a number text whose trailing
// zero must survive, non-ASCII text with a non-breaking space, the empty string and surrounding
// spaces: each must be stored and read back unchanged.
const QString kAwkwardValues[] = {
    QStringLiteral("O'Brien"),
    QStringLiteral("x');DELETE FROM guns;--"),
    QStringLiteral("x\";DELETE FROM loads;--"),
    QStringLiteral("first line\nsecond line\r\nthird"),
    QStringLiteral("1.50"),
    QStringLiteral("Blaser R8 \u00bb Jagd \u2013 6,5\u00d755 \u65e5\u672c \u00a0nbsp"),
    QStringLiteral(""),
    QStringLiteral("  padded  "),
};

// All values run against one database, so rows accumulate: pass k adds gun k+1 and rewrites gun 1
// again.
TEST_F(StatementsTest, AwkwardGunValuesComeBackExactlyAndTouchNothingElse) {
    for (const QString& value : kAwkwardValues) {
        SCOPED_TRACE(value.toStdString());
        const auto gunsBefore = rows("guns");
        const auto loadsBefore = rows("loads");

        con.addGun(gunWithAll(value));
        auto guns = rows("guns");
        // The size is asserted before std::equal, because std::equal walks guns for as many rows
        // as gunsBefore holds; together they prove exactly one row was appended and none changed.
        ASSERT_EQ(guns.size(), gunsBefore.size() + 1);
        EXPECT_TRUE(std::equal(gunsBefore.begin(), gunsBefore.end(), guns.begin()));
        EXPECT_EQ(rows("loads"), loadsBefore);

        // The new id is taken from column 0 of the last row, since addGun hands back nothing.
        const QString id = guns.back()[0];
        const std::optional<GunRecord> read = con.selectGun(id);
        ASSERT_TRUE(read);
        GunRecord expected = gunWithAll(value);
        expected.gunid = id;
        EXPECT_EQ(read->makemodel, value);
        EXPECT_EQ(read->comments, value);
        // The whole row is compared, so the value must land in every column in field order and the
        // category must stay "Other".
        EXPECT_EQ(guns.back(), (QStringList{id, QStringLiteral("Other"), value, value, value, value,
                                            value, value, value, value, value, value}));

        // The update of the example gun changes that row only.
        GunRecord changed = gunWithAll(value);
        // Rimfire marks gun 1 alone, because every added gun is "Other"; the category list below
        // must then return exactly this gun.
        changed.category = QStringLiteral("Rimfire");
        con.updateGun(changed, QStringLiteral("1"));
        guns = rows("guns");
        EXPECT_EQ(guns[0],
                  (QStringList{QStringLiteral("1"), QStringLiteral("Rimfire"), value, value, value,
                               value, value, value, value, value, value, value}));
        // The most recently added gun keeps "Other", so the update matched by id "1" alone.
        EXPECT_EQ(guns.back()[1], QStringLiteral("Other"));
        EXPECT_EQ(rows("loads"), loadsBefore);

        // On every pass exactly one gun is Rimfire, so the list must have one entry, and its
        // fields show which columns the list query reads.
        const std::vector<GunRecord> listed = con.selectGunsOfCategory(QStringLiteral("Rimfire"));
        ASSERT_EQ(listed.size(), 1u);
        EXPECT_EQ(listed[0].gunid, QStringLiteral("1"));
        EXPECT_EQ(listed[0].makemodel, value);
        EXPECT_EQ(listed[0].cartridge, value);
        EXPECT_EQ(listed[0].sightheight, value);
        EXPECT_EQ(listed[0].gunweight, value);
        EXPECT_EQ(listed[0].scopeprecision, value);
    }
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join(u'|').toStdString();
}

// This mirrors the gun test: each pass adds a load for gun 1 and rewrites load 1 with the same
// value.
TEST_F(StatementsTest, AwkwardLoadValuesComeBackExactlyAndTouchNothingElse) {
    for (const QString& value : kAwkwardValues) {
        SCOPED_TRACE(value.toStdString());
        const auto gunsBefore = rows("guns");
        const auto loadsBefore = rows("loads");

        con.addLoad(loadWithAll(QStringLiteral("1"), value));
        auto loads = rows("loads");
        ASSERT_EQ(loads.size(), loadsBefore.size() + 1);
        EXPECT_TRUE(std::equal(loadsBefore.begin(), loadsBefore.end(), loads.begin()));
        EXPECT_EQ(rows("guns"), gunsBefore);
        const QString id = loads.back()[0];
        // The expected row is the new id, gun id "1", then the value in all 14 remaining columns.
        QStringList expected{id, QStringLiteral("1")};
        for (int i = 0; i < 14; ++i)
            expected << value;
        EXPECT_EQ(loads.back(), expected);

        const std::optional<LoadRecord> read = con.selectLoad(id);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->loaddes, value);
        EXPECT_EQ(read->comments, value);
        EXPECT_EQ(read->dragf, value);

        // The record's own id is empty; the row to change is chosen by the second argument, "1".
        LoadRecord changed = loadWithAll(QStringLiteral("1"), value);
        con.updateLoad(changed, QStringLiteral("1"));
        loads = rows("loads");
        QStringList first{QStringLiteral("1"), QStringLiteral("1")};
        for (int i = 0; i < 14; ++i)
            first << value;
        EXPECT_EQ(loads[0], first);
        EXPECT_EQ(rows("guns"), gunsBefore);
    }
    const std::vector<LoadRecord> listed = con.selectLoadsOfGun(QStringLiteral("1"));
    // With eight values plus the example load, gun 1 ends with nine loads.
    EXPECT_EQ(listed.size(), std::size(kAwkwardValues) + 1);
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join(u'|').toStdString();
}

// The expected texts are the example rows of mydata.sql. List queries fill only some fields, so
// the remaining fields stay empty.
TEST_F(StatementsTest, ReadsReturnTheirColumnsByPosition) {
    const std::vector<GunRecord> all = con.selectAllGuns();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].gunid, QStringLiteral("1"));
    EXPECT_EQ(all[0].category, QStringLiteral("Centerfire"));
    EXPECT_EQ(all[0].makemodel, QStringLiteral("Example Bolt Rifle"));
    EXPECT_EQ(all[0].cartridge, QStringLiteral("308 Winchester"));
    EXPECT_EQ(all[0].sightheight, QStringLiteral("1.5"));
    EXPECT_EQ(all[0].scopeprecision, QStringLiteral("1/4 MOA (0.26 inches)"));
    EXPECT_TRUE(all[0].gunweight.isEmpty()); // not among the columns of this list

    const std::vector<LoadRecord> loads = con.selectLoadsOfGun(QStringLiteral("1"));
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].loadid, QStringLiteral("1"));
    EXPECT_EQ(loads[0].bw, QStringLiteral("168"));
    EXPECT_EQ(loads[0].bc, QStringLiteral("0.462"));
    EXPECT_EQ(loads[0].mv, QStringLiteral("2650"));
    EXPECT_EQ(loads[0].charge, QStringLiteral("Factory"));
    EXPECT_EQ(loads[0].dragf, QStringLiteral("G1"));
    EXPECT_TRUE(loads[0].comments.isEmpty()); // not among the columns of this list

    // An unknown category or id yields an empty list or an empty optional, and shows no message.
    EXPECT_TRUE(con.selectGunsOfCategory(QStringLiteral("Shotgun")).empty());
    EXPECT_TRUE(con.selectLoadsOfGun(QStringLiteral("99")).empty());
    EXPECT_FALSE(con.selectGun(QStringLiteral("99")));
    EXPECT_FALSE(con.selectLoad(QStringLiteral("99")));
    EXPECT_TRUE(fake.messages.isEmpty());
}

// Gun 1 exists, so the first added gun gets id 2. After 2 is deleted, the next gun gets 3, not 2
// again; loads follow the same pattern from example load 1.
TEST_F(StatementsTest, IdsMatchAsNumbersAndAreNeverReused) {
    con.addGun(gunWithAll(QStringLiteral("second")));
    const QString newest = rows("guns").back()[0];
    EXPECT_EQ(newest, QStringLiteral("2"));
    EXPECT_TRUE(con.selectGun(QStringLiteral("2")));
    // An unknown id yields a null QString, not an error.
    EXPECT_EQ(con.lookupGunCategory(QStringLiteral("2")), QStringLiteral("Other"));
    EXPECT_EQ(con.lookupGunCategory(QStringLiteral("99")), QString());

    con.deleteGun(newest);
    EXPECT_FALSE(con.selectGun(newest));
    con.addGun(gunWithAll(QStringLiteral("third")));
    EXPECT_EQ(rows("guns").back()[0], QStringLiteral("3"));

    con.addLoad(loadWithAll(QStringLiteral("1"), QStringLiteral("second")));
    con.deleteLoad(QStringLiteral("2"));
    con.addLoad(loadWithAll(QStringLiteral("1"), QStringLiteral("third")));
    EXPECT_EQ(rows("loads").back()[0], QStringLiteral("3"));
}

// Only the gun row goes; its load stays and is still listed under gun id 1.
TEST_F(StatementsTest, DeletingAGunLeavesItsLoads) {
    con.deleteGun(QStringLiteral("1"));
    EXPECT_TRUE(rows("guns").empty());
    ASSERT_EQ(rows("loads").size(), 1u);
    EXPECT_EQ(con.selectLoadsOfGun(QStringLiteral("1")).size(), 1u);
}

TEST_F(StatementsTest, AnIdThatIsNoNumberMatchesNothing) {
    const auto guns = rows("guns");
    // These are an empty id, an id carrying SQL and a quoted id. None may select, update or delete
    // anything; the table is compared once after all four.
    for (const char* id : {"", "1 OR 1=1", "1;DELETE FROM guns", "'1'"}) {
        con.deleteGun(QLatin1String(id));
        con.updateGun(gunWithAll(QStringLiteral("changed")), QLatin1String(id));
        EXPECT_FALSE(con.selectGun(QLatin1String(id))) << id;
    }
    EXPECT_EQ(rows("guns"), guns);
}

// With the file gone, connect fails, and the later category list fails again; exactly these two
// messages are expected, in this order.
TEST_F(StatementsTest, AMissingDatabaseIsReportedAndNeverCreated) {
    QFile::remove(folder.path(QStringLiteral("mydata.sqlite")));
    con.connect();
    EXPECT_FALSE(con.isOpen());
    EXPECT_TRUE(con.selectGunsOfCategory(QStringLiteral("Centerfire")).empty());
    EXPECT_EQ(
        fake.messages,
        (QStringList{QStringLiteral("Exception raised with messageunable to open database file"),
                     QStringLiteral("Exception raised with message: unable to open database "
                                    "file")}));
    EXPECT_EQ(con.lookupGunCategory(QStringLiteral("1")), QString());
    EXPECT_EQ(fake.messages.size(), 2); // the lookup stays silent
    // Writes report failure by throwing RecordWriteError rather than showing a message.
    EXPECT_THROW(con.addGun(gunWithAll(QStringLiteral("x"))), RecordWriteError);
    // Neither the failed connect, the reads nor the failed write may create the file.
    EXPECT_FALSE(QFile::exists(folder.path(QStringLiteral("mydata.sqlite"))));
}

TEST_F(StatementsTest, AFailedReadShowsItsErrorAndReadsAsNoRows) {
    // The table is dropped through a separate connection. Each of the two reads then shows the
    // SQLite error once and returns no rows instead of throwing.
    run(QStringLiteral("DROP TABLE loads"));
    EXPECT_TRUE(con.selectLoadsOfGun(QStringLiteral("1")).empty());
    EXPECT_FALSE(con.selectLoad(QStringLiteral("1")));
    EXPECT_EQ(fake.messages, (QStringList{QStringLiteral("Exception raised with message: no such "
                                                         "table: loads"),
                                          QStringLiteral("Exception raised with message: no such "
                                                         "table: loads")}));
}

TEST_F(StatementsTest, AFailedWriteRaisesItsMessageAndChangesNothing) {
    // The trigger aborts every update of guns with the text 'disk full', so the write fails inside
    // SQLite and the exception's message must carry that text.
    run(QStringLiteral("CREATE TRIGGER refuseGuns BEFORE UPDATE ON guns BEGIN SELECT RAISE(ABORT, "
                       "'disk full'); END"));
    const auto guns = rows("guns");
    try {
        con.updateGun(gunWithAll(QStringLiteral("x")), QStringLiteral("1"));
        // This line is reached only when updateGun throws nothing.
        FAIL() << "no error";
    } catch (const RecordWriteError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Exception raised with message: disk full"));
    }
    EXPECT_EQ(rows("guns"), guns);
    EXPECT_TRUE(fake.messages.isEmpty()); // the caller's guard shows it
}

TEST_F(StatementsTest, TheConnectionReopensAfterClose) {
    con.connect();
    EXPECT_TRUE(con.isOpen());
    // After close(), a read through con still finds the single example gun.
    con.close();
    EXPECT_FALSE(con.isOpen());
    EXPECT_EQ(con.selectAllGuns().size(), 1u);
}

TEST(RecordTables, Categories) {
    EXPECT_EQ(gunCategories(), (QStringList{"Centerfire", "Rimfire", "Handgun", "Muzzleloader",
                                            "Shotgun", "Other"}));
    // The index is the position in gunCategories(), "Other" being sixth; matching is
    // case-sensitive, so "other" gives -1.
    EXPECT_EQ(gunCategoryIndex(QStringLiteral("Other")), 5);
    EXPECT_EQ(gunCategoryIndex(QStringLiteral("other")), -1);
}

} // namespace
