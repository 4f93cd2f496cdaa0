/*
 * Runs the load comparison window: the three slots' controls are built in code, the grid and row
 * marks are sized to line up, and every button, menu item and range edit is wired to a handler run
 * under guard. FormShow loads the target pictures, restores the size and saved ticks, then runs
 * cmdQuarnCompareClick. That handler hides the old values, blanks the grid, checks the input,
 * reads every text, and then computes each ticked slot into its grid row, large value and target
 * marker. Shared state lives in the store: the compared quantity, graph types, drag codes, saved
 * ticks and the pick flag.
 */
#include "CompareLoads.h"
#include "ui_CompareLoads.h"

#include "LoadComparison.h"
#include "MainWindowInputs.h"

#include "AtmosphericConditions.h"
#include "InputChecks.h"
#include "MainWindow.h"
#include "TargetPicture.h"
#include "WindDirections.h"
#include "WindowRegistry.h"
#include "WindowSizes.h"

#include "DataFolder.h"
#include "DragTables.h"
#include "ElidedText.h"
#include "Errors.h"
#include "Guard.h"
#include "ShotStore.h"
#include "SizePair.h"
#include "TextNumber.h"
#include "Ui.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QShowEvent>
#include <QStyle>

#include <algorithm>
#include <limits>

namespace {

// Side of each slot's circle picture, and the width of the row-mark column beside the grid.
constexpr int kCircleSize = 17;
// Height of a grid row. Row marks are fixed to it, so each mark sits against its row, and the
// grid's fixed height is rows times this plus its frames.
constexpr int kGridRowHeight = 21;
constexpr int kGridColumnWidth = 100;

// What differs between the slots A, B and C.
struct SlotTraits {
    char letter;
    QRgb colour; // aqua, red, yellow
    // Member of the store that receives the drag code the engine reports for this slot after a
    // successful computation.
    std::int32_t ShotStore::*dragCode;
    // Member of the store holding the slot's tick as the text "True" or "False". FormShow reads it
    // and FormClose writes it.
    QString ShotStore::*savedCheck;
};

// Indexed by slot 0 to 2 in the order A, B, C.
constexpr SlotTraits kSlotTraits[TfrmCompareLoads::kSlots] = {
    {'A', 0xFF00FFFF, &ShotStore::iCompareDragA, &ShotStore::sCompareCheckA},
    {'B', 0xFFFF0000, &ShotStore::iCompareDragB, &ShotStore::sCompareCheckB},
    {'C', 0xFFFFFF00, &ShotStore::iCompareDragC, &ShotStore::sCompareCheckC},
};

// No bounds check: the slot must lie in 0 to kSlots - 1.
const SlotTraits& traits(int slot) {
    return kSlotTraits[static_cast<std::size_t>(slot)];
}

// The window's own style book: its check boxes, its two buttons and the help label.
const char* const kStyleBook = R"(
QCheckBox::indicator { width: 16px; height: 16px; }
QPushButton#cmdQuarnCompare, QPushButton#btnGraphComparison { font-weight: bold; padding: 4px; }
QLabel#lblNeedHelp { color: #0000FF; }
QTabBar::tab { font-weight: bold; }
)";

// The coloured circles of a slot (the key, the value circle and the row mark).
QPixmap circlePicture(QColor colour) {
    QPixmap picture(kCircleSize, kCircleSize);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    p.setBrush(colour);
    // Drawn half a pixel in and one pixel smaller than the picture, so the 1-pixel antialiased
    // outline stays inside the transparent pixmap.
    p.drawEllipse(QRectF(0.5, 0.5, kCircleSize - 1, kCircleSize - 1));
    return picture;
}

QLabel* circleLabel(QWidget* parent, const QString& name, QColor colour) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(circlePicture(colour));
    // The label is exactly the picture's size, so layouts cannot stretch it.
    label->setFixedSize(kCircleSize, kCircleSize);
    return label;
}

// Slots are numbered from 1 in object names: slot 0 with "Circle%1" gives "Circle1".
QString slotText(const char* pattern, int slot) {
    return QString::fromLatin1(pattern).arg(slot + 1);
}

// loadName(1) gives "LOAD B". It is used in every message about a slot.
QString loadName(int slot) {
    return QStringLiteral("LOAD ") + QLatin1Char(traits(slot).letter);
}

} // namespace

TfrmCompareLoads::TfrmCompareLoads(QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TfrmCompareLoads>()) {
    setObjectName(QStringLiteral("frmCompareLoads"));
    ui->setupUi(this);
    setStyleSheet(QLatin1String(kStyleBook));
    // A blank cell the size of a row mark takes the heading row's place in the row-mark column, so
    // slot 0's mark lines up with grid row 1.
    auto* placeOfTitles = new QWidget(ui->TabCompare);
    placeOfTitles->setFixedSize(kCircleSize, kGridRowHeight);
    // The top margin equals the grid's frame width, so the marks start where the first cell
    // starts.
    ui->layRowMarks->setContentsMargins(0, ui->gridCompare->frameWidth(), 0, 0);
    ui->layRowMarks->addWidget(placeOfTitles);
    for (int slot = 0; slot < kSlots; ++slot)
        buildSlot(slot);
    ui->layRowMarks->addStretch();

    QTableWidget& grid = *ui->gridCompare;
    // Every cell gets an item up front, because writeGridRow calls item(r, c)->setText and relies
    // on it being there.
    for (int r = 0; r < grid.rowCount(); ++r)
        for (int c = 0; c < grid.columnCount(); ++c)
            grid.setItem(r, c, new QTableWidgetItem);
    // 100 pixels a column, or as much as its longest title needs in this font.
    const ComparedRow titles = comparedTitles(QStringLiteral("Metres"));
    // Example: a frame of 1 and columns of 100, 100 and 130 give a width of 332.
    int width = 2 * grid.frameWidth();
    for (int c = 0; c < grid.columnCount(); ++c) {
        const int needed = grid.fontMetrics().horizontalAdvance(titles[std::size_t(c)]) + 8;
        grid.setColumnWidth(c, std::max(kGridColumnWidth, needed));
        width += grid.columnWidth(c);
    }
    grid.setFixedSize(width, grid.rowCount() * kGridRowHeight + 2 * grid.frameWidth());

    // The wind display starts hidden; only updateWindDisplay shows it.
    for (QWidget* w : {ui->ImageCWRL, ui->imgWindDirIcon, ui->lblCrosswindspeed})
        w->hide();
    createMenus();
    connectHandlers();
}

TfrmCompareLoads::~TfrmCompareLoads() = default;

void TfrmCompareLoads::buildSlot(int slot) {
    // Creates one slot's widgets in three places: a row of the slot tab, a row of the value panel
    // and a mark beside the grid. It also creates a marker on the target picture.
    LoadSlot& s = slots_[static_cast<std::size_t>(slot)];
    const SlotTraits& t = traits(slot);
    const QColor colour = QColor::fromRgb(t.colour);
    const QString letter = QString(QLatin1Char(t.letter));

    QWidget* tab = ui->Bullet1;
    s.check = new QCheckBox(tab);
    s.check->setObjectName(QStringLiteral("Check") + letter);
    s.colourKey = circleLabel(tab, slotText("Circle%1", slot), colour);
    // A slot shows a record's values as stored, however long.
    const auto edit = [](QLineEdit* e, const QString& name) {
        e->setObjectName(name);
        // Lifts QLineEdit's default length limit of 32767 characters.
        e->setMaxLength(std::numeric_limits<int>::max());
        return e;
    };
    s.weight = edit(new QLineEdit(tab), slotText("txtBulletWeight%1", slot));
    s.velocity = edit(new QLineEdit(tab), slotText("txtMuzzleVelocity%1", slot));
    s.coefficient = edit(new QLineEdit(tab), slotText("txtBallisticCoefficient%1", slot));
    // A long description reads from its start.
    s.description = edit(new ElidedLineEdit(tab), slotText("lblTarget%1Info", slot));
    s.dragTable = new QComboBox(tab);
    s.dragTable->setObjectName(QStringLiteral("cmbDragTLoad") + letter);
    // The list holds the drag table names. Later the current text is turned back into a code with
    // dragTableCode.
    s.dragTable->addItems(dragTableNames());
    const int row = slot + 1; // row 0 holds the headings
    ui->laySlots->addWidget(s.check, row, 0);
    ui->laySlots->addWidget(s.colourKey, row, 1);
    ui->laySlots->addWidget(s.weight, row, 2);
    ui->laySlots->addWidget(s.velocity, row, 3);
    ui->laySlots->addWidget(s.coefficient, row, 4);
    ui->laySlots->addWidget(s.description, row, 5);
    ui->laySlots->addWidget(s.dragTable, row, 6);

    s.valueCircle = circleLabel(ui->Panel2, slotText("shpValue%1", slot), colour);
    s.value = new QLabel(ui->Panel2);
    s.value->setObjectName(slotText("txtBallisticBox%1", slot));
    QFont large = s.value->font();
    large.setPointSize(16);
    large.setBold(true);
    s.value->setFont(large);
    s.offTarget = new QLabel(QStringLiteral("shot off target!"), ui->Panel2);
    s.offTarget->setObjectName(slotText("lblshot%1off", slot));
    s.offTarget->setStyleSheet(QStringLiteral("color: #DC143C; font-weight: bold;"));
    ui->layValues->addWidget(s.valueCircle, slot, 0);
    ui->layValues->addWidget(s.value, slot, 1);
    ui->layValues->addWidget(s.offTarget, slot, 2);
    // The value column takes the spare width, so the off-target text stays at the right.
    ui->layValues->setColumnStretch(1, 1);

    s.rowMark = circleLabel(ui->TabCompare, slotText("shpTrace%1", slot), colour);
    // Taller than its picture and centred, so the mark fills a grid row's height.
    s.rowMark->setFixedSize(kCircleSize, kGridRowHeight);
    s.rowMark->setAlignment(Qt::AlignCenter);
    ui->layRowMarks->addWidget(s.rowMark);

    // The marker is the number addMarker returns. It is kept in the slot for moveMarker and
    // setMarkerVisible.
    s.marker = ui->imgTargetMain->addMarker(slotText("shpBullet%1", slot), colour);
    // The value circle, value, off-target text and row mark stay hidden until a comparison
    // computes the slot.
    for (QWidget* hidden : {static_cast<QWidget*>(s.valueCircle), static_cast<QWidget*>(s.value),
                            static_cast<QWidget*>(s.offTarget), static_cast<QWidget*>(s.rowMark)})
        hidden->hide();
}

void TfrmCompareLoads::createMenus() {
    QStyle* st = style();
    ui->mnuFindAmmo->setIcon(st->standardIcon(QStyle::SP_FileDialogContentsView));
    ui->mnuChangeAtmosphere->setIcon(st->standardIcon(QStyle::SP_BrowserReload));
}

void TfrmCompareLoads::connectHandlers() {
    // Each quantity's menu action runs compareValueClick with that quantity, inside guard like the
    // other handlers.
    for (const ComparedQuantity& q : comparedQuantities())
        connect(quantityAction(q), &QAction::triggered, this,
                [this, &q] { guard([&] { compareValueClick(q); }); });
    connectGuarded(ui->cmdQuarnCompare, &QPushButton::clicked, this,
                   &TfrmCompareLoads::cmdQuarnCompareClick);
    connectGuarded(ui->btnGraphComparison, &QPushButton::clicked, this,
                   &TfrmCompareLoads::btnGraphComparisonClick);
    connectGuarded(ui->lblNeedHelp, &ClickableLabel::clicked, this,
                   &TfrmCompareLoads::lblNeedHelpClick);
    connectGuarded(ui->mnuGraphComparison, &QAction::triggered, this,
                   &TfrmCompareLoads::mnuGraphComparisonClick);
    connectGuarded(ui->mnuExit, &QAction::triggered, this, &TfrmCompareLoads::mnuExitClick);
    connectGuarded(ui->mnuLoads, &QAction::triggered, this, &TfrmCompareLoads::mnuLoadsClick);
    connectGuarded(ui->mnuFindAmmo, &QAction::triggered, this, &TfrmCompareLoads::mnuFindAmmoClick);
    connectGuarded(ui->mnuChangeAtmosphere, &QAction::triggered, this,
                   &TfrmCompareLoads::mnuChangeAtmosphereClick);
    // Enter in a range edit compares, as "QUARN!" does.
    for (QLineEdit* range : {ui->txtTargetRange, ui->txtZeroRange})
        connectGuarded(range, &QLineEdit::returnPressed, this,
                       &TfrmCompareLoads::cmdQuarnCompareClick);
}

QAction* TfrmCompareLoads::quantityAction(const ComparedQuantity& quantity) const {
    // The action is found by the object name in menuItem, so each quantity's menuItem has to name
    // an action of the window's form.
    return findChild<QAction*>(QLatin1String(quantity.menuItem));
}

int TfrmCompareLoads::markerOf(int slot) const {
    // at() throws std::out_of_range for a slot outside 0 to 2, where traits would not check.
    return slots_.at(static_cast<std::size_t>(slot)).marker;
}

void TfrmCompareLoads::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Only a show the program asks for runs FormShow. A spontaneous show from the window system,
    // such as restoring a minimised window, does not reload or recompare.
    if (!event->spontaneous())
        guard([this] { FormShow(); });
}

void TfrmCompareLoads::closeEvent(QCloseEvent* event) {
    // Each step has its own guard, so a failure while storing the size still lets FormClose save
    // the ticks and rerun the main calculation. The close is accepted whatever FormCloseQuery
    // returns.
    guard([this] { FormCloseQuery(); });
    guard([this] { FormClose(); });
    event->accept();
}

void TfrmCompareLoads::FormShow() {
    ShotStore& st = store();
    ui->imgTargetMain->loadPictures(st.sDataPath + st.sTargetImage,
                                    st.sDataPath + st.sTargetImageHiRes);
    // Restores the window size saved under this window's entry.
    applySizePair(*this, st.WindowSizes[sizepair::CompareLoads]);
    for (int slot = 0; slot < kSlots; ++slot)
        if (st.*traits(slot).savedCheck == QLatin1String("True"))
            slots_[static_cast<std::size_t>(slot)].check->setChecked(true);
    CheckMenu();
    ui->lblTargetSizeScaleCPL->setText(
        windowRegistry().frmMainWindow->fieldText(TfrmMainWindow::Field::TargetSizeScale));
    // The window opens with a fresh comparison.
    cmdQuarnCompareClick();
}

bool TfrmCompareLoads::FormCloseQuery() {
    storeSizePair(*this, store().WindowSizes[sizepair::CompareLoads]);
    return true;
}

void TfrmCompareLoads::FormClose() {
    ShotStore& st = store();
    // Writes the exact texts FormShow tests for, so the ticks survive until the next showing.
    for (int slot = 0; slot < kSlots; ++slot)
        st.*traits(slot).savedCheck = slots_[static_cast<std::size_t>(slot)].check->isChecked()
                                          ? QStringLiteral("True")
                                          : QStringLiteral("False");
    // Runs the main window's calculation after the ticks are saved.
    windowRegistry().frmMainWindow->btnQuarnClick();
}

void TfrmCompareLoads::HideCertainObjects() {
    // Hides every slot's value circle, value and target marker. The row mark and off-target text
    // are set again by each computed slot.
    for (const LoadSlot& s : slots_) {
        s.valueCircle->hide();
        ui->imgTargetMain->setMarkerVisible(s.marker, false);
        s.value->hide();
    }
}

void TfrmCompareLoads::PrepareGridValues() {
    // Rows 1 to kSlots hold slot A to C; row 0 gets the titles once the input has passed.
    for (int row = 1; row <= kSlots; ++row)
        writeGridRow(row, emptyComparedRow());
}

void TfrmCompareLoads::writeGridRow(int row, const std::array<QString, 7>& texts) {
    for (int c = 0; c < kCompareColumns; ++c)
        ui->gridCompare->item(row, c)->setText(texts[static_cast<std::size_t>(c)]);
}

bool TfrmCompareLoads::CheckUserInput() {
    // Cleared on each run, so the flag reflects only this check.
    bGetOutOfHere = false;
    const auto fail = [this](const QString& message, QLineEdit* field) {
        uiService().showMessage(message);
        field->setFocus();
        bGetOutOfHere = true;
        return false;
    };
    // Both ranges are refused with the target range's message.
    const QString rangeMessage = shotRangeRefusal(QStringLiteral("Target Range"));
    // The checks run in a fixed order: target range, zero range, then each ticked slot A to C with
    // its weight, velocity and coefficient. The first failure gives the only message and the only
    // focus.
    if (!wholeNumberWithin(ui->txtTargetRange->text(), kMinShotRange, kMaxShotRange))
        return fail(rangeMessage, ui->txtTargetRange);
    if (!wholeNumberWithin(ui->txtZeroRange->text(), kMinShotRange, kMaxShotRange))
        return fail(rangeMessage, ui->txtZeroRange);
    for (int slot = 0; slot < kSlots; ++slot) {
        const LoadSlot& s = slots_[static_cast<std::size_t>(slot)];
        // Unticked slots are not checked at all, however their edits read.
        if (!s.check->isChecked())
            continue;
        // A weight of 0 or less would reach the energy as a load without mass.
        if (!wholeNumberWithin(s.weight->text(), 1, std::numeric_limits<std::int32_t>::max()))
            return fail(QStringLiteral("Enter Bullet Weight for ") + loadName(slot), s.weight);
        if (!wholeNumberWithin(s.velocity->text(), kMinMuzzleVelocity, kMaxMuzzleVelocity))
            return fail(QStringLiteral("Enter valid Muzzle Velocity for ") + loadName(slot),
                        s.velocity);
        const QString bc = s.coefficient->text();
        // An empty coefficient, zero or a negative one is refused here. A text that is not a
        // number stops in toFloat.
        if (bc.isEmpty() || textnum::toFloat(bc) <= 0)
            return fail(QStringLiteral("Enter valid Ballistic Coefficient for ") + loadName(slot),
                        s.coefficient);
    }
    return true;
}

void TfrmCompareLoads::cmdQuarnCompareClick() {
    // Clearing first means a failed check leaves the values hidden and the slot rows blank, not
    // the previous figures.
    HideCertainObjects();
    PrepareGridValues();
    if (!CheckUserInput())
        return;

    // Every text is read before the first engine call: a text that is not a number
    // leaves the window as a failed check does.
    const ShotConditions conditions = captureAtmosphere();
    const std::int32_t targetRange = textnum::toInt(ui->txtTargetRange->text());
    const std::int32_t zeroRange = textnum::toInt(ui->txtZeroRange->text());
    // Only ticked slots get inputs. An empty entry is skipped by the computing loop below.
    std::array<std::optional<LoadInputs>, kSlots> loads;
    std::optional<Number> sightHeight;
    for (int slot = 0; slot < kSlots; ++slot) {
        const LoadSlot& s = slots_[static_cast<std::size_t>(slot)];
        if (!s.check->isChecked())
            continue;
        // Read from the main window once, and only when some slot is ticked.
        if (!sightHeight)
            sightHeight = D(textnum::toFloat(
                windowRegistry().frmMainWindow->fieldText(TfrmMainWindow::Field::SightHeight)));
        LoadInputs load;
        load.muzzleVelocity = textnum::toInt(s.velocity->text());
        load.ballisticCoefficient = D(textnum::toFloat(s.coefficient->text()));
        load.zeroRange = zeroRange;
        load.bulletWeight = textnum::toInt(s.weight->text());
        load.sightHeight = *sightHeight;
        loads[static_cast<std::size_t>(slot)] = load;
    }

    ShotStore& st = store();
    // The titles carry the store's range unit name.
    writeGridRow(0, comparedTitles(st.sRangeUnitName));
    // May find no quantity. The large values and the window title are then left unchanged, while
    // the grid is still written.
    const ComparedQuantity* quantity = findComparedQuantity(st.sCompareValue);
    QStringList failures;
    for (int slot = 0; slot < kSlots; ++slot) {
        const std::optional<LoadInputs>& load = loads[static_cast<std::size_t>(slot)];
        if (!load)
            continue;
        LoadSlot& s = slots_[static_cast<std::size_t>(slot)];
        ComparedShot shot;
        try {
            // A QuarnError affects only its own slot. Its row stays blank, its mark and off-target
            // text are hidden, and the message is collected.
            shot = computeComparedLoad(conditions, *load, targetRange,
                                       dragTableCode(s.dragTable->currentText()));
        } catch (const QuarnError& e) {
            // The other loads still show; this one says why it has no figures.
            failures << loadName(slot) + QStringLiteral(": ") + e.message();
            s.rowMark->hide();
            s.offTarget->hide();
            continue;
        }
        // The engine's drag code is written back into the store's member for this slot.
        st.*traits(slot).dragCode = shot.dragCode;
        writeGridRow(slot + 1, shot.row);
        if (quantity)
            s.value->setText(shot.row[static_cast<std::size_t>(quantity->gridColumn)]);
        // Columns 4 and 5 of the row are the path and drift texts that place the marker.
        ShotPosition(slot, shot.row[4], shot.row[5], conditions.windDirection);
        s.rowMark->show();
        s.valueCircle->show();
        s.value->show();
    }

    // Example: a compared value "Drift", a range "100" and the unit "Metres" give "Drift at 100
    // Metres is:".
    ui->lblShowValue->setText(st.sCompareValue + QStringLiteral(" at ") +
                              ui->txtTargetRange->text() + QLatin1Char(' ') + st.sRangeUnitName +
                              QStringLiteral(" is:"));
    ui->lblShowValue->show();
    ui->gridCompare->show();
    if (quantity)
        setWindowTitle(QLatin1String(quantity->caption));
    ui->txtTargetRange->setFocus();
    if (!failures.isEmpty())
        uiService().showMessage(failures.join(QStringLiteral("\r\r")));
}

void TfrmCompareLoads::ShotPosition(int slot, const QString& pathText, const QString& driftText,
                                    int windDirection) {
    const ShotStore& st = store();
    LoadSlot& s = slots_[static_cast<std::size_t>(slot)];
    // The texts are turned back into numbers. The marker is placed from the store's target size
    // and half size, with drift included only while mnuBulletDrift is ticked.
    const ComparedMarker place = placeComparedMarker(
        st.iTargetSize, st.vTargetHalfSize.num(), D(textnum::toFloat(pathText)),
        D(textnum::toFloat(driftText)), ui->mnuBulletDrift->isChecked(), windDirection);
    TargetPicture& target = *ui->imgTargetMain;
    target.moveMarker(s.marker, place.topLeft);
    // A shot off the target hides the marker and shows the slot's "shot off target!" text instead.
    target.setMarkerVisible(s.marker, place.onTarget);
    s.offTarget->setVisible(!place.onTarget);
}

void TfrmCompareLoads::compareValueClick(const ComparedQuantity& quantity) {
    ShotStore& st = store();
    // The chosen quantity also becomes the graph type of the one-, two- and three-load graphs, so
    // they show the same quantity.
    st.sCompareValue = QLatin1String(quantity.value);
    const QString graphType = QLatin1String(quantity.graphType);
    st.sGraphTypeSingle = graphType;
    st.sGraphTypeDouble = graphType;
    st.sGraphTypeTriple = graphType;
    CheckMenu();
    cmdQuarnCompareClick();
}

void TfrmCompareLoads::CheckMenu() {
    const QString value = store().sCompareValue;
    for (const ComparedQuantity& q : comparedQuantities())
        quantityAction(q)->setChecked(value == QLatin1String(q.value));
    updateWindDisplay();
}

void TfrmCompareLoads::updateWindDisplay() {
    // Hidden first, so every case that returns early leaves the wind display hidden.
    for (QWidget* w : {ui->ImageCWRL, ui->imgWindDirIcon, ui->lblCrosswindspeed})
        w->hide();
    if (store().sCompareValue != QLatin1String("Drift"))
        return;
    using A = TfrmAtmosphere::Field;
    const TfrmAtmosphere& atmosphere = *windowRegistry().frmAtmosphere;
    const QString speed = atmosphere.fieldText(A::WindSpeed);
    // A speed text that converts to 0 or less counts as calm.
    if (textnum::toInt(speed) <= 0)
        return; // a calm has no direction to show
    showWindDirection({ui->imgWindDirIcon, ui->ImageCWRL, ui->lblCrosswindspeed}, true,
                      atmosphere.fieldText(A::WindDirection), speed);
    ui->lblCrosswindspeed->show();
}

void TfrmCompareLoads::conditionsApplied() {
    // A hidden window ignores new conditions; FormShow compares again when it is next shown.
    if (!isVisible())
        return;
    // Guarded here: the dialog that applied the conditions still closes.
    guard([this] { cmdQuarnCompareClick(); });
    // A separate guard, so the wind display still updates when the comparison fails.
    guard([this] { updateWindDisplay(); });
}

TfrmGraphTrajectory::ComparedLoads TfrmCompareLoads::comparedLoads() const {
    // Holds all three slots' texts whether ticked or not. The ticks reach the graph separately
    // through openForComparison.
    TfrmGraphTrajectory::ComparedLoads compared;
    for (int slot = 0; slot < kSlots; ++slot) {
        const LoadSlot& s = slots_[static_cast<std::size_t>(slot)];
        compared.loads[static_cast<std::size_t>(slot)] = {
            s.weight->text(), s.velocity->text(), s.coefficient->text(), s.description->text(),
            s.dragTable->currentText()};
    }
    compared.zeroRange = ui->txtZeroRange->text();
    return compared;
}

void TfrmCompareLoads::mnuGraphComparisonClick() {
    TfrmGraphTrajectory& graph = *windowRegistry().frmGraphTrajectory;
    // The graph gets a function rather than the texts, so each call reads the slots as they stand
    // at that moment.
    graph.setComparedLoadsSource([this] { return comparedLoads(); });
    graph.openForComparison(slots_[0].check->isChecked(), slots_[1].check->isChecked(),
                            slots_[2].check->isChecked());
}

void TfrmCompareLoads::btnGraphComparisonClick() {
    mnuGraphComparisonClick();
}

// The opened window clears the flag when it is shown; it is cleared again once that
// window is closed, so that a window which did not take it cannot hand pick mode to
// the next showing of My Loads from the main window.
void TfrmCompareLoads::mnuLoadsClick() {
    store().bCompareLoadPick = true;
    emit loadsPickRequested();
    store().bCompareLoadPick = false;
}

void TfrmCompareLoads::mnuFindAmmoClick() {
    // Same pattern as mnuLoadsClick: the pick flag is set only while the signal is emitted.
    store().bCompareLoadPick = true;
    emit librarySearchPickRequested();
    store().bCompareLoadPick = false;
}

void TfrmCompareLoads::mnuChangeAtmosphereClick() {
    // Modal. New conditions applied there come back through conditionsApplied.
    windowRegistry().frmAtmosphere->exec();
}

void TfrmCompareLoads::takeLoadPick(const ComparedLoadPick& pick) {
    // A pick for a slot outside 0 to 2 is ignored.
    if (pick.slot < 0 || pick.slot >= kSlots)
        return;
    const LoadSlot& s = slots_[static_cast<std::size_t>(pick.slot)];
    const auto take = [](QLineEdit* edit, const QString& text) {
        // An empty field in the pick keeps the slot's text.
        if (!text.isEmpty())
            edit->setText(text);
    };
    take(s.description, pick.description);
    take(s.weight, pick.bulletWeight);
    take(s.coefficient, pick.ballisticCoefficient);
    // A library bullet or muzzle-loader projectile has no factory velocity: the slot
    // keeps the one it has, as a shooter who tries another bullet over a chronographed
    // load would (an empty slot still gets the comparison's velocity message).
    take(s.velocity, pick.muzzleVelocity);
    // A drag table name that is not in the list leaves the slot's choice unchanged.
    if (const int index = dragTableIndex(pick.dragTable); index >= 0)
        s.dragTable->setCurrentIndex(index);
}

void TfrmCompareLoads::GetFilePath() {
    // lblNeedHelpClick reads this field right after setting it, so GetFilePath must run first.
    sGetPathToHelpPage = dataFolder();
}

void TfrmCompareLoads::Open(const QString& path) {
    uiService().openPage(path);
}

void TfrmCompareLoads::lblNeedHelpClick() {
    GetFilePath();
    // The help page name is appended to the data folder as it is, with no separator added.
    Open(sGetPathToHelpPage + QStringLiteral("compare_loads.htm"));
}

void TfrmCompareLoads::mnuExitClick() {
    // Goes through closeEvent, so Exit saves the size and ticks just as the title bar's close
    // does.
    close();
}
