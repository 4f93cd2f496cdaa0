#include "OutputsFixture.h"

#include "DemoLoad.h"

#include "AtmosphericConditions.h"
#include "BallisticsReport.h"
#include "GraphTrajectory.h"
#include "MainWindow.h"
#include "ShotStore.h"

#include <QLocale>

#include "Controls.h"
#include <QAction>

OutputsFixture::OutputsFixture()
    : main(*windowRegistry().frmMainWindow), atmosphere(*windowRegistry().frmAtmosphere),
      report(*windowRegistry().frmBallisticReport), graph(*windowRegistry().frmGraphTrajectory) {
    QLocale::setDefault(QLocale::c());
    placeDemoLoad(1000, 300);
    ShotStore& st = store();
    st.sReportDriftUnit = QStringLiteral("inches");
    st.sReportZeroAdjUnit = QStringLiteral("clicks");
    st.sReportZeroAdjLabel = QStringLiteral("(Clicks)");
    control<QAction>(main, "mnuYards")->setChecked(true);
}

OutputsFixture::~OutputsFixture() {
    QLocale::setDefault(QLocale::system());
}

void OutputsFixture::setMain(const char* objectName, const QString& text) {
    setField(main, objectName, text);
}

void OutputsFixture::setAtmosphere(const char* objectName, const QString& text) {
    setField(atmosphere, objectName, text);
}

void placeStoreLoad() {
    ShotStore& st = store();
    st.iMuzzleVelocity = 2650;
    st.vBallisticCoefficient = D(0.462);
    st.iZeroRange = 300;
    st.iBulletWeight = 168;
    st.vSightHeight = D(1.5);
    st.vTemperature = I(59);
    st.vAltitude = I(0);
    st.vPressure = D(29.92);
    st.vHumidity = I(50);
    st.vWindSpeed = I(10);
    st.iWindDirection = 90;
    st.iFiringAngle = 0;
    st.iDragFunction = 1;
    st.vRangeUnitFactor = I(1);
    st.vTargetSpeed = D(0);
    st.sRangeUnitName = QStringLiteral("Yards");
}
