#include "app/UserSettings.h"

#include "app/AtmosphericConditions.h"
#include "app/MainWindow.h"
#include "app/Settings.h"
#include "app/Windows.h"
#include "outputs/CompareLoads.h"

#include "ShotStore.h"
#include "TextNumber.h"
#include "platform/Database.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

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

// The window whose controls a place names.
QWidget* windowOf(SettingPlace place) {
    const WindowRegistry& r = forms();
    switch (place) {
    case P::PowderCharge:
    case P::MainWindow:
        return r.frmMainWindow;
    case P::Atmosphere:
        return r.frmAtmosphere;
    case P::Settings:
        return r.frmSettings;
    case P::Comparison:
        return r.frmCompareLoads;
    default:
        return nullptr;
    }
}

// The edit, label or memo of that name in the window, or null.
QWidget* control(SettingPlace place, const char* name) {
    QWidget* window = windowOf(place);
    if (!window)
        return nullptr;
    const QString objectName = QLatin1String(name);
    for (QWidget* w : window->findChildren<QWidget*>(objectName))
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QLabel*>(w) ||
            qobject_cast<QPlainTextEdit*>(w))
            return w;
    return nullptr;
}

QString controlText(QWidget* w) {
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    return qobject_cast<QPlainTextEdit*>(w)->toPlainText();
}

void setControlText(QWidget* w, const QString& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(text);
    else
        qobject_cast<QPlainTextEdit*>(w)->setPlainText(text);
}

QString storeText(const char* name) {
    return storeValueText(QLatin1String(name)).value_or(QString());
}

void setStoreText(const char* name, const QString& text) {
    setStoreValue(QLatin1String(name), text);
}

// The factor goes back as the number it is, in the user's locale; a text that no
// unit name replaced at start-up goes back as it came.
QString rangeFactorText() {
    const Tagged& factor = store().vRangeUnitFactor;
    if (factor.isText())
        return factor.str();
    return textnum::toText(factor.num());
}

void apply(const UserSettingColumn& column, const QString& value) {
    ShotStore& st = store();
    switch (column.place) {
    case P::Store:
        setStoreText(column.target, value);
        return;
    case P::StoreInteger:
    case P::TargetKindCode:
        setStoreText(column.target, QString::number(textnum::toInt(value)));
        return;
    case P::RangeFactor:
        st.vRangeUnitFactor = Tagged::text(value);
        return;
    case P::PowderCharge:
        st.sPowderCharge = value;
        [[fallthrough]];
    case P::MainWindow:
    case P::Atmosphere:
    case P::Settings:
    case P::Comparison:
        if (QWidget* w = control(column.place, column.target))
            setControlText(w, value);
        return;
    case P::MainCaption:
        forms().frmMainWindow->setWindowTitle(value);
        return;
    case P::Reserved:
        return;
    }
}

QString collect(const UserSettingColumn& column, const QString& asRead) {
    switch (column.place) {
    case P::Store:
    case P::StoreInteger:
        return storeText(column.target);
    case P::RangeFactor:
        return rangeFactorText();
    case P::TargetKindCode:
        return QString::number(forms().frmMainWindow->checkedTargetKindCode());
    case P::PowderCharge:
    case P::MainWindow:
    case P::Atmosphere:
    case P::Settings:
    case P::Comparison:
        if (QWidget* w = control(column.place, column.target))
            return controlText(w);
        return asRead;
    case P::MainCaption:
        return forms().frmMainWindow->windowTitle();
    case P::Reserved:
        return asRead;
    }
    return asRead;
}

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
    for (int i = 0; i < kUserSettingsColumns; ++i) {
        const QString value = values.value(i);
        bound << (value.isNull() ? QStringLiteral("") : value);
    }
    return db.exec(userSettingsUpdateStatement(), bound);
}

void applyUserSettings(const QStringList& values) {
    for (int i = 0; i < kUserSettingsColumns && i < values.size(); ++i)
        apply(kColumns[i], values[i]);
}

QStringList collectUserSettings(const QStringList& asRead) {
    QStringList values;
    values.reserve(kUserSettingsColumns);
    for (int i = 0; i < kUserSettingsColumns; ++i)
        values << collect(kColumns[i], asRead.value(i));
    return values;
}
