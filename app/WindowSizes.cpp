#include "WindowSizes.h"

#include "TextFile.h"
#include "TextNumber.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>

#include <algorithm>

const std::array<WindowSize, kWindowSizePairs>& defaultWindowSizes() {
    static const std::array<WindowSize, kWindowSizePairs> defaults = {{
        {612, 774}, // main window
        {438, 603}, // gun editor
        {608, 530}, // load editor
        {551, 726}, // atmosphere dialog
        {328, 351}, // backup and restore
        {612, 776}, // ballistic report
        {386, 358}, // BC calculators
        {618, 781}, // load comparison
        {570, 817}, // trajectory graph
        {347, 265}, // gun recoil
        {406, 385}, // muzzle-velocity calculators
        {436, 571}, // gun list
        {445, 571}, // load list
        {564, 327}, // load optimiser
        {326, 332}, // reserved
        {584, 562}, // library search
        {307, 646}, // settings dialog
        {484, 695}, // sight-in target
        {546, 483}, // clicks to zero
    }};
    return defaults;
}

void resetWindowSizes(int firstPair) {
    auto& pairs = store().WindowSizes;
    for (int i = std::max(0, firstPair); i < kWindowSizePairs; ++i)
        pairs[static_cast<std::size_t>(i)] = defaultWindowSizes()[static_cast<std::size_t>(i)];
}

namespace {

int& pairValue(int line) {
    WindowSize& pair = store().WindowSizes[static_cast<std::size_t>(line / 2)];
    return line % 2 == 0 ? pair.clientHeight : pair.clientWidth;
}

int defaultValue(int line) {
    const WindowSize& pair = defaultWindowSizes()[static_cast<std::size_t>(line / 2)];
    return line % 2 == 0 ? pair.clientHeight : pair.clientWidth;
}

// The desktop a restored size must fit, or a generous stand-in without a screen.
QSize availableDesktop() {
    if (qGuiApp)
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            return screen->availableVirtualSize();
    return {kLargestClientSize, kLargestClientSize};
}

// A damaged file must not size a window beyond the screen (a huge window takes
// gigabytes or crashes the text layout) or shrink it out of reach; such a value
// gives the window's designed size, which is always acceptable.
int saneValue(int line, int value, const QSize& desktop) {
    const int fallback = defaultValue(line);
    const int largest = std::max(line % 2 == 0 ? desktop.height() : desktop.width(), fallback);
    return value >= kSmallestClientSize && value <= largest ? value : fallback;
}

} // namespace

SizesFile readWindowSizes(const QString& path) {
    resetWindowSizes();
    if (!QFileInfo::exists(path))
        return SizesFile::Missing;
    const QStringList lines = readTextLines(path);
    const QSize desktop = availableDesktop();
    for (int line = 0; line < kSettingsFileLines; ++line) {
        if (line >= lines.size())
            return SizesFile::Short;
        const int value = textnum::toInt(lines[line]);
        // The reserved pair sizes no window; it goes back exactly as it came.
        pairValue(line) = line / 2 == sizepair::Reserved ? value : saneValue(line, value, desktop);
    }
    return SizesFile::Complete;
}

void writeWindowSizes(const QString& path) {
    QStringList lines;
    lines.reserve(kSettingsFileLines);
    for (int line = 0; line < kSettingsFileLines; ++line)
        lines << QString::number(pairValue(line));
    writeTextLines(path, lines);
}
