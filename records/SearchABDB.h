#pragma once
// The library search ("Search Ammo/Bullet Library"): search type, maker, cartridge,
// optional weight and sort order give one search of abdb.sqlite (LibrarySearch.h);
// the rows found are listed and kept in the store's aLibColumns.
//
//   load editor's FIND button      --> APPLY writes the row into the load editor
//   comparison's Find menu, with   --> LOAD A / B / C hand the row on through
//   bCompareLoadPick set               comparisonLoadPicked(); the window stays open
//
// Any change of an option empties the list; SEARCH/DISPLAY searches again.

#include "ComparedLoadPick.h"
#include "Database.h"
#include "LibrarySearch.h"
#include "RecordWindow.h"

#include <memory>
#include <optional>
#include <vector>

namespace Ui {
class TfrmSearchABDB;
}

class TfrmSearchABDB : public RecordWindow {
    Q_OBJECT

public:
    explicit TfrmSearchABDB(QWidget* parent = nullptr);
    ~TfrmSearchABDB() override;

    // The folder of the help page, set just before it is opened.
    QString sGetPathToHelpPage;

    void FormShow() override;
    void FormCloseQuery() override;
    void btnFindClick();
    // Lists the rows of a search (or the no-results line) and keeps them in
    // aLibColumns.
    void ShowSearchResults(const std::vector<QStringList>& rows, const LibrarySearch& search);
    void btnApplyClick();
    void btnLoadA1Click();
    void btnLoadB1Click();
    void btnLoadC1Click();
    void btnCloseClick();
    void cmbSearchTypeChange();
    void HideDropDowns();
    void lblNeedHelpClick();
    void GetFilePath();

signals:
    // LOAD A, B or C in the comparison's pick mode, with the selected row: the
    // comparison (outputs/, above) takes it into that slot. Rows without a factory
    // velocity (bullets, muzzle-loader projectiles) leave muzzleVelocity empty, and no
    // row names a drag table. In the load editor's mode APPLY writes the row into
    // the load editor's fields instead.
    void comparisonLoadPicked(const ComparedLoadPick& pick);

protected:
    void closeByEscape() override { btnCloseClick(); }

private:
    void connectHandlers();
    // Every change of an option: the list no longer answers the options shown.
    void searchOptionChange();
    void showListsOfType(LibrarySearchType type);
    LibrarySearchType shownType() const;
    // The options as the window shows them now.
    LibrarySearch currentSearch() const;
    // Opens the library on first use; a failure is shown and leaves it closed.
    void openLibrary();
    std::vector<QStringList> runSearch(const LibrarySearch& search);
    // The listed row that is selected, or nullopt after the message for a missing one.
    std::optional<LibraryEntry> requireSelectedEntry() const;
    void handToCompareSlot(int slot);

    std::unique_ptr<Ui::TfrmSearchABDB> ui;
    // The library connection: read-only, open for the rest of the run once it opened.
    std::optional<Database> SQLConSearchABDB;
    QString libraryError_; // why it did not open
    // What the list holds: rows of this type found with these options, or none.
    LibrarySearchType listedType_ = LibrarySearchType::Ammo;
    bool listedRows_ = false;
};
