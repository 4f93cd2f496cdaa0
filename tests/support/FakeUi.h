#pragma once
// A recording Ui for tests: nothing is ever shown and no test blocks on a box.
//
//     FakeUi fake;                        // installed now, the previous Ui back at scope end
//     fake.confirmAnswers = {false};      // the next confirm() answers No, later ones Yes
//     window.btnDeleteClick();
//     EXPECT_EQ(fake.messages, QStringList{"..."});
//
// Constructing a FakeUi also makes sure the test's QApplication exists
// (testApplication()), so widgets can be created right after it.

#include "Ui.h"

#include <QList>
#include <QStringList>

class QApplication;

class FakeUi : public UiService {
public:
    FakeUi();
    ~FakeUi() override;
    FakeUi(const FakeUi&) = delete;
    FakeUi& operator=(const FakeUi&) = delete;

    // Every text shown by showMessage(), in order, exactly as passed ("\r" kept).
    QStringList messages;

    // Every question asked by confirm(), in order. Answers are taken from the front
    // of confirmAnswers; when it is empty, defaultConfirmAnswer (Yes) is given.
    QStringList questions;
    QList<bool> confirmAnswers;
    bool defaultConfirmAnswer = true;

    // File dialogs: the names handed back are taken from the front of the lists,
    // "" (cancelled) when a list is empty, and stand for what the dialog returns: no
    // default ending is added to them. Each request is recorded.
    struct FileRequest {
        QString caption;
        QString folderOrPath; // the folder of an open dialog, the suggested path of a save
        QString filter;
        QString defaultSuffix; // of a save dialog
    };
    QStringList openFileNames;
    QStringList saveFileNames;
    QList<FileRequest> openRequests;
    QList<FileRequest> saveRequests;

    // choosePrinter() answers printerAccepted and counts its calls.
    bool printerAccepted = false;
    int printerRequests = 0;

    // The busy depth (0 when balanced; negative after an unmatched setBusy(false))
    // and whether setBusy(true) was ever called.
    int busyDepth = 0;
    bool wasBusy = false;

    // Every page handed to openPage(), in order; openPage() answers true.
    QStringList openedPages;

    void showMessage(const QString& text) override;
    bool confirm(const QString& text) override;
    QString openFileName(const QString& caption, const QString& folder,
                         const QString& filter) override;
    QString saveFileName(const QString& caption, const QString& suggestedPath,
                         const QString& filter, const QString& defaultSuffix) override;
    bool choosePrinter(QPrinter& printer, QWidget* parent) override;
    void setBusy(bool busy) override;
    bool openPage(const QString& pathOrAddress) override;

private:
    UiService* previous_;
};

// The process's QApplication for tests, created on first use (application name
// "Quarn!" as the program's, offscreen unless QT_QPA_PLATFORM says otherwise). It lives until the
// process ends.
QApplication& testApplication();
