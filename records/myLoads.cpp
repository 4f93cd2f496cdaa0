/*
 * Lists every gun in a combo and the loads of the chosen gun, keeping the store's aListGun... and
 * aLoad... lists in step with the combo items and list rows. Both fills block the widgets'
 * signals, so choosing a gun or a load happens only on a user action or an explicit call. In
 * normal mode, Apply copies the selected load into the store and the main window, along with its
 * gun when that gun is not current, and then recalculates and closes. In pick mode, the A, B and C
 * buttons emit comparisonLoadPicked instead. sLoadGunId names the gun whose loads are queried.
 */
#include "myLoads.h"
#include "ui_myLoads.h"

#include "AddEditLoad.h"
#include "MainWindow.h"
#include "WindowRegistry.h"
#include "WindowSizes.h"

#include "DataFolder.h"
#include "DragTables.h"
#include "Guard.h"
#include "ShotStore.h"
#include "SizePair.h"
#include "TextNumber.h"
#include "Ui.h"

#include <QScopeGuard>
#include <QSignalBlocker>

TfrmMyLoads::TfrmMyLoads(QWidget* parent)
    : RecordWindow(parent), ui(std::make_unique<Ui::TfrmMyLoads>()) {
    setObjectName(QStringLiteral("frmMyLoads"));
    ui->setupUi(this);
    connectHandlers();
}

TfrmMyLoads::~TfrmMyLoads() = default;

void TfrmMyLoads::connectHandlers() {
    connectGuarded(ui->cmbSelectYourGun, &QComboBox::currentIndexChanged, this,
                   &TfrmMyLoads::cmbSelectYourGunChange);
    // A row selected by the keyboard becomes the chosen load just as a clicked one.
    connectGuarded(ui->listShowLoads, &QListWidget::itemSelectionChanged, this,
                   &TfrmMyLoads::listShowLoadsClick);
    connectGuarded(ui->btnAddLoad, &QPushButton::clicked, this, &TfrmMyLoads::btnAddLoadClick);
    connectGuarded(ui->btnEditLoad, &QPushButton::clicked, this, &TfrmMyLoads::btnEditLoadClick);
    connectGuarded(ui->btnDeleteLoad, &QPushButton::clicked, this,
                   &TfrmMyLoads::btnDeleteLoadClick);
    connectGuarded(ui->btnApplyLoad, &QPushButton::clicked, this, &TfrmMyLoads::btnApplyLoadClick);
    connectGuarded(ui->btnCloseLoad, &QPushButton::clicked, this, &TfrmMyLoads::btnCloseLoadClick);
    connectGuarded(ui->btnLoadA, &QPushButton::clicked, this, &TfrmMyLoads::btnLoadAClick);
    connectGuarded(ui->btnLoadB, &QPushButton::clicked, this, &TfrmMyLoads::btnLoadBClick);
    connectGuarded(ui->btnLoadC, &QPushButton::clicked, this, &TfrmMyLoads::btnLoadCClick);
    connectGuarded(ui->btnClose, &QPushButton::clicked, this, &TfrmMyLoads::btnCloseClick);
    connectGuarded(ui->lblNeedHelp, &ClickableLabel::clicked, this, &TfrmMyLoads::lblNeedHelpClick);
}

void TfrmMyLoads::FormShow() {
    ShotStore& st = store();
    applySizePair(*this, st.WindowSizes[sizepair::MyLoads]);
    PopulateGunList();
    if (st.bCurrentGunListed) {
        // bCurrentGunListed comes from ShowAllGuns: when it is true the combo already shows the
        // current gun and sLoadGunId names it, so its loads are read at once.
        GetLoadsByType();
    } else {
        // Otherwise the first gun is shown with signals blocked, and the change handler is then
        // called once by hand. With no guns, selectedGun gives -1 and the load list stays empty.
        clearLoadList();
        if (ui->cmbSelectYourGun->count() > 0) {
            const QSignalBlocker blocker(ui->cmbSelectYourGun);
            ui->cmbSelectYourGun->setCurrentIndex(0);
        }
        cmbSelectYourGunChange();
    }
    // The comparison's pick mode lasts for this showing only.
    bPickMode = st.bCompareLoadPick;
    st.bCompareLoadPick = false;
    // Each mode shows only its own buttons: add, edit, delete, apply and close in normal mode, the
    // three slot buttons and Close in pick mode.
    for (QWidget* button :
         {ui->btnAddLoad, ui->btnEditLoad, ui->btnDeleteLoad, ui->btnApplyLoad, ui->btnCloseLoad})
        button->setVisible(!bPickMode);
    for (QWidget* button : {ui->btnLoadA, ui->btnLoadB, ui->btnLoadC, ui->btnClose})
        button->setVisible(bPickMode);
}

void TfrmMyLoads::closeByEscape() {
    // In pick mode Escape only closes the window; in normal mode it recalculates and closes, as
    // Close Load does.
    if (bPickMode)
        btnCloseClick();
    else
        btnCloseLoadClick();
}

void TfrmMyLoads::FormCloseQuery() {
    storeSizePair(*this, store().WindowSizes[sizepair::MyLoads]);
}

void TfrmMyLoads::PopulateGunList() {
    // The connection is made before the read; a failed open is shown there, and the read then
    // shows its own failure and lists no guns.
    SQLConLoads.connect();
    ShowAllGuns(SQLConLoads.selectAllGuns());
}

void TfrmMyLoads::ShowAllGuns(const std::vector<GunRecord>& guns) {
    ShotStore& st = store();
    // Filling selects no gun on the way; the caller lists the loads once afterwards.
    const QSignalBlocker blocker(ui->cmbSelectYourGun);
    ui->cmbSelectYourGun->clear();
    st.aListGunIds.clear();
    st.aListGunCategories.clear();
    st.aListGunMakeModels.clear();
    st.aListGunCartridges.clear();
    st.aListGunSightHeights.clear();
    st.aListGunScopePrecisions.clear();
    // Reset on every fill and set again only when sGunId is found, so a true value left from an
    // earlier fill cannot survive.
    st.bCurrentGunListed = false;
    for (const GunRecord& gun : guns) {
        st.aListGunIds.append(gun.gunid);
        st.aListGunCategories.append(gun.category);
        st.aListGunMakeModels.append(gun.makemodel);
        st.aListGunCartridges.append(gun.cartridge);
        st.aListGunSightHeights.append(gun.sightheight);
        st.aListGunScopePrecisions.append(gun.scopeprecision);
        ui->cmbSelectYourGun->addItem(QLatin1Char(' ') + gun.makemodel + QLatin1Char(' ') +
                                      gun.cartridge);
    }
    const int current = int(st.aListGunIds.indexOf(st.sGunId));
    // With the current gun absent, index -1 leaves no item shown, and the blocker keeps this
    // change from reaching cmbSelectYourGunChange.
    ui->cmbSelectYourGun->setCurrentIndex(current);
    if (current >= 0) {
        st.sLoadGunId = st.sGunId;
        st.bCurrentGunListed = true;
    }
}

int TfrmMyLoads::selectedGun() const {
    const int gun = ui->cmbSelectYourGun->currentIndex();
    // Index -1 already fails the check. The upper bound catches the combo and the lists falling
    // out of step; for example, index 3 with three listed guns gives -1.
    return gun < store().aListGunIds.size() ? gun : -1;
}

void TfrmMyLoads::cmbSelectYourGunChange() {
    ShotStore& st = store();
    const int gun = selectedGun();
    // With no gun shown, the loads are cleared instead of queried.
    if (gun < 0) {
        clearLoadList();
        return;
    }
    st.sLoadGunId = st.aListGunIds[gun];
    GetLoadsByType();
}

void TfrmMyLoads::GetLoadsByType() {
    SQLConLoads.connect();
    // Queries whichever gun sLoadGunId names, whether ShowAllGuns or the change handler set it.
    ShowAllLoads(SQLConLoads.selectLoadsOfGun(store().sLoadGunId));
}

void TfrmMyLoads::clearLoadList() {
    // An empty fill clears the widget and all twelve lists through the same path a real fill
    // takes.
    ShowAllLoads({});
}

void TfrmMyLoads::ShowAllLoads(const std::vector<LoadRecord>& loads) {
    ShotStore& st = store();
    // The selection a fill makes is the current load's row: nothing to take over.
    const QSignalBlocker blocker(ui->listShowLoads);
    ui->listShowLoads->clear();
    // Only the twelve columns that selectLoadsOfGun reads have a list here; oal, moa and comments
    // have none.
    for (QStringList* list :
         {&st.aLoadIds, &st.aLoadDescs, &st.aLoadMnfs, &st.aLoadStyles, &st.aLoadWeights,
          &st.aLoadBCs, &st.aLoadMVs, &st.aLoadCases, &st.aLoadPowders, &st.aLoadPrimers,
          &st.aLoadCharges, &st.aLoadDragFs})
        list->clear();
    for (const LoadRecord& load : loads) {
        st.aLoadIds.append(load.loadid);
        st.aLoadDescs.append(load.loaddes);
        st.aLoadMnfs.append(load.bullmnf);
        st.aLoadStyles.append(load.bullstyle);
        st.aLoadWeights.append(load.bw);
        st.aLoadBCs.append(load.bc);
        st.aLoadMVs.append(load.mv);
        st.aLoadCases.append(load.casemake);
        st.aLoadPowders.append(load.powder);
        st.aLoadPrimers.append(load.primer);
        st.aLoadCharges.append(load.charge);
        st.aLoadDragFs.append(load.dragf);
        ui->listShowLoads->addItem(QLatin1Char(' ') + load.loaddes);
    }
    // Reselects the current load when it belongs to this gun; otherwise row -1 leaves no row
    // selected.
    ui->listShowLoads->setCurrentRow(int(st.aLoadIds.indexOf(st.sLoadId)));
}

void TfrmMyLoads::listShowLoadsClick() {
    ShotStore& st = store();
    const int row = selectedRow(*ui->listShowLoads);
    const int gun = selectedGun();
    // Does nothing while the selection is empty, out of step with the lists, or without a gun.
    if (row < 0 || row >= st.aLoadIds.size() || gun < 0)
        return;
    st.sLoadId = st.aLoadIds[row];
    st.sLoadGunId = st.aListGunIds[gun];
}

int TfrmMyLoads::requireSelectedRow(const QString& message) const {
    const int row = selectedRow(*ui->listShowLoads);
    if (row < 0 || row >= store().aLoadIds.size() || selectedGun() < 0) {
        uiService().showMessage(message);
        return -1;
    }
    return row;
}

void TfrmMyLoads::btnAddLoadClick() {
    ShotStore& st = store();
    // Guns that exist while the current gun is not among them: the load goes to the
    // gun shown.
    const int gun = selectedGun();
    if (gun < 0) {
        uiService().showMessage(
            QStringLiteral("NO GUNS FOUND\r\rYou must Add a Gun before you can Add a Load"));
        return;
    }
    // Combo items begin with a space, which separates "To" from the gun's name in the prompt.
    const QString gunText = ui->cmbSelectYourGun->currentText();
    if (!uiService().confirm(QStringLiteral("Add a Load To") + gunText + QStringLiteral("?")))
        return;
    st.bAddLoad = true;
    st.bEditLoad = false;
    // sLoadGunId names the gun shown, the one the confirmation named.
    st.sLoadGunId = st.aListGunIds[gun];
    TfrmAddEditLoad& editor = *windowRegistry().frmAddEditLoad;
    editor.setGunCaption(gunText);
    editor.clearFields();
    editor.exec();
}

void TfrmMyLoads::btnEditLoadClick() {
    ShotStore& st = store();
    const int row = requireSelectedRow(QStringLiteral("You must select a load to edit"));
    if (row < 0)
        return;
    // The load of the row selected now, however it was selected.
    st.sLoadId = st.aLoadIds[row];
    // selectedGun() is valid here because requireSelectedRow has already checked it.
    st.sLoadGunId = st.aListGunIds[selectedGun()];
    st.bEditLoad = true;
    st.bAddLoad = false;
    // A nullopt from selectLoad leaves the editor showing only cleared fields under the gun's
    // caption.
    ShowLoadData(SQLConLoads.selectLoad(st.sLoadId));
    windowRegistry().frmAddEditLoad->exec();
}

void TfrmMyLoads::ShowLoadData(const std::optional<LoadRecord>& load) {
    TfrmAddEditLoad& editor = *windowRegistry().frmAddEditLoad;
    editor.setGunCaption(ui->cmbSelectYourGun->currentText());
    editor.clearFields();
    if (load)
        editor.showRecord(*load);
}

void TfrmMyLoads::btnDeleteLoadClick() {
    ShotStore& st = store();
    const int row = requireSelectedRow(QStringLiteral("You must select a load to delete"));
    if (row < 0)
        return;
    // The id is taken before the confirmation, so a refusal leaves sLoadId changed but nothing
    // deleted.
    st.sLoadId = st.aLoadIds[row];
    if (!uiService().confirm(QStringLiteral("Really want to delete this Load?")))
        return;
    SQLConLoads.deleteLoad(st.sLoadId);
    // Skipped when deleteLoad raises RecordWriteError. After a delete, sLoadId still holds the
    // removed id, so the refill selects no row.
    GetLoadsByType();
}

void TfrmMyLoads::btnApplyLoadClick() {
    ShotStore& st = store();
    const int row = requireSelectedRow(QStringLiteral("You must select a load before applying"));
    if (row < 0)
        return;
    const int gun = selectedGun();
    // Decides whether the gun also becomes current; for the current gun, the sight height, scope
    // precision and caption stay as they are.
    const bool otherGun = st.aListGunIds[gun] != st.sGunId;
    // Converted first: a stored text that is not a number changes nothing at all.
    const Number sightHeight =
        otherGun ? D(textnum::toFloat(st.aListGunSightHeights[gun])) : Number();

    using F = TfrmMainWindow::Field;
    TfrmMainWindow& main = *windowRegistry().frmMainWindow;
    st.sLoadId = st.aLoadIds[row];
    if (otherGun) {
        st.sGunId = st.aListGunIds[gun];
        st.vEngineSightHeight = sightHeight;
        main.setFieldText(F::SightHeight, textnum::toText(st.vEngineSightHeight.num()));
        st.sScopePrecision = st.aListGunScopePrecisions[gun];
        // My Guns applies this category on its next fill, so it opens on the new current gun's
        // category.
        st.bPendingGunCategory = true;
        st.sPendingGunCategory = st.aListGunCategories[gun];
        main.setWindowTitle(st.aListGunMakeModels[gun] + QStringLiteral(": ") +
                            st.aListGunCartridges[gun]);
    }

    main.setFieldText(F::LoadDescription, st.aLoadDescs[row]);
    // The label fields get a prefix and a unit, while the MuzzleVelocity, BallisticCoefficient,
    // BulletWeight and PowderCharge fields below get the bare stored text.
    main.setFieldText(F::Manufacturer, QStringLiteral("Manufacturer: ") + st.aLoadMnfs[row]);
    main.setFieldText(F::BallisticCoefficientLabel,
                      QStringLiteral("Ballistic Coefficient: ") + st.aLoadBCs[row]);
    main.setFieldText(F::MuzzleVelocityLabel, QStringLiteral("Muzzle Velocity: ") +
                                                  st.aLoadMVs[row] + QStringLiteral("fps"));
    main.setFieldText(F::BulletStyleWeight, QStringLiteral("Bullet Style: ") +
                                                st.aLoadWeights[row] + QStringLiteral("gr ") +
                                                st.aLoadStyles[row]);
    main.setFieldText(F::MuzzleVelocity, st.aLoadMVs[row]);
    main.setFieldText(F::BallisticCoefficient, st.aLoadBCs[row]);
    main.setFieldText(F::BulletWeight, st.aLoadWeights[row]);
    main.setFieldText(F::PowderCharge, st.aLoadCharges[row]);

    st.sCaseType = st.aLoadCases[row];
    st.sPrimerType = st.aLoadPrimers[row];
    st.sPowderType = st.aLoadPowders[row];
    st.sPowderCharge = st.aLoadCharges[row];
    // A drag text that dragTableCode does not recognise leaves iDragFunction as it was.
    if (const std::optional<int> code = dragTableCode(st.aLoadDragFs[row]))
        st.iDragFunction = *code;
    recalculateAndClose();
}

void TfrmMyLoads::btnCloseLoadClick() {
    recalculateAndClose();
}

void TfrmMyLoads::recalculateAndClose() {
    // The guard is created before the calculation, so the connection and the window close after
    // it, on a normal return and on an exception alike.
    const auto closeWindow = qScopeGuard([this] {
        SQLConLoads.close();
        close();
    });
    windowRegistry().frmMainWindow->btnQuarnClick();
}

void TfrmMyLoads::btnLoadAClick() {
    pickLoad(0);
}

void TfrmMyLoads::btnLoadBClick() {
    pickLoad(1);
}

void TfrmMyLoads::btnLoadCClick() {
    pickLoad(2);
}

// The current load, the current gun and the main window stay as they are; the window
// stays open for the other slots.
void TfrmMyLoads::pickLoad(int slot) {
    const ShotStore& st = store();
    // Uses the same selection check and message as Apply, so a pick needs both a selected load and
    // a gun.
    const int row = requireSelectedRow(QStringLiteral("You must select a load before applying"));
    if (row < 0)
        return;
    ComparedLoadPick pick;
    pick.slot = slot;
    pick.description = st.aLoadDescs[row];
    pick.bulletWeight = st.aLoadWeights[row];
    pick.ballisticCoefficient = st.aLoadBCs[row];
    pick.muzzleVelocity = st.aLoadMVs[row];
    pick.dragTable = st.aLoadDragFs[row];
    emit comparisonLoadPicked(pick);
    // Only the connection closes; the next read reopens it, while the window stays open for the
    // other slots.
    SQLConLoads.close();
}

void TfrmMyLoads::btnCloseClick() {
    // Leaves pick mode without recalculating; SQLConLoads stays as it is.
    close();
}

void TfrmMyLoads::GetFilePath() {
    // dataFolder() is used directly, not recordsDataFolder(), so the stored sDataPath plays no
    // part in finding help pages.
    sGetPathToHelpPage = dataFolder();
}

void TfrmMyLoads::lblNeedHelpClick() {
    GetFilePath();
    // The folder text must end in a separator for the page name to land inside it.
    uiService().openPage(sGetPathToHelpPage + QStringLiteral("add_load.htm"));
}
