#pragma once
// What the calculator windows share: a modal dialog whose FormShow runs each time it
// is shown, and whose FormCloseQuery (the window's size pair) and FormClose run
// whenever it closes, by its own button, the title bar or Escape.

#include "FormDialog.h"

class CalculatorWindow : public FormDialog {
    Q_OBJECT

public:
    // `sizePair`: the window's pair in the store's WindowSizes.
    CalculatorWindow(int sizePair, QWidget* parent = nullptr);

    // Stores the window's size pair; closing is always allowed.
    void FormCloseQuery();

protected:
    // The window's own work on every close, after the size pair; nothing by default.
    virtual void FormClose() {}
    // Step one of every FormShow.
    void applyWindowSize();

    void closingWork() final;
    // Escape closes the way the window's close button does.
    void reject() override;

private:
    int sizePair_;
};
