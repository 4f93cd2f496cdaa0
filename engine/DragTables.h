#pragma once
// The retardation law of the standard projectiles: each drag table is a list of
// speed bands, and in a band the retardation is A * v^M ft/s^2. 77 bands in all.

#include <cstdint>
#include <span>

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
