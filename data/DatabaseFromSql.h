#pragma once
// Creates an SQLite database file from a text of SQL statements: the build makes
// the user database from data/mydata.sql this way, and the tests make their own
// copies with the same code. The library database is made the same way from its
// schema (data/abdb.sql) and the rows of its CSV files (CsvTable.h).
//
// The file appears whole or not at all: the statements run in one transaction in
// a neighbouring "<file>.partial", which is moved to its name only when they all
// succeeded. An existing file is never touched.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace dbbuild {

struct CsvTable;

class BuildError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The target already exists; it was left exactly as it was.
class TargetExists : public BuildError {
public:
    using BuildError::BuildError;
};

// The whole text of a UTF-8 file without its byte-order mark; BuildError naming the
// file as `name` when it cannot be read.
std::string readUtf8File(const std::filesystem::path& file, const std::string& name);

// Runs every statement of `sql` into a new database at `target`. Raises TargetExists
// when `target` exists, and BuildError (naming the line of a failing statement)
// when a statement or the file fails.
void createFromSqlText(const std::string& sql, const std::filesystem::path& target);

// The same with the statements read from the UTF-8 file `sqlFile`.
void createFromSqlFile(const std::filesystem::path& sqlFile, const std::filesystem::path& target);

// Runs the statements of `schemaFile`, then inserts the rows of each table into the
// columns its header names (bound values; an empty field is NULL). A row the schema
// refuses names its file and line.
void createFromSchemaAndRows(const std::filesystem::path& schemaFile,
                             const std::vector<CsvTable>& tables,
                             const std::filesystem::path& target);

} // namespace dbbuild
