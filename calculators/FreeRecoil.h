#pragma once
// Free recoil energy, free of widgets: the gun's recoil velocity from the momentum of
// bullet and powder gases, and the energy of the gun moving at it.

#include "Number.h"

#include <cstdint>

struct FreeRecoil {
    Number velocity; // ft/s, F4
    Number energy;   // ft-lb, F4
};

// Gun weight in pounds, bullet weight in whole grains, muzzle velocity in whole ft/s,
// powder charge in grains. Each step is rounded to four places, halves to even. The
// gun weight must not be 0.
FreeRecoil freeRecoil(Number gunWeight, std::int32_t bulletWeight, std::int32_t muzzleVelocity,
                      Number powderCharge);
