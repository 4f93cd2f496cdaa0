#include "OutputsFixture.h"

#include "DemoLoad.h"

#include "ShotStore.h"
#include "app/AtmosphericConditions.h"
#include "app/MainWindow.h"
#include "outputs/BallisticsReport.h"
#include "outputs/GraphTrajectory.h"

#include <QLocale>

OutputsFixture::OutputsFixture()
    : main(*forms().frmMainWindow), atmosphere(*forms().frmAtmosphere),
      report(*forms().frmBallisticReport), graph(*forms().frmGraphTrajectory) {
    QLocale::setDefault(QLocale::c());
    placeDemoLoad(1000, 300);
    ShotStore& st = store();
    st.sReportDriftUnit = QStringLiteral("inches");
    st.sReportZeroAdjUnit = QStringLiteral("clicks");
    st.sReportZeroAdjLabel = QStringLiteral("(Clicks)");
    main.ui->mnuYards->setChecked(true);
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
