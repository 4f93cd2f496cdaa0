/*
 * Shows the guns of one category and keeps the store's aGun... lists in step with the rows of the
 * list widget, so one row number indexes all of them. GetGunsByType is the fill path. It connects
 * SQLConGuns, applies a category left pending by My Loads, records the combo text as sGunCategory,
 * then refills the widget and the lists and reselects the current gun. Edit, Delete and Apply
 * resolve the row through requireSelectedRow before indexing the lists. Apply and Close both end
 * in recalculateAndClose.
 */
#include "myGuns.h"
#include "ui_myGuns.h"

#include "AddEditGun.h"
#include "MainWindow.h"
#include "WindowRegistry.h"
#include "WindowSizes.h"

#include "DataFolder.h"
#include "Guard.h"
#include "ShotStore.h"
#include "SizePair.h"
#include "TextNumber.h"
#include "Ui.h"

#include <QScopeGuard>

namespace {

// The scope precision item a new gun starts with ("1/4 SMOA (0.25 inches)"), and the
// one an edit starts from before the stored text is looked up.
constexpr int kNewGunScopeItem = 9;
constexpr int kEditGunScopeItem = 8;

} // namespace

TfrmMyGuns::TfrmMyGuns(QWidget* parent)
    : RecordWindow(parent), ui(std::make_unique<Ui::TfrmMyGuns>()) {
    setObjectName(QStringLiteral("frmMyGuns"));
    ui->setupUi(this);
    // Connected after setupUi, once the widgets the handlers name exist.
    connectHandlers();
}

TfrmMyGuns::~TfrmMyGuns() = default;

void TfrmMyGuns::connectHandlers() {
    connectGuarded(ui->cmbSelectGunType, &QComboBox::currentIndexChanged, this,
                   &TfrmMyGuns::cmbSelectGunTypeChange);
    connectGuarded(ui->btnAddGun, &QPushButton::clicked, this, &TfrmMyGuns::btnAddGunClick);
    connectGuarded(ui->btnEditGun, &QPushButton::clicked, this, &TfrmMyGuns::btnEditGunClick);
    connectGuarded(ui->btnDeleteGun, &QPushButton::clicked, this, &TfrmMyGuns::btnDeleteGunClick);
    connectGuarded(ui->btnApplyGun, &QPushButton::clicked, this, &TfrmMyGuns::btnApplyGunClick);
    connectGuarded(ui->btnCloseLoad, &QPushButton::clicked, this, &TfrmMyGuns::btnCloseLoadClick);
    connectGuarded(ui->lblNeedHelp, &ClickableLabel::clicked, this, &TfrmMyGuns::lblNeedHelpClick);
}

void TfrmMyGuns::FormShow() {
    // Size first, then the list for the combo's current category. LocateGuninDBByGunID then
    // switches to the current gun's category, and if that changes the combo item, the change
    // handler refills the list.
    applySizePair(*this, store().WindowSizes[sizepair::MyGuns]);
    GetGunsByType();
    LocateGuninDBByGunID();
}

void TfrmMyGuns::FormCloseQuery() {
    storeSizePair(*this, store().WindowSizes[sizepair::MyGuns]);
}

void TfrmMyGuns::cmbSelectGunTypeChange() {
    GetGunsByType();
    // The three buttons are re-enabled on every category change, even when the new list is empty;
    // an empty list also gets a message.
    ui->btnApplyGun->setEnabled(true);
    ui->btnDeleteGun->setEnabled(true);
    ui->btnEditGun->setEnabled(true);
    if (ui->listShowGuns->count() == 0)
        uiService().showMessage(QStringLiteral("No guns found in this category\r\n\r\n"
                                               "Add a gun or choose a different category"));
}

void TfrmMyGuns::GetGunsByType() {
    ShotStore& st = store();
    SQLConGuns.connect();
    // My Loads switched the current gun: show its category once.
    if (st.bPendingGunCategory) {
        // Cleared before setCategoryIndex, whose change handler leads back into this method, so a
        // nested fill does not apply the category again. An unknown category text leaves the combo
        // as it is.
        st.bPendingGunCategory = false;
        const int index = gunCategoryIndex(st.sPendingGunCategory);
        if (index >= 0)
            setCategoryIndex(index);
    }
    // Read after the possible switch, so sGunCategory and the query both use the category now
    // shown.
    st.sGunCategory = ui->cmbSelectGunType->currentText();
    ShowSelectResults(SQLConGuns.selectGunsOfCategory(st.sGunCategory));
}

void TfrmMyGuns::ShowSelectResults(const std::vector<GunRecord>& guns) {
    ShotStore& st = store();
    // The widget and all six lists are cleared and refilled together, so index i of each list
    // belongs to row i of the widget.
    ui->listShowGuns->clear();
    st.aGunIds.clear();
    st.aGunMakeModels.clear();
    st.aGunCartridges.clear();
    st.aGunSightHeights.clear();
    st.aGunWeights.clear();
    st.aGunScopePrecisions.clear();
    for (const GunRecord& gun : guns) {
        st.aGunIds.append(gun.gunid);
        st.aGunMakeModels.append(gun.makemodel);
        st.aGunCartridges.append(gun.cartridge);
        st.aGunSightHeights.append(gun.sightheight);
        st.aGunWeights.append(gun.gunweight);
        st.aGunScopePrecisions.append(gun.scopeprecision);
        ui->listShowGuns->addItem(QLatin1Char(' ') + gun.makemodel + QLatin1Char(' ') +
                                  gun.cartridge);
    }
    // indexOf gives -1 when the current gun is not in this category, and row -1 leaves no row
    // selected.
    ui->listShowGuns->setCurrentRow(int(st.aGunIds.indexOf(st.sGunId)));
}

void TfrmMyGuns::LocateGuninDBByGunID() {
    // An empty or unknown sGunId comes back as "" and then -1, which leaves the category
    // untouched.
    const int index = gunCategoryIndex(SQLConGuns.lookupGunCategory(store().sGunId));
    if (index >= 0)
        setCategoryIndex(index);
}

int TfrmMyGuns::requireSelectedRow(const QString& message) const {
    const int row = selectedRow(*ui->listShowGuns);
    // The bound check also catches the widget and the store lists falling out of step.
    if (row < 0 || row >= store().aGunIds.size()) {
        uiService().showMessage(message);
        return -1;
    }
    return row;
}

void TfrmMyGuns::btnAddGunClick() {
    ShotStore& st = store();
    const QString category = ui->cmbSelectGunType->currentText();
    if (!uiService().confirm(QStringLiteral("Add a Gun To ") + category +
                             QStringLiteral(" category?")))
        return;
    // Both flags are set so the editor is in exactly one mode; it opens on the category item shown
    // here.
    st.bAddGun = true;
    st.bEditGun = false;
    TfrmAddEditGun& editor = *windowRegistry().frmAddEditGun;
    editor.clearFields(kNewGunScopeItem);
    editor.setCategoryIndex(ui->cmbSelectGunType->currentIndex());
    editor.exec();
}

void TfrmMyGuns::btnEditGunClick() {
    ShotStore& st = store();
    const int row = requireSelectedRow(QStringLiteral("You must select a gun to edit"));
    if (row < 0)
        return;
    // The edited gun goes into sEditGunId, not sGunId, so the current gun stays as it is.
    st.sEditGunId = st.aGunIds[row];
    st.bEditGun = true;
    st.bAddGun = false;
    ShowGunData(SQLConGuns.selectGun(st.sEditGunId));
    windowRegistry().frmAddEditGun->exec();
}

void TfrmMyGuns::ShowGunData(const std::optional<GunRecord>& gun) {
    TfrmAddEditGun& editor = *windowRegistry().frmAddEditGun;
    // Fields are cleared with kEditGunScopeItem first, then showRecord gets kNewGunScopeItem. A
    // nullopt from selectGun leaves the editor showing only cleared fields.
    editor.clearFields(kEditGunScopeItem);
    if (gun)
        editor.showRecord(*gun, kNewGunScopeItem);
}

int TfrmMyGuns::categoryIndex() const {
    return ui->cmbSelectGunType->currentIndex();
}

void TfrmMyGuns::setCategoryIndex(int index) {
    ui->cmbSelectGunType->setCurrentIndex(index);
}

void TfrmMyGuns::btnDeleteGunClick() {
    ShotStore& st = store();
    const int row = requireSelectedRow(QStringLiteral("You must select a gun to delete"));
    if (row < 0)
        return;
    // The id is taken before the confirmation, so a refusal leaves sEditGunId changed but nothing
    // deleted.
    st.sEditGunId = st.aGunIds[row];
    if (!uiService().confirm(QStringLiteral("Really want to delete this Gun?")))
        return;
    SQLConGuns.deleteGun(st.sEditGunId);
    // Skipped when deleteGun raises RecordWriteError, so the list then keeps its old rows.
    GetGunsByType();
}

void TfrmMyGuns::btnApplyGunClick() {
    ShotStore& st = store();
    const int row = requireSelectedRow(QStringLiteral("You must select a gun before applying"));
    if (row < 0)
        return;
    // Converted first: a stored text that is not a number changes nothing at all.
    const Number sightHeight = D(textnum::toFloat(st.aGunSightHeights[row]));

    // From here on the store takes the selected row's gun as the current gun.
    st.sGunId = st.aGunIds[row];
    st.sGunMakeModel = st.aGunMakeModels[row];
    st.sGunCartridge = st.aGunCartridges[row];
    st.sScopePrecision = st.aGunScopePrecisions[row];
    st.vEngineSightHeight = sightHeight;

    TfrmMainWindow& main = *windowRegistry().frmMainWindow;
    using F = TfrmMainWindow::Field;
    // The field shows the converted number written back as text, not the stored text.
    main.setFieldText(F::SightHeight, textnum::toText(st.vEngineSightHeight.num()));
    // Gun weight goes over as the stored text, with no conversion.
    main.setFieldText(F::GunWeight, st.aGunWeights[row]);
    main.setWindowTitle(st.sGunMakeModel + QStringLiteral(": ") + st.sGunCartridge);
    recalculateAndClose();
}

void TfrmMyGuns::btnCloseLoadClick() {
    recalculateAndClose();
}

void TfrmMyGuns::recalculateAndClose() {
    // The guard is created before the calculation, so its lambda runs after it, on a normal return
    // and on an exception alike.
    const auto closeWindow = qScopeGuard([this] {
        SQLConGuns.close();
        close();
    });
    windowRegistry().frmMainWindow->btnQuarnClick();
}

void TfrmMyGuns::GetFilePath() {
    // dataFolder() is used directly, not recordsDataFolder(), so the stored sDataPath plays no
    // part in finding help pages.
    sGetPathToHelpPage = dataFolder();
}

void TfrmMyGuns::lblNeedHelpClick() {
    GetFilePath();
    // Same concatenation as the database path: the folder text must end in a separator.
    uiService().openPage(sGetPathToHelpPage + QStringLiteral("add_gun.htm"));
}
