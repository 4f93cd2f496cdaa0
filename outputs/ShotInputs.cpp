#include "ShotInputs.h"

void ShotConditions::apply() const {
    ShotStore& st = store();
    st.vTemperature = temperature;
    st.vAltitude = altitude;
    st.vPressure = pressure;
    st.vHumidity = humidity;
    st.vWindSpeed = windSpeed;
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
