/*
 * Declares the process-wide shot store and Tagged, the value type of its v-variables. Each kind of
 * variable is listed once in an X-macro table, QUARN_STORE_v, _i, _b, _s and _a, which applies a
 * caller's macro X to every name in it. ShotStore expands the tables into members, and
 * ShotStore.cpp expands the same tables into the by-name setter, getter and name list, so adding
 * one line to a table adds all four at once. Code works directly on the members of the instance
 * that store() returns, while setStoreValue and storeValueText give a text route to the same
 * members. A v-variable moves between empty, number and text by plain assignment of a Tagged.
 */
#pragma once
// The shot variable store: the program-wide variables through which the windows
// and the trajectory engine exchange values, each under its described name. The
// first letter of a name gives its kind: v tagged number or text, i 32-bit integer,
// b flag, s text, a list of texts. Everything starts empty. There is one instance
// for the process (store()); tests replace it with a fresh one (resetStore()).

#include "Number.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// A v-variable: empty, a number of one of the engine's kinds, or a text (a control's
// text or a display text a window left behind). In arithmetic an empty value counts
// as the Integer 0 and a text as the Double it holds.
class Tagged {
public:
    // A default Tagged is Empty: num() then gives Number(), the Integer 0, and str() gives an
    // empty text.
    Tagged() = default;
    // Implicit, so assigning a Number to a v-variable, as in s.vX = I(5), makes it a number of
    // exactly that kind; the kind is kept as given and nothing is converted.
    Tagged(Number n) : number_(n), state_(State::Number) {}
    // A named factory rather than a constructor from QString, so a text never converts to a Tagged
    // implicitly. number_ keeps its default Integer 0 and plays no part while the state is Text. A
    // text that looks numeric, such as "1.5", stays a text here and is only parsed when num() is
    // called.
    static Tagged text(const QString& text) {
        Tagged t;
        t.text_ = text;
        t.state_ = State::Text;
        return t;
    }

    // Exactly one of these three tests holds, since state_ only ever takes Empty, Number or Text.
    bool isEmpty() const { return state_ == State::Empty; }
    bool isText() const { return state_ == State::Text; }
    bool isNumber() const { return state_ == State::Number; }

    // The value as the engine computes with it; a text that is not a number raises
    // the platform's floating point conversion message.
    Number num() const {
        // A stored number comes back in its own kind, so an F4 stays an F4 and the arithmetic
        // operators take their rules from it.
        if (state_ == State::Number)
            return number_;
        // A text is parsed again on every call, with nothing cached; checkShotInputs reads
        // v-inputs through here, so a stored text that is not a number fails at that point.
        return state_ == State::Empty ? Number() : textValue();
    }
    // The text of the value: a text as it was stored, a number as its general
    // text, an empty value as "".
    QString str() const;

    // States must match; texts compare as strings and numbers by Number::sameAs, so the Integer 1
    // and the F4 1 differ and 0.0 differs from -0.0, while two Empty values are always equal.
    friend bool operator==(const Tagged& a, const Tagged& b);

private:
    // Only equality tests are made on it, so the order of the enumerators carries no meaning.
    enum class State : std::uint8_t { Empty, Number, Text };
    // Converts text_ to a Double through textnum::toFloat in ShotStore.cpp.
    Number textValue() const;

    // Meaningful only in the Number state; Empty and Text values hold the Integer 0 here.
    Number number_;
    // Declared after number_, so the Number constructor initialises the value first and then the
    // state, in declaration order.
    State state_ = State::Empty;
    // Meaningful only in the Text state; the text of a number is produced from number_ by str() on
    // demand and never stored here.
    QString text_;
};

// Client-area height and width of one window, both 0 until written; the defaulted == compares both
// fields, height first.
struct WindowSize {
    int clientHeight = 0;
    int clientWidth = 0;
    friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// Number of entries in ShotStore::WindowSizes.
inline constexpr int kWindowSizePairs = 19;

// vRangeUnitFactor for metres: yards per metre to three places (yards are the
// Integer 1). Saved rows hold it as "1.093" and every metric figure is computed with
// it; the exact 1.0936 would change them.
inline constexpr Number kYardsPerMetre = Number::f4Literal(1.093);

// The tables of the store, one variable a line.
// clang-format off
#define QUARN_STORE_v(X)                                                                           \
    X(vBallisticCoefficient)                                                                       \
    X(vSightHeight)                                                                                \
    X(vTemperature)                                                                                \
    X(vAltitude)                                                                                   \
    X(vPressure)                                                                                   \
    X(vHumidity)                                                                                   \
    X(vWindSpeed)                                                                                  \
    X(vRangeUnitFactor)                                                                            \
    X(vTargetSpeed)                                                                                \
    X(vZeroAngle)                                                                                  \
    X(vMOAAtZero)                                                                                  \
    X(vVelocityAtRange)                                                                            \
    X(vEnergyAtRange)                                                                              \
    X(vTimeOfFlight)                                                                               \
    X(vDropAtRange)                                                                                \
    X(vBulletPath)                                                                                 \
    X(vWindDrift)                                                                                  \
    X(vLeadFeet)                                                                                   \
    X(vLeadInches)                                                                                 \
    X(vMOAFactor)                                                                                  \
    X(vMOAAtRange)                                                                                 \
    X(vElevationMOA)                                                                               \
    X(vEngineBC)                                                                                   \
    X(vEngineMV)                                                                                   \
    X(vEngineSightHeight)                                                                          \
    X(vEngineTemperature)                                                                          \
    X(vEnginePressure)                                                                             \
    X(vRelativeHumidity)                                                                           \
    X(vEngineAltitude)                                                                             \
    X(vAltitudeFactor)                                                                             \
    X(vStdTemperature)                                                                             \
    X(vTemperatureFactor)                                                                          \
    X(vStdPressure)                                                                                \
    X(vPressureFactor)                                                                             \
    X(vVaporPressure)                                                                              \
    X(vHumidityFactor)                                                                             \
    X(vHumidityFactorCopy)                                                                         \
    X(vDragCorrection)                                                                             \
    X(vWindAngle)                                                                                  \
    X(vHeadWind)                                                                                   \
    X(vCrossWind)                                                                                  \
    X(vGravity)                                                                                    \
    X(vGravityX)                                                                                   \
    X(vGravityY)                                                                                   \
    X(vFlightTime)                                                                                 \
    X(vTimeStep)                                                                                   \
    X(vSpeed)                                                                                      \
    X(vVelX)                                                                                       \
    X(vVelXPrev)                                                                                   \
    X(vVelY)                                                                                       \
    X(vVelYPrev)                                                                                   \
    X(vRetardation)                                                                                \
    X(vRetardX)                                                                                    \
    X(vRetardY)                                                                                    \
    X(vSearchX)                                                                                    \
    X(vSearchY)                                                                                    \
    X(vBoreAngle)                                                                                  \
    X(vAngleStep)                                                                                  \
    X(vYIntercept)                                                                                 \
    X(vPathX)                                                                                      \
    X(vPathY)                                                                                      \
    X(vKeptX)                                                                                      \
    X(vTotalAngleRad)                                                                              \
    X(vZeroAngleRad)                                                                               \
    X(vSpeedRatio)                                                                                 \
    X(vDropTime)                                                                                   \
    X(vFreeFallTerm)                                                                               \
    X(vDropFactor)                                                                                 \
    X(vCrossWindRate)                                                                              \
    X(vVacuumTime)                                                                                 \
    X(vDriftTime)                                                                                  \
    X(vDragSpeed)                                                                                  \
    X(vRetardResult)                                                                               \
    X(vBandA)                                                                                      \
    X(vBandM)                                                                                      \
    X(vBCToConvert)                                                                                \
    X(vSpeedOfSound)                                                                               \
    X(vConvMach)                                                                                   \
    X(vMachOffset)                                                                                 \
    X(vCdDelta)                                                                                    \
    X(vCdG1)                                                                                       \
    X(vCdG2)                                                                                       \
    X(vCdG5)                                                                                       \
    X(vCdG6)                                                                                       \
    X(vCdG7)                                                                                       \
    X(vCdG8)                                                                                       \
    X(vConvertedBC)                                                                                \
    X(vVitalZone)                                                                                  \
    X(vTargetSpeedSetting)                                                                         \
    X(vClickValue)                                                                                 \
    X(vTargetHalfSize)

// The 32-bit integer variables. Each X(name) here becomes a std::int32_t member starting at 0. By
// name it is written only from text that QString::toInt accepts, so "1.5" or "abc" returns false
// and leaves the value as it was. checkShotInputs reads iMuzzleVelocity, iBulletWeight,
// iFiringAngle, iTargetRange, iZeroRange and iWindDirection as doubles and checks each against its
// range.
#define QUARN_STORE_i(X)                                                                           \
    X(iMuzzleVelocity)                                                                             \
    X(iFiringAngle)                                                                                \
    X(iTargetRange)                                                                                \
    X(iZeroRange)                                                                                  \
    X(iBulletWeight)                                                                               \
    X(iWindDirection)                                                                              \
    X(iDragFunction)                                                                               \
    X(iEngineFiringAngle)                                                                          \
    X(iEngineWindSpeed)                                                                            \
    X(iSearchDone)                                                                                 \
    X(iConvVelocity)                                                                               \
    X(iSavedTargetRange)                                                                           \
    X(iSavedZeroRange)                                                                             \
    X(iTargetSize)                                                                                 \
    X(iSightsLocked)                                                                               \
    X(iGraphMode)                                                                                  \
    X(iGraphSeries)                                                                                \
    X(iCompareDragA)                                                                               \
    X(iCompareDragB)                                                                               \
    X(iCompareDragC)

// The flags. Each becomes a bool starting false; setStoreValue sets it true only for "1" or any
// letter case of "true", so every other text, "0", "yes" or an empty one, clears it and still
// counts as success. storeValueText gives "true" or "false", which read back to the same flag.
#define QUARN_STORE_b(X)                                                                           \
    X(bGraphMode)                                                                                  \
    X(bCurrentGunListed)                                                                           \
    X(bPendingGunCategory)                                                                         \
    X(bEditGun)                                                                                    \
    X(bAddGun)                                                                                     \
    X(bEditLoad)                                                                                   \
    X(bAddLoad)                                                                                    \
    X(bInvalidEntry)                                                                               \
    X(bTargetSpeedFocus)                                                                           \
    X(bGraphLoadA)                                                                                 \
    X(bGraphLoadB)                                                                                 \
    X(bGraphLoadC)                                                                                 \
    X(bCompareLoadPick)                                                                            \
    X(bRecalcOnActivate)

// The plain text variables. Each becomes a QString starting empty and is stored and returned by
// name verbatim, with no parsing, so setStoreValue accepts any text for them. Unlike a Tagged
// text, nothing here is turned into a number by the store.
#define QUARN_STORE_s(X)                                                                           \
    X(sConvDragFunction)                                                                           \
    X(sOptimumSights)                                                                              \
    X(sOptimumPBR)                                                                                 \
    X(sGunId)                                                                                      \
    X(sGunCategory)                                                                                \
    X(sGunMakeModel)                                                                               \
    X(sGunCartridge)                                                                               \
    X(sScopePrecision)                                                                             \
    X(sLoadId)                                                                                     \
    X(sCaseType)                                                                                   \
    X(sPrimerType)                                                                                 \
    X(sPowderType)                                                                                 \
    X(sPowderCharge)                                                                               \
    X(sEditGunId)                                                                                  \
    X(sLoadGunId)                                                                                  \
    X(sPendingGunCategory)                                                                         \
    X(sRangeUnitName)                                                                              \
    X(sTargetSpeedUnits)                                                                           \
    X(sTargetImage)                                                                                \
    X(sTargetImageHiRes)                                                                           \
    X(sDataPath)                                                                                   \
    X(sVersion)                                                                                    \
    X(sWindDirDesc)                                                                                \
    X(sWindDirSuffix)                                                                              \
    X(sWindDriftShown)                                                                             \
    X(sHighLow)                                                                                    \
    X(sSavedSightsText)                                                                            \
    X(sSavedTargetRangeText)                                                                       \
    X(sReportDriftUnit)                                                                            \
    X(sReportZeroAdjUnit)                                                                          \
    X(sReportZeroAdjLabel)                                                                         \
    X(sReportRangeMenu)                                                                            \
    X(sShowWdSetting)                                                                              \
    X(sVitalZone)                                                                                  \
    X(sCustomVitalZone)                                                                            \
    X(sCheckedZone)                                                                                \
    X(sGraphType)                                                                                  \
    X(sGraphRange)                                                                                 \
    X(sGraphRangeSingle)                                                                           \
    X(sGraphRangeDouble)                                                                           \
    X(sGraphRangeTriple)                                                                           \
    X(sGraphTypeSingle)                                                                            \
    X(sGraphTypeDouble)                                                                            \
    X(sGraphTypeTriple)                                                                            \
    X(sCompareCheckA)                                                                              \
    X(sCompareCheckB)                                                                              \
    X(sCompareCheckC)                                                                              \
    X(sCompareValue)

// The list variables, each a QStringList starting empty. setStoreValue and storeValueText never
// expand this table, so for these names they return false and nullopt, although storeNames lists
// them; they are reached only through the members themselves.
#define QUARN_STORE_a(X)                                                                           \
    X(aGunIds)                                                                                     \
    X(aGunMakeModels)                                                                              \
    X(aGunCartridges)                                                                              \
    X(aGunSightHeights)                                                                            \
    X(aGunWeights)                                                                                 \
    X(aGunScopePrecisions)                                                                         \
    X(aLoadIds)                                                                                    \
    X(aLoadDescs)                                                                                  \
    X(aLoadMnfs)                                                                                   \
    X(aLoadStyles)                                                                                 \
    X(aLoadWeights)                                                                                \
    X(aLoadBCs)                                                                                    \
    X(aLoadMVs)                                                                                    \
    X(aLoadCases)                                                                                  \
    X(aLoadPrimers)                                                                                \
    X(aLoadPowders)                                                                                \
    X(aLoadCharges)                                                                                \
    X(aLoadDragFs)                                                                                 \
    X(aListGunIds)                                                                                 \
    X(aListGunScopePrecisions)                                                                     \
    X(aListGunCategories)                                                                          \
    X(aListGunMakeModels)                                                                          \
    X(aListGunCartridges)                                                                          \
    X(aListGunSightHeights)
// clang-format on

struct ShotStore {
// A v-variable starts Empty, which counts as the Integer 0 in arithmetic until something is
// written.
#define QUARN_DECLARE_TAGGED(name) Tagged name;
// Every i-variable starts at 0, with the same 32-bit width as Number's Integer kind.
#define QUARN_DECLARE_INT(name) std::int32_t name = 0;
// Flags start false, which storeValueText reports as "false".
#define QUARN_DECLARE_BOOL(name) bool name = false;
// Texts start as an empty QString, which storeValueText returns as an empty text.
#define QUARN_DECLARE_TEXT(name) QString name;
#define QUARN_DECLARE_LIST(name) QStringList name;
    // The tables expand in the order v, i, b, s, a, which fixes the member order, and storeNames
    // lists names in this same order. The DECLARE macros are undefined right after, while the
    // table macros stay defined for ShotStore.cpp.
    QUARN_STORE_v(QUARN_DECLARE_TAGGED) QUARN_STORE_i(QUARN_DECLARE_INT)
        QUARN_STORE_b(QUARN_DECLARE_BOOL) QUARN_STORE_s(QUARN_DECLARE_TEXT)
            QUARN_STORE_a(QUARN_DECLARE_LIST)
#undef QUARN_DECLARE_TAGGED
#undef QUARN_DECLARE_INT
#undef QUARN_DECLARE_BOOL
#undef QUARN_DECLARE_TEXT
#undef QUARN_DECLARE_LIST

        // Library search results: one list per column 0 ... 5 of the searched table.
        std::array<QStringList, 6> aLibColumns;

    // Value-initialised with {}, so every entry starts with both sizes at 0. Like aLibColumns, it
    // has no by-name setter or getter; storeNames only lists its name.
    std::array<WindowSize, kWindowSizePairs> WindowSizes{};
};

// The one process-wide instance, created on the first call. The reference stays valid only until
// resetStore, which destroys that instance, so a reference kept across a reset refers to a
// destroyed object.
ShotStore& store();
// Builds a fresh ShotStore before dropping the old one, so every variable returns to its starting
// value: v Empty, i 0, b false, texts and lists empty, window sizes 0.
void resetStore();

// Access by name, for the shot harness and for tests that drive the program by
// its names. Returns false for an unknown name (or a list, which has no text form).
bool setStoreValue(const QString& name, const QString& valueText);
// The text of a variable: a Tagged through str(), empty for Empty; an int in decimal; a flag as
// true or false; a text as stored. It gives nullopt for unknown names and for the a-lists,
// aLibColumns and WindowSizes.
std::optional<QString> storeValueText(const QString& name);
// Every member name in declaration order, v through a, followed by aLibColumns and WindowSizes, so
// it includes names that setStoreValue refuses.
QStringList storeNames();
