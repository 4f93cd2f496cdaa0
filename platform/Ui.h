#pragma once
// The user-facing services the windows call: messages, Yes/No confirmations, the
// open/save/print dialogs, the busy cursor and page opening. The running program
// uses QtUi; tests install a recording fake (tests/support/FakeUi.h) so that no
// test ever blocks on a modal box.

#include <QString>

class QPrinter;
class QWidget;

class UiService {
public:
    virtual ~UiService() = default;

    // A modal message with an OK button. "\r" in the text is a line break.
    virtual void showMessage(const QString& text) = 0;
    // A modal Yes/No question; true for Yes.
    virtual bool confirm(const QString& text) = 0;
    // The chosen file, or "" when the user cancelled.
    virtual QString openFileName(const QString& caption, const QString& folder,
                                 const QString& filter) = 0;
    // A name typed without an ending gets `defaultSuffix` (no dot; "" adds nothing)
    // before the dialog checks it, so a "replace?" question names the file that
    // will be written.
    virtual QString saveFileName(const QString& caption, const QString& suggestedPath,
                                 const QString& filter, const QString& defaultSuffix) = 0;
    // The print dialog for the printer; false when cancelled.
    virtual bool choosePrinter(QPrinter& printer, QWidget* parent) = 0;
    // The hourglass while true; nested calls count.
    virtual void setBusy(bool busy) = 0;
    // Shows a file, folder or web address in its default application. Never fails
    // visibly: the result only tells tests whether it was handed on.
    virtual bool openPage(const QString& pathOrAddress) = 0;
};

// `path` with "." + `suffix` added when its file name has no dot at all: the rule of
// the save dialog, so that a name the dialog returned is never given a second ending.
QString withDefaultSuffix(const QString& path, const QString& suffix);

// The process's Ui (a QtUi unless a test installed another one).
UiService& uiService();
// Installs `replacement` (not owned) until the returned previous one is put back;
// nullptr restores the Qt implementation.
UiService* setUi(UiService* replacement);

// The busy cursor for the lifetime of the object.
class BusyCursor {
public:
    BusyCursor() { uiService().setBusy(true); }
    ~BusyCursor() { uiService().setBusy(false); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};
