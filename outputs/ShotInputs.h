#pragma once
// The engine inputs of a shot as the report, the graph and the comparison hold them
// between runs, and their writing into the store. Widget-free: MainWindowInputs.h reads
// them from the main window and the atmosphere dialog.
//
//   main window + atmosphere dialog --captureMainShot()--> MainShotInputs --apply()--> store
//   BorrowedEngineInputs: the store's engine inputs kept while a window runs its own
//                         loads, and put back when it is done
//
// The drag table and the range-unit factor are not part of MainShotInputs: every run
// uses them as they stand in the store, as the load windows and the range-unit menus
// set them.

#include "Number.h"
#include "ShotStore.h"

#include <QString>

#include <array>
#include <cstdint>

// The air: temperature, altitude, pressure, humidity and wind speed.
struct Atmosphere {
    Number temperature;
    Number altitude;
    Number pressure;
    Number humidity;
    Number windSpeed;

    void apply() const;
};

// Everything but the load: the air, the wind's direction, the firing angle and the
// moving target's speed.
struct ShotConditions {
    Atmosphere air;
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

// The main window's shot: its load and zero, the air and wind of the atmosphere dialog,
// and the load's name as the main window shows it (the report's title and the graph's),
// all read at one moment so that a title never names another load than its figures.
struct MainShotInputs {
    ShotConditions conditions;
    LoadInputs load;
    QString loadDescription;

    void apply() const;
};

// The engine inputs of the store (load, drag table, ranges, sight height, atmosphere,
// wind, firing angle, target speed, zero angle) as they stand now, written back when
// the object goes. The main window keeps its drag table nowhere but in the store, so
// a window that computes loads of its own borrows the inputs for one run and puts
// them back at its end, also when the run fails.
class BorrowedEngineInputs {
public:
    BorrowedEngineInputs();
    ~BorrowedEngineInputs();
    BorrowedEngineInputs(const BorrowedEngineInputs&) = delete;
    BorrowedEngineInputs& operator=(const BorrowedEngineInputs&) = delete;

private:
    std::array<Tagged, 9> values_;
    std::array<std::int32_t, 7> integers_;
};
