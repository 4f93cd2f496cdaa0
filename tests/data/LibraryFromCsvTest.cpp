// The library database made from its CSV files: the CSV reading, typed columns that
// refuse a value that is no number, and the shipped files built whole.
#include "CsvTable.h"
#include "DatabaseFromSql.h"
#include "SqliteReader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>
#include <string>

namespace {

using Fields = std::vector<std::optional<std::string>>;

// One input covers a byte order mark, CRLF and LF endings, a quoted comma, an empty field, doubled
// quotes, a quoted newline and no final newline.
TEST(CsvTable, ReadsQuotedFieldsEmptyFieldsAndEitherLineEnd) {
    const dbbuild::CsvTable t = dbbuild::parseCsv("\xEF\xBB\xBF"
                                                  "a,b,c\r\n"
                                                  "\"x, y\",,\"say \"\"hi\"\"\"\n"
                                                  "\"two\nlines\",2,\"\"\r\n"
                                                  "last,3,z",
                                                  "t", "t.csv");
    EXPECT_EQ(t.table, "t");
    EXPECT_EQ(t.columns, (std::vector<std::string>{"a", "b", "c"}));
    ASSERT_EQ(t.rows.size(), 3u);
    // An empty unquoted field reads as nullopt, not as an empty string.
    EXPECT_EQ(t.rows[0].fields, (Fields{"x, y", std::nullopt, "say \"hi\""}));
    // A quoted empty field "" is also nullopt.
    EXPECT_EQ(t.rows[1].fields, (Fields{"two\nlines", "2", std::nullopt}));
    EXPECT_EQ(t.rows[2].fields, (Fields{"last", "3", "z"}));
    EXPECT_EQ(t.rows[0].line, 2);
    EXPECT_EQ(t.rows[2].line, 5); // the record before spans two lines
}

// A name for the test, the CSV text, and the exact message expected.
struct BadCsv {
    const char* name;
    const char* text;
    const char* message;
};

const BadCsv kBadFiles[] = {
    {"TooFewFields", "a,b\n1,2\n3\n", "t.csv line 3: 1 fields where the header has 2"},
    {"TooManyFields", "a,b\n1,2,3\n", "t.csv line 2: 3 fields where the header has 2"},
    {"UnclosedQuote", "a,b\n1,\"open\n", "t.csv line 2: a quoted field is not closed"},
    {"TextAfterQuote", "a,b\n\"x\"y,2\n", "t.csv line 2: text after a quoted field"},
    {"UnnamedColumn", "a,,c\n", "t.csv line 1: a column without a name"},
    {"Empty", "", "t.csv: no header line"},
};

class CsvRefused : public ::testing::TestWithParam<BadCsv> {};

TEST_P(CsvRefused, NamesTheFileAndLine) {
    try {
        // The file name given here, t.csv, is the one each message begins with.
        dbbuild::parseCsv(GetParam().text, "t", "t.csv");
        FAIL() << "accepted";
    } catch (const dbbuild::BuildError& e) {
        // Compared whole, so any change of wording fails the test.
        EXPECT_EQ(std::string(e.what()), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, CsvRefused, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

class LibraryBuild : public ::testing::Test {
protected:
    std::string target() const { return dir_.filePath("abdb.sqlite").toStdString(); }
    void build(const std::string& ammoCsv) {
        // Only the ammo table is supplied; the schema comes from QUARN_LIBRARY_SCHEMA.
        std::vector<dbbuild::CsvTable> tables{dbbuild::parseCsv(ammoCsv, "ammo", "ammo.csv")};
        dbbuild::createFromSchemaAndRows(QUARN_LIBRARY_SCHEMA, tables, target());
    }

    QTemporaryDir dir_;
};

TEST_F(LibraryBuild, StoresNumbersAsNumbersAndAMissingVelocityAsNull) {
    // The second row ends in a comma, so its MuzzVel is empty; its apostrophe passes through the
    // CSV unescaped.
    build("mnf,descr,BulWg,Cartridge,BallCoeff,MuzzVel\n"
          "Hornady,\"SST, Superformance\",150,308 Winchester,0.415,3000\n"
          "Hornady,It's a bullet,168,308 Winchester,0.200,\n");
    SqliteReader db(QString::fromStdString(target()));
    // typeof gives SQLite's storage class, so 150 must be stored as integer and 0.415 as real, not
    // as text.
    EXPECT_EQ(db.rows("SELECT typeof(BulWg), typeof(BallCoeff), typeof(MuzzVel), descr FROM ammo"),
              (std::vector<QStringList>{{"integer", "real", "integer", "SST, Superformance"},
                                        {"integer", "real", "null", "It's a bullet"}}));
}

TEST_F(LibraryBuild, ARowThatIsNoNumberFailsTheBuildAndLeavesNoFile) {
    try {
        build("mnf,descr,BulWg,Cartridge,BallCoeff,MuzzVel\n"
              "Hornady,SST,150,308 Winchester,0.415,3000\n"
              "Hornady,SST,15O,308 Winchester,0.415,3000\n");
        FAIL() << "built";
    } catch (const dbbuild::BuildError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("ammo.csv line 3: CHECK constraint failed"), std::string::npos) << what;
    }
    // An empty folder: no database and no half file.
    EXPECT_TRUE(QDir(dir_.path()).isEmpty());
}

// What the build makes from data/library: every row of every file, the columns in
// the positions the search reads, each table indexed for its searches.
TEST_F(LibraryBuild, TheShippedFilesBuildWithEveryRow) {
    std::vector<dbbuild::CsvTable> tables;
    // The order fixes tables[0] as ammo and tables[1] as bullet, which the counts at the end rely
    // on.
    for (const char* name : {"ammo", "bullet", "rimfire", "muzzload", "shotgun"})
        tables.push_back(
            dbbuild::readCsvFile(std::string(QUARN_LIBRARY_SOURCES "/") + name + ".csv"));
    dbbuild::createFromSchemaAndRows(QUARN_LIBRARY_SCHEMA, tables, target());

    SqliteReader db(QString::fromStdString(target()));
    for (const dbbuild::CsvTable& table : tables) {
        const QString name = QString::fromStdString(table.table);
        // Compared as a list, so each column has to be in its position.
        EXPECT_EQ(db.columns(name),
                  (QStringList{"mnf", "descr", "BulWg", "Cartridge", "BallCoeff", "MuzzVel"}));
        // Converted to an unsigned count to compare with the number of rows parsed.
        EXPECT_EQ(db.value(QStringLiteral("SELECT count(*) FROM %1").arg(name)).toULongLong(),
                  table.rows.size());
        QStringList indexed;
        for (const QStringList& row :
             db.rows(QStringLiteral("PRAGMA index_info(%1_cartridge_mnf)").arg(name)))
            indexed << row[2];
        EXPECT_EQ(indexed, (QStringList{"Cartridge", "mnf"})) << table.table;
    }
    // Lower bounds catch a truncated ammo or bullet file.
    EXPECT_GT(tables[0].rows.size(), 500u);
    EXPECT_GT(tables[1].rows.size(), 1000u);
}

} // namespace
