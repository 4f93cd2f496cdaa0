/*
 * The load editor window. My Loads prepares it with clearFields or showRecord, sets bAddLoad or
 * bEditLoad, and places the gun id in the store's sLoadGunId. SAVE runs CheckValues, writes
 * through My Loads' SQLConLoads and has My Loads re-read its list. Other windows fill single
 * fields through applyLibraryEntry, setBallisticCoefficient and setMuzzleVelocity. LIBRARY SEARCH
 * opens its window directly. FIND BC and FIND MV only emit signals, which WindowSet connects to
 * the calculators. Its size is restored and stored through its WindowSizes slot, as in the gun
 * editor.
 */
#include "AddEditLoad.h"
#include "ui_AddEditLoad.h"

#include "LibrarySearch.h"
#include "SearchABDB.h"
#include "UserDatabase.h"
#include "WindowRegistry.h"
#include "WindowSizes.h"
#include "myLoads.h"

#include "DragTables.h"
#include "Guard.h"
#include "ShotStore.h"
#include "SizePair.h"
#include "TextNumber.h"

TfrmAddEditLoad::TfrmAddEditLoad(QWidget* parent)
    : RecordWindow(parent), ui(std::make_unique<Ui::TfrmAddEditLoad>()) {
    setObjectName(QStringLiteral("frmAddEditLoad"));
    ui->setupUi(this);
    connectHandlers();
}

TfrmAddEditLoad::~TfrmAddEditLoad() = default;

void TfrmAddEditLoad::connectHandlers() {
    connectGuarded(ui->btnSaveLoad, &QPushButton::clicked, this,
                   &TfrmAddEditLoad::btnSaveLoadClick);
    connectGuarded(ui->btnCancelAE, &QPushButton::clicked, this,
                   &TfrmAddEditLoad::btnCancelAEClick);
    connectGuarded(ui->btnPrintNow, &QPushButton::clicked, this,
                   &TfrmAddEditLoad::btnPrintNowClick);
    connectGuarded(ui->btnSearchABDB, &QPushButton::clicked, this,
                   &TfrmAddEditLoad::btnSearchABDBClick);
    connectGuarded(ui->btnFindBC, &QPushButton::clicked, this, &TfrmAddEditLoad::btnFindBCClick);
    connectGuarded(ui->btnFindMV, &QPushButton::clicked, this, &TfrmAddEditLoad::btnFindMVClick);
    // The key filters of the free-text fields (txtLDKeyDown ... LoadCommentsKeyDown).
    filterApostrophes(this,
                      {ui->txtLD, ui->txtMNF, ui->txtBS, ui->txtCASE, ui->txtPRIMER, ui->txtPOWDER,
                       ui->txtCHARGE, ui->txtOAL, ui->txtMOA, ui->LoadComments});
}

void TfrmAddEditLoad::FormShow() {
    applySizePair(*this, store().WindowSizes[sizepair::AddEditLoad]);
}

void TfrmAddEditLoad::FormCloseQuery() {
    storeSizePair(*this, store().WindowSizes[sizepair::AddEditLoad]);
}

void TfrmAddEditLoad::clearFields() {
    for (QLineEdit* edit :
         {ui->txtLD, ui->txtMNF, ui->txtBS, ui->txtBW, ui->txtBC, ui->txtMV, ui->txtOAL, ui->txtMOA,
          ui->txtCASE, ui->txtPRIMER, ui->txtPOWDER, ui->txtCHARGE})
        edit->clear();
    ui->LoadComments->clear();
    // Selects the first drag table; the gun caption stays as it was set.
    ui->cmbDragF->setCurrentIndex(0);
}

LoadRecord TfrmAddEditLoad::fieldValues() const {
    LoadRecord load;
    // The gun id is not a field; it comes from the store, so the load is saved against whichever
    // gun sLoadGunId names.
    load.gunid = store().sLoadGunId;
    load.loaddes = ui->txtLD->text();
    load.bullmnf = ui->txtMNF->text();
    load.bullstyle = ui->txtBS->text();
    load.bw = ui->txtBW->text();
    load.bc = ui->txtBC->text();
    load.mv = ui->txtMV->text();
    load.oal = ui->txtOAL->text();
    load.moa = ui->txtMOA->text();
    load.casemake = ui->txtCASE->text();
    load.powder = ui->txtPOWDER->text();
    load.primer = ui->txtPRIMER->text();
    load.charge = ui->txtCHARGE->text();
    load.comments = memoText(*ui->LoadComments);
    // The drag table is saved as the text of the combo item.
    load.dragf = ui->cmbDragF->currentText();
    return load;
}

void TfrmAddEditLoad::showRecord(const LoadRecord& load) {
    ui->txtLD->setText(load.loaddes);
    ui->txtMNF->setText(load.bullmnf);
    ui->txtBS->setText(load.bullstyle);
    ui->txtBW->setText(load.bw);
    ui->txtBC->setText(load.bc);
    ui->txtMV->setText(load.mv);
    ui->txtOAL->setText(load.oal);
    ui->txtMOA->setText(load.moa);
    ui->txtCASE->setText(load.casemake);
    ui->txtPOWDER->setText(load.powder);
    ui->txtPRIMER->setText(load.primer);
    ui->txtCHARGE->setText(load.charge);
    ui->LoadComments->setPlainText(load.comments);
    setDragTable(load.dragf);
}

void TfrmAddEditLoad::setGunCaption(const QString& caption) {
    ui->lblCurrentGun->setText(caption);
}

void TfrmAddEditLoad::setBallisticCoefficient(const QString& text) {
    ui->txtBC->setText(text);
}

void TfrmAddEditLoad::setMuzzleVelocity(const QString& text) {
    ui->txtMV->setText(text);
}

void TfrmAddEditLoad::setDragTable(const QString& name) {
    // A negative index, which a name that is no table gives, is raised to 0, so an unknown name
    // selects the first item.
    ui->cmbDragF->setCurrentIndex(std::max(0, dragTableIndex(name)));
}

// Fills the bullet fields from a library entry. The velocity is copied only when asked, otherwise
// the typed velocity stays. The description, drag table and loading fields are left as they are.
void TfrmAddEditLoad::applyLibraryEntry(const LibraryEntry& entry, bool withVelocity) {
    ui->txtMNF->setText(entry.maker);
    ui->txtBS->setText(entry.description);
    ui->txtBW->setText(entry.weight);
    ui->txtBC->setText(entry.coefficient);
    if (withVelocity)
        ui->txtMV->setText(entry.velocity);
}

void TfrmAddEditLoad::CheckValues() {
    // A check that a conversion error cut short must not stop the next save.
    store().bInvalidEntry = false;

    struct Required {
        QLineEdit* field;
        const char* message;
    };
    // The fields are checked in this order and the first empty one ends the check. For example, an
    // empty description and an empty manufacturer report only the description.
    const Required required[] = {
        {ui->txtLD, "Load Description cannot be nothing"},
        {ui->txtMNF, "Manufacturer cannot be nothing"},
        {ui->txtBS, "Bullet Style/type cannot be nothing"},
        {ui->txtBW, "Bullet weight cannot be nothing! (Between 5-2000gr)"},
        {ui->txtMV, "Muzzle velocity cannot be nothing! (Between 300-4500fps)"},
        {ui->txtBC, "Ballistic coefficient cannot be nothing!"},
    };
    for (const Required& r : required)
        if (r.field->text().isEmpty())
            return rejectEntry(r.field, QString::fromLatin1(r.message));

    // A text that is no whole number raises ConversionError. The exception leaves btnSaveLoadClick
    // before any write.
    const std::int32_t weight = textnum::toInt(ui->txtBW->text());
    // Out-of-range refusals do not return, so velocity and coefficient are still converted and
    // checked after a refused weight.
    if (weight < kMinBulletWeight || weight > kMaxBulletWeight)
        rejectEntry(ui->txtBW, QStringLiteral("Bullet Weight entered invalid or out of range! "
                                              "(Between 5-2000gr)"));
    const std::int32_t velocity = textnum::toInt(ui->txtMV->text());
    if (velocity < kMinMuzzleVelocity || velocity > kMaxMuzzleVelocity)
        rejectEntry(ui->txtMV, QStringLiteral("Muzzle Velocity entered invalid or out of range! "
                                              "(Between 300-4500fps)"));
    // The coefficient may be a decimal, unlike the weight and velocity above, which must be whole
    // numbers.
    const double coefficient = textnum::toFloat(ui->txtBC->text());
    if (coefficient < kMinBallisticCoefficient || coefficient > kMaxBallisticCoefficient)
        rejectEntry(ui->txtBC, ballisticCoefficientRefusal());
}

// The same limits as a yes-or-no test on a text, through decimalAccepted, without raising for text
// that is no number.
bool TfrmAddEditLoad::acceptsBallisticCoefficient(const QString& text) {
    return decimalAccepted(text, kMinBallisticCoefficient, kMaxBallisticCoefficient);
}

// The limits are written through textnum::toText, so the message stays in step with the constants.
QString TfrmAddEditLoad::ballisticCoefficientRefusal() {
    return QStringLiteral("Ballistic Coefficient invalid or out of range! (Between %1-%2)")
        .arg(textnum::toText(D(kMinBallisticCoefficient)),
             textnum::toText(D(kMaxBallisticCoefficient)));
}

void TfrmAddEditLoad::btnSaveLoadClick() {
    ShotStore& st = store();
    CheckValues();
    // Clears the flag after a refusal, so the next save starts clean.
    if (st.bInvalidEntry) {
        st.bInvalidEntry = false;
        return;
    }
    // A write that fails raises its message here: the editor stays open with
    // everything the user typed, and the flags stay as they are.
    TfrmMyLoads& loads = *windowRegistry().frmMyLoads;
    if (st.bAddLoad) {
        // After the new row is written, GetGunsByType... re-reads My Loads' list so the new load
        // appears.
        loads.SQLConLoads.addLoad(fieldValues());
        loads.GetLoadsByType();
    }
    if (st.bEditLoad) {
        // sLoadId selects the row that is rewritten.
        loads.SQLConLoads.updateLoad(fieldValues(), st.sLoadId);
        loads.GetLoadsByType();
    }
    // The flags are cleared only after every write has returned.
    st.bAddLoad = false;
    st.bEditLoad = false;
    close();
}

void TfrmAddEditLoad::btnCancelAEClick() {
    ShotStore& st = store();
    st.bAddLoad = false;
    st.bEditLoad = false;
    close();
}

void TfrmAddEditLoad::btnSearchABDBClick() {
    // Opens the library search as a modal dialog straight away, unlike FIND BC and FIND MV, which
    // depend on a connection made elsewhere.
    windowRegistry().frmSearchABDB->exec();
}

void TfrmAddEditLoad::btnFindBCClick() {
    // With nothing connected, this signal opens nothing.
    emit bcCalculatorRequested();
}

void TfrmAddEditLoad::btnFindMVClick() {
    emit mvCalculatorRequested();
}

void TfrmAddEditLoad::btnPrintNowClick() {
    // Builds one table row; `after` is appended after the row, and the sheet uses it to put line
    // breaks between groups.
    auto row = [](const char* caption, const QString& value, const char* after = "") {
        return QStringLiteral("<tr><td><P>") + QLatin1String(caption) +
               QStringLiteral(": </P></td><td><P>") + sheetText(value) +
               QStringLiteral("</P></td></tr>") + QLatin1String(after);
    };
    // The heading is the load description, followed by bullet, loading and group rows, then the
    // comments in a second table, written to "lpp.htm".
    const QStringList lines{
        QStringLiteral("<html><body>"),
        QStringLiteral("<table width=550 align=center border=0><tr align=center><td "
                       "colspan=2><h3>") +
            sheetText(ui->txtLD->text()) + QStringLiteral("</h3></td></tr>"),
        row("MANUFACTURER", ui->txtMNF->text()),
        row("BULLET STYLE", ui->txtBS->text()),
        row("BULLET WEIGHT (GRAINS)", ui->txtBW->text()),
        row("MUZZLE VELOCITY (FPS)", ui->txtMV->text()),
        row("BALLISTIC COEFFICIENT", ui->txtBC->text()),
        row("BULLET DRAG TABLE", ui->cmbDragF->currentText(), "<BR><BR>"),
        row("CASE TYPE", ui->txtCASE->text()),
        row("PRIMER TYPE", ui->txtPRIMER->text()),
        row("POWDER TYPE", ui->txtPOWDER->text()),
        row("POWDER CHARGE (GRAINS)", ui->txtCHARGE->text(), "<BR><BR>"),
        row("GROUP SIZE (MOA)", ui->txtMOA->text()),
        row("LOAD OAL (Inches)", ui->txtOAL->text()),
        QStringLiteral("</table><BR>"),
        QStringLiteral("<table width=550 align=center><tr><td><P>COMMENTS: ") +
            sheetText(memoText(*ui->LoadComments)) + QStringLiteral("</P></td></tr>"),
        QStringLiteral("</table></body></html>"),
    };
    printSheet(*ui->MemoPrintPreview, lines, QStringLiteral("lpp.htm"));
}
