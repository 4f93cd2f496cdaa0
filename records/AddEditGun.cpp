/*
 * The gun editor window. Its buttons are connected through connectGuarded, and its free-text
 * fields filter apostrophes. My Guns prepares it with clearFields or showRecord and sets bAddGun
 * or bEditGun in the store. SAVE runs CheckValues, writes through My Guns' SQLConGuns and has My
 * Guns re-read its list. CANCEL and Escape clear both flags without writing. The window size is
 * restored from its WindowSizes slot on show and written back on close query.
 */
#include "AddEditGun.h"
#include "ui_AddEditGun.h"

#include "UserDatabase.h"
#include "WindowRegistry.h"
#include "WindowSizes.h"
#include "myGuns.h"

#include "Guard.h"
#include "ShotStore.h"
#include "SizePair.h"
#include "TextNumber.h"

TfrmAddEditGun::TfrmAddEditGun(QWidget* parent)
    : RecordWindow(parent), ui(std::make_unique<Ui::TfrmAddEditGun>()) {
    setObjectName(QStringLiteral("frmAddEditGun"));
    ui->setupUi(this);
    connectHandlers();
}

TfrmAddEditGun::~TfrmAddEditGun() = default;

void TfrmAddEditGun::connectHandlers() {
    connectGuarded(ui->btnSaveGun, &QPushButton::clicked, this, &TfrmAddEditGun::btnSaveGunClick);
    connectGuarded(ui->btnCancelAE, &QPushButton::clicked, this, &TfrmAddEditGun::btnCancelAEClick);
    connectGuarded(ui->btnPrintNow, &QPushButton::clicked, this, &TfrmAddEditGun::btnPrintNowClick);
    // The key filters of the free-text fields (txtGMMKeyDown ... gunCommentsKeyDown).
    filterApostrophes(this, {ui->txtGMM, ui->txtGC, ui->txtSSU, ui->txtBL, ui->txtBM, ui->txtBT,
                             ui->gunComments});
}

void TfrmAddEditGun::FormShow() {
    // Reads the size stored by FormCloseQuery, so the editor reopens at the size it last closed
    // with.
    applySizePair(*this, store().WindowSizes[sizepair::AddEditGun]);
}

void TfrmAddEditGun::FormCloseQuery() {
    storeSizePair(*this, store().WindowSizes[sizepair::AddEditGun]);
}

void TfrmAddEditGun::clearFields(int scopePrecisionItem) {
    for (QLineEdit* edit :
         {ui->txtGMM, ui->txtGC, ui->txtSH, ui->txtBL, ui->txtGW, ui->txtBT, ui->txtBM, ui->txtSSU})
        edit->clear();
    // txtSP is a combo box; the category combo dbCmbGC is left as it is.
    ui->txtSP->setCurrentIndex(scopePrecisionItem);
    ui->gunComments->clear();
}

GunRecord TfrmAddEditGun::fieldValues() const {
    GunRecord gun;
    gun.category = ui->dbCmbGC->currentText();
    gun.makemodel = ui->txtGMM->text();
    gun.cartridge = ui->txtGC->text();
    gun.sightheight = ui->txtSH->text();
    gun.barrellength = ui->txtBL->text();
    gun.scopeprecision = ui->txtSP->currentText();
    gun.gunweight = ui->txtGW->text();
    gun.barreltwist = ui->txtBT->text();
    gun.barrelmaker = ui->txtBM->text();
    gun.scopemaker = ui->txtSSU->text();
    gun.comments = memoText(*ui->gunComments);
    return gun;
}

void TfrmAddEditGun::CheckValues() {
    // A check that a conversion error cut short must not stop the next save.
    store().bInvalidEntry = false;

    // Each empty check returns at once, so only the first empty field is reported and focused.
    if (ui->txtGMM->text().isEmpty())
        return rejectEntry(ui->txtGMM, QStringLiteral("Gun make and model cannot be nothing"));
    if (ui->txtGC->text().isEmpty())
        return rejectEntry(ui->txtGC, QStringLiteral("Gun cartridge cannot be nothing"));
    if (ui->txtGW->text().isEmpty())
        return rejectEntry(
            ui->txtGW, QStringLiteral("Gun Weight cannot be nothing! (Must be 0.5 and 100 lbs)"));
    // A text that is no number raises ConversionError here. The exception leaves btnSaveGunClick
    // before any write, with bInvalidEntry still false.
    const double weight = textnum::toFloat(ui->txtGW->text());
    // This check does not return after a refusal, so the sight height checks still run.
    if (weight < kMinGunWeight || weight > kMaxGunWeight)
        rejectEntry(
            ui->txtGW,
            QStringLiteral("Gun Weight invalid or out of range! (Must be 0.5 and 100 lbs)"));
    if (ui->txtSH->text().isEmpty())
        return rejectEntry(
            ui->txtSH,
            QStringLiteral("Sight Height cannot be nothing! (Between -12 and 12 inches)"));
    const double height = textnum::toFloat(ui->txtSH->text());
    // The limits are inclusive and 0 is refused: 1.5 and -12 pass, while 0 and 12.5 are refused.
    if (height == 0 || height < -kMaxSightHeight || height > kMaxSightHeight)
        rejectEntry(ui->txtSH, QStringLiteral("Sight Height invalid or out of range! (Must be "
                                              "between -12 and 12 inches)"));
}

void TfrmAddEditGun::btnSaveGunClick() {
    ShotStore& st = store();
    CheckValues();
    // Clears the flag after a refusal, so the next save starts clean.
    if (st.bInvalidEntry) {
        st.bInvalidEntry = false;
        return;
    }
    // A write that fails raises its message here: the editor stays open with
    // everything the user typed, and the flags stay as they are.
    TfrmMyGuns& guns = *windowRegistry().frmMyGuns;
    if (st.bAddGun) {
        // After the new row is written, GetGunsByType re-reads My Guns' list so the new gun
        // appears.
        guns.SQLConGuns.addGun(fieldValues());
        guns.GetGunsByType();
    }
    if (st.bEditGun) {
        // sEditGunId, set when the gun was chosen in My Guns, selects the row that is rewritten.
        guns.SQLConGuns.updateGun(fieldValues(), st.sEditGunId);
        // A gun moved to another category is shown in its new category.
        const int category = ui->dbCmbGC->currentIndex();
        if (category != guns.categoryIndex())
            guns.setCategoryIndex(category);
        guns.GetGunsByType();
    }
    // The flags are cleared only after every write has returned.
    st.bAddGun = false;
    st.bEditGun = false;
    close();
}

void TfrmAddEditGun::showRecord(const GunRecord& gun, int fallbackScopeItem) {
    // gunCategoryIndex gives a negative index for an unknown category, and then the combo keeps
    // its current choice.
    const int category = gunCategoryIndex(gun.category);
    if (category >= 0)
        ui->dbCmbGC->setCurrentIndex(category);
    ui->txtGMM->setText(gun.makemodel);
    ui->txtGC->setText(gun.cartridge);
    ui->txtSH->setText(gun.sightheight);
    ui->txtBL->setText(gun.barrellength);
    const int scope = ui->txtSP->findText(gun.scopeprecision);
    // For example, a stored precision that matches no combo item selects fallbackScopeItem.
    ui->txtSP->setCurrentIndex(scope >= 0 ? scope : fallbackScopeItem);
    ui->txtGW->setText(gun.gunweight);
    ui->txtBT->setText(gun.barreltwist);
    ui->txtBM->setText(gun.barrelmaker);
    ui->txtSSU->setText(gun.scopemaker);
    ui->gunComments->setPlainText(gun.comments);
}

void TfrmAddEditGun::setCategoryIndex(int index) {
    ui->dbCmbGC->setCurrentIndex(index);
}

void TfrmAddEditGun::btnCancelAEClick() {
    // Clears both flags and writes nothing, so the next opening starts from whatever My Guns sets.
    ShotStore& st = store();
    st.bAddGun = false;
    st.bEditGun = false;
    close();
}

void TfrmAddEditGun::btnPrintNowClick() {
    // Builds one HTML table row, caption then value, with the value passed through sheetText.
    auto row = [](const char* caption, const QString& value) {
        return QStringLiteral("<tr><td><P>") + QLatin1String(caption) +
               QStringLiteral(": </P></td><td><P>") + sheetText(value) +
               QStringLiteral("</P></td></tr>");
    };
    // The sheet has a heading with the category, one row per field, then the comments in a second
    // table; printSheet receives the preview memo, these lines and the file name.
    const QStringList lines{
        QStringLiteral("<html><body>"),
        QStringLiteral("<table width=550 align=center border=0><tr align=center><td "
                       "colspan=2><h3>") +
            sheetText(ui->dbCmbGC->currentText()) + QStringLiteral(" Gun Details</h3></td></tr>"),
        row("GUN MAKE & MODEL", ui->txtGMM->text()),
        row("GUN CARTRIDGE", ui->txtGC->text()),
        row("SCOPE/SIGHTS USED", ui->txtSSU->text()),
        row("SCOPE PRECISION", ui->txtSP->currentText()),
        row("SIGHT HEIGHT (Inches)", ui->txtSH->text()),
        row("BARREL MAKE", ui->txtBM->text()),
        row("BARREL LENGTH (Inches)", ui->txtBL->text()),
        row("BARREL TWIST", ui->txtBT->text()),
        row("GUN WEIGHT (LBS)", ui->txtGW->text()),
        QStringLiteral("</table><BR>"),
        QStringLiteral("<table width=550 align=center><tr><td><P>COMMENTS: ") +
            sheetText(memoText(*ui->gunComments)) + QStringLiteral("</P></td></tr>"),
        QStringLiteral("</table></body></html>"),
    };
    printSheet(*ui->MemoPrintPreview, lines, QStringLiteral("gpp.htm"));
}
