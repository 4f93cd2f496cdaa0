/*
 * Implements the recording Ui. Construction makes sure the one test QApplication exists and
 * installs this object as the Ui, keeping the one it replaced; destruction reinstalls that one, so
 * FakeUi objects nest like scopes. Each UiService call is appended to a public list or counter and
 * answered from queued answers or fixed defaults, with no window shown.
 */
#include "FakeUi.h"

#include <QApplication>

namespace {

// Pops the next scripted answer, or gives the fallback once the queue is empty.
QString takeFirstOr(QStringList& queue, const QString& fallback) {
    return queue.isEmpty() ? fallback : queue.takeFirst();
}

} // namespace

QApplication& testApplication() {
    // The lambda runs only on the first call. The platform variable is set before QApplication is
    // constructed, and argc and argv are static because Qt requires them to stay valid for the
    // application's lifetime.
    static QApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "quarn-tests";
        static char* argv[] = {name, nullptr};
        auto* created = new QApplication(argc, argv);
        QApplication::setApplicationName(QStringLiteral("Quarn!"));
        return created;
    }();
    return *app;
}

FakeUi::FakeUi() {
    testApplication();
    previous_ = setUi(this);
}

FakeUi::~FakeUi() {
    setUi(previous_);
}

void FakeUi::showMessage(const QString& text) {
    messages.append(text);
}

bool FakeUi::confirm(const QString& text) {
    questions.append(text);
    return confirmAnswers.isEmpty() ? defaultConfirmAnswer : confirmAnswers.takeFirst();
}

QString FakeUi::openFileName(const QString& caption, const QString& folder, const QString& filter) {
    openRequests.append({caption, folder, filter, {}});
    return takeFirstOr(openFileNames, QStringLiteral(""));
}

QString FakeUi::saveFileName(const QString& caption, const QString& suggestedPath,
                             const QString& filter, const QString& defaultSuffix) {
    saveRequests.append({caption, suggestedPath, filter, defaultSuffix});
    return takeFirstOr(saveFileNames, QStringLiteral(""));
}

bool FakeUi::choosePrinter(QPrinter&, QWidget*) {
    ++printerRequests;
    return printerAccepted;
}

// Nested busy calls add up, so a balanced sequence returns busyDepth to zero.
void FakeUi::setBusy(bool busy) {
    if (busy) {
        ++busyDepth;
        wasBusy = true;
    } else {
        --busyDepth;
    }
}

bool FakeUi::openPage(const QString& pathOrAddress) {
    openedPages.append(pathOrAddress);
    return true;
}
