#pragma once
// The running window set over a temporary data folder, with the recording Ui, the C
// locale and the .308 demo load calculated once in the main window (yards, 100-yard
// zero), so that the store holds what a calculation leaves there. The load editor
// beneath the calculators holds the same load: 2650 ft/s, BC 0.462, 168 gr, G1.
// The calculator windows are shown without a modal loop and driven by their names.

#include "FakeUi.h"
#include "TempDataFolder.h"

#include "WindowRegistry.h"
#include "WindowSet.h"

#include <gtest/gtest.h>

#include <ostream>

class QDialog;
class QWidget;

void PrintTo(const QString& text, std::ostream* out);

// An entry made after a good result, which must withdraw it: one the calculation then
// refuses, or any change of an entry the result was computed from.
struct StaleResult {
    const char* name;
    const char* control;
    const char* entry;   // a line edit's text, a combo's item; a radio button is chosen
    bool calculate;      // the tab's button pressed again after the entry
    const char* message; // "" for none
};

class CalculatorsFixture : public ::testing::Test {
protected:
    CalculatorsFixture();
    ~CalculatorsFixture() override;

    // Shows a calculator as the load editor does, but without the modal loop.
    static void show(QDialog& window);

    // Controls by name; a missing control fails the test.
    static QString text(QWidget& window, const char* name);
    static void setText(QWidget& window, const char* name, const QString& text);
    static void select(QWidget& window, const char* comboName, const QString& item);
    static QString selected(QWidget& window, const char* comboName);
    static void click(QWidget& window, const char* buttonName);
    static void clickLink(QWidget& window, const char* labelName);
    static bool isEnabled(QWidget& window, const char* name);
    static QString focusName(const QWidget& window);
    // Makes the entry of `c` in `window`, presses `button` when the case says so, and
    // expects the case's message alone.
    void enterStale(QWidget& window, const StaleResult& c, const char* button);

    FakeUi fake;
    TempDataFolder folder;
    WindowSet windows;
    QDialog& loadEditor;
    QDialog& bcWindow;
    QDialog& mvWindow;
};
