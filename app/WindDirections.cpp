/*
 * Holds the eight compass presets and turns a direction text into the words and arrow shown in a
 * wind display. Matching is by exact text, so only the eight preset strings get a description and
 * a picture; any other text is shown as itself followed by " degrees". describeWindDirection
 * writes the words into the store, and showWindDirection reads them back from there for the label.
 */
#include "WindDirections.h"

#include "DataFolder.h"
#include "Pictures.h"
#include "ShotStore.h"

#include <QLabel>

namespace {

// Clockwise from North in 45-degree steps, matching the order windPresets() promises.
constexpr WindPreset kPresets[] = {
    {"0", "imgNorth", "North (12 o'clock)", "North.png", "NorthSel.png"},
    {"45", "imgNE", "North East (1:30 o'clock)", "NE.png", "NESel.png"},
    {"90", "imgEast", "East (3 o'clock)", "East.png", "EastSel.png"},
    {"135", "imgSE", "South East (4:30 o'clock)", "SE.png", "SESel.png"},
    {"180", "imgSouth", "South (6 o'clock)", "South.png", "SouthSel.png"},
    {"225", "imgSW", "South West (7:30 o'clock)", "SW.png", "SWSel.png"},
    {"270", "imgWest", "West (9 o'clock)", "West.png", "WestSel.png"},
    {"315", "imgNW", "North West (10:30 o'clock)", "NW.png", "NWSel.png"},
};

} // namespace

std::span<const WindPreset> windPresets() {
    return kPresets;
}

// A plain string comparison: "90" matches, but "90.0" or " 90" do not.
const WindPreset* findWindPreset(const QString& directionText) {
    for (const WindPreset& preset : kPresets)
        if (directionText == QLatin1String(preset.directionText))
            return &preset;
    return nullptr;
}

QString windLabelText(const QString& speedText, const QString& description, const QString& suffix) {
    return speedText + QStringLiteral(" mph from ") + description + suffix;
}

WindDirectionWords windDirectionWords(const QString& directionText) {
    if (const WindPreset* preset = findWindPreset(directionText))
        return {QString::fromLatin1(preset->description), QString()};
    return {directionText, QStringLiteral(" degrees")};
}

const WindPreset* describeWindDirection(const QString& directionText) {
    ShotStore& st = store();
    const WindDirectionWords words = windDirectionWords(directionText);
    st.sWindDirDesc = words.description;
    st.sWindDirSuffix = words.suffix;
    return findWindPreset(directionText);
}

void showWindDirection(const WindDisplay& display, bool driftShown, const QString& directionText,
                       const QString& speedText) {
    const ShotStore& st = store();
    display.icon->hide();
    display.blankIcon->setVisible(driftShown);
    if (const WindPreset* preset = describeWindDirection(directionText)) {
        display.blankIcon->hide();
        display.icon->setVisible(driftShown);
        loadPicture(*display.icon, dataFolder() + QLatin1String(preset->selectedPicture));
    }
    // The label text comes from the store fields that describeWindDirection() has just written.
    display.speedLabel->setText(windLabelText(speedText, st.sWindDirDesc, st.sWindDirSuffix));
}
