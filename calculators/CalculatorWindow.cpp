#include "CalculatorWindow.h"

#include "Guard.h"
#include "ShotStore.h"
#include "SizePair.h"

CalculatorWindow::CalculatorWindow(int sizePair, QWidget* parent)
    : FormDialog(parent), sizePair_(sizePair) {}

void CalculatorWindow::FormCloseQuery() {
    storeSizePair(*this, store().WindowSizes[sizePair_]);
}

void CalculatorWindow::applyWindowSize() {
    applySizePair(*this, store().WindowSizes[sizePair_]);
}

void CalculatorWindow::closingWork() {
    // The window's own work runs even when the size pair could not be stored.
    guard([this] { FormCloseQuery(); });
    FormClose();
}

void CalculatorWindow::reject() {
    close();
}
