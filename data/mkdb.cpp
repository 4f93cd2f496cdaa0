// quarn-mkdb <statements.sql> <database file>: a build step that creates a
// database from SQL text. It never replaces an existing file (exit code 2).
#include "DatabaseFromSql.h"

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: quarn-mkdb <statements.sql> <database file>\n");
        return 1;
    }
    try {
        dbbuild::createFromSqlFile(argv[1], argv[2]);
    } catch (const dbbuild::TargetExists& e) {
        std::fprintf(stderr, "quarn-mkdb: %s\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quarn-mkdb: %s\n", e.what());
        return 1;
    }
    return 0;
}
