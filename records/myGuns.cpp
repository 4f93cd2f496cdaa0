#include "records/myGuns.h"

#include "app/MainWindow.h"
#include "app/Windows.h"
#include "records/AddEditGun.h"

#include "ShotStore.h"
#include "TextNumber.h"
#include "platform/DataFolder.h"
#include "platform/Guard.h"
#include "platform/SizePair.h"
#include "platform/Ui.h"

#include <QScopeGuard>

namespace {

// Lines 23 and 24 of settings.dat.
constexpr int kSizePair = 11;

// The scope precision item a new gun starts with ("1/4 SMOA (0.25 inches)"), and the
// one an edit starts from before the stored text is looked up.
constexpr int kNewGunScopeItem = 9;
constexpr int kEditGunScopeItem = 8;

} // namespace

TfrmMyGuns::TfrmMyGuns(QWidget* parent)
    : RecordWindow(parent), ui(std::make_unique<Ui_TfrmMyGuns>()) {
    setObjectName(QStringLiteral("frmMyGuns"));
    ui->setupUi(this);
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
    applySizePair(*this, store().WindowSizes[kSizePair]);
    GetGunsByType();
    LocateGuninDBByGunID();
}

void TfrmMyGuns::FormCloseQuery() {
    storeSizePair(*this, store().WindowSizes[kSizePair]);
}

void TfrmMyGuns::selectCategory(int index) {
    ui->cmbSelectGunType->setCurrentIndex(index);
}

void TfrmMyGuns::cmbSelectGunTypeChange() {
    GetGunsByType();
    ui->btnApplyGun->setEnabled(true);
    ui->btnDeleteGun->setEnabled(true);
    ui->btnEditGun->setEnabled(true);
    if (ui->listShowGuns->count() == 0)
        ::ui().showMessage(QStringLiteral("No guns found in this category\r\n\r\n"
                                          "Add a gun or choose a different category"));
}

void TfrmMyGuns::GetGunsByType() {
    ShotStore& st = store();
    SQLConGuns.connect();
    // My Loads switched the current gun: show its category once.
    if (st.bPendingGunCategory) {
        st.bPendingGunCategory = false;
        const int index = gunCategoryIndex(st.sPendingGunCategory);
        if (index >= 0)
            selectCategory(index);
    }
    st.sGunCategory = ui->cmbSelectGunType->currentText();
    ShowSelectResults(SQLConGuns.selectGunsOfCategory(st.sGunCategory));
}

void TfrmMyGuns::ShowSelectResults(const std::vector<GunRecord>& guns) {
    ShotStore& st = store();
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
    ui->listShowGuns->setCurrentRow(int(st.aGunIds.indexOf(st.sGunId)));
}

void TfrmMyGuns::LocateGuninDBByGunID() {
    const int index = gunCategoryIndex(SQLConGuns.lookupGunCategory(store().sGunId));
    if (index >= 0)
        selectCategory(index);
}

int TfrmMyGuns::requireSelectedRow(const QString& message) const {
    const int row = selectedRow(*ui->listShowGuns);
    if (row < 0 || row >= store().aGunIds.size()) {
        ::ui().showMessage(message);
        return -1;
    }
    return row;
}

void TfrmMyGuns::btnAddGunClick() {
    ShotStore& st = store();
    const QString category = ui->cmbSelectGunType->currentText();
    if (!::ui().confirm(QStringLiteral("Add a Gun To ") + category + QStringLiteral(" category?")))
        return;
    st.bAddGun = true;
    st.bEditGun = false;
    TfrmAddEditGun& editor = *forms().frmAddEditGun;
    editor.clearFields(kNewGunScopeItem);
    editor.ui->dbCmbGC->setCurrentIndex(ui->cmbSelectGunType->currentIndex());
    editor.exec();
}

void TfrmMyGuns::btnEditGunClick() {
    ShotStore& st = store();
    const int row = requireSelectedRow(QStringLiteral("You must select a gun to edit"));
    if (row < 0)
        return;
    st.sEditGunId = st.aGunIds[row];
    st.bEditGun = true;
    st.bAddGun = false;
    ShowGunData(SQLConGuns.selectGun(st.sEditGunId));
    forms().frmAddEditGun->exec();
}

void TfrmMyGuns::ShowGunData(const std::optional<GunRecord>& gun) {
    Ui_TfrmAddEditGun& editor = *forms().frmAddEditGun->ui;
    forms().frmAddEditGun->clearFields(kEditGunScopeItem);
    if (!gun)
        return;
    const int category = gunCategoryIndex(gun->category);
    if (category >= 0)
        editor.dbCmbGC->setCurrentIndex(category);
    editor.txtGMM->setText(gun->makemodel);
    editor.txtGC->setText(gun->cartridge);
    editor.txtSH->setText(gun->sightheight);
    editor.txtBL->setText(gun->barrellength);
    const int scope = editor.txtSP->findText(gun->scopeprecision);
    editor.txtSP->setCurrentIndex(scope >= 0 ? scope : kNewGunScopeItem);
    editor.txtGW->setText(gun->gunweight);
    editor.txtBT->setText(gun->barreltwist);
    editor.txtBM->setText(gun->barrelmaker);
    editor.txtSSU->setText(gun->scopemaker);
    editor.gunComments->setPlainText(gun->comments);
}

void TfrmMyGuns::btnDeleteGunClick() {
    ShotStore& st = store();
    const int row = requireSelectedRow(QStringLiteral("You must select a gun to delete"));
    if (row < 0)
        return;
    st.sEditGunId = st.aGunIds[row];
    if (!::ui().confirm(QStringLiteral("Really want to delete this Gun?")))
        return;
    SQLConGuns.deleteGun(st.sEditGunId);
    GetGunsByType();
}

void TfrmMyGuns::btnApplyGunClick() {
    ShotStore& st = store();
    const int row = requireSelectedRow(QStringLiteral("You must select a gun before applying"));
    if (row < 0)
        return;
    // Converted first: a stored text that is not a number changes nothing at all.
    const Number sightHeight = D(textnum::toFloat(st.aGunSightHeights[row]));

    st.sGunId = st.aGunIds[row];
    st.sGunMakeModel = st.aGunMakeModels[row];
    st.sGunCartridge = st.aGunCartridges[row];
    st.sScopePrecision = st.aGunScopePrecisions[row];
    st.vEngineSightHeight = sightHeight;

    TfrmMainWindow& main = *forms().frmMainWindow;
    main.ui->txtsightheight->setText(textnum::toText(st.vEngineSightHeight.num()));
    main.ui->txtGunWeight->setText(st.aGunWeights[row]);
    main.setWindowTitle(st.sGunMakeModel + QStringLiteral(": ") + st.sGunCartridge);
    recalculateAndClose();
}

void TfrmMyGuns::btnCloseLoadClick() {
    recalculateAndClose();
}

void TfrmMyGuns::recalculateAndClose() {
    const auto closeWindow = qScopeGuard([this] {
        SQLConGuns.close();
        close();
    });
    forms().frmMainWindow->btnQuarnClick();
}

void TfrmMyGuns::GetFilePath() {
    sGetPathToHelpPage = dataFolder();
}

void TfrmMyGuns::lblNeedHelpClick() {
    GetFilePath();
    ::ui().openPage(sGetPathToHelpPage + QStringLiteral("add_gun.htm"));
}
