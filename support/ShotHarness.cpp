/*
 * Places values in the store, runs the engine and prints its results for the shot tool. place
 * resets the store, puts every default from kInputs through placeOne, then applies the caller's
 * pairs in order. A known name is converted to the kind the main calculation stores, and any other
 * name goes to setStoreValue as it stands. run then calls the engine, and outputs reads twelve
 * result fields, formatting each by its number kind.
 */
#include "ShotHarness.h"

#include "Ballistics.h"
#include "ShotStore.h"
#include "TextNumber.h"

#include <QLocale>

#include <cstdio>

namespace shot {
namespace {

// How placeOne turns a value's text into a store value; each kInputs entry names one of these.
enum class As { Int, IntVar, Dbl, UnitFactor, ZeroAngle, F4, Flag };

struct Input {
    const char* name;
    As kind;
    const char* defaultValue;
};

// The kinds the main calculation stores.
constexpr Input kInputs[] = {
    {"iMuzzleVelocity", As::IntVar, "2650"},
    {"vBallisticCoefficient", As::Dbl, "0.462"},
    {"vSightHeight", As::Dbl, "1.5"},
    {"iFiringAngle", As::IntVar, "0"},
    {"iTargetRange", As::IntVar, "1000"},
    {"iZeroRange", As::IntVar, "100"},
    {"iBulletWeight", As::IntVar, "168"},
    {"vTemperature", As::Int, "59"},
    {"vAltitude", As::Int, "0"},
    {"vPressure", As::Dbl, "29.92"},
    {"vHumidity", As::Int, "50"},
    {"vWindSpeed", As::Int, "0"},
    {"iWindDirection", As::IntVar, "0"},
    {"vRangeUnitFactor", As::UnitFactor, "1"},
    {"vTargetSpeed", As::Dbl, "0"},
    {"iDragFunction", As::IntVar, "1"},
    {"vZeroAngle", As::ZeroAngle, "0"},
    {"vMOAAtZero", As::F4, "0"},
    {"bGraphMode", As::Flag, "0"},
};

const char* const kOutputs[] = {"vVelocityAtRange", "vEnergyAtRange", "vTimeOfFlight",
                                "vDropAtRange",     "vBulletPath",    "vWindDrift",
                                "vLeadFeet",        "vLeadInches",    "vMOAFactor",
                                "vMOAAtRange",      "vElevationMOA",  "vZeroAngle"};

// Returns "" on success or an error text. Every parse error that throws is caught and returned as
// its message, so one bad value never ends the run.
QString placeOne(const Input& in, const QString& value) {
    const QLocale c = QLocale::c();
    ShotStore& s = store();
    try {
        switch (in.kind) {
        // The text is parsed as an integer and written back as plain decimal text, so the store
        // receives a number with no kind prefix.
        case As::IntVar:
            return setStoreValue(QString::fromLatin1(in.name),
                                 QString::number(textnum::toInt(value)))
                       ? QString()
                       : QStringLiteral("bad value");
        // The raw text is passed with an "i:" prefix unchecked; setStoreValue alone decides
        // whether it is accepted.
        case As::Int:
            return setStoreValue(QString::fromLatin1(in.name), QStringLiteral("i:") + value)
                       ? QString()
                       : QStringLiteral("bad value");
        case As::Dbl:
            // The parse only checks the text; its result is dropped, and the original text goes to
            // the store with a "d:" prefix.
            textnum::toFloat(value, c);
            return setStoreValue(QString::fromLatin1(in.name), QStringLiteral("d:") + value)
                       ? QString()
                       : QStringLiteral("bad value");
        // Only the exact text "1" gives the integer 1. Any other text, e.g. "0.9144" or even
        // "1.0", is stored as an F4 number.
        case As::UnitFactor:
            s.vRangeUnitFactor = value == QLatin1String("1")
                                     ? Tagged(I(1))
                                     : Tagged(Number::f4(textnum::toFloat(value, c)));
            return {};
        // A zero angle is stored as the integer 0; e.g. "0.5" is stored as a Double.
        case As::ZeroAngle: {
            const double a = textnum::toFloat(value, c);
            s.vZeroAngle = a == 0 ? Tagged(I(0)) : Tagged(D(a));
            return {};
        }
        case As::F4:
            s.vMOAAtZero = Number::f4(textnum::toFloat(value, c));
            return {};
        case As::Flag:
            // Only "1" or "true" sets the flag; any other text, including "yes" or "", clears it.
            s.bGraphMode = value == QLatin1String("1") || value == QLatin1String("true");
            return {};
        }
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

// A value that is not a number, such as text, is printed as its string.
QString outputText(const Tagged& t) {
    if (!t.isNumber())
        return t.str();
    const Number n = t.num();
    char buf[64];
    switch (n.kind()) {
    case Kind::Integer:
        return QString::number(n.intValue());
    case Kind::Double:
        std::snprintf(buf, sizeof buf, "%.17g", n.doubleValue());
        return QString::fromLatin1(buf);
    case Kind::F4: {
        const long long c = n.count();
        const long long m = c < 0 ? -c : c;
        // The F4 count holds ten-thousandths, and the sign is printed separately so the remainder
        // stays positive, e.g. a count of -12345 prints "-1.2345" and 50 prints "0.0050".
        std::snprintf(buf, sizeof buf, "%s%lld.%04lld", c < 0 ? "-" : "", m / 10000, m % 10000);
        return QString::fromLatin1(buf);
    }
    }
    return {};
}

} // namespace

// Errors from the defaults are ignored, since they come from fixed texts. A later pair for the
// same name overrides an earlier one. Processing stops at the first bad pair, but the pairs before
// it stay placed.
QString place(const QStringList& pairs) {
    resetStore();
    for (const Input& in : kInputs)
        placeOne(in, QString::fromLatin1(in.defaultValue));
    for (const QString& pair : pairs) {
        const auto eq = pair.indexOf(QLatin1Char('='));
        // A negative result means no '=' at all, and 0 means an empty name; both are rejected. The
        // value is everything after the first '=', so it may be empty or contain further '='.
        if (eq <= 0)
            return QStringLiteral("expected name=value: %1").arg(pair);
        const QString name = pair.left(eq);
        const QString value = pair.mid(eq + 1);
        const Input* known = nullptr;
        for (const Input& in : kInputs)
            if (name == QLatin1String(in.name))
                known = &in;
        const QString error =
            known ? placeOne(*known, value)
                  : (setStoreValue(name, value) ? QString() : QStringLiteral("unknown name"));
        if (!error.isEmpty())
            return QStringLiteral("%1: %2").arg(pair, error);
    }
    return {};
}

void run(bool mainProtocol) {
    if (mainProtocol)
        ballistics::calculateWithElevation(store().iTargetRange);
    else
        CalculateBallistics();
}

QStringList outputs() {
    ShotStore& s = store();
    // Must list the same fields in the same order as kOutputs, since the loop pairs them index by
    // index.
    const Tagged* values[] = {&s.vVelocityAtRange, &s.vEnergyAtRange, &s.vTimeOfFlight,
                              &s.vDropAtRange,     &s.vBulletPath,    &s.vWindDrift,
                              &s.vLeadFeet,        &s.vLeadInches,    &s.vMOAFactor,
                              &s.vMOAAtRange,      &s.vElevationMOA,  &s.vZeroAngle};
    QStringList lines;
    for (std::size_t i = 0; i < std::size(kOutputs); ++i)
        lines << QString::fromLatin1(kOutputs[i]) + QLatin1Char('=') + outputText(*values[i]);
    return lines;
}

} // namespace shot
