#pragma once
// Sight corrections of the main window, free of widgets so that the report and the
// clicks-to-zero calculator can share the scope table and tests can reach every
// text:
//
//   gun's scope text -> inches per click (scope precision table)
//   engine's elevation (MOA) and drift text -> correction texts in clicks, MOA or MILS
//   path text and range texts -> sight word and the sentences under the results

#include "Number.h"

#include <QString>

#include <optional>
#include <span>

struct ScopePrecision {
    const char* text;
    Number inchesPerClick; // at 100 yards
};

// The eleven scope texts in the order the gun editor offers them.
std::span<const ScopePrecision> scopePrecisionTable();

// Inches per click of a scope text (exact, case-sensitive match), or nothing for a
// text the table does not know.
std::optional<Number> scopeClickValue(const QString& scopeText);

enum class CorrectionUnit { Clicks, MOA, MILS };

// The label under the target for the engine's elevation correction (MOA), e.g.
// "CLICKS:\r\nELEVATION: \r\n10". Without a click value the clicks figure is empty.
QString elevationCorrectionText(CorrectionUnit unit, Number elevationMOA,
                                std::optional<Number> clickValue);

// The label for wind and elevation together: drift in inches (never negative), the
// target range number in the display unit (not converted to yards).
QString windCorrectionText(CorrectionUnit unit, Number driftInches, std::int32_t targetRange,
                           Number elevationMOA, std::optional<Number> clickValue);

// "High", "Low" or " - " for the path text of the last calculation: " - " when the two
// range texts are the same text, "Low" for any path below the line of sight.
QString sightWord(const QString& pathText, const QString& targetRangeText,
                  const QString& zeroRangeText);

// "Set sights to shoot 1.2 Inches High at 100 Yards for a 200 Yards Zero": the path in
// its shortest decimal form.
QString sightSentence(const QString& pathText, const QString& word, const QString& targetRangeText,
                      const QString& zeroRangeText, const QString& unitName);

// "Sights Locked-in To Shoot 1.20 Inches High at ...": the path text as shown.
QString lockInSentence(const QString& pathText, const QString& word, const QString& targetRangeText,
                       const QString& zeroRangeText, const QString& unitName);

// "At Target Range Of 300 Yards:"
QString atWhatRangeText(const QString& targetRangeText, const QString& unitName);
