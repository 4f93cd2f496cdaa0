#include "DatabaseFromSql.h"

#include "CsvTable.h"

#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace dbbuild {
namespace {

std::string utf8(const fs::path& p) {
    const std::u8string s = p.u8string();
    return {s.begin(), s.end()};
}

// The line (from 1) on which the statement starting at `at` really begins: the
// blanks and comments that SQLite skips in front of it do not count.
int lineOf(const char* text, const char* at) {
    for (;;) {
        while (*at == ' ' || *at == '\t' || *at == '\r' || *at == '\n')
            ++at;
        if (at[0] == '-' && at[1] == '-') {
            while (*at && *at != '\n')
                ++at;
        } else if (at[0] == '/' && at[1] == '*') {
            const char* end = at + 2;
            while (*end && !(end[0] == '*' && end[1] == '/'))
                ++end;
            at = *end ? end + 2 : end;
        } else {
            break;
        }
    }
    int line = 1;
    for (const char* p = text; p < at; ++p)
        line += *p == '\n';
    return line;
}

class Connection {
public:
    explicit Connection(const fs::path& file) {
        const int rc = sqlite3_open_v2(utf8(file).c_str(), &db_,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) {
            const std::string why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
            sqlite3_close(db_);
            throw BuildError("cannot create " + utf8(file) + ": " + why);
        }
    }
    ~Connection() { sqlite3_close(db_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Runs the statements one by one so that a failure can name its line.
    void run(const std::string& sql) {
        const char* const text = sql.c_str();
        const char* next = text;
        while (*next) {
            const char* const start = next;
            sqlite3_stmt* raw = nullptr;
            if (sqlite3_prepare_v2(db_, start, -1, &raw, &next) != SQLITE_OK)
                fail(text, start);
            if (!raw)
                continue; // only blanks or comments were left
            Statement statement(raw);
            int rc;
            while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
            }
            if (rc != SQLITE_DONE)
                fail(text, start);
        }
    }

    // Inserts every row of the table through one prepared statement with bound
    // values. The table and column names come from our own files; they are quoted
    // all the same, since names cannot be bound.
    void insert(const CsvTable& rows) {
        std::string sql = "INSERT INTO " + quoted(rows.table) + " (";
        std::string marks;
        for (std::size_t c = 0; c < rows.columns.size(); ++c) {
            sql += (c ? ", " : "") + quoted(rows.columns[c]);
            marks += c ? ", ?" : "?";
        }
        sql += ") VALUES (" + marks + ")";
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &raw, nullptr) != SQLITE_OK)
            throw BuildError(rows.source + ": " + sqlite3_errmsg(db_));
        const Statement statement(raw);
        for (const CsvTable::Row& row : rows.rows) {
            sqlite3_reset(raw);
            for (std::size_t c = 0; c < row.fields.size(); ++c) {
                const int slot = int(c) + 1;
                const auto& field = row.fields[c];
                const int rc = field ? sqlite3_bind_text(raw, slot, field->data(),
                                                         int(field->size()), SQLITE_TRANSIENT)
                                     : sqlite3_bind_null(raw, slot);
                if (rc != SQLITE_OK)
                    failRow(rows, row);
            }
            if (sqlite3_step(raw) != SQLITE_DONE)
                failRow(rows, row);
        }
    }

private:
    static std::string quoted(const std::string& name) {
        std::string text = "\"";
        for (const char c : name)
            text += c == '"' ? std::string("\"\"") : std::string(1, c);
        return text + '"';
    }

    [[noreturn]] void failRow(const CsvTable& rows, const CsvTable::Row& row) {
        throw BuildError(rows.source + " line " + std::to_string(row.line) + ": " +
                         sqlite3_errmsg(db_));
    }

    struct Statement {
        explicit Statement(sqlite3_stmt* statement) : s(statement) {}
        ~Statement() { sqlite3_finalize(s); }
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;
        sqlite3_stmt* s;
    };

    [[noreturn]] void fail(const char* text, const char* at) {
        throw BuildError("line " + std::to_string(lineOf(text, at)) + ": " + sqlite3_errmsg(db_));
    }

    sqlite3* db_ = nullptr;
};

// Removes the half-made file (and a journal SQLite may have left beside it)
// however the build ends; after a successful move there is nothing left to remove.
struct PartialFile {
    explicit PartialFile(fs::path p) : path(std::move(p)) {
        journal = path;
        journal += "-journal";
        clear();
    }
    ~PartialFile() { clear(); }
    PartialFile(const PartialFile&) = delete;
    PartialFile& operator=(const PartialFile&) = delete;

    void clear() const {
        std::error_code ignored;
        fs::remove(path, ignored);
        fs::remove(journal, ignored);
    }

    fs::path path;
    fs::path journal;
};

bool anyFileAt(const fs::path& p) {
    std::error_code ec;
    return fs::symlink_status(p, ec).type() != fs::file_type::not_found && !ec;
}

[[noreturn]] void refuse(const fs::path& target) {
    throw TargetExists(utf8(target) + " already exists; it was left untouched");
}

// Gives the finished file its name without ever replacing a file of that name: a
// hard link fails on an existing name where a rename would overwrite it.
void publish(const fs::path& partial, const fs::path& target) {
    std::error_code ec;
    fs::create_hard_link(partial, target, ec);
    if (!ec)
        return; // the partial name is removed by its guard
    if (ec == std::errc::file_exists || anyFileAt(target))
        refuse(target);
    // A file system without hard links: the check above was the last one.
    fs::rename(partial, target, ec);
    if (ec)
        throw BuildError("cannot create " + utf8(target) + ": " + ec.message());
}

// Makes the file at `target` whole or not at all; `fill` runs inside one transaction.
void build(const fs::path& target, const std::function<void(Connection&)>& fill) {
    if (anyFileAt(target))
        refuse(target);
    fs::path partialName = target;
    partialName += ".partial";
    const PartialFile partial(partialName);
    {
        Connection db(partial.path);
        db.run("BEGIN");
        fill(db);
        db.run("COMMIT");
    }
    publish(partial.path, target);
}

// A failing statement of the file names the file; a refused target stays as it is.
void buildFromFile(const fs::path& sqlFile, const fs::path& target,
                   const std::function<void(Connection&)>& fill) {
    try {
        build(target, fill);
    } catch (const TargetExists&) {
        throw;
    } catch (const BuildError& e) {
        throw BuildError(utf8(sqlFile) + ": " + e.what());
    }
}

} // namespace

std::string readUtf8File(const fs::path& file, const std::string& name) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw BuildError("cannot read " + name);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        throw BuildError("cannot read " + name);
    if (text.starts_with("\xEF\xBB\xBF"))
        text.erase(0, 3);
    return text;
}

void createFromSqlText(const std::string& sql, const fs::path& target) {
    build(target, [&](Connection& db) { db.run(sql); });
}

void createFromSqlFile(const fs::path& sqlFile, const fs::path& target) {
    const std::string sql = readUtf8File(sqlFile, utf8(sqlFile));
    buildFromFile(sqlFile, target, [&](Connection& db) { db.run(sql); });
}

void createFromSchemaAndRows(const fs::path& schemaFile, const std::vector<CsvTable>& tables,
                             const fs::path& target) {
    const std::string schema = readUtf8File(schemaFile, utf8(schemaFile));
    buildFromFile(schemaFile, target, [&](Connection& db) {
        db.run(schema);
        for (const CsvTable& table : tables)
            db.insert(table);
    });
}

} // namespace dbbuild
