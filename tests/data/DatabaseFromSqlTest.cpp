// Making a database from SQL text: whole or not at all, and never over an existing
// file. The last test runs the build's own script the way CMake does.
#include "DatabaseFromSql.h"
#include "SqliteReader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <string>

namespace {

// Each test gets a fresh fixture and so a fresh QTemporaryDir, which is removed afterwards;
// made.sqlite therefore never exists when a test starts.
class DatabaseFromSql : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir_.filePath(name); }
    std::string target() const { return path("made.sqlite").toStdString(); }

    static void write(const QString& file, const QByteArray& bytes) {
        QFile f(file);
        // ASSERT_TRUE inside a helper only returns from write; the failure is recorded, but the
        // calling test goes on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray read(const QString& file) {
        QFile f(file);
        // A missing or unreadable file reads as an empty array, so comparisons fail instead of
        // throwing.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Only the finished database may be left: no half file, no journal.
    QStringList leftovers() const {
        // The filter matches any name containing ".partial", so both made.sqlite.partial and
        // made.sqlite.partial-journal count.
        return QDir(dir_.path()).entryList(QDir::Files).filter(QStringLiteral(".partial"));
    }

    QTemporaryDir dir_;
};

TEST_F(DatabaseFromSql, RunsEveryStatementIntoANewFile) {
    // The text mixes an SQL comment, two statements per line and a doubled quote, which must come
    // back as a single apostrophe.
    dbbuild::createFromSqlText("-- two tables\nCREATE TABLE a(x TEXT);\n"
                               "CREATE TABLE b(y TEXT);\nINSERT INTO b VALUES ('it''s');\n",
                               target());
    SqliteReader db(path("made.sqlite"));
    EXPECT_EQ(db.value("SELECT y FROM b"), "it's");
    // An empty table reads as "0", which shows table a was created as well as b.
    EXPECT_EQ(db.value("SELECT count(*) FROM a"), "0");
    EXPECT_TRUE(leftovers().isEmpty());
}

TEST_F(DatabaseFromSql, RefusesToOverwriteAnExistingFile) {
    // Plain text, not a database, so any open or rewrite by the build would show in the bytes.
    write(path("made.sqlite"), "the user's records");
    EXPECT_THROW(dbbuild::createFromSqlText("CREATE TABLE a(x);", target()), dbbuild::TargetExists);
    // Unchanged, byte for byte.
    EXPECT_EQ(read(path("made.sqlite")), "the user's records");
    EXPECT_TRUE(leftovers().isEmpty());
}

// A TargetExists here would mean the fresh target was taken for an existing file, so it fails the
// test on its own rather than passing as a build error.
TEST_F(DatabaseFromSql, AFailingStatementLeavesNoFileAndNamesItsLine) {
    try {
        dbbuild::createFromSqlText("CREATE TABLE a(x);\n\n-- the culprit:\nINSERT INTO nowhere "
                                   "VALUES (1);\n",
                                   target());
        FAIL() << "no error";
    } catch (const dbbuild::TargetExists&) {
        FAIL() << "wrong error";
    } catch (const dbbuild::BuildError& e) {
        EXPECT_NE(std::string(e.what()).find("line 4"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("nowhere"), std::string::npos) << e.what();
    }
    // The CREATE that ran before the failure must not survive either; the build is whole or
    // nothing.
    EXPECT_FALSE(QFile::exists(path("made.sqlite")));
    EXPECT_TRUE(leftovers().isEmpty());
}

// An interrupted build leaves a half file behind; the next build starts afresh.
TEST_F(DatabaseFromSql, ReplacesAHalfFileOfAnInterruptedBuild) {
    // Garbage in both the half file and its journal: the build has to discard them, not open them
    // as a database.
    write(path("made.sqlite.partial"), "garbage");
    write(path("made.sqlite.partial-journal"), "more garbage");
    dbbuild::createFromSqlText("CREATE TABLE a(x); INSERT INTO a VALUES ('ok');", target());
    EXPECT_EQ(SqliteReader(path("made.sqlite")).value("SELECT x FROM a"), "ok");
    EXPECT_TRUE(leftovers().isEmpty());
}

TEST_F(DatabaseFromSql, ReadsAFileWithOrWithoutAByteOrderMark) {
    // The literal is split after the byte order mark because C would otherwise continue the \xBF
    // hex escape into CREATE.
    write(path("bom.sql"), "\xEF\xBB\xBF"
                           "CREATE TABLE a(x); INSERT INTO a VALUES ('\xC3\xA9');");
    dbbuild::createFromSqlFile(path("bom.sql").toStdString(), target());
    EXPECT_EQ(SqliteReader(path("made.sqlite")).value("SELECT x FROM a"), QString::fromUtf8("é"));
    EXPECT_THROW(dbbuild::createFromSqlFile(path("missing.sql").toStdString(),
                                            path("other.sqlite").toStdString()),
                 dbbuild::BuildError);
    // A source that cannot be read creates no target at all.
    EXPECT_FALSE(QFile::exists(path("other.sqlite")));
}

// What every build runs: the database appears when it is missing, and once it is
// there no build touches it, whatever the SQL says by then.
TEST_F(DatabaseFromSql, TheBuildScriptCreatesTheDatabaseOnlyWhenItIsMissing) {
    // The data folder does not exist in the fresh directory, so the first run has to create it.
    const QString db = path("data/mydata.sqlite");
    auto build = [&](const QByteArray& sql) {
        write(path("mydata.sql"), sql);
        QProcess cmake;
        cmake.setProcessChannelMode(QProcess::MergedChannels);
        // The -D variables come before -P so that CMake sets them for the script it runs.
        cmake.start(QStringLiteral(QUARN_CMAKE),
                    {"-DTOOL=" QUARN_MKDB, "-DSQL=" + path("mydata.sql"), "-DDB=" + db, "-P",
                     QStringLiteral(QUARN_ENSURE_DB_SCRIPT)});
        EXPECT_TRUE(cmake.waitForFinished(60000));
        // Channels are merged so that a failure prints CMake's errors along with its other output.
        EXPECT_EQ(cmake.exitCode(), 0) << cmake.readAll().toStdString();
    };

    build("CREATE TABLE guns(name TEXT); INSERT INTO guns VALUES ('shipped');");
    // The user's own row changes the file, so a rebuild would show in its bytes.
    SqliteReader(db).rows("INSERT INTO guns VALUES ('the user''s own')");
    const QByteArray before = read(db);

    // A different schema: if the script built again, the table and the file would differ.
    build("CREATE TABLE guns(name TEXT, more TEXT);");
    EXPECT_EQ(read(db), before);
    EXPECT_EQ(SqliteReader(db).rows("SELECT name FROM guns").size(), 2u);
}

} // namespace
