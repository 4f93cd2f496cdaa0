/*
 * Runs the library search window. It shows the maker and cartridge lists of the chosen type,
 * builds a LibrarySearch from the widgets, runs it on a read-only connection that is opened once,
 * and lists the rows. Found rows are kept column by column in the store's aLibColumns, while
 * listedRows_ and listedType_ record whether the list holds rows of a finished search and of which
 * type. Every option change clears the list and listedRows_, so APPLY and LOAD A/B/C act only on
 * rows that match the options shown. Each showing decides whether APPLY or the three load buttons
 * are enabled.
 */
#include "SearchABDB.h"

#include "ui_SearchABDB.h"

#include "AddEditLoad.h"
#include "UserDatabase.h"

#include "DataFolder.h"
#include "Guard.h"
#include "ShotStore.h"
#include "SizePair.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "WindowSizes.h"

#include <algorithm>

namespace {

const QString kLibraryFile = QStringLiteral("abdb.sqlite");
const QString kFailed = QStringLiteral("Exception raised with message: ");
const QString kNothingFound = QStringLiteral("No Ammunition or bullets found...");
const QString kSelectFirst = QStringLiteral("You must select ammo/bullet before applying");

// Indices into aLibColumns, in the column order of LibraryEntry; Velocity is 5.
enum LibColumn { Maker = 0, Description = 1, Weight = 2, Cartridge = 3, Coefficient = 4, Velocity };

struct TypeLists {
    QComboBox* maker;
    QComboBox* cartridge;
};

// Ammo and Bullet share the centrefire cartridge list but have their own maker lists; Ammo is also
// the fallback of the switch.
TypeLists listsOf(const Ui::TfrmSearchABDB& ui, LibrarySearchType type) {
    switch (type) {
    case LibrarySearchType::Bullet:
        return {ui.cmbManufacturerBullet, ui.cmbCartridgeCenterfire};
    case LibrarySearchType::Rimfire:
        return {ui.cmbManufacturerRimfire, ui.cmbCartridgeRimfire};
    case LibrarySearchType::MuzzleLoader:
        return {ui.cmbManufacturerMuzzLoad, ui.cmbCartridgeMuzzleloader};
    case LibrarySearchType::Shotgun:
        return {ui.cmbManufacturerShotgun, ui.cmbCartridgeShotgun};
    case LibrarySearchType::Ammo:
        break;
    }
    return {ui.cmbManufacturerAmmo, ui.cmbCartridgeCenterfire};
}

} // namespace

TfrmSearchABDB::TfrmSearchABDB(QWidget* parent)
    : RecordWindow(parent), ui(std::make_unique<Ui::TfrmSearchABDB>()) {
    setObjectName(QStringLiteral("frmSearchABDB"));
    ui->setupUi(this);
    connectHandlers();
    // Sets the visible lists before the first showing; FormShow sets them again for whatever type
    // is selected then.
    showListsOfType(LibrarySearchType::Ammo);
}

TfrmSearchABDB::~TfrmSearchABDB() = default;

void TfrmSearchABDB::connectHandlers() {
    connectGuarded(ui->btnFind, &QPushButton::clicked, this, &TfrmSearchABDB::btnFindClick);
    connectGuarded(ui->btnApply, &QPushButton::clicked, this, &TfrmSearchABDB::btnApplyClick);
    connectGuarded(ui->btnLoadA, &QPushButton::clicked, this, &TfrmSearchABDB::btnLoadA1Click);
    connectGuarded(ui->btnLoadB, &QPushButton::clicked, this, &TfrmSearchABDB::btnLoadB1Click);
    connectGuarded(ui->btnLoadC, &QPushButton::clicked, this, &TfrmSearchABDB::btnLoadC1Click);
    connectGuarded(ui->btnClose, &QPushButton::clicked, this, &TfrmSearchABDB::btnCloseClick);
    connectGuarded(ui->lblNeedHelp, &ClickableLabel::clicked, this,
                   &TfrmSearchABDB::lblNeedHelpClick);
    // The type change has its own handler because it must swap the visible lists before it clears
    // the result list.
    connectGuarded(ui->cmbSearchType, &QComboBox::currentIndexChanged, this,
                   &TfrmSearchABDB::cmbSearchTypeChange);
    // The change handlers of every other option (cmbManufacturerAmmoChange ...
    // cmbHighOrLowChange, txtBulletWeightChange) do one thing alike.
    for (QComboBox* option :
         {ui->cmbManufacturerAmmo, ui->cmbManufacturerBullet, ui->cmbManufacturerRimfire,
          ui->cmbManufacturerMuzzLoad, ui->cmbManufacturerShotgun, ui->cmbCartridgeCenterfire,
          ui->cmbCartridgeRimfire, ui->cmbCartridgeMuzzleloader, ui->cmbCartridgeShotgun,
          ui->cmbSortSearchResults, ui->cmbBulletMuzzOnly, ui->cmbHighOrLow})
        connectGuarded(option, &QComboBox::currentIndexChanged, this,
                       &TfrmSearchABDB::searchOptionChange);
    connectGuarded(ui->txtBulletWeight, &QLineEdit::textChanged, this,
                   &TfrmSearchABDB::searchOptionChange);
}

void TfrmSearchABDB::FormShow() {
    ShotStore& st = store();
    applySizePair(*this, st.WindowSizes[sizepair::SearchABDB]);
    showListsOfType(shownType());
    // Searching on every showing means the list always opens with rows for the current options and
    // never with rows from an earlier showing.
    btnFindClick();

    // The flag is read and cleared at once, so the next showing is in APPLY mode unless the flag
    // is set again before it.
    const bool comparePick = st.bCompareLoadPick;
    st.bCompareLoadPick = false; // the mode lasts for this showing only
    ui->btnApply->setEnabled(!comparePick);
    for (QWidget* button : {ui->btnLoadA, ui->btnLoadB, ui->btnLoadC})
        button->setEnabled(comparePick);
    ui->lblSearchOutputHeading->setText(
        comparePick ? QStringLiteral("Select ammo/bullet then click Load A to assign to Load A in "
                                     "Compare Loads, etc")
                    : QStringLiteral("Select ammo/bullet then click APPLY to assign to Load "
                                     "Details"));
}

void TfrmSearchABDB::FormCloseQuery() {
    storeSizePair(*this, store().WindowSizes[sizepair::SearchABDB]);
}

LibrarySearchType TfrmSearchABDB::shownType() const {
    // Clamping keeps a missing selection or an index beyond the list inside the enum: -1 reads as
    // Ammo.
    return LibrarySearchType(
        std::clamp(ui->cmbSearchType->currentIndex(), 0, kLibrarySearchTypes - 1));
}

void TfrmSearchABDB::HideDropDowns() {
    for (QWidget* list :
         {ui->cmbManufacturerAmmo, ui->cmbManufacturerBullet, ui->cmbManufacturerRimfire,
          ui->cmbManufacturerMuzzLoad, ui->cmbManufacturerShotgun, ui->cmbCartridgeCenterfire,
          ui->cmbCartridgeRimfire, ui->cmbCartridgeMuzzleloader, ui->cmbCartridgeShotgun})
        list->hide();
}

void TfrmSearchABDB::showListsOfType(LibrarySearchType type) {
    HideDropDowns();
    const TypeLists lists = listsOf(*ui, type);
    lists.maker->show();
    lists.cartridge->show();
    // Bullets and muzzle-loader projectiles have no velocity to sort by.
    const bool velocity = libraryShowsVelocity(type);
    ui->cmbSortSearchResults->setVisible(velocity);
    ui->cmbBulletMuzzOnly->setVisible(!velocity);
    // The buddies follow the visible lists, so a label's mnemonic focuses the list that is shown.
    ui->lblManufacturer->setBuddy(lists.maker);
    ui->lblCartridgeType->setBuddy(lists.cartridge);
    ui->lblSortBy->setBuddy(velocity ? ui->cmbSortSearchResults : ui->cmbBulletMuzzOnly);
}

void TfrmSearchABDB::cmbSearchTypeChange() {
    showListsOfType(shownType());
    searchOptionChange();
}

void TfrmSearchABDB::searchOptionChange() {
    ui->listAmmoBullets->clear();
    // Clearing listedRows_ together with the list makes requireSelectedEntry refuse until a new
    // search lists rows.
    listedRows_ = false;
}

LibrarySearch TfrmSearchABDB::currentSearch() const {
    LibrarySearch search;
    search.type = shownType();
    const TypeLists lists = listsOf(*ui, search.type);
    if (lists.maker->currentIndex() > 0) // item 0, the empty one, is every maker
        search.maker = lists.maker->currentText();
    search.cartridge = lists.cartridge->currentText();
    search.weight = ui->txtBulletWeight->text();
    const QComboBox& sortList =
        libraryShowsVelocity(search.type) ? *ui->cmbSortSearchResults : *ui->cmbBulletMuzzOnly;
    // The sort list on view gives the sort; its index is clamped, so -1 for no selection reads as
    // Weight.
    search.sortBy = LibrarySort(std::clamp(sortList.currentIndex(), 0, sortList.count() - 1));
    // Only index 1 sorts low to high; every other index, -1 included, sorts high to low.
    search.highToLow = ui->cmbHighOrLow->currentIndex() != 1;
    return search;
}

void TfrmSearchABDB::openLibrary() {
    // Once open, the connection is kept; after a failure, each FIND tries to open it again.
    if (SQLConSearchABDB)
        return;
    try {
        // Read-only: a missing file is an error and never created.
        SQLConSearchABDB.emplace(recordsDataFolder() + kLibraryFile, Database::Mode::ReadOnly);
        libraryError_.clear();
    } catch (const DatabaseError& error) {
        // Kept so that runSearch can raise the same message for every search while the library
        // stays closed.
        libraryError_ = error.message();
        uiService().showMessage(kFailed + libraryError_);
    }
}

std::vector<QStringList> TfrmSearchABDB::runSearch(const LibrarySearch& search) {
    const std::optional<LibraryStatement> statement = libraryStatement(search);
    // A bullet search whose cartridge has no diameter returns no rows without touching the
    // library, so it shows the no-results line even when the library is closed.
    if (!statement)
        return {};
    // A library that did not open fails the statement too, for the same reason.
    if (!SQLConSearchABDB)
        throw DatabaseError(libraryError_);
    return SQLConSearchABDB->query(statement->sql, statement->params);
}

void TfrmSearchABDB::btnFindClick() {
    const BusyCursor busy;
    openLibrary();
    searchOptionChange(); // empties the list
    try {
        const LibrarySearch search = currentSearch();
        ShowSearchResults(runSearch(search), search);
    } catch (const DatabaseError& error) {
        uiService().showMessage(kFailed + error.message());
        // A failed search also empties the store's columns, matching the list cleared above, so no
        // row of an earlier search can still be picked.
        for (QStringList& column : store().aLibColumns)
            column.clear();
        return;
    }
    // Only listed rows get a first row selected; the no-results line stays unselected in a
    // disabled list.
    if (listedRows_)
        ui->listAmmoBullets->setCurrentRow(0);
}

void TfrmSearchABDB::ShowSearchResults(const std::vector<QStringList>& rows,
                                       const LibrarySearch& search) {
    auto& columns = store().aLibColumns;
    for (QStringList& column : columns)
        column.clear();
    ui->listAmmoBullets->clear();
    if (rows.empty()) {
        ui->listAmmoBullets->addItem(kNothingFound);
        ui->listAmmoBullets->setEnabled(false);
        listedRows_ = false;
        return;
    }

    // With every maker searched, each line names its maker.
    const bool allMakers = search.maker.isEmpty();
    const bool withVelocity = libraryShowsVelocity(search.type);
    ui->listAmmoBullets->setEnabled(true);
    for (const QStringList& row : rows) {
        const LibraryEntry entry = libraryEntry(row);
        columns[Maker].append(entry.maker);
        columns[Description].append(entry.description);
        columns[Weight].append(entry.weight);
        columns[Cartridge].append(QString()); // sized with the others; nothing reads it
        columns[Coefficient].append(entry.coefficient);
        columns[Velocity].append(entry.velocity);
        ui->listAmmoBullets->addItem(libraryResultLine(entry, allMakers, withVelocity));
    }
    // Recorded with the rows, because whether a velocity is handed on depends on the type the rows
    // came from.
    listedType_ = search.type;
    listedRows_ = true;
}

std::optional<LibraryEntry> TfrmSearchABDB::requireSelectedEntry() const {
    const auto& columns = store().aLibColumns;
    const int row = selectedRow(*ui->listAmmoBullets);
    // The no-results line is never a row, and neither is a line of an older search.
    if (!listedRows_ || row < 0 || row >= columns[Maker].size()) {
        uiService().showMessage(kSelectFirst);
        return std::nullopt;
    }
    LibraryEntry entry;
    entry.maker = columns[Maker][row];
    entry.description = columns[Description][row];
    entry.weight = columns[Weight][row];
    // Always the empty string that ShowSearchResults stored.
    entry.cartridge = columns[Cartridge][row];
    entry.coefficient = columns[Coefficient][row];
    entry.velocity = columns[Velocity][row];
    return entry;
}

void TfrmSearchABDB::btnApplyClick() {
    const std::optional<LibraryEntry> entry = requireSelectedEntry();
    if (!entry)
        return;
    // The one place where the search writes into another window: the load editor
    // that opened it.
    windowRegistry().frmAddEditLoad->applyLibraryEntry(*entry, libraryShowsVelocity(listedType_));
    close();
}

void TfrmSearchABDB::handToCompareSlot(int slot) {
    const std::optional<LibraryEntry> entry = requireSelectedEntry();
    if (!entry)
        return;
    // Slots 0, 1 and 2 come from LOAD A, B and C. Unlike APPLY, this does not close the window, so
    // several slots can be filled in one showing.
    ComparedLoadPick pick;
    pick.slot = slot;
    pick.description = entry->description;
    pick.bulletWeight = entry->weight;
    pick.ballisticCoefficient = entry->coefficient;
    // muzzleVelocity is set only for types that carry a velocity; for the others it keeps the
    // value it was constructed with.
    if (libraryShowsVelocity(listedType_))
        pick.muzzleVelocity = entry->velocity;
    emit comparisonLoadPicked(pick);
}

void TfrmSearchABDB::btnLoadA1Click() {
    handToCompareSlot(0);
}

void TfrmSearchABDB::btnLoadB1Click() {
    handToCompareSlot(1);
}

void TfrmSearchABDB::btnLoadC1Click() {
    handToCompareSlot(2);
}

void TfrmSearchABDB::btnCloseClick() {
    close();
}

void TfrmSearchABDB::GetFilePath() {
    // The help page is found through dataFolder(), while the library opens from
    // recordsDataFolder().
    sGetPathToHelpPage = dataFolder();
}

void TfrmSearchABDB::lblNeedHelpClick() {
    GetFilePath();
    // Uses the folder that GetFilePath has just stored.
    uiService().openPage(sGetPathToHelpPage + QStringLiteral("bullet_library.htm"));
}
