/*
 * Turns the options of a library search into one SELECT with bound values, and a found row into a
 * line of the result list. libraryStatement asks searchedCartridge for the value of the Cartridge
 * column, which for bullets goes through cartridgeDiameter; when that gives nothing, no statement
 * is made. libraryTable and sortColumn map the enums to fixed names. The SELECT's column order is
 * the order in which libraryEntry reads a row by position.
 */
#include "LibrarySearch.h"

#include "CartridgeDiameters.h"

namespace {

// Weight, and any value outside the enum, falls out of the switch to BulWg, so the result is
// always one of three fixed column names.
QString sortColumn(LibrarySort sort) {
    switch (sort) {
    case LibrarySort::Coefficient:
        return QStringLiteral("BallCoeff");
    case LibrarySort::Velocity:
        return QStringLiteral("MuzzVel");
    case LibrarySort::Weight:
        break;
    }
    return QStringLiteral("BulWg");
}

} // namespace

// Ammo shares the closing return with any value outside the enum, so every type gives one of five
// fixed table names.
QString libraryTable(LibrarySearchType type) {
    switch (type) {
    case LibrarySearchType::Bullet:
        return QStringLiteral("bullet");
    case LibrarySearchType::Rimfire:
        return QStringLiteral("rimfire");
    case LibrarySearchType::MuzzleLoader:
        return QStringLiteral("muzzload");
    case LibrarySearchType::Shotgun:
        return QStringLiteral("shotgun");
    case LibrarySearchType::Ammo:
        break;
    }
    return QStringLiteral("ammo");
}

bool libraryShowsVelocity(LibrarySearchType type) {
    return type != LibrarySearchType::Bullet && type != LibrarySearchType::MuzzleLoader;
}

QString cartridgeSearchForm(const QString& listEntry) {
    QString name = listEntry;
    // Replaces "&&" pairs from left to right: "275 H&&H" gives "275 H&H", and "&&&" gives "&&".
    return name.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

std::optional<QString> searchedCartridge(LibrarySearchType type, const QString& listEntry) {
    switch (type) {
    case LibrarySearchType::Ammo:
        return cartridgeSearchForm(listEntry);
    case LibrarySearchType::Bullet:
        // A bullet search looks for the diameter of the &-collapsed name; a nullopt from the
        // lookup passes straight out and stops the search.
        return cartridgeDiameter(cartridgeSearchForm(listEntry));
    case LibrarySearchType::Rimfire:
    case LibrarySearchType::MuzzleLoader:
    case LibrarySearchType::Shotgun:
        break;
    }
    // Rimfire, muzzle-loader and shotgun entries are searched exactly as listed, without
    // collapsing "&&".
    return listEntry;
}

std::optional<LibraryStatement> libraryStatement(const LibrarySearch& search) {
    const std::optional<QString> cartridge = searchedCartridge(search.type, search.cartridge);
    if (!cartridge)
        return std::nullopt;

    LibraryStatement statement;
    // The columns in their table order. The makers publish coefficients with three
    // decimals, which a REAL column keeps as a number only ("0.200" reads "0.2").
    statement.sql = QStringLiteral("SELECT mnf, descr, BulWg, Cartridge, printf('%.3f', "
                                   "BallCoeff), MuzzVel FROM ") +
                    libraryTable(search.type);
    // The maker's "?" comes before the cartridge's, so the maker goes into params first; params
    // must follow the order of the "?" marks.
    if (search.maker.isEmpty()) {
        statement.sql += QStringLiteral(" WHERE Cartridge=?");
    } else {
        statement.sql += QStringLiteral(" WHERE mnf=? AND Cartridge=?");
        statement.params.append(search.maker);
    }
    statement.params.append(*cartridge);
    // Any text counts, blanks included: the user asked for rows of that weight.
    if (!search.weight.isEmpty()) {
        statement.sql += QStringLiteral(" AND BulWg=?");
        statement.params.append(search.weight);
    }
    // Rows of equal sort values keep the library's own order, so a search always
    // lists them the same way.
    statement.sql += QStringLiteral(" ORDER BY ") + sortColumn(search.sortBy) +
                     (search.highToLow ? QStringLiteral(" DESC") : QStringLiteral(" ASC")) +
                     QStringLiteral(", rowid;");
    // For example, Bullet with maker "X", weight "150" and coefficient high to low gives "...
    // WHERE mnf=? AND Cartridge=? AND BulWg=? ORDER BY BallCoeff DESC, rowid;" with params [X,
    // diameter, 150].
    return statement;
}

LibraryEntry libraryEntry(const QStringList& row) {
    // Positions 0 to 5 follow the SELECT in libraryStatement, so any change to that column list
    // shifts every field here.
    return {row.value(0), row.value(1), row.value(2), row.value(3), row.value(4), row.value(5)};
}

// Every piece starts with a space, so the line always opens with one: " 150gr Spitzer - BC:
// 0.415".
QString libraryResultLine(const LibraryEntry& entry, bool allMakers, bool withVelocity) {
    QString line;
    if (allMakers)
        line += QLatin1Char(' ') + entry.maker;
    line += QLatin1Char(' ') + entry.weight + QStringLiteral("gr");
    line += QLatin1Char(' ') + entry.description;
    line += QStringLiteral(" - BC: ") + entry.coefficient;
    if (withVelocity)
        line += QStringLiteral(" - MV: ") + entry.velocity + QStringLiteral("fps");
    return line;
}
