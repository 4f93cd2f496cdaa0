#pragma once
// The modal dialog the record and calculator windows stand on: FormShow runs each
// time the program shows the window (not when the system shows it again), and the
// window's closing work runs on every close, by its own button, the title bar or
// Escape, and ends a modal run.

#include <QDialog>

class FormDialog : public QDialog {
    Q_OBJECT

public:
    explicit FormDialog(QWidget* parent = nullptr);

    virtual void FormShow() = 0;

protected:
    // The window's work on every close.
    virtual void closingWork() = 0;

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};
