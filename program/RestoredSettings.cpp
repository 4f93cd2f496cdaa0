#include "RestoredSettings.h"

#include "AddEditGun.h"
#include "AddEditLoad.h"
#include "AtmosphericConditions.h"
#include "InputChecks.h"
#include "SightCorrections.h"
#include "UserSettings.h"

#include "DragTables.h"
#include "Errors.h"
#include "ShotStore.h"
#include "TextNumber.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace {

// The whole-number columns are converted at start-up, where a text that is no whole
// number would end the start at every run.
std::optional<std::int32_t> wholeNumberOf(const QString& text) {
    try {
        return textnum::toInt(text);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

bool wholeNumber(const QString& text) {
    return wholeNumberOf(text).has_value();
}

// The drag table code must also be one of the six tables.
bool dragCode(const QString& text) {
    const std::optional<std::int32_t> code = wholeNumberOf(text);
    return code && dragTableIndexOfCode(*code) >= 0;
}

template <TfrmAtmosphere::Field field> bool atmosphereField(const QString& text) {
    return TfrmAtmosphere::inputAccepted(field, text);
}

bool unitName(const QString& text) {
    return text == QLatin1String("Yards") || text == QLatin1String("Metres");
}

// The range-unit menus set 1 or kYardsPerMetre, written in the user's locale.
bool unitFactor(const QString& text) {
    const double metres = kYardsPerMetre.toDouble();
    return decimalAccepted(text, 1, 1) || decimalAccepted(text, metres, metres);
}

// Start-up converts the speed as a decimal number in the user's locale.
bool targetSpeed(const QString& text) {
    return decimalAccepted(text, std::numeric_limits<double>::lowest(),
                           std::numeric_limits<double>::max());
}

bool scopeText(const QString& text) {
    return scopeClickValue(text).has_value();
}

bool gunWeight(const QString& text) {
    return decimalAccepted(text, TfrmAddEditGun::kMinGunWeight, TfrmAddEditGun::kMaxGunWeight);
}

bool sightHeight(const QString& text) {
    const double high = TfrmAddEditGun::kMaxSightHeight;
    return decimalAccepted(text, -high, high) && !decimalAccepted(text, 0, 0);
}

bool muzzleVelocity(const QString& text) {
    return wholeNumberAccepted(text, TfrmAddEditLoad::kMinMuzzleVelocity,
                               TfrmAddEditLoad::kMaxMuzzleVelocity);
}

bool ballisticCoefficient(const QString& text) {
    return decimalAccepted(text, TfrmAddEditLoad::kMinBallisticCoefficient,
                           TfrmAddEditLoad::kMaxBallisticCoefficient);
}

bool bulletWeight(const QString& text) {
    return wholeNumberAccepted(text, TfrmAddEditLoad::kMinBulletWeight,
                               TfrmAddEditLoad::kMaxBulletWeight);
}

// The values that reach a calculation without a window's check on the way. The
// ranges and firing angle are checked by every calculation, the settings dialog's
// defaults by its buttons, the comparison's slots and the optimiser's zone by their
// windows before use; the target kind, drift display, speed unit, report and graph
// choices fall back safely when they name nothing known, once their whole-number
// columns convert.
constexpr RestoredCheck kChecks[] = {
    {"units", "Range Unit", unitName},
    {"switchunits", "Range Unit", unitFactor},
    {"dragf", "Drag Table", dragCode},
    {"targetsize", "Target Type-Size", wholeNumber},
    {"targetspeed", "Target Speed", targetSpeed},
    {"scopep", "Scope Precision", scopeText},
    {"gunweight", "Gun Weight", gunWeight},
    {"mv", "Muzzle Velocity", muzzleVelocity},
    {"bc", "Ballistic Coefficient", ballisticCoefficient},
    {"bw", "Bullet Weight", bulletWeight},
    {"sightheight", "Sight Height", sightHeight},
    {"altitude", "Altitude", atmosphereField<TfrmAtmosphere::Field::Altitude>},
    {"temp", "Temperature", atmosphereField<TfrmAtmosphere::Field::Temperature>},
    {"windspeed", "Wind Speed", atmosphereField<TfrmAtmosphere::Field::WindSpeed>},
    {"humidity", "Humidity", atmosphereField<TfrmAtmosphere::Field::Humidity>},
    {"pressure", "Pressure", atmosphereField<TfrmAtmosphere::Field::Pressure>},
    {"winddirection", "Wind Direction", atmosphereField<TfrmAtmosphere::Field::WindDirection>},
    {"gmode", "Graph", wholeNumber},
};

} // namespace

std::span<const RestoredCheck> restoredChecks() {
    return kChecks;
}

QStringList repairUserSettings(QStringList& row) {
    static const QStringList columns = userSettingColumnNames();
    QStringList names;
    for (const RestoredCheck& check : kChecks) {
        const auto i = columns.indexOf(QLatin1String(check.column));
        if (i < 0 || i >= row.size() || check.accepts(row[i]))
            continue;
        row[i] = shippedUserSetting(columns[i]);
        const QString name = QLatin1String(check.name);
        if (!names.contains(name))
            names << name;
    }
    return names;
}
