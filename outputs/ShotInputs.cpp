/*
 * Writes a shot's inputs into the shared store and keeps a snapshot of the store's engine inputs
 * while another window computes. The apply() methods nest: MainShotInputs writes its conditions
 * and then its load, and ShotConditions writes its air before its wind direction, firing angle and
 * target speed. BorrowedEngineInputs copies the members named by two member-pointer tables into
 * its arrays when built, and writes them back in the same order when destroyed.
 */
#include "ShotInputs.h"

#include <iterator>

void Atmosphere::apply() const {
    ShotStore& st = store();
    st.vTemperature = temperature;
    st.vAltitude = altitude;
    st.vPressure = pressure;
    st.vHumidity = humidity;
    st.vWindSpeed = windSpeed;
}

void ShotConditions::apply() const {
    air.apply();
    ShotStore& st = store();
    st.iWindDirection = windDirection;
    st.iFiringAngle = firingAngle;
    st.vTargetSpeed = targetSpeed;
}

void LoadInputs::apply() const {
    ShotStore& st = store();
    st.iMuzzleVelocity = muzzleVelocity;
    st.vBallisticCoefficient = ballisticCoefficient;
    st.iZeroRange = zeroRange;
    st.iBulletWeight = bulletWeight;
    st.vSightHeight = sightHeight;
}

void MainShotInputs::apply() const {
    conditions.apply();
    load.apply();
}

namespace {

// Entry i of each table is slot i of the matching array, so adding a member means changing the
// table, the array size in the class and the assertion together.
constexpr Tagged ShotStore::*kBorrowedValues[] = {
    &ShotStore::vBallisticCoefficient,
    &ShotStore::vSightHeight,
    &ShotStore::vTemperature,
    &ShotStore::vAltitude,
    &ShotStore::vPressure,
    &ShotStore::vHumidity,
    &ShotStore::vWindSpeed,
    &ShotStore::vTargetSpeed,
    &ShotStore::vZeroAngle,
};
constexpr std::int32_t ShotStore::*kBorrowedIntegers[] = {
    &ShotStore::iMuzzleVelocity, &ShotStore::iTargetRange,   &ShotStore::iZeroRange,
    &ShotStore::iBulletWeight,   &ShotStore::iWindDirection, &ShotStore::iDragFunction,
    &ShotStore::iFiringAngle,
};
// The loops run to values_.size() and integers_.size(), so these counts must equal the class's
// arrays of 9 and 7, or the loops would index past a table.
static_assert(std::size(kBorrowedValues) == 9 && std::size(kBorrowedIntegers) == 7);

} // namespace

BorrowedEngineInputs::BorrowedEngineInputs() {
    const ShotStore& st = store();
    for (std::size_t i = 0; i < values_.size(); ++i)
        values_[i] = st.*kBorrowedValues[i];
    for (std::size_t i = 0; i < integers_.size(); ++i)
        integers_[i] = st.*kBorrowedIntegers[i];
}

// Being a destructor, this also runs during stack unwinding, so a run that throws still leaves the
// borrowed inputs as they were.
BorrowedEngineInputs::~BorrowedEngineInputs() {
    ShotStore& st = store();
    for (std::size_t i = 0; i < values_.size(); ++i)
        st.*kBorrowedValues[i] = values_[i];
    for (std::size_t i = 0; i < integers_.size(); ++i)
        st.*kBorrowedIntegers[i] = integers_[i];
}
