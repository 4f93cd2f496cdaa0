/*
 * Checks writeTextLines and readTextLines. Writing puts the BOM first and a line feed after each
 * line. Reading accepts a file with or without the BOM, with LF or CRLF endings, and with no final
 * break. A failed write raises FileError and leaves the earlier file and folder as they were. Each
 * test works inside its own TempDataFolder.
 */
#include "TextFile.h"
#include "TempDataFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>

namespace {

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    // An unreadable file gives empty bytes, so the comparison fails instead of the helper
    // throwing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // ASSERT_TRUE inside a void helper returns only from the helper; the calling test carries on
    // with the failure recorded.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(TextFileTest, WritesBomAndLfAfterEveryLine) {
    TempDataFolder folder;
    const QString path = folder.path(QStringLiteral("settings.dat"));
    writeTextLines(path, {QStringLiteral("612"), QStringLiteral("774"), QStringLiteral("Müller")});
    EXPECT_EQ(fileBytes(path), QByteArray("\xEF\xBB\xBF"
                                          "612\n774\nM\xC3\xBCller\n"));

    // An empty list still writes the BOM, with no line feed after it.
    writeTextLines(path, {});
    EXPECT_EQ(fileBytes(path), QByteArray("\xEF\xBB\xBF"));
}

TEST(TextFileTest, ReadsWithOrWithoutBomAndWithLfOrCrlf) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList lines;
    };
    const QStringList three = {"1", "", "Müller"};
    // A line break ends a line rather than starting one: "\n" alone is one empty line, and "a\n\n"
    // is "a" plus one empty line, not two.
    const Case cases[] = {
        {"bom lf",
         "\xEF\xBB\xBF"
         "1\n\nM\xC3\xBCller\n",
         three},
        {"no bom lf", "1\n\nM\xC3\xBCller\n", three},
        {"bom crlf",
         "\xEF\xBB\xBF"
         "1\r\n\r\nM\xC3\xBCller\r\n",
         three},
        {"no bom crlf", "1\r\n\r\nM\xC3\xBCller\r\n", three},
        {"no final line break", "1\n\nM\xC3\xBCller", three},
        {"mixed", "1\r\n\nM\xC3\xBCller\n", three},
        {"empty", "", {}},
        {"bom only", "\xEF\xBB\xBF", {}},
        {"one empty line", "\n", {""}},
        {"blank last line kept", "a\n\n", {"a", ""}},
    };
    TempDataFolder folder;
    for (const Case& c : cases) {
        // Every case writes the same path, and opening with WriteOnly truncates the file, so no
        // bytes from the previous case remain.
        const QString path = folder.path(QStringLiteral("lines.txt"));
        writeBytes(path, c.bytes);
        EXPECT_EQ(readTextLines(path), c.lines) << c.name;
    }
}

TEST(TextFileTest, RoundTripsAnyLines) {
    TempDataFolder folder;
    const QString path = folder.path(QStringLiteral("page.htm"));
    const QStringList lines = {"<html>", "  'quoted' \"text\"", "", "射程 ½", "</html>"};
    writeTextLines(path, lines);
    EXPECT_EQ(readTextLines(path), lines);
}

TEST(TextFileTest, WriteIntoMissingFolderRaisesAndLeavesNoFile) {
    TempDataFolder folder;
    const QString path = folder.path(QStringLiteral("missing/settings.dat"));
    try {
        writeTextLines(path, {QStringLiteral("1")});
        FAIL() << "writing into a missing folder succeeded";
    } catch (const FileError& error) {
        // The message must begin with the path in native separators, and the size check below
        // requires more text after that prefix.
        EXPECT_TRUE(error.message().startsWith(
            QStringLiteral("Cannot create file \"%1\". ").arg(QDir::toNativeSeparators(path))))
            << error.what();
        EXPECT_GT(error.message().size(), QStringLiteral("Cannot create file \"%1\". ")
                                              .arg(QDir::toNativeSeparators(path))
                                              .size());
    }
    // The writer creates neither the file nor the missing folder.
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(QDir(folder.path(QStringLiteral("missing"))).exists());
}

// The system refuses files above a size limit (as a full disk would); the write
// must fail loudly and leave the previous file whole.
class FileSizeLimit {
public:
    // The old limit and signal handler are saved first and put back by the destructor. While the
    // limit holds, SIGXFSZ is ignored, so a write past the limit fails with an error instead of
    // ending the process.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousSignal_);
    }

private:
    rlimit previous_{};
    void (*previousSignal_)(int) = nullptr;
};

TEST(TextFileTest, FailedWriteKeepsThePreviousFile) {
    TempDataFolder folder;
    const QString path = folder.path(QStringLiteral("settings.dat"));
    // A small file leaves the writer's buffer only at the end; a large one goes out
    // at once. Both must fail.
    for (const int lineCount : {100, 2000}) {
        // Each round starts again from a one-line file, so the check below sees whether this
        // round's failed write damaged it.
        writeTextLines(path, {QStringLiteral("old")});
        // 100 lines of 100 characters plus a line feed make 10100 bytes, already past the
        // 4096-byte limit; 2000 lines make 202000 bytes.
        const QStringList lines(lineCount, QString(100, QLatin1Char('x')));
        {
            FileSizeLimit limit(4096);
            EXPECT_THROW(writeTextLines(path, lines), FileError) << lineCount << " lines";
        }
        EXPECT_EQ(readTextLines(path), QStringList{"old"}) << lineCount << " lines";
        // Only settings.dat is left, so the failed write left no other file behind in the folder.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"settings.dat"});
    }
}

TEST(TextFileTest, ReadingAMissingFileRaises) {
    TempDataFolder folder;
    EXPECT_THROW(readTextLines(folder.path(QStringLiteral("none.txt"))), FileError);
}

} // namespace
