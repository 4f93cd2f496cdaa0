/*
 * Builds the message for a run that failed part way: an engine out-of-range failure gets its own
 * sentence naming the failed range, any other failure keeps its message, and both end with where
 * the run stopped.
 */
#include "RangeFailure.h"

#include "Errors.h"
#include "ShotStore.h"
#include "TextNumber.h"

QString unreachableRangeMessage(const QuarnError& failure, std::int32_t failedRange,
                                std::int32_t lastRange, const QString& what) {
    const QString unit = store().sRangeUnitName;
    const QString ends =
        QStringLiteral("The %1 ends at %2 %3.").arg(what, textnum::toText(I(lastRange)), unit);
    const auto* engine = dynamic_cast<const BallisticsError*>(&failure);
    if (!engine || engine->reason() != BallisticsError::Reason::TargetOutOfRange)
        return failure.message() + QStringLiteral("\r\r") + ends;
    return QStringLiteral("Out of range: the bullet cannot reach %1 %2 with this load.\r\r")
               .arg(textnum::toText(I(failedRange)), unit) +
           ends;
}
