// quarn-mklibrary <schema.sql> <database file> <table.csv>...: a build step that
// creates the library database from its schema and one CSV file per table (the
// table named like the file). It never replaces an existing file (exit code 2).
#include "CsvTable.h"
#include "DatabaseFromSql.h"

#include <cstdio>
#include <vector>

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: quarn-mklibrary <schema.sql> <database file> <table.csv>...\n");
        return 1;
    }
    try {
        std::vector<dbbuild::CsvTable> tables;
        for (int i = 3; i < argc; ++i)
            tables.push_back(dbbuild::readCsvFile(argv[i]));
        dbbuild::createFromSchemaAndRows(argv[1], tables, argv[2]);
    } catch (const dbbuild::TargetExists& e) {
        std::fprintf(stderr, "quarn-mklibrary: %s\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quarn-mklibrary: %s\n", e.what());
        return 1;
    }
    return 0;
}
