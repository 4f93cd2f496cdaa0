// The library search without its window: a table of searches over the fixture
// library (each type, one maker or all, weights, sort orders, cartridges with an
// ampersand, bullets through their diameter) checked by their result lines, and the
// cartridge-to-diameter table.
#include "LibraryFixture.h"
#include "RecordsFixture.h"

#include "CartridgeDiameters.h"
#include "Database.h"
#include "LibrarySearch.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

using Type = LibrarySearchType;
using Sort = LibrarySort;

// One row of the search table: name becomes the gtest case name, so it must be unique and a valid
// identifier; lines are the expected result lines in order, and an empty list means the search
// must find nothing.
struct SearchCase {
    const char* name;
    LibrarySearch search;
    QStringList lines;
};

// Braced initialisation, so the arguments follow the order LibrarySearch takes them: type, maker,
// cartridge, weight, sort column, high-to-low.
LibrarySearch search(Type type, const char* maker, const char* cartridge, const char* weight,
                     Sort sortBy, bool highToLow) {
    return {type,
            QString::fromUtf8(maker),
            QString::fromUtf8(cartridge),
            QString::fromUtf8(weight),
            sortBy,
            highToLow};
}

// Each line starts with a space, and the maker is left out when the search names one. Weights sort
// as numbers: 95 comes before 150 and 190, whereas as text "95" would follow "190". Federal's 150
// gr row precedes Hornady's because it comes first in rowid order. A cartridge written with '&&',
// as list entries write it, must match rows stored with a single '&'. Bullets are found through
// the cartridge's diameter: 30-06 Springfield gives 0.308, which matches the ELD-X and the
// MatchKing. Values that look like SQL must match nothing.
const SearchCase kSearches[] = {
    {"FirstOpeningTenMmAllMakersHeaviestFirst",
     search(Type::Ammo, "", "10mm Auto", "", Sort::Weight, true),
     {" Federal 200gr HST - BC: 0.150 - MV: 1130fps",
      " Hornady 175gr Critical Duty - BC: 0.142 - MV: 1185fps"}},
    {"WeightsSortAsNumbersAndTiesKeepLibraryOrder",
     search(Type::Ammo, "", "308 Winchester", "", Sort::Weight, false),
     {" Hornady 95gr Varmint Express - BC: 0.250 - MV: 3300fps",
      " Federal 150gr Power-Shok SP - BC: 0.314 - MV: 2820fps",
      " Hornady 150gr Superformance SST - BC: 0.415 - MV: 3000fps",
      " Hornady 190gr Subsonic Sub-X - BC: 0.435 - MV: 950fps"}},
    {"OneMakerByVelocityHighToLowWithoutMaker",
     search(Type::Ammo, "Hornady", "308 Winchester", "", Sort::Velocity, true),
     {" 95gr Varmint Express - BC: 0.250 - MV: 3300fps",
      " 150gr Superformance SST - BC: 0.415 - MV: 3000fps",
      " 190gr Subsonic Sub-X - BC: 0.435 - MV: 950fps"}},
    {"WeightGivenByCoefficientLowToHigh",
     search(Type::Ammo, "", "308 Winchester", "150", Sort::Coefficient, false),
     {" Federal 150gr Power-Shok SP - BC: 0.314 - MV: 2820fps",
      " Hornady 150gr Superformance SST - BC: 0.415 - MV: 3000fps"}},
    {"WeightWrittenWithDecimalsFindsTheSameRows",
     search(Type::Ammo, "", "308 Winchester", "150.0", Sort::Coefficient, true),
     {" Hornady 150gr Superformance SST - BC: 0.415 - MV: 3000fps",
      " Federal 150gr Power-Shok SP - BC: 0.314 - MV: 2820fps"}},
    {"WeightOfBlanksFindsNothing",
     search(Type::Ammo, "", "308 Winchester", "   ", Sort::Weight, true),
     {}},
    {"AmmoCartridgeWithAmpersand",
     search(Type::Ammo, "", "375 H&&H Magnum", "", Sort::Weight, true),
     {" Federal 300gr Fusion - BC: 0.320 - MV: 2450fps"}},
    {"BulletsThroughTheDiameterOfTheCartridge",
     search(Type::Bullet, "", "30-06 Springfield", "", Sort::Coefficient, true),
     {" Hornady 178gr ELD-X - BC: 0.552", " Sierra 168gr MatchKing HPBT - BC: 0.462"}},
    {"BulletsOfOneMakerForAnAmpersandCartridge",
     search(Type::Bullet, "Sierra", "375 H&&H Magnum", "", Sort::Weight, true),
     {" 300gr GameKing SBT - BC: 0.523"}},
    {"BulletsOfACartridgeWithoutDiameterFindNothing",
     search(Type::Bullet, "", "25 ACP", "", Sort::Weight, true),
     {}},
    {"Rimfire",
     search(Type::Rimfire, "", "17 HMR Rimfire", "", Sort::Velocity, true),
     {" Hornady 17gr V-MAX - BC: 0.125 - MV: 2550fps"}},
    {"MuzzleLoaderLinesHaveNoVelocity",
     search(Type::MuzzleLoader, "Hornady", "50 Cal", "", Sort::Coefficient, false),
     {" 250gr SST ML - BC: 0.197"}},
    {"Shotgun",
     search(Type::Shotgun, "", "12 gauge Shotgun", "", Sort::Weight, false),
     {" Hornady 300gr SST Slug - BC: 0.200 - MV: 2000fps"}},
    {"ValuesLookingLikeSqlAreOnlyValues",
     search(Type::Ammo, "Hornady' OR '1'='1", "308 Winchester", "150' OR '1'='1", Sort::Weight,
            true),
     {}},
};

// Every case reads one database file, created once per suite in a temporary directory and opened
// read-only by each case, so the cases cannot change one another's data.
class LibrarySearches : public ::testing::TestWithParam<SearchCase> {
protected:
    // One fixture library for the whole table; the searches only read it.
    static void SetUpTestSuite() {
        // A pointer, so the directory exists from SetUpTestSuite until TearDownTestSuite deletes
        // it; deleting the QTemporaryDir removes the directory and the database inside it.
        dir_ = new QTemporaryDir;
        QFile(path()).open(QIODevice::WriteOnly); // SQLite takes the empty file
        // The read-write Database is a temporary that goes out of scope at the end of this
        // statement, before any case opens the file read-only.
        Database(path(), Database::Mode::ReadWrite).execScript(libraryFixtureScript());
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    static QString path() { return dir_->filePath(QStringLiteral("abdb.sqlite")); }

    static inline QTemporaryDir* dir_ = nullptr;
};

TEST_P(LibrarySearches, ListTheirRowsInOrder) {
    const SearchCase& c = GetParam();
    Database db(path(), Database::Mode::ReadOnly);
    QStringList lines;
    // When libraryStatement gives no statement, lines stays empty, which is the same result as a
    // query that finds no rows.
    if (const std::optional<LibraryStatement> statement = libraryStatement(c.search)) {
        // The last two arguments of libraryResultLine decide the line's shape: the maker is shown
        // only when the search left it blank, and velocity only for types where
        // libraryShowsVelocity allows it. Muzzle-loader lines in the table have no velocity.
        for (const QStringList& row : db.query(statement->sql, statement->params))
            lines << libraryResultLine(libraryEntry(row), c.search.maker.isEmpty(),
                                       libraryShowsVelocity(c.search.type));
    }
    EXPECT_EQ(lines, c.lines);
}

// The name lambda turns each case's name into its gtest parameter name.
INSTANTIATE_TEST_SUITE_P(Fixture, LibrarySearches, ::testing::ValuesIn(kSearches),
                         [](const auto& info) { return std::string(info.param.name); });

// Checks the SQL text whole: maker, cartridge and weight appear only as '?' placeholders, and
// params holds them in placeholder order. The trailing rowid sort key is what keeps ties in
// library order.
TEST(LibraryStatement, BindsEveryValueAndNamesOnlyFixedColumns) {
    const std::optional<LibraryStatement> statement = libraryStatement(
        search(Type::Ammo, "Hornady", "308 Winchester", "150", Sort::Coefficient, false));
    ASSERT_TRUE(statement);
    EXPECT_EQ(statement->sql,
              QStringLiteral("SELECT mnf, descr, BulWg, Cartridge, printf('%.3f', BallCoeff), "
                             "MuzzVel FROM ammo WHERE mnf=? AND Cartridge=? AND BulWg=? ORDER BY "
                             "BallCoeff ASC, rowid;"));
    EXPECT_EQ(statement->params, (QStringList{"Hornady", "308 Winchester", "150"}));
}

struct DiameterCase {
    const char* name;
    const char* cartridge; // as the centre-fire list shows it
    const char* diameter;  // "" when the table has none
};

// Several entries share a diameter: 308 Winchester and 30-06 Springfield both give 0.308. "7.62 X
// 25mm" and "7.62 x 25mm" are distinct entries, and only the capital-X one has a diameter. An
// empty diameter means searchedCartridge must return no value at all.
const DiameterCase kDiameters[] = {
    {"Winchester308", "308 Winchester", "0.308"},
    {"Springfield3006", "30-06 Springfield", "0.308"},
    {"M43", "7.62 x 39 M43", "0.310"},
    {"British303", "303 British", "0.312"},
    {"Bee218", "218 Bee", "0.224"},
    {"Remington260", "260 Remington", "0.264"},
    {"Makarov", "9mm Makarov", "0.363"},
    {"Winchester405", "405 Winchester", "0.411"},
    {"NitroExpress450", "450 Nitro Express", "0.411"},
    {"NitroExpress450400", "450-400 Nitro Express", "0.410"},
    {"HollandAndHolland275", "275 H&&H", "0.287"},
    {"SmithAndWesson40", "40 S&&W", "0.400"},
    {"SharpeAndHart", "7 x 61 Sharpe && Hart", "0.284"},
    {"CapitalX", "7.62 X 25mm", "0.312"},
    {"SmallXIsAnotherName", "7.62 x 25mm", ""},
    {"Smallest", "17 Hornet", "0.172"},
    {"Largest", "700 Nitro Express", "0.700"},
    {"Acp25", "25 ACP", ""},
    {"Acp38", "38 ACP", ""},
    {"SuperMag357", "357 Super Mag", ""},
    {"Brenneke", "7 x 64mm Brenneke", ""},
    {"Finnish", "9.3 x 53R Finnish", ""},
};

class CartridgeDiameters : public ::testing::TestWithParam<DiameterCase> {};

TEST_P(CartridgeDiameters, GiveTheBulletDiameterOfAListEntry) {
    const DiameterCase& c = GetParam();
    const std::optional<QString> found =
        searchedCartridge(LibrarySearchType::Bullet, QString::fromUtf8(c.cartridge));
    // Both the value and its presence are checked, so a found but empty string would fail this
    // case.
    EXPECT_EQ(found.value_or(QString()), QString::fromUtf8(c.diameter));
    EXPECT_EQ(found.has_value(), *c.diameter != '\0');
}

INSTANTIATE_TEST_SUITE_P(Table, CartridgeDiameters, ::testing::ValuesIn(kDiameters),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CartridgeDiameter, ComparesWholeNamesExactly) {
    // cartridgeDiameter takes the stored name with a single '&'. The doubled "&&" form, a
    // different case, surrounding spaces, a bare number and the empty string all find nothing.
    EXPECT_EQ(cartridgeDiameter(QStringLiteral("275 H&H")), QStringLiteral("0.287"));
    for (const char* name :
         {"275 H&&H", "308 winchester", " 308 Winchester", "308 Winchester ", "308", ""})
        EXPECT_FALSE(cartridgeDiameter(QString::fromUtf8(name))) << name;
}

} // namespace
