#pragma once
// The Ui of the running program: Qt's message boxes and dialogs, the override
// cursor, and QDesktopServices for pages. uiService() hands out one of these unless a test
// installed its fake.

#include "Ui.h"

#include <QUrl>

class QtUi : public UiService {
public:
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
    int busyDepth_ = 0;
};

// A message text as a message box shows it: "\r\n" and a lone "\r" each become one
// line break.
QString messageBoxText(const QString& text);

// The URL that page opening hands on: an address with a web or mail scheme (http,
// https, mailto, ftp, file) stays as it is, anything else is a local path, made
// absolute. The text never passes through a shell.
QUrl pageUrl(const QString& pathOrAddress);
