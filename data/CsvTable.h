#pragma once
// The rows of one library table as its CSV file holds them: UTF-8, the first record
// names the columns, then one record a row (RFC 4180: commas, fields in double
// quotes may hold commas, quotes written twice and line breaks; LF or CRLF).

#include "DatabaseFromSql.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace dbbuild {

struct CsvTable {
    struct Row {
        int line; // where the record starts in the file, from 1
        // An empty field is nullopt, so that a missing number is stored as NULL.
        std::vector<std::optional<std::string>> fields;
    };

    std::string table;                // the table the rows go into
    std::string source;               // the file, for messages
    std::vector<std::string> columns; // the header
    std::vector<Row> rows;            // each with one field per column
};

// Raises BuildError naming `source` and the line for an unterminated quote, a
// record with a different number of fields than the header, or an empty text.
CsvTable parseCsv(const std::string& text, const std::string& table, const std::string& source);

// The file's rows for the table named like the file without ".csv".
CsvTable readCsvFile(const std::filesystem::path& csvFile);

} // namespace dbbuild
