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

#include <limits>

namespace {

// The drag table code is converted at start-up: a text that is no whole number is
// left to the conversion's own message, a number must be one of the six tables.
bool dragCode(const QString& text) {
    try {
        return !dragBands(textnum::toInt(text)).empty();
    } catch (const ConversionError&) {
        return true;
    }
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
// choices fall back safely when they name nothing known.
constexpr RestoredCheck kChecks[] = {
    {"units", "Range Unit", "Yards", unitName},
    {"switchunits", "Range Unit", "1", unitFactor},
    {"dragf", "Drag Table", "1", dragCode},
    {"targetspeed", "Target Speed", "10", targetSpeed},
    {"scopep", "Scope Precision", "1/4 MOA (0.26 inches)", scopeText},
    {"gunweight", "Gun Weight", "9", gunWeight},
    {"mv", "Muzzle Velocity", "2650", muzzleVelocity},
    {"bc", "Ballistic Coefficient", "0.462", ballisticCoefficient},
    {"bw", "Bullet Weight", "168", bulletWeight},
    {"sightheight", "Sight Height", "1.5", sightHeight},
    {"altitude", "Altitude", "0", atmosphereField<TfrmAtmosphere::Field::Altitude>},
    {"temp", "Temperature", "59", atmosphereField<TfrmAtmosphere::Field::Temperature>},
    {"windspeed", "Wind Speed", "5", atmosphereField<TfrmAtmosphere::Field::WindSpeed>},
    {"humidity", "Humidity", "0", atmosphereField<TfrmAtmosphere::Field::Humidity>},
    {"pressure", "Pressure", "29.92", atmosphereField<TfrmAtmosphere::Field::Pressure>},
    {"winddirection", "Wind Direction", "90",
     atmosphereField<TfrmAtmosphere::Field::WindDirection>},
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
        row[i] = QLatin1String(check.shippedValue);
        const QString name = QLatin1String(check.name);
        if (!names.contains(name))
            names << name;
    }
    return names;
}
