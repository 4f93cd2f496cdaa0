#pragma once
// A running window set over a temporary data folder, with the recording Ui, the C
// locale and the .308 demo load in the main window's fields (2650 ft/s, G1 0.462,
// 168 gr, sight height 1.5 in, 1/4 MOA scope, 100-yard target and zero, level, yards,
// the standard atmosphere). The calculators are driven by their names.

#include "FakeUi.h"
#include "TempDataFolder.h"

#include "WindowRegistry.h"
#include "WindowSet.h"

#include <gtest/gtest.h>

#include <QString>

class QAbstractButton;
class QLabel;
class QLineEdit;
class TfrmMainWindow;

// Failures show texts as texts.
void PrintTo(const QString& text, std::ostream* out);

class CalculatorToolsFixture : public ::testing::Test {
protected:
    CalculatorToolsFixture();
    ~CalculatorToolsFixture() override;

    // A main window field, by name.
    void setMain(const char* objectName, const QString& text);
    QString mainText(const char* objectName) const;

    // Controls of `window` by name; a missing one raises, which fails the test.
    static QLineEdit& edit(QWidget& window, const char* objectName);
    static QLabel& label(QWidget& window, const char* objectName);
    static QAbstractButton& button(QWidget& window, const char* objectName);

    FakeUi fake;
    TempDataFolder folder;
    WindowSet windows;
    TfrmMainWindow& main;
};
