#include "DatabaseCopy.h"

#include "UserDatabase.h"
#include "UserSettings.h"

#include "Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The chosen file, opened for reading without waiting: opening a named pipe would
// otherwise block until some program writes into it.
class ChosenFile {
public:
    explicit ChosenFile(const QString& path)
        : fd_(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
        if (fd_ >= 0 && ::fstat(fd_, &stat_) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~ChosenFile() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    ChosenFile(const ChosenFile&) = delete;
    ChosenFile& operator=(const ChosenFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    bool isRegular() const { return S_ISREG(stat_.st_mode); }
    qint64 size() const { return qint64(stat_.st_size); }
    bool isSameFileAs(const QString& other) const {
        struct stat o {};
        return ::stat(QFile::encodeName(other).constData(), &o) == 0 && o.st_dev == stat_.st_dev &&
               o.st_ino == stat_.st_ino;
    }

    // Bytes read into `buffer`; 0 at the end, -1 on an error.
    qint64 read(char* buffer, qint64 size) {
        for (;;) {
            const ssize_t n = ::read(fd_, buffer, std::size_t(size));
            if (n >= 0 || errno != EINTR)
                return qint64(n);
        }
    }

private:
    int fd_;
    struct stat stat_ {};
};

// Whether a path names something that exists and is no regular file; looked at
// without opening it, so that nothing can block.
bool existsAsOtherThanRegularFile(const QString& path) {
    struct stat s {};
    return ::stat(QFile::encodeName(path).constData(), &s) == 0 && !S_ISREG(s.st_mode);
}

// Copies the whole chosen file into `staging`, never more than the largest user
// database; a file that grows past it while it is read is refused as well.
std::optional<RestoreOutcome> copyChosen(ChosenFile& in, QTemporaryFile& staging) {
    QByteArray buffer(int(kChunk), Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        const qint64 n = in.read(buffer.data(), buffer.size());
        if (n < 0)
            return RestoreOutcome::Failed;
        if (n == 0)
            break;
        total += n;
        if (total > kMaxUserDatabaseBytes)
            return RestoreOutcome::TooLarge;
        if (staging.write(buffer.constData(), n) != n)
            return RestoreOutcome::Failed;
    }
    // The rename below must never put a file in place whose bytes are not yet on disk.
    if (!staging.flush() || ::fsync(staging.handle()) != 0)
        return RestoreOutcome::Failed;
    staging.close();
    return std::nullopt;
}

// A journal left by an interrupted write of the replaced database would be played
// back onto the restored file the next time it is opened.
void removeLeftJournals(const QString& database) {
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        QFile::remove(database + QLatin1String(suffix));
}

// Whether the table's first columns are `names`, in that order (SQLite compares names
// without case). Later columns are allowed: nothing reads them.
bool hasColumns(Database& db, const QString& table, const QStringList& names) {
    const auto columns =
        db.query(QStringLiteral("SELECT name FROM pragma_table_info(?)"), QStringList{table});
    if (columns.size() < std::size_t(names.size()))
        return false;
    for (qsizetype i = 0; i < names.size(); ++i)
        if (columns[std::size_t(i)].value(0).compare(names[i], Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

enum class UserDatabaseCheck { Sound, NotUserDatabase, InUse };

UserDatabaseCheck checkUserDatabase(const QString& path) {
    try {
        Database db(path, Database::Mode::ReadOnly);
        // A file damaged inside passes the checks below and fails the first read of
        // the table it hides in.
        const auto integrity = db.query(QStringLiteral("PRAGMA quick_check"));
        if (integrity.size() != 1 || integrity.front().value(0) != QLatin1String("ok"))
            return UserDatabaseCheck::NotUserDatabase;
        const auto tables = db.query(QStringLiteral(
            "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name COLLATE NOCASE IN "
            "('guns', 'loads', 'usersettings')"));
        if (tables.empty() || tables.front().value(0) != QLatin1String("3"))
            return UserDatabaseCheck::NotUserDatabase;
        if (!hasColumns(db, QStringLiteral("guns"), gunColumnNames()) ||
            !hasColumns(db, QStringLiteral("loads"), loadColumnNames()) ||
            !hasColumns(db, QStringLiteral("usersettings"), userSettingColumnNames()))
            return UserDatabaseCheck::NotUserDatabase;
        return db.query(QStringLiteral("SELECT 1 FROM usersettings LIMIT 1")).empty()
                   ? UserDatabaseCheck::NotUserDatabase
                   : UserDatabaseCheck::Sound;
    } catch (const DatabaseError& e) {
        // A file another program holds locked cannot be read now, whatever it holds.
        return e.inUse() ? UserDatabaseCheck::InUse : UserDatabaseCheck::NotUserDatabase;
    }
}

} // namespace

BackupOutcome backupUserDatabase(const QString& database, const QString& backup) {
    if (!QFileInfo::exists(database))
        return BackupOutcome::Failed;
    switch (checkUserDatabase(database)) {
    case UserDatabaseCheck::Sound:
        break;
    case UserDatabaseCheck::NotUserDatabase:
        return BackupOutcome::NotUserDatabase;
    case UserDatabaseCheck::InUse:
        return BackupOutcome::InUse;
    }
    if (!QDir().mkpath(QFileInfo(backup).absolutePath()))
        return BackupOutcome::Failed;
    return copyWhole(database, backup) ? BackupOutcome::BackedUp : BackupOutcome::Failed;
}

RestoreOutcome restoreUserDatabase(const QString& chosen, const QString& database,
                                   const std::function<void()>& closeConnections) {
    if (existsAsOtherThanRegularFile(chosen))
        return RestoreOutcome::NotRegularFile;
    ChosenFile in(chosen);
    if (!in.isOpen())
        return RestoreOutcome::Failed;
    // Looked at again on the open file: the name may have changed hands meanwhile.
    if (!in.isRegular())
        return RestoreOutcome::NotRegularFile;
    if (in.isSameFileAs(database))
        return RestoreOutcome::LiveFile;
    if (in.size() > kMaxUserDatabaseBytes)
        return RestoreOutcome::TooLarge;

    // A name that the creation makes unique: no file of the user's, not even one the
    // user chose from this very folder, can be overwritten or removed by the staging.
    const QFileInfo target(database);
    QTemporaryFile staging(target.absolutePath() + QLatin1Char('/') + target.fileName() +
                           QStringLiteral("-restore-XXXXXX"));
    if (!staging.open())
        return RestoreOutcome::Failed;
    staging.setPermissions(target.exists() ? target.permissions()
                                           : QFile::ReadOwner | QFile::WriteOwner |
                                                 QFile::ReadGroup | QFile::ReadOther);
    // The check reads the copy, not the chosen file: what passed is exactly what
    // goes in place.
    if (const auto refused = copyChosen(in, staging))
        return *refused;
    const bool sound = isUserDatabase(staging.fileName());
    // Reading a copy in write-ahead-log mode makes its -wal and -shm files; nothing
    // else would ever remove them.
    removeLeftJournals(staging.fileName());
    if (!sound)
        return RestoreOutcome::NotUserDatabase;

    closeConnections();
    std::error_code error;
    std::filesystem::rename(fsPath(staging.fileName()), fsPath(database), error);
    if (error)
        return RestoreOutcome::Failed;
    staging.setAutoRemove(false);
    removeLeftJournals(database);
    return RestoreOutcome::Restored;
}

bool isUserDatabase(const QString& path) {
    return checkUserDatabase(path) == UserDatabaseCheck::Sound;
}
