#pragma once
// The retardation law of the standard projectiles: each drag table is a list of
// speed bands, and in a band the retardation is A * v^M ft/s^2. 77 bands in all.

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <span>

// The six drag tables: their names as a load's record and every drag-table list of
// the windows write them, in the order of those lists (a name's item index is its
// position here), and the engine's code in iDragFunction.
struct DragTableName {
    const char* name;
    std::int32_t code;
};
inline constexpr std::array<DragTableName, 6> kDragTables{
    {{"G1", 1}, {"G2", 2}, {"G5", 5}, {"G6", 6}, {"G7", 7}, {"G8", 8}}};

// The position of a code in kDragTables, -1 for a code without a table (0, 3, 4 ...).
constexpr int dragTableIndexOfCode(std::int32_t code) {
    for (std::size_t i = 0; i < kDragTables.size(); ++i)
        if (kDragTables[i].code == code)
            return static_cast<int>(i);
    return -1;
}

// The six names in list order.
const QStringList& dragTableNames();
// The item index of a name, -1 for any other text (the match is exact: "g7" and
// "G7 " name no table).
int dragTableIndex(const QString& name);
// The code of a name; nothing for any other text.
std::optional<std::int32_t> dragTableCode(const QString& name);

struct DragBand {
    double threshold; // the band takes speeds strictly above this, ft/s
    double a;
    double m;
};

// The bands of a drag table code (1, 2, 5, 6, 7, 8) in lookup order; empty for any
// other code.
std::span<const DragBand> dragBands(std::int32_t code);

// The first band strictly below the speed, or nullptr (no table, or speed <= 0).
const DragBand* findDragBand(std::int32_t code, double speed);

// Reads iDragFunction and vDragSpeed from the store; writes vBandA and vBandM when a
// band matches and leaves them alone otherwise.
void DragTables();
