/*
 * Holds the report's range items and the drift and zero-adjust unit tables, and turns drift and
 * elevation into cells of the chosen unit. runReport computes the zero shot first and derives
 * vMOAAtZero from it, then builds the muzzle row from the inputs alone. After that it calls the
 * engine once per step, writing each row's texts back into the store in place of the outputs. The
 * engine call is a parameter, so any function can stand in for CalculateBallistics.
 */
#include "ReportTable.h"

#include "RangeFailure.h"

#include "Ballistics.h"
#include "Errors.h"
#include "ShotStore.h"
#include "TextNumber.h"

namespace {

// The stored names run maximum and step together; four items of the 10 and 25 groups
// carry other component names than the rest of their family.
constexpr ReportRangeItem kRangeItems[] = {
    {"mnu525R", 5, 25, "mnu525"},
    {"mnu550R", 5, 50, "mnu550"},
    {"mnu575R", 5, 75, "mnu575"},
    {"mnu5100R", 5, 100, "mnu5100"},
    {"mnu5125R", 5, 125, "mnu5125"},
    {"mnu5150R", 5, 150, "mnu5150"},
    {"mnu10010R", 10, 100, "mnu10010"},
    {"mnu25010R", 10, 250, "mnu25010"},
    {"mnu50010R", 10, 500, "mnu50010"},
    {"mnu75010R", 10, 750, "mnu75010"},
    {"mnu100010R", 10, 1000, "mnu100010"},
    {"mnu125010R", 10, 1250, "mnu125010"},
    {"mnu150010R", 10, 1500, "mnu150010"},
    {"mnu2000R10", 10, 2000, "mnu200010"},
    {"mnu2500R10", 10, 2500, "mnu250010"},
    {"mnu10025R", 25, 100, "mnu10025"},
    {"mnu25025R", 25, 250, "mnu25025"},
    {"mnu50025R", 25, 500, "mnu50025"},
    {"mnu75025R", 25, 750, "mnu75025"},
    {"mnu100025R", 25, 1000, "mnu100025"},
    {"mnu125025R", 25, 1250, "mnu125025"},
    {"mnu150025R", 25, 1500, "mnu150025"},
    {"mnu2000R25", 25, 2000, "mnu200025"},
    {"mnu2500R25", 25, 2500, "mnu250025"},
    {"mnu10050R", 50, 100, "mnu10050"},
    {"mnu25050R", 50, 250, "mnu25050"},
    {"mnu50050R", 50, 500, "mnu50050"},
    {"mnu75050R", 50, 750, "mnu75050"},
    {"mnu100050R", 50, 1000, "mnu100050"},
    {"mnu125050R", 50, 1250, "mnu125050"},
    {"mnu150050R", 50, 1500, "mnu150050"},
    {"mnu200050R", 50, 2000, "mnu200050"},
    {"mnu250050R", 50, 2500, "mnu250050"},
    {"mnu500100R", 100, 500, "mnu500100"},
    {"mnu1000100R", 100, 1000, "mnu1000100"},
    {"mnu1500100R", 100, 1500, "mnu1500100"},
    {"mnu2000100R", 100, 2000, "mnu2000100"},
    {"mnu2500100R", 100, 2500, "mnu2500100"},
};

constexpr ReportUnit kDriftUnits[] = {
    {"inches", "(Inches)"},
    {"clicks", "(Clicks)"},
    {"MOA", "(MOA)"},
    {"MILS", "(MILS)"},
};

// No inches entry here; zeroAdjustCell writes MOA for any unit it does not convert.
constexpr ReportUnit kZeroAdjustUnits[] = {
    {"clicks", "(Clicks)"},
    {"MOA", "(MOA)"},
    {"MILS", "(MILS)"},
};

// One MOA spans about 1.0472 inches at a range of 100.
constexpr Number kInchesPerMOAAt100 = D(1.0472);
// Minutes of angle in one mil.
constexpr Number kMOAPerMil = Number::f4Literal(3.438);

// An exact, case-sensitive match; nullopt for any unit not in the table.
std::optional<QString> unitLine(std::span<const ReportUnit> units, const QString& unit) {
    for (const ReportUnit& u : units)
        if (unit == QLatin1String(u.unit))
            return QString::fromLatin1(u.unitLine);
    return std::nullopt;
}

QString text(Number value, textnum::Pattern pattern) {
    return textnum::format(value, pattern);
}

// The formatted text of an engine output, left in the store in place of the number.
QString keepText(Tagged& variable, textnum::Pattern pattern) {
    QString t = text(variable.num(), pattern);
    variable = Tagged::text(t);
    return t;
}

ReportRow muzzleRow(const QString& driftUnit) {
    const ShotStore& st = store();
    // Widened before squaring: 3500 fps squared times 200 gr is 2.45e9, past the int32 limit.
    const double velocity = st.iMuzzleVelocity;
    ReportRow row;
    row[RangeColumn] = QStringLiteral("0");
    row[VelocityColumn] = textnum::toText(I(st.iMuzzleVelocity));
    row[EnergyColumn] =
        text(D(velocity * velocity * st.iBulletWeight / kEnergyDivisor), textnum::Pattern::Whole);
    // Path at the muzzle is the sight height negated, so 1.5 becomes minus 1.5.
    row[PathColumn] = textnum::toText(-st.vSightHeight.num());
    row[DropColumn] = text(I(0), textnum::Pattern::Fixed2);
    // Clicks use the same whole-unit pattern that driftCell gives them further out.
    row[DriftColumn] = text(I(0), driftUnit == QLatin1String("clicks") ? textnum::Pattern::Units
                                                                       : textnum::Pattern::Fixed2);
    row[TimeColumn] = text(I(0), textnum::Pattern::Fixed3);
    row[ZeroAdjColumn] = QStringLiteral("0");
    return row;
}

ReportRow rowFromOutputs(std::int32_t range, const ReportSettings& settings) {
    ShotStore& st = store();
    ReportRow row;
    row[RangeColumn] = textnum::toText(I(range));
    row[VelocityColumn] = keepText(st.vVelocityAtRange, textnum::Pattern::Whole);
    row[EnergyColumn] = keepText(st.vEnergyAtRange, textnum::Pattern::Whole);
    row[PathColumn] = keepText(st.vBulletPath, textnum::Pattern::Fixed2);
    row[DropColumn] = keepText(st.vDropAtRange, textnum::Pattern::Fixed2);
    // Drift and elevation are converted to the chosen units, and the store keeps the converted
    // text, not inches or MOA.
    row[DriftColumn] =
        driftCell(settings.driftUnit, st.vWindDrift.num(), range, settings.clickValue);
    st.vWindDrift = Tagged::text(row[DriftColumn]);
    row[TimeColumn] = keepText(st.vTimeOfFlight, textnum::Pattern::Fixed3);
    row[ZeroAdjColumn] =
        zeroAdjustCell(settings.zeroAdjustUnit, st.vElevationMOA.num(), settings.clickValue);
    st.vElevationMOA = Tagged::text(row[ZeroAdjColumn]);
    return row;
}

} // namespace

std::span<const ReportRangeItem> reportRangeItems() {
    return kRangeItems;
}

const ReportRangeItem* findReportRangeItem(const QString& storedName) {
    for (const ReportRangeItem& item : kRangeItems)
        if (storedName == QLatin1String(item.storedName))
            return &item;
    return nullptr;
}

QString incrementLabel(const ReportRangeItem& item, const QString& unitName) {
    return textnum::toText(I(item.step)) + QLatin1Char(' ') + unitName +
           QStringLiteral(" increment out to ") + textnum::toText(I(item.maximum)) +
           QLatin1Char(' ') + unitName;
}

std::span<const ReportUnit> reportDriftUnits() {
    return kDriftUnits;
}

std::span<const ReportUnit> reportZeroAdjustUnits() {
    return kZeroAdjustUnits;
}

std::optional<QString> driftUnitLine(const QString& unit) {
    return unitLine(kDriftUnits, unit);
}

std::optional<QString> zeroAdjustUnitLine(const QString& unit) {
    return unitLine(kZeroAdjustUnits, unit);
}

std::optional<Number> usableClickValue() {
    const Tagged& value = store().vClickValue;
    // Text, zero or a negative value all give nullopt, which leaves every clicks cell empty.
    if (!value.isNumber() || !(value.num() > I(0)))
        return std::nullopt;
    return value.num();
}

QString driftCell(const QString& unit, Number driftInches, std::int32_t range,
                  std::optional<Number> clickValue) {
    const Number r = I(range);
    // Inches to MOA at range r: 10.472 inches at 200 gives 10.472*100/(200*1.0472) = 5 MOA; MILS
    // then divides by 3.438, about 1.45.
    const auto moa = [&] { return (driftInches * I(100)) / (r * kInchesPerMOAAt100); };
    if (unit == QLatin1String("clicks")) {
        if (!clickValue)
            return {};
        // One click moves the impact c inches at 100, so r/100 times that at r.
        const Number inchesPerClick = *clickValue * (r / I(100));
        // A zero range or zero click value would divide by zero, so the cell is left empty
        // instead; click 0.25 at 300 is 0.75 inches, so 6 inches of drift reads 8 clicks.
        if (inchesPerClick == I(0))
            return {};
        return text(driftInches / inchesPerClick, textnum::Pattern::Units);
    }
    if (unit == QLatin1String("MOA"))
        return text(moa(), textnum::Pattern::Fixed2);
    if (unit == QLatin1String("MILS"))
        return text(moa() / kMOAPerMil, textnum::Pattern::Fixed2);
    // Any other unit, inches included, keeps the drift in inches.
    return text(driftInches, textnum::Pattern::Fixed2);
}

QString zeroAdjustCell(const QString& unit, Number elevationMOA, std::optional<Number> clickValue) {
    // The elevation in MOA divided by the click value: 3 MOA at 0.25 reads 12 clicks; no click
    // value leaves the cell empty.
    if (unit == QLatin1String("clicks"))
        return clickValue ? text(elevationMOA / *clickValue, textnum::Pattern::Units) : QString();
    if (unit == QLatin1String("MILS"))
        return text(elevationMOA / kMOAPerMil, textnum::Pattern::Fixed2);
    return text(elevationMOA, textnum::Pattern::Fixed2);
}

ReportRun runReport(const ReportSettings& settings, void (*calculate)()) {
    ShotStore& st = store();
    ReportRun run;
    try {
        // The zero shot comes first: the engine runs at the zero range with the zero angle
        // cleared.
        st.iTargetRange = st.iZeroRange;
        st.vZeroAngle = I(0);
        calculate();
        // Derived from the zero shot: sight height less drop, over the zero range, times the
        // factor; (1.5 - (-10.5)) / 100 = 0.12 before the factor.
        st.vMOAAtZero = st.vMOAFactor.num() *
                        ((st.vSightHeight.num() - st.vDropAtRange.num()) / I(st.iZeroRange));
    } catch (const QuarnError& e) {
        // Without the zero there is no row at all, not even the muzzle.
        run.failure = e.message();
        return run;
    }
    // With no rows asked for, the zero is still computed and the run comes back empty, without a
    // failure.
    if (settings.rowCount <= 0)
        return run;

    run.rows.reserve(static_cast<std::size_t>(settings.rowCount));
    st.iTargetRange = 0;
    run.rows.push_back(muzzleRow(settings.driftUnit));
    // k starts at 1 after the muzzle row, so rowCount counts the muzzle: 11 rows of step 100 run
    // 0, 100 ... 1000.
    for (std::int32_t k = 1; k < settings.rowCount; ++k) {
        const std::int32_t range = k * settings.step;
        st.iTargetRange = range;
        // Cleared before every call, as for the zero shot.
        st.vZeroAngle = I(0);
        try {
            calculate();
        } catch (const QuarnError& e) {
            // The last finished range is one step back; for the first step that is 0, the muzzle
            // row.
            run.failure =
                unreachableRangeMessage(e, range, range - settings.step, QStringLiteral("report"));
            // The failed range gets no row; the rows before it stay in the run.
            break;
        }
        run.rows.push_back(rowFromOutputs(range, settings));
    }
    return run;
}

ReportRun runReport(const ReportSettings& settings) {
    // Runs the engine's own calculation; the other overload takes any function in its place.
    return runReport(settings, &CalculateBallistics);
}
