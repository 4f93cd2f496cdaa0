// Free recoil without the window: the recoil velocity and energy with their
// four-place steps.
#include "FreeRecoil.h"
#include "TextNumber.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Inputs for freeRecoil, then the expected recoil velocity and energy as four-place numbers and
// the energy text at two decimals.
struct RecoilCase {
    const char* name;
    double gunWeight;
    int bulletWeight;
    int velocity;
    double charge;
    Number recoilVelocity;
    Number energy;
    const char* shown;
};

class Recoil : public ::testing::TestWithParam<RecoilCase> {};

// Both results are compared through count(), so they must match to the fourth place; the energy
// must also stay four-place. Fixed2 rounds 15.2268 to "15.23" and 5.9965 to "6.00".
TEST_P(Recoil, IsComputedInFourPlaceSteps) {
    const RecoilCase& c = GetParam();
    const FreeRecoil recoil = freeRecoil(D(c.gunWeight), c.bulletWeight, c.velocity, D(c.charge));
    EXPECT_EQ(recoil.velocity.count(), c.recoilVelocity.count());
    EXPECT_EQ(recoil.energy.count(), c.energy.count());
    EXPECT_TRUE(recoil.energy.isF4());
    EXPECT_EQ(textnum::format(recoil.energy, textnum::Pattern::Fixed2), QLatin1String(c.shown));
}

INSTANTIATE_TEST_SUITE_P(
    FreeRecoil, Recoil,
    ::testing::Values(RecoilCase{"Rifle308", 8, 150, 2800, 50, Number::f4Literal(11.0714),
                                 Number::f4Literal(15.2268), "15.23"},
                      RecoilCase{"Rifle3006", 7.5, 180, 2700, 56.5, Number::f4Literal(13.5619),
                                 Number::f4Literal(21.4198), "21.42"},
                      RecoilCase{"Handgun45", 2.5, 230, 850, 5.5, Number::f4Literal(12.4286),
                                 Number::f4Literal(5.9965), "6.00"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
