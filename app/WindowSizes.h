#pragma once
// The window-size pairs (client height, client width) of the store and the file
// settings.dat that keeps them between runs: 38 lines, one whole number a line,
// pair k on lines 2k-1 and 2k, written as UTF-8 with a byte-order mark and LF.
//
// Each window applies its pair when it is shown and stores it when it closes
// (applySizePair / storeSizePair of platform/SizePair.h, with its index below).

#include "ShotStore.h"

#include <QString>

#include <array>

// The pairs in the order of settings.dat.
namespace sizepair {
inline constexpr int MainWindow = 0;
inline constexpr int AddEditGun = 1;
inline constexpr int AddEditLoad = 2;
inline constexpr int Atmosphere = 3;
inline constexpr int BackupRestore = 4;
inline constexpr int BallisticReport = 5;
inline constexpr int BCCalculations = 6;
inline constexpr int CompareLoads = 7;
inline constexpr int GraphTrajectory = 8;
inline constexpr int GunRecoil = 9;
inline constexpr int MVCalculations = 10;
inline constexpr int MyGuns = 11;
inline constexpr int MyLoads = 12;
inline constexpr int OptimizeLoad = 13;
inline constexpr int Reserved = 14; // read and written like the others, used by no window
inline constexpr int SearchABDB = 15;
inline constexpr int Settings = 16;
inline constexpr int SightInTarget = 17;
inline constexpr int ClicksZero = 18;
} // namespace sizepair

inline constexpr int kSettingsFileLines = 2 * kWindowSizePairs;

// The default size of every pair.
const std::array<WindowSize, kWindowSizePairs>& defaultWindowSizes();
// Puts the pairs from `firstPair` on back to their defaults.
void resetWindowSizes(int firstPair = 0);

enum class SizesFile { Missing, Complete, Short };

// A restored client height or width below this, or beyond the available desktop (and
// the window's default), gives the window's default instead.
inline constexpr int kSmallestClientSize = 100;
// The desktop assumed when there is no screen to ask.
inline constexpr int kLargestClientSize = 8192;

// Sets every pair to its default, then reads settings.dat at `path` when it exists,
// line by line into the pairs, each value held to the sane range above (the reserved
// pair, which sizes no window, is taken as it stands). A file with fewer than 38
// lines ends the reading at the first missing line (Short); lines after the 38th are
// ignored. A line that is not a whole number raises ConversionError; the lines before
// it keep their values. A file that exists but cannot be read raises FileError.
SizesFile readWindowSizes(const QString& path);
// Writes the 38 values of the pairs; raises FileError when the file cannot be written
// (an existing file then stays as it was).
void writeWindowSizes(const QString& path);
