#pragma once
// The eight preset wind directions of the compass rose: their texts, arrows and
// pictures, and the wind display (icon, blank stand-in and wind label) that the main
// window and the comparison window show for the current direction.

#include <QString>

#include <span>

class QLabel;
class QWidget;

struct WindPreset {
    const char* directionText; // the whole text of the direction edit, e.g. "45"
    const char* arrowName;     // object name of its arrow in the atmosphere dialog
    const char* description;   // "North East (1:30 o'clock)"
    const char* picture;       // "NE.png"
    const char* selectedPicture;
};

// The eight presets, clockwise from North.
std::span<const WindPreset> windPresets();

// The preset whose text is exactly `directionText` ("45" matches, "045" does not).
const WindPreset* findWindPreset(const QString& directionText);

// "10 mph from North East (1:30 o'clock)" / "10 mph from 30 degrees".
QString windLabelText(const QString& speedText, const QString& description, const QString& suffix);

// The wind display of one window.
struct WindDisplay {
    QLabel* icon;       // imgWindDirIcon: the selected arrow of a preset direction
    QWidget* blankIcon; // ImageCWRL: stands in for the arrow of any other direction
    QLabel* speedLabel; // lblCrosswindspeed
};

// The words that name a direction: a preset's description with no suffix, or the
// direction text itself with " degrees".
struct WindDirectionWords {
    QString description;
    QString suffix;
};
WindDirectionWords windDirectionWords(const QString& directionText);

// Sets the store's sWindDirDesc and sWindDirSuffix to the direction's words (above).
// Returns the preset, if the direction is one.
const WindPreset* describeWindDirection(const QString& directionText);

// Describes the direction (above) and shows it on `display`: the arrow only while the
// drift display is on, the label always. The arrow's selected picture is loaded from
// the data folder.
void showWindDirection(const WindDisplay& display, bool driftShown, const QString& directionText,
                       const QString& speedText);
