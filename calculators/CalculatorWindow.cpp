#include "CalculatorWindow.h"

#include "Guard.h"
#include "ShotStore.h"
#include "SizePair.h"

#include <QCloseEvent>
#include <QShowEvent>

CalculatorWindow::CalculatorWindow(int sizePair, QWidget* parent)
    : QDialog(parent), sizePair_(sizePair) {
    setModal(true);
}

void CalculatorWindow::FormCloseQuery() {
    storeSizePair(*this, store().WindowSizes[sizePair_]);
}

void CalculatorWindow::applyWindowSize() {
    applySizePair(*this, store().WindowSizes[sizePair_]);
}

void CalculatorWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        guard([this] { FormShow(); });
}

void CalculatorWindow::closeEvent(QCloseEvent* event) {
    guard([this] { FormCloseQuery(); });
    guard([this] { FormClose(); });
    if (isVisible())
        QDialog::done(QDialog::Rejected); // ends a modal run
    event->accept();
}

void CalculatorWindow::reject() {
    close();
}
