#include "DragFunctions.h"

#include "DragTables.h"
#include "ShotStore.h"
#include "TextNumber.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <vector>

namespace {

// The models in the order of the drag-table lists.
constexpr int kModels = static_cast<int>(kDragTables.size());

// A Mach number that is no grid point of the model: the interval of the model's
// previous point spans it.
constexpr double NP = -1;
// A stretch for which the tables give no value (G5 from Mach 1.025, G6 and G8 from
// 0.775). The previous grid value goes on holding across it, as across a missing
// point, so that a conversion never divides by a Cd left from an earlier lookup or
// never set at all.
constexpr double NV = -2;

struct Row {
    double mach;
    double cd[kModels]; // in the order of kDragTables
};

// The union of the six models' grids, Mach 0 to 5.
// clang-format off
constexpr Row kRows[] = {
    {0.00,  {0.2629, 0.2303, 0.1710, 0.2617, 0.1198, 0.2105}},
    {0.05,  {0.2558, 0.2298, 0.1719, 0.2553, 0.1197, 0.2105}},
    {0.10,  {0.2487, 0.2287, 0.1727, 0.2491, 0.1196, 0.2104}},
    {0.15,  {0.2413, 0.2271, 0.1732, 0.2432, 0.1194, 0.2104}},
    {0.20,  {0.2344, 0.2251, 0.1734, 0.2376, 0.1193, 0.2103}},
    {0.25,  {0.2278, 0.2227, 0.1730, 0.2324, 0.1194, 0.2103}},
    {0.30,  {0.2214, 0.2196, 0.1718, 0.2278, 0.1194, 0.2103}},
    {0.35,  {0.2155, 0.2156, 0.1696, 0.2238, 0.1194, 0.2103}},
    {0.40,  {0.2104, 0.2107, 0.1668, 0.2205, 0.1193, 0.2103}},
    {0.45,  {0.2061, 0.2048, 0.1637, 0.2177, 0.1193, 0.2102}},
    {0.50,  {0.2032, 0.1980, 0.1603, 0.2155, 0.1194, 0.2102}},
    {0.55,  {0.2020, 0.1905, 0.1566, 0.2138, 0.1193, 0.2102}},
    {0.60,  {0.2034, 0.1828, 0.1529, 0.2126, 0.1194, 0.2102}},
    {0.65,  {NP,     0.1758, 0.1497, 0.2121, 0.1197, 0.2102}},
    {0.70,  {0.2165, 0.1702, 0.1473, 0.2122, 0.1202, 0.2103}},
    {0.725, {0.2230, NP,     NP,     NP,     0.1207, NP}},
    {0.75,  {0.2313, 0.1669, 0.1463, 0.2132, 0.1215, 0.2103}},
    {0.775, {0.2417, 0.1664, NP,     NV,     0.1226, NV}},
    {0.80,  {0.2546, 0.1667, 0.1489, 0.2154, 0.1242, 0.2104}},
    {0.825, {0.2706, 0.1682, NP,     NP,     0.1266, 0.2104}},
    {0.85,  {0.2901, 0.1711, 0.1583, 0.2194, 0.1306, 0.2105}},
    {0.875, {0.3136, 0.1761, 0.1672, 0.2229, 0.1368, 0.2106}},
    {0.90,  {0.3415, 0.1831, 0.1815, 0.2297, 0.1464, 0.2109}},
    {0.925, {0.3734, 0.2004, 0.2051, 0.2449, 0.1660, 0.2183}},
    {0.95,  {0.4084, 0.2589, 0.2413, 0.2732, 0.2054, 0.2571}},
    {0.975, {0.4448, 0.3492, 0.2884, 0.3141, 0.2993, 0.3358}},
    {1.00,  {0.4805, 0.3983, 0.3379, 0.3597, 0.3803, 0.4068}},
    {1.025, {0.5136, 0.4075, NV,     0.3994, 0.4015, 0.4378}},
    {1.05,  {0.5427, 0.4103, 0.4032, 0.4261, 0.4043, 0.4476}},
    {1.075, {0.5677, 0.4114, 0.4147, 0.4402, 0.4034, 0.4493}},
    {1.10,  {0.5883, 0.4106, 0.4201, 0.4465, 0.4014, 0.4477}},
    {1.125, {0.6053, 0.4089, NP,     0.4490, 0.3987, 0.4450}},
    {1.15,  {0.6191, 0.4068, 0.4278, 0.4497, 0.3955, 0.4419}},
    {1.175, {NP,     0.4046, NP,     0.4494, NP,     NP}},
    {1.20,  {0.6393, 0.4021, 0.4338, 0.4482, 0.3884, 0.4353}},
    {1.225, {NP,     NP,     NP,     0.4464, NP,     NP}},
    {1.25,  {0.6518, 0.3966, 0.4373, 0.4441, 0.3810, 0.4283}},
    {1.30,  {0.6589, 0.3904, 0.4392, 0.4390, 0.3732, 0.4208}},
    {1.35,  {0.6621, 0.3835, 0.4403, 0.4336, 0.3657, 0.4133}},
    {1.40,  {0.6625, 0.3759, 0.4406, 0.4279, 0.3580, 0.4059}},
    {1.45,  {0.6607, NP,     NP,     NP,     NP,     NP}},
    {1.50,  {0.6573, 0.3594, 0.4386, 0.4162, 0.3440, 0.3915}},
    {1.55,  {0.6528, 0.3512, 0.4362, 0.4102, 0.3376, 0.3845}},
    {1.60,  {0.6474, 0.3432, 0.4328, 0.4042, 0.3315, 0.3777}},
    {1.65,  {0.6413, 0.3356, 0.4286, 0.3981, 0.3260, 0.3710}},
    {1.70,  {0.6347, 0.3282, 0.4237, 0.3919, 0.3209, 0.3645}},
    {1.75,  {0.6280, 0.3213, 0.4182, 0.3855, 0.3160, 0.3581}},
    {1.80,  {0.6210, 0.3149, 0.4121, 0.3788, 0.3117, 0.3519}},
    {1.85,  {0.6141, 0.3089, 0.4057, 0.3721, 0.3078, 0.3458}},
    {1.90,  {0.6072, 0.3033, 0.3991, 0.3652, 0.3042, 0.3400}},
    {1.95,  {0.6003, 0.2982, 0.3926, 0.3583, 0.3010, 0.3343}},
    {2.00,  {0.5934, 0.2846, 0.3861, 0.3515, 0.2980, 0.3288}},
    {2.05,  {0.5867, 0.2889, 0.3800, 0.3447, 0.2951, 0.3234}},
    {2.10,  {0.5804, 0.2846, 0.3741, 0.3381, 0.2922, 0.3182}},
    {2.15,  {0.5743, 0.2806, 0.3684, 0.3314, 0.2892, 0.3131}},
    {2.20,  {0.5685, 0.2768, 0.3630, 0.3249, 0.2864, 0.3081}},
    {2.25,  {0.5630, 0.2731, 0.3578, 0.3185, 0.2835, 0.3032}},
    {2.30,  {0.5577, 0.2696, 0.3529, 0.3122, 0.2807, 0.2983}},
    {2.35,  {0.5527, 0.2663, 0.3481, 0.3060, 0.2779, 0.2937}},
    {2.40,  {0.5481, 0.2632, 0.3435, 0.3000, 0.2752, 0.2891}},
    {2.45,  {0.5438, 0.2602, 0.3391, 0.2941, 0.2725, 0.2845}},
    {2.50,  {0.5397, 0.2572, 0.3349, 0.2883, 0.2697, 0.2802}},
    {2.55,  {NP,     0.2543, NP,     NP,     0.2670, NP}},
    {2.60,  {0.5325, 0.2515, 0.3269, 0.2772, 0.2643, 0.2720}},
    {2.65,  {NP,     0.2487, NP,     NP,     0.2615, NP}},
    {2.70,  {0.5264, 0.2460, 0.3194, 0.2668, 0.2588, 0.2642}},
    {2.75,  {NP,     0.2433, NP,     NP,     0.2561, NP}},
    {2.80,  {0.5211, 0.2408, 0.3125, 0.2574, 0.2533, 0.2569}},
    {2.85,  {NP,     0.2382, NP,     NP,     0.2506, NP}},
    {2.90,  {0.5168, 0.2357, 0.3060, 0.2487, 0.2479, 0.2499}},
    {2.95,  {NP,     0.2333, NP,     NP,     0.2451, NP}},
    {3.00,  {0.5133, 0.2309, 0.2999, 0.2407, 0.2424, 0.2432}},
    {3.10,  {0.5105, 0.2262, 0.2942, 0.2333, 0.2368, 0.2368}},
    {3.20,  {0.5084, 0.2217, 0.2889, 0.2265, 0.2313, 0.2308}},
    {3.30,  {0.5067, 0.2173, 0.2838, 0.2202, 0.2258, 0.2251}},
    {3.40,  {0.5054, 0.2132, 0.2790, 0.2144, 0.2205, 0.2197}},
    {3.50,  {0.5040, 0.2091, 0.2745, 0.2089, 0.2154, 0.2147}},
    {3.60,  {0.5030, 0.2052, 0.2703, 0.2039, 0.2106, 0.2101}},
    {3.70,  {0.5022, 0.2014, 0.2662, 0.1991, 0.2060, 0.2058}},
    {3.80,  {0.5016, 0.1978, 0.2624, 0.1947, 0.2017, 0.2019}},
    {3.90,  {0.5010, 0.1944, 0.2588, 0.1905, 0.1975, 0.1983}},
    {4.00,  {0.5006, 0.1912, 0.2553, 0.1866, 0.1935, 0.1950}},
    {4.20,  {0.4998, 0.1851, 0.2488, 0.1794, 0.1861, 0.1890}},
    {4.40,  {0.4995, 0.1794, 0.2429, 0.1730, 0.1793, 0.1837}},
    {4.60,  {0.4992, 0.1741, 0.2376, 0.1673, 0.1730, 0.1791}},
    {4.80,  {0.4990, 0.1693, 0.2326, 0.1621, 0.1672, 0.1750}},
    {5.00,  {0.4988, 0.1648, 0.2280, 0.1574, 0.1618, 0.1713}},
};
// clang-format on
static_assert(std::size(kRows) == 87);

// Each model holds its Cd constant, at the value of the interval's lower point, in the
// intervals whose lower point lies in [from, to); it interpolates everywhere else.
struct HeldBlock {
    std::int64_t from; // Mach in units of 0.0001
    std::int64_t to;
};
constexpr HeldBlock kHeld[kModels] = {{7000, 11500}, {0, 11500}, {0, 14000},
                                      {0, 11500},    {0, 11500}, {0, 11500}};

struct GridPoint {
    std::int64_t mach; // units of 0.0001
    std::int64_t cd;
};

std::int64_t toCount(double value) {
    return std::llround(value * 10000);
}

Number f4(std::int64_t count) {
    return Number::fromCount(count);
}

// Each model's own grid: the rows where it has a value.
const std::array<std::vector<GridPoint>, kModels>& grids() {
    static const auto built = [] {
        std::array<std::vector<GridPoint>, kModels> g;
        for (const Row& row : kRows)
            for (int m = 0; m < kModels; ++m)
                if (row.cd[m] >= 0)
                    g[m].push_back({toCount(row.mach), toCount(row.cd[m])});
        return g;
    }();
    return built;
}

} // namespace

std::optional<CdLookup> lookupDragCoefficient(const QString& model, Number mach) {
    const int m = dragTableIndex(model);
    const Number machF4 = f4(mach.toCount());
    if (m < 0 || machF4.count() <= 0)
        return std::nullopt;

    const std::vector<GridPoint>& grid = grids()[m];
    const auto upper =
        std::upper_bound(grid.begin(), grid.end(), machF4.count(),
                         [](std::int64_t value, const GridPoint& p) { return value < p.mach; });
    if (upper == grid.end())
        return CdLookup{f4(grid.back().cd), std::nullopt, std::nullopt};

    const GridPoint& lo = *(upper - 1);
    const GridPoint& hi = *upper;
    const Number cdLo = f4(lo.cd);
    if (lo.mach >= kHeld[m].from && lo.mach < kHeld[m].to)
        return CdLookup{cdLo, std::nullopt, std::nullopt};

    // Both roundings belong to the tables: the slope per 0.01 Mach is rounded to four
    // places, and so is its product with the offset.
    const Number k = (f4(hi.mach) - f4(lo.mach)) * I(100);
    const Number slope = (cdLo - f4(hi.cd)) / k;
    const Number offset = machF4 - f4(lo.mach);
    const Number delta = slope * (offset * I(100));
    return CdLookup{cdLo - delta, offset, delta};
}

Tagged* dragCoefficientVariable(ShotStore& st, const QString& model) {
    Tagged* const variables[kModels] = {&st.vCdG1, &st.vCdG2, &st.vCdG5,
                                        &st.vCdG6, &st.vCdG7, &st.vCdG8};
    const int m = dragTableIndex(model);
    return m < 0 ? nullptr : variables[m];
}

void DragFunctions() {
    ShotStore& st = store();
    Tagged* const cd = dragCoefficientVariable(st, st.sConvDragFunction);
    if (!cd)
        return;
    // The Mach number is kept as its "0.000" text and read as that decimal.
    const Number mach = st.vConvMach.isText() ? textnum::toF4(st.vConvMach.str())
                                              : f4(st.vConvMach.num().toCount());
    const std::optional<CdLookup> found = lookupDragCoefficient(st.sConvDragFunction, mach);
    if (!found)
        return;
    *cd = found->cd;
    if (found->machOffset) {
        st.vMachOffset = *found->machOffset;
        st.vCdDelta = *found->cdDelta;
    }
}

QString convertBallisticCoefficient(double coefficient, std::int32_t velocity, const QString& from,
                                    const QString& to) {
    ShotStore& st = store();
    st.vSpeedOfSound = D(1116.4);
    st.iConvVelocity = velocity;
    st.vConvMach = Tagged::text(
        textnum::format(I(velocity) / st.vSpeedOfSound.num(), textnum::Pattern::Fixed3));

    st.sConvDragFunction = from;
    DragFunctions();
    st.sConvDragFunction = to;
    DragFunctions();

    // A name without a table has no Cd; it counts as 0, as an empty variable does.
    auto cdOf = [&st](const QString& model) {
        const Tagged* cd = dragCoefficientVariable(st, model);
        return cd ? cd->num() : Number();
    };
    st.vBCToConvert = D(coefficient);
    Number converted = st.vBCToConvert.num();
    if (from != to)
        converted = converted * (cdOf(to) / cdOf(from));
    st.vConvertedBC = Tagged::text(textnum::format(converted, textnum::Pattern::Fixed3));
    return st.vConvertedBC.str();
}
