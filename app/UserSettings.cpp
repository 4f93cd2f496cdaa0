#include "UserSettings.h"

#include "Database.h"

namespace {

using P = SettingPlace;

// clang-format off
constexpr UserSettingColumn kColumns[kUserSettingsColumns] = {
    {"gunid", P::Store, "sGunId"},
    {"loadid", P::Store, "sLoadId"},
    {"targetd", P::MainWindow, "txtTargetRange"},
    {"zerod", P::MainWindow, "txtZeroRange"},
    {"firinga", P::MainWindow, "txtFiringAngle"},
    {"units", P::Store, "sRangeUnitName"},
    {"switchunits", P::RangeFactor, "vRangeUnitFactor"},
    {"dragf", P::StoreInteger, "iDragFunction"},
    {"targetsize", P::TargetKindCode, "iTargetSize"},
    {"targetspeed", P::Settings, "txtTargetSpeed"},
    {"scopep", P::Store, "sScopePrecision"},
    {"powderc", P::PowderCharge, "txtPowderCharge"},
    {"gunweight", P::MainWindow, "txtGunWeight"},
    {"mv", P::MainWindow, "txtmuzzlevelocity"},
    {"bc", P::MainWindow, "txtballisticcoefficient"},
    {"bw", P::MainWindow, "txtbulletweight"},
    {"sightheight", P::MainWindow, "txtsightheight"},
    {"lblloaddes", P::MainWindow, "lblLoadDes"},
    {"lblmnf", P::MainWindow, "lblMNF"},
    {"lblbc", P::MainWindow, "lblBC"},
    {"lblBullStyle", P::MainWindow, "lblBulletStyleWeight"},
    {"mainwincaption", P::MainCaption, ""},
    {"casetype", P::Store, "sCaseType"},
    {"primertype", P::Store, "sPrimerType"},
    {"powdertype", P::Store, "sPowderType"},
    {"altitude", P::Atmosphere, "txtAltitude"},
    {"temp", P::Atmosphere, "txtTemperature"},
    {"windspeed", P::Atmosphere, "txtwindspeed"},
    {"humidity", P::Atmosphere, "txtHumidity"},
    {"pressure", P::Atmosphere, "txtpressure"},
    {"winddirection", P::Atmosphere, "txtWindDirection"},
    {"showwinddrift", P::Store, "sWindDriftShown"},
    {"lblmv", P::MainWindow, "lblMV"},
    {"vitalzone", P::Store, "sVitalZone"},
    {"customvz", P::Store, "sCustomVitalZone"},
    {"checkedzone", P::Store, "sCheckedZone"},
    {"showwdMOA", P::Store, "sReportDriftUnit"},
    {"zeroadjmode", P::Store, "sReportZeroAdjUnit"},
    {"showwd", P::Store, "sShowWdSetting"},
    {"showzeroadj", P::Store, "sReportZeroAdjLabel"},
    {"sBR", P::Store, "sReportRangeMenu"},
    {"gmode", P::StoreInteger, "iGraphMode"},
    {"showgraphS", P::Store, "sGraphTypeSingle"},
    {"showrangeS", P::Store, "sGraphRangeSingle"},
    {"showgraphD", P::Store, "sGraphTypeDouble"},
    {"showrangeD", P::Store, "sGraphRangeDouble"},
    {"showgraphT", P::Store, "sGraphTypeTriple"},
    {"showrangeT", P::Store, "sGraphRangeTriple"},
    {"bw1", P::Comparison, "txtBulletWeight1"},
    {"mv1", P::Comparison, "txtMuzzleVelocity1"},
    {"bc1", P::Comparison, "txtBallisticCoefficient1"},
    {"bw2", P::Comparison, "txtBulletWeight2"},
    {"mv2", P::Comparison, "txtMuzzleVelocity2"},
    {"bc2", P::Comparison, "txtBallisticCoefficient2"},
    {"bw3", P::Comparison, "txtBulletWeight3"},
    {"mv3", P::Comparison, "txtMuzzleVelocity3"},
    {"bc3", P::Comparison, "txtBallisticCoefficient3"},
    {"cltargetrange", P::Comparison, "txtTargetRange"},
    {"clzerorange", P::Comparison, "txtZeroRange"},
    {"loaddesA", P::Comparison, "lblTarget1Info"},
    {"loaddesB", P::Comparison, "lblTarget2Info"},
    {"loaddesC", P::Comparison, "lblTarget3Info"},
    {"checkA", P::Store, "sCompareCheckA"},
    {"checkB", P::Store, "sCompareCheckB"},
    {"checkC", P::Store, "sCompareCheckC"},
    {"clballisticvalue", P::Store, "sCompareValue"},
    {"dftargetrangeY", P::Settings, "txtTargetRangeYards"},
    {"dftargetrangeM", P::Settings, "txtTargetRangeMetres"},
    {"dfzerorangeY", P::Settings, "txtZeroRangeYards"},
    {"dfzerorangeM", P::Settings, "txtZeroRangeMetres"},
    {"tsUnits", P::Store, "sTargetSpeedUnits"},
    {"uc", P::Reserved, ""},
    {"guncat", P::Store, "sGunCategory"},
};
// clang-format on

} // namespace

std::span<const UserSettingColumn> userSettingColumns() {
    return kColumns;
}

QStringList userSettingColumnNames() {
    QStringList names;
    for (const UserSettingColumn& column : kColumns)
        names << QLatin1String(column.name);
    return names;
}

QString userSettingsUpdateStatement() {
    QStringList assignments;
    for (const UserSettingColumn& column : kColumns)
        assignments << QString::fromLatin1(column.name) + QStringLiteral("=?");
    return QStringLiteral("UPDATE usersettings set ") + assignments.join(QStringLiteral(", ")) +
           QStringLiteral(" WHERE rowid=1");
}

std::vector<QStringList> readUserSettingsRows(Database& db) {
    return db.query(QStringLiteral("SELECT * FROM usersettings"));
}

int writeUserSettingsRow(Database& db, const QStringList& values) {
    QStringList bound;
    bound.reserve(kUserSettingsColumns);
    for (int i = 0; i < kUserSettingsColumns; ++i)
        bound << bindableText(values.value(i));
    return db.exec(userSettingsUpdateStatement(), bound);
}

QString repairedSettingsMessage(const QStringList& names) {
    return QStringLiteral("Some of your saved settings were invalid and have been set back to "
                          "their first-run values:\r\r") +
           names.join(QStringLiteral(", "));
}
