#pragma once
// The search of the ammunition and bullet library (abdb.sqlite) without its window:
// which table and statement a choice of search options gives, and how a row found
// becomes a line of the result list.
//
//   options (type, maker, list entry, weight, order)
//     --> libraryStatement(): one SELECT with bound values, or nothing for a bullet
//         search of a cartridge without a diameter (CartridgeDiameters.h)
//     --> rows of the type's table, by position --> libraryResultLine()
//
// Every value is bound; the table, the sort column and its direction come from
// fixed lists, so no text the user chooses or types ever becomes SQL.

#include <QString>
#include <QStringList>

#include <optional>

// The search types in the order of the window's type list.
enum class LibrarySearchType { Ammo, Bullet, Rimfire, MuzzleLoader, Shotgun };
inline constexpr int kLibrarySearchTypes = 5;

enum class LibrarySort { Weight, Coefficient, Velocity };

// One row of a library table, by the position of its columns.
struct LibraryEntry {
    QString maker;       // 0
    QString description; // 1, handed on as the bullet style or load description
    QString weight;      // 2, grains
    QString cartridge;   // 3
    QString coefficient; // 4, G1
    QString velocity;    // 5, ft/s: factory figures of ammunition only

    friend bool operator==(const LibraryEntry&, const LibraryEntry&) = default;
};

struct LibrarySearch {
    LibrarySearchType type = LibrarySearchType::Ammo;
    QString maker;     // "" for all makers
    QString cartridge; // the entry of the cartridge list as it reads there ("275 H&&H")
    QString weight;    // as typed; "" for any weight, anything else must equal BulWg
    LibrarySort sortBy = LibrarySort::Weight;
    bool highToLow = true;
};

struct LibraryStatement {
    QString sql;
    QStringList params;
};

// The table of a search type.
QString libraryTable(LibrarySearchType type);
// Whether rows of the type carry a muzzle velocity that is shown and handed on
// (factory-loaded ammunition: Ammo, Rimfire, Shotgun).
bool libraryShowsVelocity(LibrarySearchType type);

// A cartridge list entry as the library spells it: a doubled "&" (the list's way of
// showing one) becomes a single one.
QString cartridgeSearchForm(const QString& listEntry);
// The value searched in the Cartridge column: the search form of the entry, or for
// bullets the diameter of that cartridge; nullopt when a bullet search has no
// diameter to look for.
std::optional<QString> searchedCartridge(LibrarySearchType type, const QString& listEntry);

// The statement of a search, or nullopt when it can find nothing (see above).
std::optional<LibraryStatement> libraryStatement(const LibrarySearch& search);

// A row of the statement's result as an entry (missing columns read as ""). The
// coefficient comes with its three decimals.
LibraryEntry libraryEntry(const QStringList& row);

// The line of the result list: with all makers " maker", then " 150gr description",
// " - BC: 0.415" and, where the type shows one, " - MV: 2820fps".
QString libraryResultLine(const LibraryEntry& entry, bool allMakers, bool withVelocity);
