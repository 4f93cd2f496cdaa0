#pragma once
// A thin RAII layer over the SQLite C API. One Database owns one connection; each
// call prepares one statement, binds its values as parameters, runs it and
// finalises it at once. Rows come back as texts in column order, NULL as "".
// Failures raise DatabaseError carrying SQLite's own message.
//
// Values only ever travel as bound parameters ("?" in the text): a null QString
// binds NULL, any other QString (the empty one included) binds its text. A text
// holding more than one statement is refused, so a value can never smuggle one in.

#include "Errors.h"

#include <QString>
#include <QStringList>

#include <vector>

struct sqlite3;

class DatabaseError : public QuarnError {
public:
    enum class Cause { Other, InUse };
    explicit DatabaseError(const QString& message, Cause cause = Cause::Other)
        : QuarnError(message), cause_(cause) {}
    // Another connection or program holds the file locked (SQLite's BUSY or LOCKED,
    // after the busy timeout): the file itself is sound.
    bool inUse() const { return cause_ == Cause::InUse; }

private:
    Cause cause_;
};

// A null QString binds NULL; tables that hold texts get an empty text instead.
QString bindableText(const QString& value);

class Database {
public:
    enum class Mode { ReadWrite, ReadOnly };

    // Opens an existing file; a missing file is an error, never created. (SQLite
    // takes an empty existing file for an empty database.)
    Database(const QString& path, Mode mode);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    // A moved-from Database is closed: every call on it raises DatabaseError.
    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;

    // A SELECT: every row, each column as text. The number of values must match the
    // statement's parameters.
    std::vector<QStringList> query(const QString& sql, const QStringList& params = {});
    // An INSERT, UPDATE, DELETE or DDL statement; returns the number of rows changed.
    int exec(const QString& sql, const QStringList& params = {});
    qint64 lastInsertId() const;

    // Runs a fixed script of several statements (a schema, a fixture) without
    // parameters. Never for texts that hold a value.
    void execScript(const QString& sql);

    // Writes every committed page of this database, its write-ahead log included,
    // into the existing empty file `path` through SQLite's online backup, and leaves
    // that copy in rollback (DELETE) journal mode: a copy of the file's bytes alone
    // would miss what the log holds. Raises DatabaseError (inUse() when another
    // connection holds this database locked).
    void backupTo(const QString& path);

private:
    sqlite3* handle() const;

    sqlite3* db_ = nullptr;
};
