// What the calculator windows share: each opens at its size pair, its layout fits
// the pair's default size, and every close stores the size it has then.
#include "CalculatorToolsFixture.h"

#include "ClicksToZero.h"
#include "GunRecoil.h"
#include "OptimizeLoad.h"
#include "ShotStore.h"
#include "WindowSizes.h"

#include <QApplication>
#include <QDialog>

#include <functional>

namespace {

// One calculator window under test: the case name, a factory that fetches the window, and the
// index of its entry in the store's WindowSizes.
struct WindowCase {
    const char* name;
    // The factory reads the registry only when called inside a running test, where the fixture has
    // already built the window set, not when the suite is instantiated.
    std::function<QWidget*()> window;
    int sizePair;
};

class CalculatorWindow : public CalculatorToolsFixture,
                         public ::testing::WithParamInterface<WindowCase> {
protected:
    // Each call runs the case's factory again and dereferences the pointer it returns.
    QWidget& window() { return *GetParam().window(); }
    // Gives a reference into the store, so assigning to it changes the size the window will read,
    // and comparing it shows what a close wrote back.
    WindowSize& pair() {
        return store().WindowSizes[static_cast<std::size_t>(GetParam().sizePair)];
    }
};

TEST_P(CalculatorWindow, OpensAtItsSizePairAndItsLayoutFitsTheDefault) {
    const WindowSize defaults = defaultWindowSizes()[static_cast<std::size_t>(GetParam().sizePair)];
    // Resets the pair to its defaults first, so the sizes checked after showing come from the
    // defaults and not from an earlier test.
    pair() = defaults;
    window().show();
    QApplication::processEvents();
    EXPECT_EQ(window().height(), defaults.clientHeight);
    EXPECT_EQ(window().width(), defaults.clientWidth);
    EXPECT_LE(window().minimumSizeHint().height(), defaults.clientHeight);
    EXPECT_LE(window().minimumSizeHint().width(), defaults.clientWidth);
    window().hide();
}

TEST_P(CalculatorWindow, EveryCloseStoresItsSizeEscapeToo) {
    window().show();
    QApplication::processEvents();
    window().resize(700, 650);
    window().close();
    EXPECT_FALSE(window().isVisible());
    // resize takes width then height (700, 650), while WindowSize lists height then width, so the
    // stored pair reads {650, 700}.
    EXPECT_EQ(pair(), (WindowSize{650, 700}));

    window().show();
    QApplication::processEvents();
    window().resize(640, 600);
    // reject() is the Escape path of a QDialog, so the cast requires every case's window to be a
    // QDialog.
    static_cast<QDialog&>(window()).reject();
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(pair(), (WindowSize{600, 640}));
}

INSTANTIATE_TEST_SUITE_P(
    Calculators, CalculatorWindow,
    ::testing::Values(
        WindowCase{"OptimizeLoad",
                   [] { return static_cast<QWidget*>(windowRegistry().frmOptimizeLoad); },
                   sizepair::OptimizeLoad},
        WindowCase{"ClicksZero",
                   [] { return static_cast<QWidget*>(windowRegistry().frmClicksZero); },
                   sizepair::ClicksZero},
        WindowCase{"GunRecoil", [] { return static_cast<QWidget*>(windowRegistry().frmGunRecoil); },
                   sizepair::GunRecoil}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
