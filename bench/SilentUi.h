#pragma once
// A Ui for the window benchmarks: nothing may block a benchmark on a message box.

#include "Ui.h"

class SilentUi : public UiService {
public:
    void showMessage(const QString&) override {}
    bool confirm(const QString&) override { return true; }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&, const QString&) override {
        return {};
    }
    bool choosePrinter(QPrinter&, QWidget*) override { return false; }
    void setBusy(bool) override {}
    bool openPage(const QString&) override { return true; }
};
