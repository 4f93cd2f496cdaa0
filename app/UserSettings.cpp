/*
 * Describes the 73 usersettings columns in one constant array and derives everything else from it.
 * Column names, shipped values, the UPDATE statement and the INSERT column list all follow the
 * array's order, so reordering it changes the file format. Reading returns every row with long
 * values cut short. keepOneUserSettingsRow collapses the table to a single row at rowid 1, which
 * writeUserSettingsRow updates and insertUserSettingsRow creates when absent. Both writes pass
 * their values through boundRow, so they always bind exactly 73 parameters.
 */
#include "UserSettings.h"

#include "Database.h"

namespace {

using P = SettingPlace;

// clang-format off
constexpr UserSettingColumn kColumns[kUserSettingsColumns] = {
    {"gunid", P::Store, "sGunId", "1"},
    {"loadid", P::Store, "sLoadId", "1"},
    {"targetd", P::MainWindow, "txtTargetRange", "100"},
    {"zerod", P::MainWindow, "txtZeroRange", "200"},
    {"firinga", P::MainWindow, "txtFiringAngle", "0"},
    {"units", P::Store, "sRangeUnitName", "Yards"},
    {"switchunits", P::RangeFactor, "vRangeUnitFactor", "1"},
    {"dragf", P::StoreInteger, "iDragFunction", "1"},
    {"targetsize", P::TargetKindCode, "iTargetSize", "10"},
    {"targetspeed", P::Settings, "txtTargetSpeed", "10"},
    {"scopep", P::Store, "sScopePrecision", "1/4 MOA (0.26 inches)"},
    {"powderc", P::PowderCharge, "txtPowderCharge", "Factory"},
    {"gunweight", P::MainWindow, "txtGunWeight", "9"},
    {"mv", P::MainWindow, "txtmuzzlevelocity", "2650"},
    {"bc", P::MainWindow, "txtballisticcoefficient", "0.462"},
    {"bw", P::MainWindow, "txtbulletweight", "168"},
    {"sightheight", P::MainWindow, "txtsightheight", "1.5"},
    {"lblloaddes", P::MainWindow, "lblLoadDes", "168gr Match Factory Load"},
    {"lblmnf", P::MainWindow, "lblMNF", "Manufacturer: Example Factory Ammunition"},
    {"lblbc", P::MainWindow, "lblBC", "Ballistic Coefficient: 0.462"},
    {"lblBullStyle", P::MainWindow, "lblBulletStyleWeight", "Bullet Style: 168gr HPBT Match"},
    {"mainwincaption", P::MainCaption, "", "Example Bolt Rifle: 308 Winchester"},
    {"casetype", P::Store, "sCaseType", "Factory"},
    {"primertype", P::Store, "sPrimerType", "Factory"},
    {"powdertype", P::Store, "sPowderType", "Factory"},
    {"altitude", P::Atmosphere, "txtAltitude", "0"},
    {"temp", P::Atmosphere, "txtTemperature", "59"},
    {"windspeed", P::Atmosphere, "txtwindspeed", "5"},
    {"humidity", P::Atmosphere, "txtHumidity", "0"},
    {"pressure", P::Atmosphere, "txtpressure", "29.92"},
    {"winddirection", P::Atmosphere, "txtWindDirection", "90"},
    {"showwinddrift", P::Store, "sWindDriftShown", "NO"},
    {"lblmv", P::MainWindow, "lblMV", "Muzzle Velocity: 2650fps"},
    {"vitalzone", P::Store, "sVitalZone", "6"},
    {"customvz", P::Store, "sCustomVitalZone", "8"},
    {"checkedzone", P::Store, "sCheckedZone", "vz3"},
    {"showwdMOA", P::Store, "sReportDriftUnit", "inches"},
    {"zeroadjmode", P::Store, "sReportZeroAdjUnit", "clicks"},
    {"showwd", P::Store, "sShowWdSetting", ""},
    {"showzeroadj", P::Store, "sReportZeroAdjLabel", "(Clicks)"},
    {"sBR", P::Store, "sReportRangeMenu", "mnu1000100"},
    {"gmode", P::StoreInteger, "iGraphMode", "1"},
    {"showgraphS", P::Store, "sGraphTypeSingle", "Path"},
    {"showrangeS", P::Store, "sGraphRangeSingle", "1000"},
    {"showgraphD", P::Store, "sGraphTypeDouble", "Path"},
    {"showrangeD", P::Store, "sGraphRangeDouble", "1000"},
    {"showgraphT", P::Store, "sGraphTypeTriple", "Path"},
    {"showrangeT", P::Store, "sGraphRangeTriple", "1000"},
    {"bw1", P::Comparison, "txtBulletWeight1", "168"},
    {"mv1", P::Comparison, "txtMuzzleVelocity1", "2650"},
    {"bc1", P::Comparison, "txtBallisticCoefficient1", "0.462"},
    {"bw2", P::Comparison, "txtBulletWeight2", "150"},
    {"mv2", P::Comparison, "txtMuzzleVelocity2", "2820"},
    {"bc2", P::Comparison, "txtBallisticCoefficient2", "0.409"},
    {"bw3", P::Comparison, "txtBulletWeight3", "175"},
    {"mv3", P::Comparison, "txtMuzzleVelocity3", "2600"},
    {"bc3", P::Comparison, "txtBallisticCoefficient3", "0.505"},
    {"cltargetrange", P::Comparison, "txtTargetRange", "300"},
    {"clzerorange", P::Comparison, "txtZeroRange", "200"},
    {"loaddesA", P::Comparison, "lblTarget1Info", "168gr Match Factory Load"},
    {"loaddesB", P::Comparison, "lblTarget2Info", "150gr Soft Point"},
    {"loaddesC", P::Comparison, "lblTarget3Info", "175gr Match"},
    {"checkA", P::Store, "sCompareCheckA", "True"},
    {"checkB", P::Store, "sCompareCheckB", "True"},
    {"checkC", P::Store, "sCompareCheckC", "True"},
    {"clballisticvalue", P::Store, "sCompareValue", "Path"},
    {"dftargetrangeY", P::Settings, "txtTargetRangeYards", "100"},
    {"dftargetrangeM", P::Settings, "txtTargetRangeMetres", "100"},
    {"dfzerorangeY", P::Settings, "txtZeroRangeYards", "200"},
    {"dfzerorangeM", P::Settings, "txtZeroRangeMetres", "200"},
    {"tsUnits", P::Store, "sTargetSpeedUnits", "2"},
    {"uc", P::Reserved, "", ""},
    {"guncat", P::Store, "sGunCategory", "Centerfire"},
};
// clang-format on

// The 73 values as bound parameters, a missing one as "".
QStringList boundRow(const QStringList& values) {
    // values.value(i) gives an empty string past the end, so a short list is padded to 73 values;
    // values beyond the 73rd are dropped.
    QStringList bound;
    bound.reserve(kUserSettingsColumns);
    for (int i = 0; i < kUserSettingsColumns; ++i)
        bound << bindableText(values.value(i));
    return bound;
}

} // namespace

// A view of the static array, valid for the whole run.
std::span<const UserSettingColumn> userSettingColumns() {
    return kColumns;
}

QStringList userSettingColumnNames() {
    QStringList names;
    for (const UserSettingColumn& column : kColumns)
        names << QLatin1String(column.name);
    return names;
}

QStringList shippedUserSettings() {
    QStringList values;
    for (const UserSettingColumn& column : kColumns)
        values << QLatin1String(column.shipped);
    return values;
}

// An exact, case-sensitive match on the column name; an unknown name returns an empty QString.
QString shippedUserSetting(const QString& column) {
    for (const UserSettingColumn& c : kColumns)
        if (column == QLatin1String(c.name))
            return QLatin1String(c.shipped);
    return {};
}

// The assignments follow kColumns, the same order boundRow() binds, and they touch only rowid 1.
QString userSettingsUpdateStatement() {
    QStringList assignments;
    for (const UserSettingColumn& column : kColumns)
        assignments << QString::fromLatin1(column.name) + QStringLiteral("=?");
    return QStringLiteral("UPDATE usersettings set ") + assignments.join(QStringLiteral(", ")) +
           QStringLiteral(" WHERE rowid=1");
}

// Each value over kMaxSavedText characters is cut to that length, so no caller ever sees an
// oversized text.
std::vector<QStringList> readUserSettingsRows(Database& db) {
    std::vector<QStringList> rows = db.query(QStringLiteral("SELECT * FROM usersettings"));
    for (QStringList& row : rows)
        for (QString& value : row)
            if (value.size() > kMaxSavedText)
                value.truncate(kMaxSavedText);
    return rows;
}

// Rows at ids 1 and 3 give kept = "3": row 1 is deleted, then row 3 is renumbered to 1. Deleting
// first matters, because renumbering two rows to 1 would collide on the rowid. BEGIN IMMEDIATE
// takes the write lock before either step, so both happen or neither does.
void keepOneUserSettingsRow(Database& db) {
    std::vector<QStringList> ids;
    try {
        // The same scan as the SELECT * above, so the last id is the row applied.
        ids = db.query(QStringLiteral("SELECT rowid FROM usersettings"));
    } catch (const DatabaseError&) {
        // A table whose rowids cannot be read is left alone; the later read reports the failure.
        return;
    }
    // An empty table is left for insertUserSettingsRow; a single row already at 1 needs nothing.
    if (ids.empty() || (ids.size() == 1 && ids.front().value(0) == QLatin1String("1")))
        return;
    const QString kept = ids.back().value(0);
    try {
        db.exec(QStringLiteral("BEGIN IMMEDIATE"));
        db.exec(QStringLiteral("DELETE FROM usersettings WHERE rowid <> ?"), {kept});
        db.exec(QStringLiteral("UPDATE usersettings SET rowid = 1"));
        db.exec(QStringLiteral("COMMIT"));
    } catch (const DatabaseError&) {
        // Any failed step rolls the transaction back. A failed ROLLBACK means BEGIN itself failed.
        try {
            db.exec(QStringLiteral("ROLLBACK"));
        } catch (const DatabaseError&) {
            // No transaction was open: nothing was changed.
        }
    }
}

// Returns the change count from exec(); 0 means no row 1 existed.
int writeUserSettingsRow(Database& db, const QStringList& values) {
    return db.exec(userSettingsUpdateStatement(), boundRow(values));
}

void insertUserSettingsRow(Database& db, const QStringList& values) {
    // "?, " repeated 72 times plus a final "?" gives 73 placeholders, one per column. The rowid is
    // the literal 1 ahead of them.
    const QString placeholders =
        QStringLiteral("?, ").repeated(kUserSettingsColumns - 1) + QStringLiteral("?");
    db.exec(QStringLiteral("INSERT INTO usersettings (rowid, ") +
                userSettingColumnNames().join(QStringLiteral(", ")) +
                QStringLiteral(") VALUES (1, ") + placeholders + QLatin1Char(')'),
            boundRow(values));
}

QString repairedSettingsMessage(const QStringList& names) {
    // The two carriage returns separate the sentence from the list of names.
    return QStringLiteral("Some of your saved settings were invalid and have been set back to "
                          "their first-run values:\r\r") +
           names.join(QStringLiteral(", "));
}
