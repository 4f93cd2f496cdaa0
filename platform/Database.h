#pragma once
// A thin RAII layer over the SQLite C API. One Database owns one connection; each
// call prepares one statement, binds its values as parameters, runs it and
// finalises it at once. Rows come back as texts in column order, NULL as "".
// Failures raise DatabaseError carrying SQLite's own message.

#include "Errors.h"

#include <QString>
#include <QStringList>

#include <vector>

struct sqlite3;

class DatabaseError : public QuarnError {
public:
    using QuarnError::QuarnError;
};

class Database {
public:
    enum class Mode { ReadWrite, ReadOnly };

    // Opens an existing file; a missing file is an error, never created.
    Database(const QString& path, Mode mode);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // A SELECT: every row, each column as text.
    std::vector<QStringList> query(const QString& sql, const QStringList& params = {});
    // An INSERT, UPDATE, DELETE or DDL statement; returns the number of rows changed.
    int exec(const QString& sql, const QStringList& params = {});
    qint64 lastInsertId() const;

private:
    sqlite3* db_ = nullptr;
};
