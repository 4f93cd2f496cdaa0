#include "DatabaseCopy.h"

#include "Database.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <filesystem>
#include <system_error>

namespace {

constexpr qint64 kChunk = 1 << 20;

std::filesystem::path fsPath(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

// Copies through QSaveFile: the bytes go into a file beside `target`, which is
// renamed over it only when every byte was written.
bool copyWhole(const QString& source, const QString& target) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    for (;;) {
        const QByteArray chunk = in.read(kChunk);
        if (chunk.isEmpty())
            break;
        if (out.write(chunk) != chunk.size()) {
            out.cancelWriting();
            return false;
        }
    }
    // commit() does not notice a final flush that failed and would put a short copy
    // in place.
    if (in.error() != QFileDevice::NoError || !out.flush()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

bool sameFile(const QString& a, const QString& b) {
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}

// A journal left by an interrupted write of the replaced database would be played
// back onto the restored file the next time it is opened.
void removeLeftJournals(const QString& database) {
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        QFile::remove(database + QLatin1String(suffix));
}

} // namespace

bool backupUserDatabase(const QString& database, const QString& backup) {
    return copyWhole(database, backup);
}

RestoreOutcome restoreUserDatabase(const QString& chosen, const QString& database,
                                   const std::function<void()>& closeConnections) {
    if (sameFile(chosen, database))
        return RestoreOutcome::LiveFile;

    // The check reads the copy, not the chosen file: what passed is exactly what
    // goes in place.
    const QString staging = database + QStringLiteral(".restore");
    if (!copyWhole(chosen, staging)) {
        QFile::remove(staging);
        return RestoreOutcome::Failed;
    }
    if (!isUserDatabase(staging)) {
        QFile::remove(staging);
        return RestoreOutcome::NotUserDatabase;
    }

    closeConnections();
    std::error_code error;
    std::filesystem::rename(fsPath(staging), fsPath(database), error);
    if (error) {
        QFile::remove(staging);
        return RestoreOutcome::Failed;
    }
    removeLeftJournals(database);
    return RestoreOutcome::Restored;
}

bool isUserDatabase(const QString& path) {
    try {
        Database db(path, Database::Mode::ReadOnly);
        const auto rows = db.query(
            QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN "
                           "('guns', 'loads', 'usersettings')"));
        return !rows.empty() && rows.front().value(0) == QLatin1String("3");
    } catch (const DatabaseError&) {
        return false;
    }
}
