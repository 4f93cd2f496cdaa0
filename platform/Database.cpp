/*
 * Wraps one SQLite connection in a Database object. Each query() or exec() prepares exactly one
 * statement, binds every value as text or NULL, steps it and finalises it when the Statement goes
 * out of scope. Failures become DatabaseError carrying SQLite's message, and BUSY or LOCKED
 * results are marked as InUse. execScript() bypasses the one-statement rule for fixed scripts.
 * backupTo() copies the database into another existing file through the online backup API.
 */
#include "Database.h"

#include <sqlite3.h>

#include <memory>
#include <utility>

namespace {

// Long enough to ride out another connection's short write (the record windows
// each hold their own connection to the same file), short enough not to hang.
constexpr int kBusyTimeoutMs = 3000;

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

DatabaseError::Cause causeOf(int resultCode) {
    // Extended codes carry the primary code in their low byte, so every BUSY or LOCKED variant
    // maps to InUse.
    const int primary = resultCode & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED ? DatabaseError::Cause::InUse
                                                              : DatabaseError::Cause::Other;
}

[[noreturn]] void fail(sqlite3* db) {
    // There is no connection to ask for a message, so the failure is reported as running out of
    // memory.
    if (!db)
        throw DatabaseError(QStringLiteral("out of memory"));
    throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(db)),
                        causeOf(sqlite3_extended_errcode(db)));
}

// Prepares the first statement of `sql` and refuses any further statement after it
// (whitespace, comments and stray semicolons may follow).
Statement prepareOne(sqlite3* db, const QString& sql) {
    const QByteArray text = sql.toUtf8();
    const char* const end = text.constData() + text.size();
    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &raw, &tail) != SQLITE_OK)
        fail(db);
    Statement statement(raw);
    if (!statement)
        throw DatabaseError(QStringLiteral("not an SQL statement"));

    // Each remaining piece of text is prepared in turn. Whitespace or a comment yields no
    // statement with SQLITE_OK, while any real statement or parse error is refused. If the tail
    // does not advance, the loop stops so it cannot spin forever.
    while (tail && tail < end) {
        sqlite3_stmt* extra = nullptr;
        const char* next = nullptr;
        const int rc = sqlite3_prepare_v2(db, tail, int(end - tail), &extra, &next);
        Statement extraStatement(extra);
        if (rc != SQLITE_OK || extraStatement)
            throw DatabaseError(QStringLiteral("only one SQL statement is allowed"));
        if (next == tail)
            break;
        tail = next;
    }
    return statement;
}

void bindAll(sqlite3* db, sqlite3_stmt* statement, const QStringList& params) {
    // A statement with two "?" given three values fails here, before anything is bound.
    const int expected = sqlite3_bind_parameter_count(statement);
    if (expected != params.size())
        throw DatabaseError(QStringLiteral("the statement takes %1 values, %2 given")
                                .arg(expected)
                                .arg(params.size()));
    for (int i = 0; i < params.size(); ++i) {
        const QString& value = params[i];
        int rc;
        if (value.isNull()) {
            rc = sqlite3_bind_null(statement, i + 1);
        } else {
            const QByteArray utf8 = value.toUtf8();
            // SQLITE_TRANSIENT makes SQLite take its own copy, because utf8 is destroyed at the
            // end of each iteration.
            rc = sqlite3_bind_text(statement, i + 1, utf8.constData(), int(utf8.size()),
                                   SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK)
            fail(db);
    }
}

QString columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // A NULL column gives a null pointer and comes back as a non-null empty text.
    if (!text)
        return QStringLiteral("");
    return QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
}

} // namespace

Database::Database(const QString& path, Mode mode) {
    // SQLite would open a private temporary database for an empty name.
    if (path.isEmpty())
        throw DatabaseError(QStringLiteral("unable to open database file"));
    // Neither mode includes SQLITE_OPEN_CREATE, so a missing file fails to open instead of being
    // created.
    const int flags = mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // When the handle could not even be allocated, db is null and the message comes from the
        // result code instead.
        const QString message = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close_v2(db);
        throw DatabaseError(message, causeOf(rc));
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    db_ = db;
}

Database::~Database() {
    sqlite3_close_v2(db_);
}

Database::Database(Database&& other) noexcept : db_(std::exchange(other.db_, nullptr)) {}

Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        // The connection this object held is closed before it takes over the other one's, so no
        // connection leaks.
        sqlite3_close_v2(db_);
        db_ = std::exchange(other.db_, nullptr);
    }
    return *this;
}

sqlite3* Database::handle() const {
    if (!db_)
        throw DatabaseError(QStringLiteral("the database is closed"));
    return db_;
}

std::vector<QStringList> Database::query(const QString& sql, const QStringList& params) {
    sqlite3* db = handle();
    const Statement statement = prepareOne(db, sql);
    bindAll(db, statement.get(), params);

    std::vector<QStringList> rows;
    const int columns = sqlite3_column_count(statement.get());
    for (;;) {
        const int rc = sqlite3_step(statement.get());
        if (rc == SQLITE_DONE)
            break;
        // Any result other than a row or completion, such as BUSY after the timeout, raises the
        // error.
        if (rc != SQLITE_ROW)
            fail(db);
        QStringList row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row.append(columnText(statement.get(), c));
        rows.push_back(std::move(row));
    }
    return rows;
}

int Database::exec(const QString& sql, const QStringList& params) {
    sqlite3* db = handle();
    const Statement statement = prepareOne(db, sql);
    bindAll(db, statement.get(), params);

    // sqlite3_changes() keeps the count of the last INSERT, UPDATE or DELETE, so a
    // DDL statement would report a stale number without this comparison.
    const sqlite3_int64 before = sqlite3_total_changes64(db);
    int rc;
    // Any rows a statement returns are stepped through and discarded.
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        fail(db);
    // For example, a CREATE TABLE leaves the total unchanged and returns 0, while an UPDATE of 3
    // rows returns 3.
    return sqlite3_total_changes64(db) == before ? 0 : sqlite3_changes(db);
}

qint64 Database::lastInsertId() const {
    return sqlite3_last_insert_rowid(handle());
}

void Database::execScript(const QString& sql) {
    sqlite3* db = handle();
    char* error = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        // sqlite3_exec allocates the message, so it is freed after being copied into the QString.
        const QString message = QString::fromUtf8(error ? error : sqlite3_errmsg(db));
        sqlite3_free(error);
        throw DatabaseError(message, causeOf(sqlite3_extended_errcode(db)));
    }
}

void Database::backupTo(const QString& path) {
    sqlite3* source = handle();
    // Opening the target read-write fails when the file is missing, so the copy is never created
    // here.
    Database copy(path, Mode::ReadWrite);
    {
        // The inner scope finishes the backup before the copy is queried.
        const std::unique_ptr<sqlite3_backup, int (*)(sqlite3_backup*)> backup(
            sqlite3_backup_init(copy.db_, "main", source, "main"), sqlite3_backup_finish);
        if (!backup)
            fail(copy.db_);
        // A step of -1 copies every page at once. BUSY or LOCKED from the source arrives here and
        // is marked as InUse.
        const int rc = sqlite3_backup_step(backup.get(), -1);
        if (rc != SQLITE_DONE)
            throw DatabaseError(QString::fromUtf8(sqlite3_errstr(rc)), causeOf(rc));
    }
    // The pages carry the source's journal mode; a copy in write-ahead-log mode would
    // need its -wal beside it wherever it goes.
    const auto mode = copy.query(QStringLiteral("PRAGMA journal_mode = DELETE"));
    if (mode.empty() ||
        mode.front().value(0).compare(QLatin1String("delete"), Qt::CaseInsensitive) != 0)
        throw DatabaseError(QStringLiteral("the copy cannot leave write-ahead-log mode"));
}

QString bindableText(const QString& value) {
    return value.isNull() ? QStringLiteral("") : value;
}
