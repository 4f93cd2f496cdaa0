/*
 * Parses CSV text into a header and rows for building the library database. It tracks the line
 * where each record starts, so that every BuildError names the file and the line. readCsvFile
 * reads a file and names the table after its stem.
 */
#include "CsvTable.h"

namespace fs = std::filesystem;

namespace dbbuild {
namespace {

[[noreturn]] void fail(const std::string& source, int line, const std::string& why) {
    throw BuildError(source + " line " + std::to_string(line) + ": " + why);
}

// Empty text, quoted or not, becomes nullopt: a field written as "" counts the same as nothing
// between two commas.
std::optional<std::string> fieldValue(std::string text) {
    if (text.empty())
        return std::nullopt;
    return text;
}

} // namespace

CsvTable parseCsv(const std::string& text, const std::string& table, const std::string& source) {
    CsvTable result{table, source, {}, {}};
    // A UTF-8 byte order mark at the very start is skipped, so it never becomes part of the first
    // column's name.
    std::size_t at = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    int line = 1;
    bool header = true;
    while (at < text.size()) {
        CsvTable::Row row{line, {}};
        std::string field;
        bool recordEnded = false;
        while (!recordEnded) {
            field.clear();
            if (at < text.size() && text[at] == '"') {
                // Kept so that an unclosed quote is reported at the line where it opened, not at
                // the end of the text.
                const int quoteLine = line;
                ++at;
                for (;;) {
                    if (at >= text.size())
                        fail(source, quoteLine, "a quoted field is not closed");
                    const char c = text[at++];
                    if (c == '"') {
                        if (at < text.size() && text[at] == '"') {
                            field += '"';
                            ++at;
                            continue;
                        }
                        break;
                    }
                    // A line break inside quotes stays in the value and is counted, so the records
                    // after it keep their true line numbers.
                    line += c == '\n';
                    field += c;
                }
                if (at < text.size() && text[at] != ',' && text[at] != '\n' && text[at] != '\r')
                    fail(source, line, "text after a quoted field");
            } else {
                while (at < text.size() && text[at] != ',' && text[at] != '\n' && text[at] != '\r')
                    field += text[at++];
            }
            row.fields.push_back(fieldValue(field));
            if (at < text.size() && text[at] == ',') {
                ++at;
                continue;
            }
            // End of the record: CRLF, LF or the end of the text.
            if (at < text.size() && text[at] == '\r')
                ++at;
            if (at < text.size() && text[at] == '\n')
                ++at;
            // A final line break starts no extra record, because the outer loop stops when nothing
            // is left. A blank line inside the text becomes a one-field record.
            ++line;
            recordEnded = true;
        }

        if (header) {
            for (const auto& name : row.fields) {
                if (!name)
                    fail(source, row.line, "a column without a name");
                result.columns.push_back(*name);
            }
            header = false;
            continue;
        }
        // Example: a header of three names and the record a,b give "2 fields where the header has
        // 3".
        if (row.fields.size() != result.columns.size())
            fail(source, row.line,
                 std::to_string(row.fields.size()) + " fields where the header has " +
                     std::to_string(result.columns.size()));
        result.rows.push_back(std::move(row));
    }
    // Reached by empty text, or text that is only a byte order mark.
    if (header)
        throw BuildError(source + ": no header line");
    return result;
}

CsvTable readCsvFile(const fs::path& csvFile) {
    const std::u8string name = csvFile.filename().u8string();
    const std::string source{name.begin(), name.end()};
    const std::u8string stem = csvFile.stem().u8string();
    return parseCsv(readUtf8File(csvFile, source), std::string(stem.begin(), stem.end()), source);
}

} // namespace dbbuild
