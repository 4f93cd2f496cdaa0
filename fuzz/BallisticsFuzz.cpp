// CalculateBallistics over the whole input space of the store. The input is text, one
// "name=value" line per input, read by the shot harness onto its plain .308 load:
//
//     iMuzzleVelocity=300        the kind the main calculation stores
//     vTemperature=t:-40         a v-input with its kind given: i:, d:, f4:, t: (text)
//     --main                     the main calculation's two calls instead of one
//
// Every call ends, with its results or with one of the program's own errors; an
// input inside every range of the engine's checks never meets an air failure, and a
// call that succeeds leaves finite results.
#include "FuzzCheck.h"

#include "Ballistics.h"
#include "Errors.h"
#include "ShotChecks.h"
#include "ShotHarness.h"
#include "ShotStore.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <cmath>
#include <cstdint>

namespace {

bool hasKindPrefix(const QString& value) {
    for (const char* prefix : {"i:", "d:", "f4:", "t:"})
        if (value.startsWith(QLatin1String(prefix)))
            return true;
    return false;
}

bool insideEveryRange() {
    try {
        checkShotInputs(store());
        return true;
    } catch (const QuarnError&) {
        return false;
    }
}

void checkResults() {
    const ShotStore& s = store();
    for (const Tagged* output : {&s.vVelocityAtRange, &s.vEnergyAtRange, &s.vTimeOfFlight,
                                 &s.vBulletPath, &s.vLeadInches, &s.vZeroAngle})
        FUZZ_CHECK(std::isfinite(output->num().toDouble()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QLocale::setDefault(QLocale::c());
    const QStringList lines =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList plain, kinded;
    bool mainProtocol = false;
    for (const QString& line : lines) {
        if (line == QLatin1String("--main"))
            mainProtocol = true;
        else if (hasKindPrefix(line.section(QLatin1Char('='), 1)))
            kinded << line;
        else
            plain << line;
    }
    if (!shot::place(plain).isEmpty())
        return 0;
    for (const QString& line : kinded)
        if (!setStoreValue(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1)))
            return 0;

    bool inside = false;
    try {
        inside = insideEveryRange();
        shot::run(mainProtocol);
    } catch (const BallisticsError& e) {
        FUZZ_CHECK(!inside || e.reason() != BallisticsError::Reason::Atmosphere);
        return 0;
    } catch (const QuarnError&) {
        return 0; // a text that is not a number, or the caller's division in the protocol
    }
    checkResults();
    return 0;
}
