#include "DemoStore.h"

#include "ShotStore.h"

void placeDemoStore(int zeroRange, int windSpeed, int windDirection) {
    ShotStore& st = store();
    st.iMuzzleVelocity = 2650;
    st.vBallisticCoefficient = D(0.462);
    st.iZeroRange = zeroRange;
    st.iBulletWeight = 168;
    st.vSightHeight = D(1.5);
    st.vTemperature = I(59);
    st.vAltitude = I(0);
    st.vPressure = D(29.92);
    st.vHumidity = I(50);
    st.vWindSpeed = I(windSpeed);
    st.iWindDirection = windDirection;
    st.iFiringAngle = 0;
    st.iDragFunction = 1;
    st.vRangeUnitFactor = I(1);
    st.vTargetSpeed = D(0);
    st.sRangeUnitName = QStringLiteral("Yards");
}
