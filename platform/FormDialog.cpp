/*
 * Calls the subclass's FormShow when the program, not the system, shows the dialog, and its
 * closingWork inside guard() on every close; an error in that work is shown and the window still
 * closes.
 */
#include "FormDialog.h"

#include "Guard.h"

#include <QCloseEvent>
#include <QShowEvent>

FormDialog::FormDialog(QWidget* parent) : QDialog(parent) {
    setModal(true);
}

void FormDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        guard([this] { FormShow(); });
}

void FormDialog::closeEvent(QCloseEvent* event) {
    guard([this] { closingWork(); });
    if (isVisible())
        QDialog::done(QDialog::Rejected); // ends a modal run
    event->accept();
}
