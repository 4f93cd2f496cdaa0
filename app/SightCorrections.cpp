/*
 * Turns the engine's elevation in MOA and its drift in inches into the correction labels under the
 * target, and builds the sentences that say where the sights shoot. A scope text is looked up by
 * exact match in an eleven-row table of inches per click. Clicks figures divide by that value and
 * stay empty when the text is unknown. MILS figures divide MOA by 3.438 MOA per mil, and both
 * labels share one elevation figure.
 */
#include "SightCorrections.h"

#include "TextNumber.h"

namespace {

constexpr ScopePrecision kScopePrecisions[] = {
    {"0.05 MRAD (0.18 inches)", Number::f4Literal(0.18)},
    {"0.1 MRAD (0.36 inches)", Number::f4Literal(0.36)},
    {"0.25 MRAD (0.9 inches)", Number::f4Literal(0.9)},
    {"1/2 MOA (0.52 inches)", Number::f4Literal(0.52)},
    {"1/3 MOA (0.35 inches)", Number::f4Literal(0.35)},
    {"1/4 MOA (0.26 inches)", Number::f4Literal(0.26)},
    {"1/8 MOA (0.13 inches)", Number::f4Literal(0.13)},
    {"1 MOA (1.047 inches)", Number::f4Literal(1.047)},
    {"1/2 SMOA (0.5 inches)", Number::f4Literal(0.5)},
    {"1/4 SMOA (0.25 inches)", Number::f4Literal(0.25)},
    {"1/8 SMOA (0.125 inches)", Number::f4Literal(0.125)},
};

constexpr Number kMOAPerMil = Number::f4Literal(3.438);

QString unitWord(CorrectionUnit unit) {
    switch (unit) {
    case CorrectionUnit::Clicks:
        return QStringLiteral("CLICKS");
    case CorrectionUnit::MOA:
        return QStringLiteral("MOA");
    case CorrectionUnit::MILS:
        return QStringLiteral("MILS");
    }
    // Reached only for a value outside the enum's three names.
    return {};
}

// The elevation figure of both labels.
QString elevationFigure(CorrectionUnit unit, Number elevationMOA,
                        std::optional<Number> clickValue) {
    switch (unit) {
    case CorrectionUnit::Clicks:
        // MOA over inches per click: 2.6 MOA with 0.26 inches per click gives 10.
        return clickValue ? textnum::format(elevationMOA / *clickValue, textnum::Pattern::Units)
                          : QString();
    case CorrectionUnit::MOA:
        return textnum::format(elevationMOA, textnum::Pattern::Fixed2);
    case CorrectionUnit::MILS:
        // For example, 6.876 MOA over 3.438 gives 2.00 MILS.
        return textnum::format(elevationMOA / kMOAPerMil, textnum::Pattern::Fixed2);
    }
    return {};
}

QString shootSentence(const QString& opening, const QString& pathText, const QString& word,
                      const QString& targetRangeText, const QString& zeroRangeText,
                      const QString& unitName) {
    return opening + pathText + QStringLiteral(" Inches ") + word + QStringLiteral(" at ") +
           targetRangeText + QLatin1Char(' ') + unitName + QStringLiteral(" for a ") +
           zeroRangeText + QLatin1Char(' ') + unitName + QStringLiteral(" Zero");
}

} // namespace

std::span<const ScopePrecision> scopePrecisionTable() {
    return kScopePrecisions;
}

std::optional<Number> scopeClickValue(const QString& scopeText) {
    // A linear search with an exact, case-sensitive comparison; the first matching row wins.
    for (const ScopePrecision& row : kScopePrecisions)
        if (scopeText == QLatin1String(row.text))
            return row.inchesPerClick;
    return std::nullopt;
}

QString elevationCorrectionText(CorrectionUnit unit, Number elevationMOA,
                                std::optional<Number> clickValue) {
    // The \r\n pairs break the label into three lines: the unit, the caption and the figure.
    return unitWord(unit) + QStringLiteral(":\r\nELEVATION: \r\n") +
           elevationFigure(unit, elevationMOA, clickValue);
}

QString windCorrectionText(CorrectionUnit unit, Number driftInches, std::int32_t targetRange,
                           Number elevationMOA, std::optional<Number> clickValue) {
    const Number range = I(targetRange);
    // Wind drift in MOA: inches at the range over the inches one MOA spans there.
    const auto windMOA = [&] { return (driftInches * I(100)) / (range * D(1.0472)); };
    // For example, 5.236 inches at 500 gives 523.6 over 523.6, which is 1.00 MOA or 0.29 MILS.
    QString wind;
    switch (unit) {
    case CorrectionUnit::Clicks:
        // The drift is divided by the inches one click moves at this range, the click value scaled
        // from 100. For example, 5.236 inches at 500 with 0.26 per click is 5.236 over 1.3, about
        // 4 clicks. Without a click value the figure stays empty.
        if (clickValue)
            wind = textnum::format(driftInches / (*clickValue * (range / I(100))),
                                   textnum::Pattern::Units);
        break;
    case CorrectionUnit::MOA:
        wind = textnum::format(windMOA(), textnum::Pattern::Fixed2);
        break;
    case CorrectionUnit::MILS:
        wind = textnum::format(windMOA() / kMOAPerMil, textnum::Pattern::Fixed2);
        break;
    }
    // Here the elevation line is headed ELEV and keeps its figure on the same line, unlike in
    // elevationCorrectionText.
    return unitWord(unit) + QStringLiteral(":\r\nWIND: ") + wind + QStringLiteral("\r\nELEV: ") +
           elevationFigure(unit, elevationMOA, clickValue);
}

QString sightWord(const QString& pathText, const QString& targetRangeText,
                  const QString& zeroRangeText) {
    const double path = textnum::toFloat(pathText);
    // The ranges are compared as texts, so "100" and "100.0" count as different.
    if (targetRangeText == zeroRangeText)
        return QStringLiteral(" - ");
    // A path of exactly 0 at different ranges counts as High.
    return path < 0 ? QStringLiteral("Low") : QStringLiteral("High");
}

QString sightSentence(const QString& pathText, const QString& word, const QString& targetRangeText,
                      const QString& zeroRangeText, const QString& unitName) {
    // The path goes through a number and back, which gives its shortest decimal form; for example,
    // "1.20" becomes "1.2". lockInSentence keeps the text as shown instead.
    const QString shortest = textnum::toText(D(textnum::toFloat(pathText)));
    return shootSentence(QStringLiteral("Set sights to shoot "), shortest, word, targetRangeText,
                         zeroRangeText, unitName);
}

QString lockInSentence(const QString& pathText, const QString& word, const QString& targetRangeText,
                       const QString& zeroRangeText, const QString& unitName) {
    return shootSentence(QStringLiteral("Sights Locked-in To Shoot "), pathText, word,
                         targetRangeText, zeroRangeText, unitName);
}

QString atWhatRangeText(const QString& targetRangeText, const QString& unitName) {
    return QStringLiteral("At Target Range Of ") + targetRangeText + QLatin1Char(' ') + unitName +
           QLatin1Char(':');
}
