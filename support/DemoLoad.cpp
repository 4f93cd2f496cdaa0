/*
 * Places the demo load where the main calculation reads it: unit settings go straight into the
 * store, and the load and atmosphere go as text into the edits of the main window and the
 * atmosphere dialog. setField finds each edit through control, so a renamed edit throws a
 * logic_error that names the control and the window instead of writing nowhere.
 */
#include "DemoLoad.h"

#include "Controls.h"

#include "AtmosphericConditions.h"
#include "MainWindow.h"
#include "ShotStore.h"
#include "WindowRegistry.h"

#include <QLineEdit>

void setField(QWidget& window, const char* objectName, const QString& text) {
    control<QLineEdit>(window, objectName)->setText(text);
}

// The two ranges are written as plain integer text, e.g. placeDemoLoad(1000, 100) puts "1000" in
// txtTargetRange and "100" in txtZeroRange.
void placeDemoLoad(int targetRange, int zeroRange) {
    ShotStore& st = store();
    st.sRangeUnitName = QStringLiteral("Yards");
    st.vRangeUnitFactor = I(1);
    st.iDragFunction = 1;
    st.sScopePrecision = QStringLiteral("1/4 MOA (0.26 inches)");
    st.vTargetSpeedSetting = D(0);

    // Both windows are taken from the registry, so a window set must already exist when this runs.
    QWidget& main = *windowRegistry().frmMainWindow;
    setField(main, "txtmuzzlevelocity", QStringLiteral("2650"));
    setField(main, "txtballisticcoefficient", QStringLiteral("0.462"));
    setField(main, "txtbulletweight", QStringLiteral("168"));
    setField(main, "txtsightheight", QStringLiteral("1.5"));
    setField(main, "txtTargetRange", QString::number(targetRange));
    setField(main, "txtZeroRange", QString::number(zeroRange));
    setField(main, "txtFiringAngle", QStringLiteral("0"));

    QWidget& atmosphere = *windowRegistry().frmAtmosphere;
    setField(atmosphere, "txtTemperature", QStringLiteral("59"));
    setField(atmosphere, "txtAltitude", QStringLiteral("0"));
    setField(atmosphere, "txtpressure", QStringLiteral("29.92"));
    setField(atmosphere, "txtHumidity", QStringLiteral("50"));
    setField(atmosphere, "txtwindspeed", QStringLiteral("0"));
    setField(atmosphere, "txtWindDirection", QStringLiteral("0"));
}
