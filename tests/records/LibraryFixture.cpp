/*
 * Builds the SQL script for the fixture library: the schema read from data/abdb.sql, followed by
 * the fixed rows in kRows. When a table name is given, libraryFixtureScript removes that table's
 * CREATE TABLE, CREATE INDEX and INSERT statements by regular expression, so the schema file must
 * write them in the shapes those patterns expect.
 */
#include "LibraryFixture.h"

#include "TempDataFolder.h"

#include <QFile>
#include <QRegularExpression>

#include <stdexcept>

namespace {

// The rows in their order in the tables (the order of rowid).
const char* const kRows = R"sql(
INSERT INTO ammo VALUES ('Federal', 'HST', 200, '10mm Auto', 0.150, 1130);
INSERT INTO ammo VALUES ('Hornady', 'Critical Duty', 175, '10mm Auto', 0.142, 1185);
INSERT INTO ammo VALUES ('Federal', 'Power-Shok SP', 150, '308 Winchester', 0.314, 2820);
INSERT INTO ammo VALUES ('Hornady', 'Superformance SST', 150, '308 Winchester', 0.415, 3000);
INSERT INTO ammo VALUES ('Hornady', 'Subsonic Sub-X', 190, '308 Winchester', 0.435, 950);
INSERT INTO ammo VALUES ('Hornady', 'Varmint Express', 95, '308 Winchester', 0.25, 3300);
INSERT INTO ammo VALUES ('Federal', 'Fusion', 300, '375 H&H Magnum', 0.32, 2450);
INSERT INTO bullet VALUES ('Sierra', 'MatchKing HPBT', 168, '0.308', 0.462, NULL);
INSERT INTO bullet VALUES ('Hornady', 'ELD-X', 178, '0.308', 0.552, NULL);
INSERT INTO bullet VALUES ('Sierra', 'GameKing SBT', 300, '0.375', 0.523, NULL);
INSERT INTO bullet VALUES ('Nosler', 'Ballistic Tip', 55, '0.224', 0.267, NULL);
INSERT INTO rimfire VALUES ('Hornady', 'V-MAX', 17, '17 HMR Rimfire', 0.125, 2550);
INSERT INTO muzzload VALUES ('Hornady', 'SST ML', 250, '50 Cal', 0.197, NULL);
INSERT INTO shotgun VALUES ('Hornady', 'SST Slug', 300, '12 gauge Shotgun', 0.2, 2000);
)sql";

// A missing or unreadable schema file throws instead of yielding an empty script, so a test fails
// at setup rather than later on absent tables.
QString shippedSchema() {
    QFile file(TempDataFolder::sourcePath(QStringLiteral("data/abdb.sql")));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read data/abdb.sql");
    return QString::fromUtf8(file.readAll());
}

} // namespace

QString libraryFixtureScript(const QString& withoutTable) {
    QString script = shippedSchema() + QString::fromUtf8(kRows);
    if (!withoutTable.isEmpty()) {
        // The name is escaped so that any regex characters in it match only literally.
        const QString table = QRegularExpression::escape(withoutTable);
        // The pattern ends at the first ';', so it relies on no CREATE TABLE body holding a
        // semicolon.
        script.remove(
            QRegularExpression(QStringLiteral("CREATE TABLE %1 \\([^;]*\\);").arg(table)));
        script.remove(
            QRegularExpression(QStringLiteral("CREATE INDEX \\w+ ON %1 [^;]*;").arg(table)));
        // Each row is removed up to and including its newline, which works because every INSERT in
        // kRows sits alone on one line.
        script.remove(QRegularExpression(QStringLiteral("INSERT INTO %1 [^\\n]*\\n").arg(table)));
    }
    return script;
}
