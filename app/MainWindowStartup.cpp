// The user's state across runs: start-up restores it (the usersettings row, then
// the target, unit, speed, drift display and window sizes) and runs the first
// calculation; the closing check saves it (settings.dat and the row).
#include "MainWindow.h"
#include "ui_MainWindow.h"

#include "AtmosphericConditions.h"
#include "Settings.h"
#include "SightCorrections.h"
#include "TargetGeometry.h"
#include "UserSettings.h"
#include "UserStatePlaces.h"
#include "WindDirections.h"
#include "WindowRegistry.h"
#include "WindowSizes.h"

#include "DataFolder.h"
#include "ShotStore.h"
#include "SizePair.h"
#include "TextFile.h"
#include "TextNumber.h"
#include "Ui.h"

#include <QMenuBar>

#include <exception>

namespace {

const QString kVersion = QStringLiteral(QUARN_VERSION);

const QString kDecimalSettingsMessage = QStringLiteral(
    "Quarn! Error: Check your Windows OS Decimal/Number settings:\r\r1. Go to Control Panel. "
    "Then go to Clock, Language, Region section\r\r2. Now go to the Format tab and click "
    "Additional Settings\r\r3. Change Decimal system from comma(,) to period (.) then click "
    "APPLY. Restart Quarn!");

const QString kDatabaseMessage =
    QStringLiteral("Your gun/load database is missing or corrupted\r\rRe-install Quarn! or use "
                   "your backup database to restore your gun/loads");

// A locked file is sound: restoring a backup over it would lose the user's records.
const QString kDatabaseInUseMessage =
    QStringLiteral("Your gun/load database is in use by another program\r\rClose the other "
                   "program, then start Quarn! again to load your settings");

const QString kUserDatabase = QStringLiteral("mydata.sqlite");
const QString kSettingsFile = QStringLiteral("settings.dat");

// Ends the start-up steps without a message (a settings.dat that is too short).
struct StartupStopped {};

} // namespace

void TfrmMainWindow::FormShow() {
    bool conversionFailed = false;
    try {
        runStartupSteps();
    } catch (const StartupStopped&) {
    } catch (const ConversionError&) {
        conversionFailed = true;
    } catch (const QuarnError&) {
        // Any other failure ends the steps quietly; the calculation below still runs.
    }
    if (conversionFailed) {
        uiService().showMessage(kDecimalSettingsMessage);
        close();
    }
    // Without the user's state the fields hold nothing to compute: the window stays
    // empty instead of adding a conversion message to the database's.
    if (!bUserStateUnreadable)
        btnQuarnClick();
}

void TfrmMainWindow::runStartupSteps() {
    store().sVersion = kVersion;
    GetUserSettings();
    // The report and the comparison name the wind's direction before the drift display
    // or the atmosphere dialog's APPLY has shown it.
    if (bUserSettingsApplied)
        describeWindDirection(
            windowRegistry().frmAtmosphere->fieldText(TfrmAtmosphere::Field::WindDirection));
    applyTargetKindCode();
    applyRangeUnitName();
    applyTargetSpeed();
    ui->LockInColorBox->hide();
    applyDriftDisplay();

    const SizesFile sizes = readWindowSizes(store().sDataPath + kSettingsFile);
    if (sizes == SizesFile::Short)
        throw StartupStopped{};
    applyClientAreaSize(store().WindowSizes[sizepair::MainWindow]);
}

void TfrmMainWindow::GetDataBasePath() {
    store().sDataPath = dataFolder();
}

void TfrmMainWindow::GetUserSettings() {
    GetDataBasePath();
    sUserSettingsAsRead.clear();
    bUserSettingsApplied = false;
    bUserStateUnreadable = false;
    SQLRecallSettings.reset();
    const QString database = store().sDataPath + kUserDatabase;
    // The database's message alone: no row is applied, and start-up computes nothing
    // after it.
    auto unreadable = [this](bool inUse) {
        bUserStateUnreadable = true;
        uiService().showMessage(inUse ? kDatabaseInUseMessage : kDatabaseMessage);
    };
    // A database cut short or damaged inside may still read as a row of empty or
    // shipped values; it is refused as a restore refuses it.
    if (userStatePlaces_) {
        const UserDatabaseCheck check = userStatePlaces_->checkDatabase(database);
        if (check != UserDatabaseCheck::Sound)
            return unreadable(check == UserDatabaseCheck::InUse);
    }
    std::vector<QStringList> rows;
    try {
        // Opened without creating: a missing database is reported, never made empty.
        SQLRecallSettings.emplace(database, Database::Mode::ReadWrite);
        // The exit saves rowid 1: the row applied now must be that one, and alone.
        keepOneUserSettingsRow(*SQLRecallSettings);
        rows = readUserSettingsRows(*SQLRecallSettings);
    } catch (const DatabaseError& e) {
        return unreadable(e.inUse());
    }
    // Without a row the exit's UPDATE of row 1 would save nothing, run after run: the
    // row a new installation ships with is put back and applied, as on a first start.
    if (rows.empty()) {
        const QStringList shipped = shippedUserSettings();
        try {
            insertUserSettingsRow(*SQLRecallSettings, shipped);
        } catch (const DatabaseError&) {
            // A file that takes no write still starts clean; nothing is saved at exit.
        }
        rows.push_back(shipped);
    }
    // A table with fewer columns than the row has is not the user's state.
    for (const QStringList& row : rows) {
        if (row.size() < kUserSettingsColumns)
            return unreadable(false);
    }
    ShowSelectResults(rows);
}

void TfrmMainWindow::ShowSelectResults(const std::vector<QStringList>& rows) {
    if (rows.empty())
        return;
    // Were there several rows, the last would win, as it does in the places.
    if (!userStatePlaces_) {
        sUserSettingsAsRead = rows.back().mid(0, kUserSettingsColumns);
        return;
    }
    // Values that fail their fields' checks are set back before anything is applied,
    // and the user hears of them once.
    std::vector<QStringList> checked = rows;
    QStringList repaired;
    for (QStringList& row : checked)
        for (const QString& name : userStatePlaces_->repair(row))
            if (!repaired.contains(name))
                repaired << name;
    if (!repaired.isEmpty())
        uiService().showMessage(repairedSettingsMessage(repaired));
    sUserSettingsAsRead = checked.back().mid(0, kUserSettingsColumns);
    for (const QStringList& row : checked)
        userStatePlaces_->apply(row);
    bUserSettingsApplied = true;
}

// A code that names no kind starts with the 10-inch ring target: the calculation
// divides by the kind's size.
void TfrmMainWindow::applyTargetKindCode() {
    ShotStore& st = store();
    const TargetKind* found = targetKindByCode(st.iTargetSize);
    const TargetKind& kind = found ? *found : defaultTargetKind();
    st.iTargetSize = kind.size;
    ui->lblTargetSizeScale->setText(QLatin1String(kind.scaleLabel));
    checkTargetKindItem(kind);
    st.sTargetImage = QLatin1String(kind.picture);
    st.sTargetImageHiRes = QLatin1String(kind.hiResPicture);
    LoadTargetType();
}

// Another unit name keeps the factor restored from the row.
void TfrmMainWindow::applyRangeUnitName() {
    ShotStore& st = store();
    const bool yards = st.sRangeUnitName == QLatin1String("Yards");
    const bool metres = st.sRangeUnitName == QLatin1String("Metres");
    if (!yards && !metres)
        return;
    st.vRangeUnitFactor = metres ? kYardsPerMetre : I(1);
    ui->mnuYards->setChecked(yards);
    ui->mnuMetres->setChecked(metres);
}

void TfrmMainWindow::applyTargetSpeed() {
    ShotStore& st = store();
    const QString speedText = windowRegistry().frmSettings->targetSpeedText();
    const QString& unit = st.sTargetSpeedUnits;
    if (!targetSpeedFeetPerSecond(unit, 0))
        return; // another unit code sets nothing
    st.vTargetSpeedSetting = D(*targetSpeedFeetPerSecond(unit, textnum::toFloat(speedText)));
}

// Sight corrections always start in clicks; the drift display as it was left.
void TfrmMainWindow::applyDriftDisplay() {
    ShotStore& st = store();
    if (st.sWindDriftShown == QLatin1String("NO")) {
        ui->mnuShowWindDrift->setChecked(false);
        const std::initializer_list<QWidget*> windControls = {
            ui->ImageCWRL, ui->lblCrosswindspeed, ui->imgWindDirIcon, ui->BulletDriftHighligt};
        for (QWidget* w : windControls)
            w->hide();
        ui->imgNoWind->show();
        checkCorrectionUnit(CorrectionUnit::Clicks);
        btnQuarnClick();
    } else if (st.sWindDriftShown == QLatin1String("YES")) {
        checkCorrectionUnit(CorrectionUnit::Clicks);
        mnuShowWindDriftClick();
    }
}

bool TfrmMainWindow::FormCloseQuery() {
    bool canClose = true;
    // All three run; the focus ends on the last field that failed.
    if (!checkTargetRange())
        canClose = false;
    if (!checkZeroRange())
        canClose = false;
    if (!checkFiringAngle())
        canClose = false;
    // Lock-in is not kept: the target range goes back to the one typed before it.
    if (ui->chkAdjustSights->isChecked()) {
        ui->chkAdjustSights->setChecked(false);
        ui->txtTargetRange->setText(store().sSavedTargetRangeText);
    }
    if (!canClose)
        return false;
    saveUserState();
    return true;
}

void TfrmMainWindow::saveUserState() {
    ShotStore& st = store();
    const QSize client = clientAreaSize();
    st.WindowSizes[sizepair::MainWindow] = {client.height(), client.width()};
    // The user must always be able to quit: a settings.dat that cannot be written is
    // reported, and the row is saved all the same.
    try {
        writeWindowSizes(st.sDataPath + kSettingsFile);
    } catch (const FileError& e) {
        uiService().showMessage(e.message());
    }
    // A row applied only in part holds layout texts after the failing column; it is
    // not written over the user's saved state.
    if (!bUserSettingsApplied || !userStatePlaces_)
        return;
    try {
        // Closed by a restore that failed after it had closed every connection.
        if (!SQLRecallSettings)
            SQLRecallSettings.emplace(st.sDataPath + kUserDatabase, Database::Mode::ReadWrite);
        writeUserSettingsRow(*SQLRecallSettings, userStatePlaces_->collect(sUserSettingsAsRead));
    } catch (const std::exception&) {
        // A failed update leaves the row as it was; nothing to tell at exit. A column
        // table that names a missing place (which the tests refuse) must not keep the
        // user from quitting either.
    }
}

void TfrmMainWindow::mnuResetSizesClick() {
    applyClientAreaSize(defaultWindowSizes()[sizepair::MainWindow]);
    resetWindowSizes(sizepair::MainWindow + 1);
    uiService().showMessage(QStringLiteral("ALL Quarn! Windows set back to default size"));
}

// The menu bar sits above the client area, in the window; a menu bar of the desktop's
// own takes no room from it.
int TfrmMainWindow::menuBarHeight(int windowWidth) const {
    const QMenuBar* bar = menuBar();
    if (bar->isNativeMenuBar() || bar->isHidden())
        return 0;
    const int height = bar->heightForWidth(windowWidth);
    return height > 0 ? height : bar->sizeHint().height();
}

QSize TfrmMainWindow::clientAreaSize() const {
    return {width(), height() - menuBarHeight(width())};
}

void TfrmMainWindow::applyClientAreaSize(const WindowSize& pair) {
    if (pair.clientWidth > 0)
        resize(pair.clientWidth, height());
    if (pair.clientHeight > 0)
        resize(width(), pair.clientHeight + menuBarHeight(width()));
}
