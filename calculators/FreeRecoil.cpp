#include "FreeRecoil.h"

FreeRecoil freeRecoil(Number gunWeight, std::int32_t bulletWeight, std::int32_t muzzleVelocity,
                      Number powderCharge) {
    // The powder gases leave the muzzle at about 4000 ft/s; 225400 is 7000 grains a
    // pound times 32.2.
    const Number momentum = I(bulletWeight) * I(muzzleVelocity) + I(4000) * powderCharge;
    const Number t = momentum / I(225400);
    const Number a = Number::f4Literal(32.2) * t;
    FreeRecoil recoil;
    recoil.velocity = a / gunWeight;
    recoil.energy = gunWeight * (recoil.velocity * recoil.velocity) / Number::f4Literal(64.4);
    return recoil;
}
