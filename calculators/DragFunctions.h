#pragma once
// The drag-coefficient tables of the six drag models and the conversion of a
// ballistic coefficient from one model to another. They serve the BC window only; the
// trajectory engine flies with its own retardation bands.
//
//   velocity -> Mach (vConvMach, "0.000") -> Cd of the source model and of the target
//   model (DragFunctions, twice) -> ratio round4(Cd_to / Cd_from)
//   -> round4(BC x ratio) -> vConvertedBC ("0.000")
//
// Every Cd, slope, decrement and the Mach number itself are F4 values, so the
// lookups round exactly as the tables are meant to be read.

#include "Number.h"

#include <QString>

#include <cstdint>
#include <optional>

class Tagged;
struct ShotStore;

// One lookup of a model's table at a Mach number.
struct CdLookup {
    Number cd; // F4
    // Set when the Mach number lies in a linear interval: M - lo, and the amount
    // taken off the Cd at lo.
    std::optional<Number> machOffset;
    std::optional<Number> cdDelta;
};

// The Cd of `model` (a drag table name of kDragTables) at Mach `mach` (an F4).
// Nothing for any other model name, or for a Mach number of 0 or below.
std::optional<CdLookup> lookupDragCoefficient(const QString& model, Number mach);

// The store's Cd variable of a model (vCdG1 ... vCdG8); nullptr for another name.
Tagged* dragCoefficientVariable(ShotStore& st, const QString& model);

// Reads sConvDragFunction and vConvMach; writes the named model's Cd variable and, for
// a linear interval, vMachOffset and vCdDelta. Writes nothing for an unknown model or
// a Mach number of 0 or below.
void DragFunctions();

// Converts `coefficient` given on the table `from` into the table `to` at `velocity`
// (ft/s, 300 to 4500, which the BC window checks). Leaves iConvVelocity,
// vSpeedOfSound, vConvMach, sConvDragFunction, the two Cd variables, vBCToConvert and
// vConvertedBC in the store; returns the text of vConvertedBC ("0.000").
QString convertBallisticCoefficient(double coefficient, std::int32_t velocity, const QString& from,
                                    const QString& to);
