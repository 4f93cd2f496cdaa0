/*
 * Opens an existing SQLite file read-write and runs SQL, returning each result row as a
 * QStringList of column texts, with NULL read as a null QString. The constructor throws
 * std::runtime_error when the file cannot be opened, and rows throws when a statement fails to
 * prepare or step. rows prepares, binds every parameter as text, steps to the end and finalizes;
 * value and columns are built on top of it. Copying is deleted so that exactly one object closes
 * each connection.
 */
#pragma once
// Reads a database the way the program does (every column as text, NULL as "")
// so that the tests see what the windows will see.

#include <sqlite3.h>

#include <QString>
#include <QStringList>

#include <stdexcept>
#include <vector>

class SqliteReader {
public:
    // SQLITE_OPEN_CREATE is not passed, so a missing file fails to open and throws instead of
    // creating an empty database.
    explicit SqliteReader(const QString& path) {
        if (sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) !=
            SQLITE_OK) {
            const std::string why = sqlite3_errmsg(db_);
            sqlite3_close(db_);
            throw std::runtime_error("cannot open " + path.toStdString() + ": " + why);
        }
    }
    ~SqliteReader() { sqlite3_close(db_); }
    SqliteReader(const SqliteReader&) = delete;
    SqliteReader& operator=(const SqliteReader&) = delete;

    std::vector<QStringList> rows(const QString& sql, const QStringList& params = {}) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
        for (int i = 0; i < params.size(); ++i) {
            const QByteArray value = params[i].toUtf8();
            // Placeholders are numbered from 1. SQLITE_TRANSIENT makes SQLite copy the bytes,
            // which is needed because value is destroyed at the end of each iteration.
            sqlite3_bind_text(st, i + 1, value.constData(), int(value.size()), SQLITE_TRANSIENT);
        }
        std::vector<QStringList> result;
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            QStringList row;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
                row << (text ? QString::fromUtf8(text) : QString());
            }
            result.push_back(row);
        }
        // The message is read before finalizing, so a failing step is reported with its own error.
        const std::string why = sqlite3_errmsg(db_);
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE)
            throw std::runtime_error(why);
        return result;
    }

    QString value(const QString& sql, const QStringList& params = {}) {
        const auto r = rows(sql, params);
        // Returns the first column of the first row, or a null QString when no row or no column
        // comes back.
        return r.empty() || r.front().isEmpty() ? QString() : r.front().front();
    }

    // The column names of a table, in order.
    QStringList columns(const QString& table) {
        QStringList names;
        // Each table_info row describes one column and holds its name at index 1. The table name
        // is pasted into the SQL text rather than bound.
        for (const QStringList& row : rows(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
            names << row[1];
        return names;
    }

private:
    sqlite3* db_ = nullptr;
};
