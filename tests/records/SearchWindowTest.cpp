// The library search window driven by its names: the search on opening, the lists
// of each type, APPLY into the load editor, the pick buttons of the load comparison,
// what cannot be applied, and a library that is missing or broken. The last tests
// search the real library the build made.
#include "LibraryFixture.h"
#include "RecordsFixture.h"

#include "AddEditLoad.h"
#include "CartridgeDiameters.h"
#include "ComparedLoadPick.h"
#include "Controls.h"
#include "LibrarySearch.h"
#include "SearchABDB.h"
#include "ShotStore.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <set>

namespace {

// The message the window raises when APPLY or a Load button is used while no result row is listed.
const QString kSelectFirst = QStringLiteral("You must select ammo/bullet before applying");
// The single line the list shows when a search finds nothing; the list is then disabled.
const QString kNothingFound = QStringLiteral("No Ammunition or bullets found...");
// The heading in the normal mode, when results go into the load editor.
const QString kNormalHeading =
    QStringLiteral("Select ammo/bullet then click APPLY to assign to Load Details");
// The heading in the compare mode, when results go to the load comparison slots.
const QString kCompareHeading = QStringLiteral(
    "Select ammo/bullet then click Load A to assign to Load A in Compare Loads, etc");

// Fixture for the library search window, adding helpers that set its options by control name and
// read back the result list.
class SearchWindowTest : public RecordsFixture {
protected:
    TfrmSearchABDB& window = *windowRegistry().frmSearchABDB;

    // Writes abdb.sqlite into the test folder from the fixture script. A non-empty `withoutTable`
    // leaves that table out, so any search of it fails with "no such table".
    void installLibrary(const QString& withoutTable = {}) {
        folder.createDatabase(QStringLiteral("abdb.sqlite"), libraryFixtureScript(withoutTable));
    }

    QComboBox& combo(const char* name) { return *control<QComboBox>(window, name); }
    QPushButton& button(const char* name) { return *control<QPushButton>(window, name); }
    QListWidget& list() { return *control<QListWidget>(window, "listAmmoBullets"); }
    QLineEdit& editorField(const char* name) { return *control<QLineEdit>(loadEditor, name); }

    // The list texts in row order, including the no-results line when that is all the list shows.
    QStringList lines() {
        QStringList texts;
        for (int i = 0; i < list().count(); ++i)
            texts << list().item(i)->text();
        return texts;
    }
    // Chooses the options as the user does and searches.
    void searchFor(int type, const QString& maker, const QString& cartridge,
                   const QString& weight = {}) {
        // The type comes first so that the chosen type's own maker and cartridge lists are used.
        // The arrays are indexed by type, and types 0 and 1 share the centre-fire cartridge list.
        // An empty maker selects the empty first item of a maker list, which searches every maker.
        combo("cmbSearchType").setCurrentIndex(type);
        const char* makers[] = {"cmbManufacturerAmmo", "cmbManufacturerBullet",
                                "cmbManufacturerRimfire", "cmbManufacturerMuzzLoad",
                                "cmbManufacturerShotgun"};
        const char* cartridges[] = {"cmbCartridgeCenterfire", "cmbCartridgeCenterfire",
                                    "cmbCartridgeRimfire", "cmbCartridgeMuzzleloader",
                                    "cmbCartridgeShotgun"};
        QComboBox& makerList = combo(makers[type]);
        makerList.setCurrentIndex(makerList.findText(maker));
        QComboBox& cartridgeList = combo(cartridges[type]);
        cartridgeList.setCurrentIndex(cartridgeList.findText(cartridge));
        // A fatal assertion here returns only from searchFor. The test is marked failed but its
        // remaining lines still run.
        ASSERT_GE(makerList.currentIndex(), 0);
        ASSERT_GE(cartridgeList.currentIndex(), 0);
        // The weight is always set, so an empty argument clears a weight left by an earlier
        // search.
        control<QLineEdit>(window, "txtBulletWeight")->setText(weight);
        button("btnFind").click();
    }
    // Opens the search from the load editor, as its FIND button does.
    void openFromEditor(const std::function<void()>& inside) {
        // The editor's FIND button opens the search window with exec(), so `inside` runs while
        // that modal loop is active.
        whileModal(control<QPushButton>(loadEditor, "btnSearchABDB"), window, inside);
    }
    // The number of rows of the last successful search, counted in the first column array. The
    // arrays keep their size after the list is cleared by an option change.
    static qsizetype resultCount() { return store().aLibColumns[0].size(); }
};

// Opening from the editor runs the default search at once, lists two rows with the first one
// current, and leaves the Load buttons disabled because this is not compare mode.
TEST_F(SearchWindowTest, OpeningFromTheLoadEditorSearchesAtOnce) {
    installLibrary();
    openFromEditor([&] {
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Search Ammo/Bullet Library"));
        EXPECT_EQ(lines(), (QStringList{" Federal 200gr HST - BC: 0.150 - MV: 1130fps",
                                        " Hornady 175gr Critical Duty - BC: 0.142 - MV: 1185fps"}));
        EXPECT_EQ(list().currentRow(), 0);
        EXPECT_TRUE(list().isEnabled());
        EXPECT_EQ(control<QLabel>(window, "lblSearchOutputHeading")->text(), kNormalHeading);
        EXPECT_TRUE(button("btnApply").isEnabled());
        for (const char* load : {"btnLoadA", "btnLoadB", "btnLoadC"})
            EXPECT_FALSE(button(load).isEnabled()) << load;
        const auto& columns = store().aLibColumns;
        EXPECT_EQ(columns[0], (QStringList{"Federal", "Hornady"}));
        EXPECT_EQ(columns[3], (QStringList{"", ""})); // sized, never filled
        EXPECT_EQ(columns[5], (QStringList{"1130", "1185"}));
    });
    // The busy indicator was raised during the search and fully released afterwards.
    EXPECT_TRUE(fake.wasBusy);
    EXPECT_EQ(fake.busyDepth, 0);
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join(u'|').toStdString();
}

// One APPLY scenario: the search type index, the maker, cartridge and weight to choose, and the
// expected editor texts. An empty maker searches all makers.
struct ApplyCase {
    const char* name;
    int type;
    const char* maker;
    const char* cartridge;
    const char* weight;
    QStringList editor; // txtMNF, txtBS, txtBW, txtBC, txtMV afterwards
};

// The bullet and muzzle-loader cases expect the "2800" typed into the editor beforehand. Those
// rows carry no factory velocity, while the ammo and shotgun cases overwrite it with the row's
// velocity.
const ApplyCase kApplyCases[] = {
    {"AmmoWithItsVelocity",
     0,
     "Hornady",
     "308 Winchester",
     "150",
     {"Hornady", "Superformance SST", "150", "0.415", "3000"}},
    {"BulletsKeepTheEditorsVelocity",
     1,
     "",
     "308 Winchester",
     "",
     {"Hornady", "ELD-X", "178", "0.552", "2800"}},
    {"MuzzleLoaderKeepsTheEditorsVelocity",
     3,
     "",
     "50 Cal",
     "",
     {"Hornady", "SST ML", "250", "0.197", "2800"}},
    {"ShotgunWithItsVelocity",
     4,
     "Hornady",
     "12 gauge Shotgun",
     "",
     {"Hornady", "SST Slug", "300", "0.200", "2000"}},
};

class ApplyToLoadEditor : public SearchWindowTest,
                          public ::testing::WithParamInterface<ApplyCase> {};

// The description and drag table are set before opening, so the checks show that APPLY leaves them
// as they were. Index 4 of cmbDragF reads "G7".
TEST_P(ApplyToLoadEditor, WritesTheFirstRowAndCloses) {
    const ApplyCase& c = GetParam();
    installLibrary();
    editorField("txtLD").setText(QStringLiteral("My load"));
    editorField("txtMV").setText(QStringLiteral("2800"));
    control<QComboBox>(loadEditor, "cmbDragF")->setCurrentIndex(4);
    openFromEditor([&] {
        searchFor(c.type, QLatin1String(c.maker), QLatin1String(c.cartridge),
                  QLatin1String(c.weight));
        button("btnApply").click();
        EXPECT_FALSE(window.isVisible());
    });
    QStringList editor;
    for (const char* field : {"txtMNF", "txtBS", "txtBW", "txtBC", "txtMV"})
        editor << editorField(field).text();
    EXPECT_EQ(editor, c.editor);
    EXPECT_EQ(editorField("txtLD").text(), QStringLiteral("My load"));
    EXPECT_EQ(control<QComboBox>(loadEditor, "cmbDragF")->currentText(), QStringLiteral("G7"));
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join(u'|').toStdString();
}

// Each instantiated test is named after its case, so a failure names the scenario.
INSTANTIATE_TEST_SUITE_P(Table, ApplyToLoadEditor, ::testing::ValuesIn(kApplyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each of the three clicks below must raise kSelectFirst and leave the window open and the editor
// untouched.
TEST_F(SearchWindowTest, NothingIsAppliedWithoutAListedRow) {
    installLibrary();
    openFromEditor([&] {
        // Any change of an option empties the list; the arrays keep the last search.
        control<QLineEdit>(window, "txtBulletWeight")->setText(QStringLiteral("1"));
        EXPECT_EQ(list().count(), 0);
        EXPECT_EQ(resultCount(), 2);
        // First message: the list was emptied by the weight change, so no row is selected even
        // though the arrays still hold two results.
        button("btnApply").click();

        // The no-results line is no row, not even the first.
        searchFor(0, QString(), QStringLiteral("308 Winchester"), QStringLiteral("151"));
        EXPECT_EQ(lines(), QStringList{kNothingFound});
        EXPECT_FALSE(list().isEnabled());
        EXPECT_EQ(resultCount(), 0);
        // Selecting row 0 selects only the no-results line, and APPLY still refuses it: second
        // message.
        list().setCurrentRow(0);
        button("btnApply").click();
        // btnLoadA is disabled outside compare mode, so its slot is called directly to reach the
        // third message.
        window.btnLoadA1Click();

        EXPECT_TRUE(window.isVisible());
    });
    EXPECT_EQ(fake.messages, (QStringList{kSelectFirst, kSelectFirst, kSelectFirst}));
    EXPECT_EQ(editorField("txtMNF").text(), QString());
}

// Bullet searches depend on a cartridge's diameter. A cartridge without one must yield no results
// rather than reuse the diameter of the previous search.
TEST_F(SearchWindowTest, ABulletCartridgeWithoutDiameterFindsNothing) {
    installLibrary();
    showWindow(window);
    searchFor(1, QString(), QStringLiteral("308 Winchester"));
    EXPECT_EQ(list().count(), 2);
    // The diameter of the search before must not be taken for this one.
    searchFor(1, QString(), QStringLiteral("25 ACP"));
    EXPECT_EQ(lines(), QStringList{kNothingFound});
    EXPECT_FALSE(list().isEnabled());
    for (const QStringList& column : store().aLibColumns)
        EXPECT_TRUE(column.isEmpty());
    // The cartridge text is matched exactly against the combo item text. The bullet result line
    // has no " - MV:" part.
    searchFor(1, QStringLiteral("Sierra"), QStringLiteral("375 H&&H Magnum"));
    EXPECT_EQ(lines(), QStringList{" 300gr GameKing SBT - BC: 0.523"});
    EXPECT_TRUE(list().isEnabled());
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join(u'|').toStdString();
}

// Setting bCompareLoadPick before showing selects compare mode. Showing reads and clears the flag,
// disables APPLY, and makes the Load buttons emit picks with slot 0, 1 or 2 for A, B or C.
TEST_F(SearchWindowTest, ComparePickHandsRowsToTheSlotsAndStaysOpen) {
    installLibrary();
    std::vector<ComparedLoadPick> picks;
    QObject::connect(&window, &TfrmSearchABDB::comparisonLoadPicked,
                     [&](const ComparedLoadPick& pick) { picks.push_back(pick); });
    store().bCompareLoadPick = true;
    showWindow(window);
    EXPECT_FALSE(store().bCompareLoadPick);
    EXPECT_EQ(control<QLabel>(window, "lblSearchOutputHeading")->text(), kCompareHeading);
    EXPECT_FALSE(button("btnApply").isEnabled());

    // Load B takes the current row of the opening search, the Federal 200gr HST, which gives slot
    // 1 and that row's velocity.
    button("btnLoadB").click();
    searchFor(1, QStringLiteral("Sierra"), QStringLiteral("30-06 Springfield"));
    // After the bullet search, Load C takes its first row as slot 2. Neither pick carries a drag
    // table.
    button("btnLoadC").click();
    EXPECT_TRUE(window.isVisible());
    ASSERT_EQ(picks.size(), 2u);
    EXPECT_EQ(picks[0].slot, 1);
    EXPECT_EQ(picks[0].description, QStringLiteral("HST"));
    EXPECT_EQ(picks[0].bulletWeight, QStringLiteral("200"));
    EXPECT_EQ(picks[0].ballisticCoefficient, QStringLiteral("0.150"));
    EXPECT_EQ(picks[0].muzzleVelocity, QStringLiteral("1130"));
    EXPECT_TRUE(picks[0].dragTable.isEmpty());
    // A bullet has no factory velocity: the slot keeps its own.
    EXPECT_EQ(picks[1].slot, 2);
    EXPECT_EQ(picks[1].description, QStringLiteral("MatchKing HPBT"));
    EXPECT_TRUE(picks[1].muzzleVelocity.isEmpty());
    EXPECT_TRUE(picks[1].dragTable.isEmpty());

    // The mode lasts for one showing.
    button("btnClose").click();
    EXPECT_FALSE(window.isVisible());
    showWindow(window);
    EXPECT_TRUE(button("btnApply").isEnabled());
    EXPECT_FALSE(button("btnLoadA").isEnabled());
    EXPECT_EQ(control<QLabel>(window, "lblSearchOutputHeading")->text(), kNormalHeading);
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join(u'|').toStdString();
}

// Showing the window with no library file reports two identical open failures, leaves the file
// uncreated and the results empty, and still balances the busy indicator.
TEST_F(SearchWindowTest, AMissingLibraryIsReportedAndNotCreated) {
    const QString path = folder.path(QStringLiteral("abdb.sqlite"));
    showWindow(window);
    const QString failure = QStringLiteral("Exception raised with message: unable to open "
                                           "database file");
    EXPECT_EQ(fake.messages, (QStringList{failure, failure}));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(list().count(), 0);
    EXPECT_EQ(resultCount(), 0);
    EXPECT_EQ(fake.busyDepth, 0);
    EXPECT_TRUE(window.isVisible());

    // Once the file is there, the next search opens it.
    installLibrary();
    fake.messages.clear();
    button("btnFind").click();
    EXPECT_EQ(list().count(), 2);
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join(u'|').toStdString();
}

// The fixture library lacks the muzzload table. The opening search succeeds, then the
// muzzle-loader search fails and must clear both the list and every column array.
TEST_F(SearchWindowTest, AFailingStatementEmptiesTheResults) {
    installLibrary(QStringLiteral("muzzload"));
    showWindow(window);
    ASSERT_EQ(resultCount(), 2);
    searchFor(3, QString(), QStringLiteral("50 Cal"));
    EXPECT_EQ(fake.messages, QStringList{"Exception raised with message: no such table: muzzload"});
    EXPECT_EQ(list().count(), 0);
    for (const QStringList& column : store().aLibColumns)
        EXPECT_TRUE(column.isEmpty());
    EXPECT_EQ(fake.busyDepth, 0);
}

// Each type shows exactly its own maker list, cartridge list and sort list, besides the type and
// direction lists. Bullet and muzzle-loader searches use cmbBulletMuzzOnly, which has no Velocity
// item.
TEST_F(SearchWindowTest, EachTypeShowsItsOwnLists) {
    installLibrary();
    showWindow(window);
    struct Shown {
        const char* maker;
        const char* cartridge;
        const char* sort;
    };
    const Shown shown[] = {
        {"cmbManufacturerAmmo", "cmbCartridgeCenterfire", "cmbSortSearchResults"},
        {"cmbManufacturerBullet", "cmbCartridgeCenterfire", "cmbBulletMuzzOnly"},
        {"cmbManufacturerRimfire", "cmbCartridgeRimfire", "cmbSortSearchResults"},
        {"cmbManufacturerMuzzLoad", "cmbCartridgeMuzzleloader", "cmbBulletMuzzOnly"},
        {"cmbManufacturerShotgun", "cmbCartridgeShotgun", "cmbSortSearchResults"},
    };
    // Counting down starts with a real change away from the initial type and ends by switching
    // back to type 0.
    for (int type = 4; type >= 0; --type) {
        combo("cmbSearchType").setCurrentIndex(type);
        QStringList visible;
        for (QComboBox* list : window.findChildren<QComboBox*>())
            if (list->isVisible() && list->objectName() != QLatin1String("cmbSearchType") &&
                list->objectName() != QLatin1String("cmbHighOrLow"))
                visible << list->objectName();
        visible.sort();
        QStringList expected{shown[type].maker, shown[type].cartridge, shown[type].sort};
        expected.sort();
        EXPECT_EQ(visible, expected) << type;
        EXPECT_TRUE(combo("cmbHighOrLow").isVisible());
        // A change of type does not search; the results stay until the next search.
        EXPECT_EQ(list().count(), 0);
        EXPECT_EQ(resultCount(), 2);
    }
}

// The window is never shown here, so the lists must be filled when the window is built.
TEST_F(SearchWindowTest, ListsHoldTheirItems) {
    auto items = [&](const char* name) {
        QStringList texts;
        for (int i = 0; i < combo(name).count(); ++i)
            texts << combo(name).itemText(i);
        return texts;
    };
    EXPECT_EQ(
        items("cmbSearchType"),
        (QStringList{"Ammo (Factory Ammunition)", "Bullet (e.g. Nosler, Sierra)",
                     "Rimfire (e.g. CCI 40gn 22 LR)", "Muzzle Loader (e.g. Hornady 45 Cal Sabot)",
                     "Shotgun (e.g. 12g Federal Solid Slugs)"}));
    EXPECT_EQ(items("cmbSortSearchResults"),
              (QStringList{"Bullet Weight", "Ballistic Coefficient", "Velocity"}));
    EXPECT_EQ(items("cmbBulletMuzzOnly"), (QStringList{"Bullet Weight", "Ballistic Coefficient"}));
    EXPECT_EQ(items("cmbHighOrLow"), (QStringList{"High to Low", "Low To High"}));
    EXPECT_EQ(items("cmbCartridgeMuzzleloader"),
              (QStringList{"45 Cal", "50 Cal", "54 Cal", "58 Cal"}));

    // Maker lists begin with an empty item, so `items` counts it and `first` is checked at index
    // 1; other lists start at index 0.
    struct Count {
        const char* list;
        int items;
        const char* first; // after the empty item of a maker list
        const char* last;
    };
    for (const Count& c :
         {Count{"cmbManufacturerAmmo", 43, "ABM Ammo", "ZQI"},
          Count{"cmbManufacturerBullet", 20, "Barnes", "Xtreme Bullets"},
          Count{"cmbManufacturerRimfire", 19, "Aguila Ammunition", "Wolf"},
          Count{"cmbManufacturerMuzzLoad", 9, "Barnes", "Thompson Center"},
          Count{"cmbManufacturerShotgun", 9, "Brenneke", "Winchester"},
          Count{"cmbCartridgeCenterfire", 337, "10mm Auto", "9x21mm"},
          Count{"cmbCartridgeRimfire", 7, "22 Short", "5MM Remington Rimfire Magnum"},
          Count{"cmbCartridgeShotgun", 6, ".410 Shotgun", "28 gauge Shotgun"}}) {
        const QStringList texts = items(c.list);
        const bool makers = QLatin1String(c.list).startsWith(QLatin1String("cmbManufacturer"));
        ASSERT_EQ(texts.size(), c.items) << c.list;
        if (makers) {
            EXPECT_EQ(texts.front(), QString()) << c.list;
        }
        EXPECT_EQ(texts[makers ? 1 : 0], QLatin1String(c.first)) << c.list;
        EXPECT_EQ(texts.back(), QLatin1String(c.last)) << c.list;
        // Every list starts on its first item, which for a maker list is the empty one.
        EXPECT_EQ(combo(c.list).currentIndex(), 0) << c.list;
    }
}

// searchedCartridge gives nothing for a centre-fire entry it cannot turn into a bullet search.
// Exactly these five entries get nothing, and so find nothing, as the 25 ACP search above shows.
TEST_F(SearchWindowTest, EveryCentreFireEntryHasADiameterButFive) {
    QStringList without;
    const QComboBox& entries = combo("cmbCartridgeCenterfire");
    for (int i = 0; i < entries.count(); ++i)
        if (!searchedCartridge(LibrarySearchType::Bullet, entries.itemText(i)))
            without << entries.itemText(i);
    EXPECT_EQ(without, (QStringList{"25 ACP", "357 Super Mag", "38 ACP", "7 x 64mm Brenneke",
                                    "9.3 x 53R Finnish"}));
}

// The help link is expected to open bullet_library.htm from the test's data folder, as recorded by
// the fake Ui.
TEST_F(SearchWindowTest, TheHelpLinkOpensTheLibraryPage) {
    window.lblNeedHelpClick();
    EXPECT_EQ(fake.openedPages, QStringList{folder.path(QStringLiteral("bullet_library.htm"))});
}

// The library the build made from data/library.
class RealLibraryTest : public SearchWindowTest {
protected:
    // Copies the build's library into the test folder, replacing the small fixture library.
    RealLibraryTest() { folder.copyIn(QStringLiteral(QUARN_LIBRARY_DB)); }
};

TEST_F(RealLibraryTest, HornadyThreeOhEightOf150GrainsIsFound) {
    showWindow(window);
    // Index 1 of the sort list is Ballistic Coefficient and index 1 of the direction list is "Low
    // To High", so coefficients must never decrease down the list.
    combo("cmbSortSearchResults").setCurrentIndex(1);
    combo("cmbHighOrLow").setCurrentIndex(1);
    searchFor(0, QStringLiteral("Hornady"), QStringLiteral("308 Winchester"),
              QStringLiteral("150"));
    ASSERT_FALSE(lines().isEmpty());
    EXPECT_NE(lines().front(), kNothingFound);
    const auto& coefficients = store().aLibColumns[4];
    // The loop runs over the coefficient column, which has one entry per listed row. Every row
    // must be a 150-grain load and, being ammo, show a muzzle velocity.
    for (qsizetype i = 0; i < coefficients.size(); ++i) {
        EXPECT_TRUE(lines()[i].startsWith(QStringLiteral(" 150gr "))) << lines()[i].toStdString();
        EXPECT_TRUE(lines()[i].contains(QStringLiteral(" - MV: "))) << lines()[i].toStdString();
        if (i > 0) {
            EXPECT_LE(coefficients[i - 1].toDouble(), coefficients[i].toDouble());
        }
    }
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join(u'|').toStdString();
}

// The thin tables hold rows a user can reach: a search of each cartridge over all
// makers lists them, and a muzzle-loader projectile, which has no factory velocity,
// shows without one.
TEST_F(RealLibraryTest, TheThinTablesListRowsForTheirCommonCartridges) {
    struct Search {
        int type;
        const char* cartridge;
    };
    showWindow(window);
    for (const Search& s :
         {Search{2, "22 LR"}, Search{2, "22 Winchester Magnum"}, Search{3, "45 Cal"},
          Search{3, "50 Cal"}, Search{4, "12 gauge Shotgun"}, Search{4, "20 gauge Shotgun"}}) {
        searchFor(s.type, QString(), QLatin1String(s.cartridge));
        ASSERT_FALSE(lines().isEmpty()) << s.cartridge;
        EXPECT_NE(lines().front(), kNothingFound) << s.cartridge;
        // Every line of a muzzle-loader search (type 3) lacks a velocity, and every line of the
        // other types shows one.
        for (const QString& line : lines())
            EXPECT_EQ(line.contains(QStringLiteral(" - MV: ")), s.type != 3) << line.toStdString();
    }
    // The rimfire 22 LR search over all makers is expected to list at least eight rows.
    searchFor(2, QString(), QStringLiteral("22 LR"));
    EXPECT_GE(lines().size(), 8);
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join(u'|').toStdString();
}

// Each row's maker is an item of its type's maker list and its cartridge is what an
// entry of its cartridge list searches for: a row that is not, no search finds.
TEST_F(RealLibraryTest, EveryRowCanBeFoundThroughTheLists) {
    // Indexed by search type, as in searchFor, with types 0 and 1 sharing the centre-fire
    // cartridge list.
    const char* makers[] = {"cmbManufacturerAmmo", "cmbManufacturerBullet",
                            "cmbManufacturerRimfire", "cmbManufacturerMuzzLoad",
                            "cmbManufacturerShotgun"};
    const char* cartridges[] = {"cmbCartridgeCenterfire", "cmbCartridgeCenterfire",
                                "cmbCartridgeRimfire", "cmbCartridgeMuzzleloader",
                                "cmbCartridgeShotgun"};
    Database library(folder.path(QStringLiteral("abdb.sqlite")), Database::Mode::ReadOnly);
    std::size_t rows = 0;
    // For each type, the set holds every cartridge value that some list entry searches for. Each
    // distinct maker and cartridge pair of the type's table must then be reachable through the
    // lists.
    for (int type = 0; type < kLibrarySearchTypes; ++type) {
        std::set<QString> searched;
        const QComboBox& entries = combo(cartridges[type]);
        for (int i = 0; i < entries.count(); ++i)
            if (auto value = searchedCartridge(LibrarySearchType(type), entries.itemText(i)))
                searched.insert(*value);
        const QString table = libraryTable(LibrarySearchType(type));
        for (const QStringList& row :
             library.query(QStringLiteral("SELECT DISTINCT mnf, Cartridge FROM %1").arg(table))) {
            // Index 0 is the empty all-makers item, so a maker must sit at index 1 or above to
            // count as listed.
            EXPECT_GE(combo(makers[type]).findText(row[0]), 1)
                << table.toStdString() << ": " << row[0].toStdString();
            EXPECT_TRUE(searched.contains(row[1]))
                << table.toStdString() << ": " << row[1].toStdString();
        }
        // This counts every row, not only distinct pairs, so the final check covers the whole
        // library's size across all types.
        rows += library.query(QStringLiteral("SELECT * FROM %1").arg(table)).size();
    }
    EXPECT_GT(rows, 1000u);
}

} // namespace
