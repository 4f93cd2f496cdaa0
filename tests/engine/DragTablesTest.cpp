// The drag bands: lookup order, thresholds, and tables that do not exist.
#include "DragTables.h"

#include "ShotStore.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace {

// One row of the lookup table: code goes into iDragFunction and speed into vDragSpeed, and a and m
// are the values vBandA and vBandM must hold after DragTables().
struct BandCase {
    const char* name;
    int code;
    double speed;
    double a; // -1: no band
    double m;
};

// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const BandCase& c, std::ostream* os) {
    *os << c.name;
}

// Speeds at zero or below, and codes 0, 3, 4 and 9, expect the -1 markers to survive untouched.
// 4230 sits on a G1 threshold and takes the lower band (m 1.925), while 4230.5 just above it takes
// the other (m 1.9565).
const BandCase kBands[] = {
    {"G1AtThresholdTakesTheBandBelow", 1, 4230, 0.0001920339268755614, 1.925},
    {"G1AboveFirstThreshold", 1, 4230.5, 0.0001477404177730177, 1.9565},
    {"G1AtOneFootPerSecond", 1, 1, 5.206214107320588e-05, 2},
    {"G1AtZeroHasNoBand", 1, 0, -1, -1},
    {"G1Negative", 1, -5, -1, -1},
    {"G1Supersonic", 1, 2650, 0.003209559783129881, 1.575},
    {"G7AboveItsTable", 7, 5000, 1.29081656775919e-09, 3.24121295355962},
    {"G2LastBand", 2, 100, 5.18033561289704e-05, 1.98160270524632},
    {"G5Transonic", 5, 1100, 1.34713064017409e-22, 7.8100555281422},
    {"G6Top", 6, 3300, 0.0455384883480781, 1.15997674041274},
    {"G8AtThreshold", 8, 1088, 5.92182174254121e-12, 4.29275576134191},
    {"Code3HasNoTable", 3, 2000, -1, -1},
    {"Code0HasNoTable", 0, 2000, -1, -1},
    {"Code4HasNoTable", 4, 2000, -1, -1},
    {"Code9HasNoTable", 9, 2000, -1, -1},
};

class DragLookup : public testing::TestWithParam<BandCase> {};

TEST_P(DragLookup, FindsTheBandOrLeavesTheMarker) {
    // A fresh store for each case, so a band found by an earlier case cannot show through as this
    // case's answer.
    resetStore();
    ShotStore& s = store();
    s.iDragFunction = GetParam().code;
    s.vDragSpeed = D(GetParam().speed);
    // Both outputs are preset to -1 so a lookup that writes nothing leaves a value a row can
    // expect.
    s.vBandA = I(-1);
    s.vBandM = I(-1);
    DragTables();
    // Exact equality: the table's a and m must come through bit for bit, not merely close.
    EXPECT_EQ(s.vBandA.num().toDouble(), GetParam().a);
    EXPECT_EQ(s.vBandM.num().toDouble(), GetParam().m);
}

INSTANTIATE_TEST_SUITE_P(Bands, DragLookup, testing::ValuesIn(kBands),
                         [](const auto& info) { return std::string(info.param.name); });

// Walks every code that has a table and checks its shape.
TEST(DragTablesData, HoldsSeventySevenBandsEndingAtZero) {
    std::size_t total = 0;
    for (int code : {1, 2, 5, 6, 7, 8}) {
        const auto bands = dragBands(code);
        ASSERT_FALSE(bands.empty());
        total += bands.size();
        // Thresholds fall strictly from first to last and the last is 0, so any positive speed
        // lies above at least one threshold.
        EXPECT_EQ(bands.back().threshold, 0.0);
        for (std::size_t i = 1; i < bands.size(); ++i)
            EXPECT_LT(bands[i].threshold, bands[i - 1].threshold);
    }
    EXPECT_EQ(total, 77u);
    EXPECT_EQ(dragBands(1).size(), 41u);
    EXPECT_EQ(dragBands(7).size(), 9u);
}

// The names a load's record and the windows' lists hold, each with its list index and
// the engine's code; the codes are those the bands answer to.
TEST(DragTableNames, GiveTheListIndexAndTheCodeOfExactlySixNames) {
    // The order here is the list index: G1 at 0 through G8 at 5.
    EXPECT_EQ(dragTableNames().join(QLatin1Char(' ')), QLatin1String("G1 G2 G5 G6 G7 G8"));
    struct Case {
        const char* name;
        int index;
        std::optional<std::int32_t> code;
    };
    // Matching is exact and case-sensitive, with no trimming: "g7", " G1" and "G7 " are unknown
    // just like "G3" and the empty name.
    const Case cases[] = {{"G1", 0, 1}, {"G2", 1, 2},    {"G5", 2, 5},   {"G6", 3, 6},
                          {"G7", 4, 7}, {"G8", 5, 8},    {"g7", -1, {}}, {"G3", -1, {}},
                          {"", -1, {}}, {" G1", -1, {}}, {"G7 ", -1, {}}};
    for (const Case& c : cases) {
        EXPECT_EQ(dragTableIndex(QLatin1String(c.name)), c.index) << c.name;
        EXPECT_EQ(dragTableCode(QLatin1String(c.name)), c.code) << c.name;
        // Only for names that map to a code: the code must lead back to the same index and must
        // have bands.
        if (c.code) {
            EXPECT_EQ(dragTableIndexOfCode(*c.code), c.index) << c.name;
            EXPECT_FALSE(dragBands(*c.code).empty()) << c.name;
        }
    }
    // Codes with no table, negatives included, have no list index.
    for (std::int32_t code : {0, 3, 4, 9, -1})
        EXPECT_EQ(dragTableIndexOfCode(code), -1) << code;
}

} // namespace
