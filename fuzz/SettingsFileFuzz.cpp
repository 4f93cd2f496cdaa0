// The restore of settings.dat: any bytes as the file. Reading ends with every pair
// that sizes a window within the sane range (or its default), and the main window
// takes its pair without trouble.
#include "FuzzCheck.h"

#include "FakeUi.h"
#include "TempDataFolder.h"

#include "MainWindow.h"
#include "WindowRegistry.h"
#include "WindowSet.h"
#include "WindowSizes.h"

#include "Errors.h"
#include "ShotStore.h"
#include "SizePair.h"
#include "TextFile.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace {

struct Program {
    FakeUi fake;
    TempDataFolder folder;
    std::unique_ptr<WindowSet> windows = std::make_unique<WindowSet>();
};

Program& program() {
    static Program* p = new Program; // lives until the process ends
    return *p;
}

bool sane(int value, int fallback, int desktop) {
    return value == fallback ||
           (value >= kSmallestClientSize && value <= std::max(desktop, fallback));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale::c());
    program();
    windowRegistry().frmMainWindow->show();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Program& p = program();
    const QString path = p.folder.path(QStringLiteral("settings.dat"));
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) ==
                   static_cast<qint64>(size));
    }
    try {
        readWindowSizes(path);
    } catch (const QuarnError&) {
        // A line that is no whole number, or a file that cannot be read as text.
    }
    const QSize desktop = QGuiApplication::primaryScreen()->availableVirtualSize();
    for (int pair = 0; pair < kWindowSizePairs; ++pair) {
        if (pair == sizepair::Reserved)
            continue;
        const WindowSize& restored = store().WindowSizes[static_cast<std::size_t>(pair)];
        const WindowSize& fallback = defaultWindowSizes()[static_cast<std::size_t>(pair)];
        FUZZ_CHECK(sane(restored.clientHeight, fallback.clientHeight, desktop.height()));
        FUZZ_CHECK(sane(restored.clientWidth, fallback.clientWidth, desktop.width()));
    }
    // The window takes its pair within the bounds its layout sets.
    TfrmMainWindow& main = *windowRegistry().frmMainWindow;
    const WindowSize& pair = store().WindowSizes[sizepair::MainWindow];
    applySizePair(main, pair);
    QApplication::processEvents();
    FUZZ_CHECK(main.height() ==
               std::clamp(pair.clientHeight, main.minimumHeight(), main.maximumHeight()));
    FUZZ_CHECK(main.width() ==
               std::clamp(pair.clientWidth, main.minimumWidth(), main.maximumWidth()));
    return 0;
}
