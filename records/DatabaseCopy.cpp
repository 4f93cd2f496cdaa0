#include "DatabaseCopy.h"

#include "UserDatabase.h"
#include "UserSettings.h"

#include "Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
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

// The files SQLite keeps beside a database while it is in use.
constexpr const char* kCompanionSuffixes[] = {"-journal", "-wal", "-shm"};

std::filesystem::path fsPath(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

// A file the user chose, or one of its companions, opened for reading without
// waiting: opening a named pipe would otherwise block until some program writes
// into it.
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

// Copies the whole of `in` into the new file `path`, never more than the largest
// user database; a file that grows past it while it is read is refused as well.
std::optional<RestoreOutcome> copyChosen(ChosenFile& in, const QString& path) {
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return RestoreOutcome::Failed;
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
        if (out.write(buffer.constData(), n) != n)
            return RestoreOutcome::Failed;
    }
    if (!out.flush())
        return RestoreOutcome::Failed;
    return std::nullopt;
}

// Copies the chosen file and the companions SQLite would read with it (its
// write-ahead log, a journal left by an interrupted write) into `copy` and its
// companion names. SQLite then reads the copy as it would read the chosen file, and
// whatever it writes while it does (an index of the log, a rolled-back journal, a
// checkpoint) stays in the private folder: the chosen file and its companions are
// only read.
std::optional<RestoreOutcome> copyChosenWithCompanions(ChosenFile& in, const QString& chosen,
                                                       const QString& copy) {
    if (const auto refused = copyChosen(in, copy))
        return refused;
    // SQLite looks for them beside the file a link leads to, not beside the link.
    const QString resolved = QFileInfo(chosen).canonicalFilePath();
    const QString base = resolved.isEmpty() ? chosen : resolved;
    for (const char* suffix : {"-wal", "-journal"}) {
        const QString companion = base + QLatin1String(suffix);
        // A companion that is no regular file is not read: SQLite could not use it.
        if (existsAsOtherThanRegularFile(companion))
            continue;
        ChosenFile part(companion);
        if (!part.isOpen()) {
            if (errno == ENOENT)
                continue;
            return RestoreOutcome::Failed;
        }
        if (!part.isRegular())
            continue;
        if (const auto refused = copyChosen(part, copy + QLatin1String(suffix)))
            return refused;
    }
    return std::nullopt;
}

// Whether the chosen file is one of the companions of `database`, by its name with
// every link resolved or by the file itself (a hard link).
bool isCompanionOf(const ChosenFile& in, const QString& chosen, const QString& database) {
    const QFileInfo target(database);
    const QString folder = QFileInfo(target.absolutePath()).canonicalFilePath();
    const QString chosenName = QFileInfo(chosen).canonicalFilePath();
    for (const char* suffix : kCompanionSuffixes) {
        const QString companion = target.fileName() + QLatin1String(suffix);
        if (!folder.isEmpty() && chosenName == QDir(folder).filePath(companion))
            return true;
        if (in.isSameFileAs(target.absolutePath() + QLatin1Char('/') + companion))
            return true;
    }
    return false;
}

// The companions of the file a new one was renamed over belong to the replaced file,
// yet SQLite reads them as the new file's own: a log's pages shadow its pages and a
// journal left by an interrupted write is played back onto it. `spared` (the chosen
// file of a restore) is never removed. The first companion that stays gives the error.
std::error_code removeReplacedCompanions(const QString& path, const ChosenFile* spared) {
    std::error_code first;
    for (const char* suffix : kCompanionSuffixes) {
        const QString companion = path + QLatin1String(suffix);
        if (spared && spared->isSameFileAs(companion))
            continue;
        std::error_code error;
        std::filesystem::remove(fsPath(companion), error);
        if (error && !first)
            first = error;
    }
    return first;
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

// An empty usersettings table passes: start-up puts the row a new installation gets
// back into it, and the guns and loads are the user's.
UserDatabaseCheck checkOpenDatabase(Database& db) {
    try {
        // A file damaged inside passes the checks below and fails the first read of
        // the table it hides in; a file cut short fails here too.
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
        return UserDatabaseCheck::Sound;
    } catch (const DatabaseError& e) {
        // A file another program holds locked cannot be read now, whatever it holds.
        return e.inUse() ? UserDatabaseCheck::InUse : UserDatabaseCheck::NotUserDatabase;
    }
}

// A new empty file beside `target`, of a name that the creation makes unique: no
// file of the user's can be overwritten or removed by it. Removed again unless
// renamed into place.
class NewFileBeside {
public:
    explicit NewFileBeside(const QString& target)
        : file_(QFileInfo(target).absolutePath() + QLatin1Char('/') + QFileInfo(target).fileName() +
                QStringLiteral("-new-XXXXXX")) {
        if (file_.open()) {
            file_.close();
            open_ = true;
        }
    }
    bool isOpen() const { return open_; }
    QString errorString() const { return file_.errorString(); }
    QString path() const { return file_.fileName(); }
    void setPermissions(QFileDevice::Permissions permissions) { file_.setPermissions(permissions); }
    // Renames the file over `target`; on success it is no longer removed.
    std::error_code renameOver(const QString& target) {
        std::error_code error;
        std::filesystem::rename(fsPath(path()), fsPath(target), error);
        if (!error)
            file_.setAutoRemove(false);
        return error;
    }

private:
    QTemporaryFile file_;
    bool open_ = false;
};

// A file put in place of `path` keeps the permissions the replaced one had; a new one
// is the user's to write and everyone's to read.
QFileDevice::Permissions permissionsReplacing(const QString& path) {
    const QFileInfo replaced(path);
    return replaced.exists()
               ? replaced.permissions()
               : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
}

QString systemReason(const std::error_code& error) {
    return QString::fromLocal8Bit(error.message());
}

// Where a backup of this name is written: a link (to a USB stick, a cloud folder) is
// followed, so that the file it leads to is the one replaced, not the link. A link
// into the database's own folder is replaced instead: a rename over the database or
// one of its companions would cut the open connections off from their file.
QString backupTarget(const QString& backup, const QString& database) {
    const QFileInfo link(backup);
    if (!link.isSymLink())
        return backup;
    const QString target = link.exists() ? link.canonicalFilePath() : link.symLinkTarget();
    const QString targetFolder = QFileInfo(QFileInfo(target).absolutePath()).canonicalFilePath();
    const QString databaseFolder =
        QFileInfo(QFileInfo(database).absolutePath()).canonicalFilePath();
    return targetFolder == databaseFolder ? backup : target;
}

} // namespace

BackupResult backupUserDatabase(const QString& database, const QString& named) {
    if (!QFileInfo::exists(database))
        return {BackupOutcome::Failed, {}};
    const QString backup = backupTarget(named, database);
    try {
        Database live(database, Database::Mode::ReadOnly);
        switch (checkOpenDatabase(live)) {
        case UserDatabaseCheck::Sound:
            break;
        case UserDatabaseCheck::NotUserDatabase:
            return {BackupOutcome::NotUserDatabase, {}};
        case UserDatabaseCheck::InUse:
            return {BackupOutcome::InUse, {}};
        }
        std::error_code error;
        std::filesystem::create_directories(fsPath(QFileInfo(backup).absolutePath()), error);
        if (error)
            return {BackupOutcome::Failed, systemReason(error)};
        NewFileBeside copy(backup);
        if (!copy.isOpen())
            return {BackupOutcome::Failed, copy.errorString()};
        copy.setPermissions(permissionsReplacing(backup));
        try {
            live.backupTo(copy.path());
        } catch (const DatabaseError& e) {
            if (e.inUse())
                return {BackupOutcome::InUse, {}};
            return {BackupOutcome::Failed, e.message()};
        }
        // What goes in place passes the check a restore would run on it.
        if (checkUserDatabase(copy.path()) != UserDatabaseCheck::Sound)
            return {BackupOutcome::NotUserDatabase, {}};
        error = copy.renameOver(backup);
        if (!error)
            error = removeReplacedCompanions(backup, nullptr);
        if (error)
            return {BackupOutcome::Failed, systemReason(error)};
        return {BackupOutcome::BackedUp, {}};
    } catch (const DatabaseError& e) {
        return {e.inUse() ? BackupOutcome::InUse : BackupOutcome::NotUserDatabase, {}};
    }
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
    if (isCompanionOf(in, chosen, database))
        return RestoreOutcome::LiveCompanion;
    if (in.size() > kMaxUserDatabaseBytes)
        return RestoreOutcome::TooLarge;

    // Beside the database, so that the new file is renamed, never copied, into place;
    // removed with all it holds whatever the outcome.
    const QFileInfo target(database);
    QTemporaryDir work(target.absolutePath() + QLatin1Char('/') + target.fileName() +
                       QStringLiteral("-restore-XXXXXX"));
    if (!work.isValid())
        return RestoreOutcome::Failed;
    const QString copy = work.filePath(QStringLiteral("chosen.sqlite"));
    const QString restored = work.filePath(QStringLiteral("restored.sqlite"));
    if (const auto refused = copyChosenWithCompanions(in, chosen, copy))
        return *refused;
    {
        QFile empty(restored);
        if (!empty.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return RestoreOutcome::Failed;
    }
    try {
        // Read-write, so that SQLite plays the log into it or rolls a journal back as
        // it would on the chosen file.
        // Damage travels with the pages, so the one check of the new file below also
        // judges the chosen one.
        Database source(copy, Database::Mode::ReadWrite);
        source.backupTo(restored);
    } catch (const DatabaseError&) {
        return RestoreOutcome::NotUserDatabase;
    }
    // The check reads the new file itself: what passed is exactly what goes in place.
    if (!isUserDatabase(restored))
        return RestoreOutcome::NotUserDatabase;
    QFile::setPermissions(restored, permissionsReplacing(database));
    {
        // The rename below must never put a file in place whose bytes are not yet on
        // disk.
        QFile written(restored);
        if (!written.open(QIODevice::ReadOnly) || ::fsync(written.handle()) != 0)
            return RestoreOutcome::Failed;
    }

    closeConnections();
    std::error_code error;
    std::filesystem::rename(fsPath(restored), fsPath(database), error);
    if (error)
        return RestoreOutcome::Failed;
    // The chosen file is never among them (it was refused as a companion), but it is
    // spared by its identity too.
    removeReplacedCompanions(database, &in);
    return RestoreOutcome::Restored;
}

UserDatabaseCheck checkUserDatabase(const QString& path) {
    try {
        Database db(path, Database::Mode::ReadOnly);
        return checkOpenDatabase(db);
    } catch (const DatabaseError& e) {
        return e.inUse() ? UserDatabaseCheck::InUse : UserDatabaseCheck::NotUserDatabase;
    }
}

bool isUserDatabase(const QString& path) {
    return checkUserDatabase(path) == UserDatabaseCheck::Sound;
}
