#pragma once
// The engine inputs of a shot as the report and the graph hold them between runs,
// and their writing into the store. Widget-free: MainWindowInputs.h reads them from
// the main window and the atmosphere dialog.
//
//   main window + atmosphere dialog --captureMainShot()--> MainShotInputs --apply()--> store
//
// The drag table and the range-unit factor are not part of it: every run uses them as
// they stand in the store, as the load windows and the range-unit menus set them.

#include "Number.h"
#include "ShotStore.h"

#include <cstdint>

// Everything but the load: atmosphere, wind, firing angle and the moving target's speed.
struct ShotConditions {
    Number temperature;
    Number altitude;
    Number pressure;
    Number humidity;
    Number windSpeed;
    std::int32_t windDirection = 0;
    std::int32_t firingAngle = 0;
    Tagged targetSpeed;

    void apply() const;
};

// The load and the zero: muzzle velocity, coefficient, zero range, weight, sight height.
struct LoadInputs {
    std::int32_t muzzleVelocity = 0;
    Number ballisticCoefficient;
    std::int32_t zeroRange = 0;
    std::int32_t bulletWeight = 0;
    Number sightHeight;

    void apply() const;
};

struct MainShotInputs {
    ShotConditions conditions;
    LoadInputs load;

    void apply() const;
};
