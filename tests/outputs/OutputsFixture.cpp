#include "OutputsFixture.h"

#include "ShotStore.h"
#include "app/AtmosphericConditions.h"
#include "app/MainWindow.h"
#include "outputs/BallisticsReport.h"
#include "outputs/GraphTrajectory.h"

#include <QLineEdit>
#include <QLocale>

OutputsFixture::OutputsFixture()
    : main(*forms().frmMainWindow), atmosphere(*forms().frmAtmosphere),
      report(*forms().frmBallisticReport), graph(*forms().frmGraphTrajectory) {
    QLocale::setDefault(QLocale::c());
    ShotStore& st = store();
    st.sRangeUnitName = QStringLiteral("Yards");
    st.vRangeUnitFactor = I(1);
    st.iDragFunction = 1;
    st.sScopePrecision = QStringLiteral("1/4 MOA (0.26 inches)");
    st.vTargetSpeedSetting = D(0);
    st.sReportDriftUnit = QStringLiteral("inches");
    st.sReportZeroAdjUnit = QStringLiteral("clicks");
    st.sReportZeroAdjLabel = QStringLiteral("(Clicks)");
    main.ui->mnuYards->setChecked(true);

    setMain("txtmuzzlevelocity", QStringLiteral("2650"));
    setMain("txtballisticcoefficient", QStringLiteral("0.462"));
    setMain("txtbulletweight", QStringLiteral("168"));
    setMain("txtsightheight", QStringLiteral("1.5"));
    setMain("txtTargetRange", QStringLiteral("1000"));
    setMain("txtZeroRange", QStringLiteral("300"));
    setMain("txtFiringAngle", QStringLiteral("0"));

    setAtmosphere("txtTemperature", QStringLiteral("59"));
    setAtmosphere("txtAltitude", QStringLiteral("0"));
    setAtmosphere("txtpressure", QStringLiteral("29.92"));
    setAtmosphere("txtHumidity", QStringLiteral("50"));
    setAtmosphere("txtwindspeed", QStringLiteral("0"));
    setAtmosphere("txtWindDirection", QStringLiteral("0"));
}

OutputsFixture::~OutputsFixture() {
    QLocale::setDefault(QLocale::system());
}

void OutputsFixture::setMain(const char* objectName, const QString& text) {
    auto* edit = main.findChild<QLineEdit*>(QLatin1String(objectName));
    ASSERT_NE(edit, nullptr) << objectName;
    edit->setText(text);
}

void OutputsFixture::setAtmosphere(const char* objectName, const QString& text) {
    auto* edit = atmosphere.findChild<QLineEdit*>(QLatin1String(objectName));
    ASSERT_NE(edit, nullptr) << objectName;
    edit->setText(text);
}
