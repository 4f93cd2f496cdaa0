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
    placeDemoStore(300, 10, 90);
}
