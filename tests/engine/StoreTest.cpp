// The shot variable store: empty at start, tagged values, access by name.
#include "ShotStore.h"

#include "Errors.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// Pins the C locale and calls resetStore before each test. store() hands out one shared store, so
// without the reset a value written by an earlier test would still be there.
class Store : public testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale::c());
        resetStore();
    }
};

TEST_F(Store, StartsEmpty) {
    // Every kind of member starts at its empty value: tagged values, integers, flags, strings,
    // lists and the window-size table. A tagged value that was never set reads back as an empty
    // string, and so does its text by name.
    const ShotStore& s = store();
    EXPECT_TRUE(s.vVelocityAtRange.isEmpty());
    EXPECT_EQ(s.vVelocityAtRange.str(), QString());
    EXPECT_EQ(s.iMuzzleVelocity, 0);
    EXPECT_FALSE(s.bGraphMode);
    EXPECT_TRUE(s.sDataPath.isEmpty());
    EXPECT_TRUE(s.aGunIds.isEmpty());
    EXPECT_EQ(s.WindowSizes[18], WindowSize{});
    EXPECT_EQ(storeValueText(QStringLiteral("vBulletPath")), QString());
}

TEST_F(Store, EmptyCountsAsZeroAndTextAsItsDouble) {
    ShotStore& s = store();
    // An empty tagged value still yields a number: Kind::Integer with value 0, so arithmetic on an
    // unset result does not throw.
    EXPECT_EQ(s.vZeroAngle.num().kind(), Kind::Integer);
    EXPECT_TRUE(s.vZeroAngle.num() == I(0));
    // Text put into a tagged value is parsed when num() is called. "-2.60" becomes the double
    // -2.6, and text that is no number, such as "Low", throws ConversionError at that call rather
    // than when it is stored.
    s.vDropAtRange = Tagged::text(QStringLiteral("-2.60"));
    EXPECT_EQ(s.vDropAtRange.num().kind(), Kind::Double);
    EXPECT_DOUBLE_EQ(s.vDropAtRange.num().toDouble(), -2.6);
    s.vDropAtRange = Tagged::text(QStringLiteral("Low"));
    EXPECT_THROW(s.vDropAtRange.num(), ConversionError);
}

TEST_F(Store, ResetGivesAFreshStore) {
    store().iMuzzleVelocity = 2650;
    store().aLoadIds = {QStringLiteral("1"), QStringLiteral("2")};
    // resetStore replaces every member, both the scalars and the lists, with its starting value.
    resetStore();
    EXPECT_EQ(store().iMuzzleVelocity, 0);
    EXPECT_TRUE(store().aLoadIds.isEmpty());
}

TEST_F(Store, ValuesByName) {
    EXPECT_TRUE(setStoreValue(QStringLiteral("iMuzzleVelocity"), QStringLiteral("2650")));
    EXPECT_EQ(store().iMuzzleVelocity, 2650);
    // The "f4:" prefix stores a count of ten-thousandths, not a double: 1.093 becomes Kind::F4
    // with count 10930, that is 1.093 × 10000.
    EXPECT_TRUE(setStoreValue(QStringLiteral("vRangeUnitFactor"), QStringLiteral("f4:1.093")));
    EXPECT_EQ(store().vRangeUnitFactor.num().kind(), Kind::F4);
    EXPECT_EQ(store().vRangeUnitFactor.num().count(), 10930);
    // Without a prefix, the kind follows the text: "59" is stored as an Integer and "29.92" as a
    // Double.
    EXPECT_TRUE(setStoreValue(QStringLiteral("vTemperature"), QStringLiteral("59")));
    EXPECT_EQ(store().vTemperature.num().kind(), Kind::Integer);
    EXPECT_TRUE(setStoreValue(QStringLiteral("vPressure"), QStringLiteral("29.92")));
    EXPECT_EQ(store().vPressure.num().kind(), Kind::Double);
    EXPECT_TRUE(setStoreValue(QStringLiteral("sRangeUnitName"), QStringLiteral("Yards")));
    EXPECT_EQ(storeValueText(QStringLiteral("sRangeUnitName")), QStringLiteral("Yards"));
    // setStoreValue reports failure instead of throwing, both for a name the store does not have
    // and for text its member cannot hold. storeValueText returns no value for an unknown name.
    EXPECT_FALSE(setStoreValue(QStringLiteral("vNoSuchThing"), QStringLiteral("1")));
    EXPECT_FALSE(setStoreValue(QStringLiteral("iMuzzleVelocity"), QStringLiteral("fast")));
    EXPECT_FALSE(storeValueText(QStringLiteral("nothing")).has_value());
    EXPECT_TRUE(storeNames().contains(QStringLiteral("aLibColumns")));
    EXPECT_TRUE(storeNames().contains(QStringLiteral("vHumidityFactorCopy")));
}

} // namespace
