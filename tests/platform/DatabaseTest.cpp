/*
 * Tests a Database wrapper over an SQLite file: opening read-write or read-only, exec returning
 * the count of changed rows, and query returning rows as string lists. It also covers "?"
 * parameters bound from strings, one statement per call, and a DatabaseError that carries SQLite's
 * message and an inUse flag. Each test gets a new file in a TempDataFolder holding one witness
 * row. A statement that reached a row it should not would change the witness or the row count, and
 * each failing call must leave the file as it was.
 */
#include "Database.h"
#include "TempDataFolder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// A table of loads with a witness row that no statement on another row may touch.
class DatabaseTest : public ::testing::Test {
protected:
    // folder is declared before path, so it is built first and createDatabase can run in this
    // initializer list. Reordering the two fields would call it on a folder not yet built.
    DatabaseTest()
        : path(folder.createDatabase(
              QStringLiteral("test.sqlite"),
              QStringLiteral("CREATE TABLE loads (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                             "name TEXT, charge TEXT);"
                             "INSERT INTO loads (name, charge) VALUES ('witness', '41.5');"))) {}

    // Rows come sorted by id, each as its columns' text in select order, so the witness, with id
    // 1, comes first.
    std::vector<QStringList> allRows(Database& db) {
        return db.query(QStringLiteral("SELECT id, name, charge FROM loads ORDER BY id"));
    }

    TempDataFolder folder;
    QString path;
};

TEST_F(DatabaseTest, MissingFileRaisesAndCreatesNothing) {
    // In both modes, opening a missing file must throw and must not leave an empty file behind.
    for (const auto mode : {Database::Mode::ReadWrite, Database::Mode::ReadOnly}) {
        const QString missing = folder.path(QStringLiteral("missing.sqlite"));
        try {
            Database db(missing, mode);
            FAIL() << "a missing database was opened";
        } catch (const DatabaseError& error) {
            EXPECT_EQ(error.message(), QStringLiteral("unable to open database file"));
        }
        EXPECT_FALSE(QFile::exists(missing));
    }
    // A folder that does not exist and an empty path also fail while the object is being built.
    EXPECT_THROW(
        Database(folder.path(QStringLiteral("no/such/folder.sqlite")), Database::Mode::ReadWrite),
        DatabaseError);
    EXPECT_THROW(Database(QString(), Database::Mode::ReadWrite), DatabaseError);
}

TEST_F(DatabaseTest, ReadOnlyRefusesWritesAndKeepsTheRows) {
    Database db(path, Database::Mode::ReadOnly);
    EXPECT_EQ(allRows(db).size(), 1u);
    try {
        // The write must throw, and the witness row must still be there afterwards.
        db.exec(QStringLiteral("DELETE FROM loads"));
        FAIL() << "a read-only database accepted a write";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("attempt to write a readonly database"));
    }
    EXPECT_EQ(allRows(db).size(), 1u);
}

// Each value goes in through a bound parameter and must come back byte for byte,
// changing only its own row.
class DatabaseRoundTripTest : public DatabaseTest,
                              public ::testing::WithParamInterface<const char*> {};

TEST_P(DatabaseRoundTripTest, ValueComesBackExactlyAndTouchesNothingElse) {
    const QString value = QString::fromUtf8(GetParam());
    Database db(path, Database::Mode::ReadWrite);

    // exec returns the number of rows changed, 1 for the insert and 1 for the update. Values such
    // as "x');DELETE FROM loads;--" stay data because they are bound, not spliced into the SQL.
    EXPECT_EQ(db.exec(QStringLiteral("INSERT INTO loads (name, charge) VALUES (?, ?)"),
                      {value, QStringLiteral("1.50")}),
              1);
    // lastInsertId() gives a qint64. It is turned into text because bound values and returned
    // columns are strings.
    const QString id = QString::number(db.lastInsertId());
    EXPECT_EQ(db.exec(QStringLiteral("UPDATE loads SET name = ? WHERE id = ?"), {value, id}), 1);

    const auto rows = allRows(db);
    ASSERT_EQ(rows.size(), 2u);
    // The witness is unchanged, with id "1" and charge "41.5" exactly as stored.
    EXPECT_EQ(rows[0], (QStringList{"1", "witness", "41.5"}));
    EXPECT_EQ(rows[1], (QStringList{id, value, "1.50"}));
    EXPECT_EQ(db.query(QStringLiteral("SELECT count(*) FROM loads WHERE name = ?"), {value}),
              (std::vector<QStringList>{{"1"}}));
}

// Quotes, SQL fragments, line breaks, non-ASCII text, an empty string, blanks at both ends, a lone
// "?" and the word "NULL" must each come back exactly.
INSTANTIATE_TEST_SUITE_P(Values, DatabaseRoundTripTest,
                         ::testing::Values("O'Brien", "x');DELETE FROM loads;--", "' WHERE 1=1 --",
                                           "two\nlines", "cr\r\nlf", "Müller ½ — 射程", "1.50", "",
                                           "   padded   ", "?", "NULL"));

TEST_F(DatabaseTest, NullReadsAsEmptyButStaysDistinctFromEmptyText) {
    Database db(path, Database::Mode::ReadWrite);
    // A null QString binds as SQL NULL and "" binds as empty text. Both read back as "", and only
    // the IS NULL columns, "1" then "0", tell them apart.
    db.exec(QStringLiteral("INSERT INTO loads (name, charge) VALUES (?, ?)"),
            {QString(), QStringLiteral("")});
    const auto rows = db.query(QStringLiteral("SELECT name, charge, name IS NULL, charge IS NULL "
                                              "FROM loads WHERE id = ?"),
                               {QString::number(db.lastInsertId())});
    EXPECT_EQ(rows, (std::vector<QStringList>{{"", "", "1", "0"}}));
}

TEST_F(DatabaseTest, OneStatementPerCall) {
    Database db(path, Database::Mode::ReadWrite);
    // Each string holds a second statement after a semicolon. The whole call must fail even when
    // that statement would not parse, and the row check after the loop shows that nothing ran.
    const QString refused[] = {
        QStringLiteral("SELECT 1; DELETE FROM loads"),
        QStringLiteral("UPDATE loads SET name = 'a'; DELETE FROM loads;"),
        QStringLiteral("SELECT 1; garbage"),
    };
    for (const QString& sql : refused) {
        EXPECT_THROW(db.exec(sql), DatabaseError) << sql.toStdString();
        EXPECT_THROW(db.query(sql), DatabaseError) << sql.toStdString();
    }
    EXPECT_EQ(allRows(db), (std::vector<QStringList>{{"1", "witness", "41.5"}}));

    // A trailing semicolon, blanks and comments are not a second statement.
    EXPECT_EQ(db.query(QStringLiteral("SELECT name FROM loads; \n -- done\n ; /* end */")),
              (std::vector<QStringList>{{"witness"}}));
    // Text that holds only a comment contains no statement, so it is refused.
    EXPECT_THROW(db.exec(QStringLiteral("  -- nothing\n")), DatabaseError);
}

TEST_F(DatabaseTest, ErrorsCarrySqliteTextAndValueCountMustMatch) {
    Database db(path, Database::Mode::ReadWrite);
    try {
        db.query(QStringLiteral("SELECT * FROM guns"));
        FAIL() << "a missing table was queried";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("no such table: guns"));
    }
    // One placeholder with no values, or with two, throws rather than running with the wrong
    // values, and the row count below shows nothing was inserted.
    EXPECT_THROW(db.exec(QStringLiteral("INSERT INTO loads (name) VALUES (?)")), DatabaseError);
    EXPECT_THROW(db.exec(QStringLiteral("INSERT INTO loads (name) VALUES (?)"), {"a", "b"}),
                 DatabaseError);
    EXPECT_EQ(allRows(db).size(), 1u);
}

TEST_F(DatabaseTest, ExecCountsChangedRowsAndIdsAreNotReused) {
    Database db(path, Database::Mode::ReadWrite);
    db.exec(QStringLiteral("INSERT INTO loads (name) VALUES ('a')"));
    const qint64 first = db.lastInsertId();
    EXPECT_EQ(db.exec(QStringLiteral("DELETE FROM loads WHERE id = ?"), {QString::number(first)}),
              1);
    EXPECT_EQ(db.exec(QStringLiteral("UPDATE loads SET name = 'x' WHERE id = 999")), 0);
    // CREATE TABLE changes no rows, so exec reports 0 for it.
    EXPECT_EQ(db.exec(QStringLiteral("CREATE TABLE extra (a TEXT)")), 0);
    db.exec(QStringLiteral("INSERT INTO loads (name) VALUES ('b')"));
    // AUTOINCREMENT stops the deleted id, which was the largest, from being used again, so the
    // next id is larger.
    EXPECT_GT(db.lastInsertId(), first);
}

TEST_F(DatabaseTest, AFileThatIsNotADatabaseFailsOnFirstUse) {
    QFile file(folder.path(QStringLiteral("broken.sqlite")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file holds 4096 bytes of 'x' and is not an SQLite database. Opening it succeeds, and
    // only the first query fails.
    file.write(QByteArray(4096, 'x'));
    file.close();
    Database db(file.fileName(), Database::Mode::ReadWrite);
    try {
        db.query(QStringLiteral("SELECT * FROM usersettings"));
        FAIL() << "a damaged file was read";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("file is not a database"));
        // inUse is false here, since the file is damaged rather than locked.
        EXPECT_FALSE(error.inUse());
    }
}

// A file that another connection holds locked is sound; the error says it is in use
// (after the busy timeout of a few seconds).
TEST_F(DatabaseTest, AFileLockedElsewhereIsInUse) {
    Database holder(path, Database::Mode::ReadWrite);
    // The exclusive transaction keeps every other connection from reading until ROLLBACK.
    holder.exec(QStringLiteral("BEGIN EXCLUSIVE"));
    Database reader(path, Database::Mode::ReadOnly);
    try {
        allRows(reader);
        FAIL() << "a locked file was read";
    } catch (const DatabaseError& error) {
        EXPECT_TRUE(error.inUse()) << error.message().toStdString();
    }
    holder.exec(QStringLiteral("ROLLBACK"));
    // After the rollback the same reader works again, so the failed call left the connection
    // usable.
    EXPECT_EQ(allRows(reader).size(), 1u);
}

TEST_F(DatabaseTest, MovedFromConnectionIsClosed) {
    Database db(path, Database::Mode::ReadWrite);
    // Moving the connection leaves db without one, so a query on db throws instead of reaching the
    // file.
    Database other(std::move(db));
    EXPECT_EQ(allRows(other).size(), 1u);
    EXPECT_THROW(db.query(QStringLiteral("SELECT 1")), DatabaseError);
}

} // namespace
