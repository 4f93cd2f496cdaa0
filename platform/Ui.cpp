#include "Ui.h"

#include "QtUi.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

#include <utility>

namespace {

UiService* installedUi = nullptr;

QtUi& qtUi() {
    static QtUi instance;
    return instance;
}

// Boxes belong to the window the user is working in, so they stay on top of it.
QWidget* dialogParent() {
    return QApplication::activeWindow();
}

// Messages quote what the user typed; a text that happens to look like HTML must
// still be shown as typed.
void prepareBox(QMessageBox& box) {
    box.setTextFormat(Qt::PlainText);
}

// The process's current folder for the lifetime of the object.
class CurrentFolder {
public:
    explicit CurrentFolder(const QString& folder) : previous_(QDir::currentPath()) {
        QDir::setCurrent(folder);
    }
    ~CurrentFolder() { QDir::setCurrent(previous_); }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    QString previous_;
};

QString boxTitle() {
    const QString name = QGuiApplication::applicationDisplayName();
    return name.isEmpty() ? QStringLiteral("Quarn") : name;
}

} // namespace

UiService& uiService() {
    return installedUi ? *installedUi : qtUi();
}

UiService* setUi(UiService* replacement) {
    return std::exchange(installedUi, replacement);
}

QString messageBoxText(const QString& text) {
    QString result = text;
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

QString withDefaultSuffix(const QString& path, const QString& suffix) {
    if (suffix.isEmpty() || QFileInfo(path).fileName().contains(QLatin1Char('.')))
        return path;
    return path + QLatin1Char('.') + suffix;
}

QUrl pageUrl(const QString& pathOrAddress) {
    static const QStringList kAddressSchemes = {QStringLiteral("http"), QStringLiteral("https"),
                                                QStringLiteral("mailto"), QStringLiteral("ftp"),
                                                QStringLiteral("file")};
    const QUrl address(pathOrAddress, QUrl::StrictMode);
    if (address.isValid() && kAddressSchemes.contains(address.scheme(), Qt::CaseInsensitive))
        return address;
    return QUrl::fromLocalFile(QFileInfo(pathOrAddress).absoluteFilePath());
}

void QtUi::showMessage(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, boxTitle(), messageBoxText(text), QMessageBox::Ok,
                    dialogParent());
    prepareBox(box);
    box.exec();
}

bool QtUi::confirm(const QString& text) {
    QMessageBox box(QMessageBox::Question, boxTitle(), messageBoxText(text),
                    QMessageBox::Yes | QMessageBox::No, dialogParent());
    prepareBox(box);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

QString QtUi::openFileName(const QString& caption, const QString& folder, const QString& filter) {
    return QFileDialog::getOpenFileName(dialogParent(), caption, folder, filter);
}

QString QtUi::saveFileName(const QString& caption, const QString& suggestedPath,
                           const QString& filter, const QString& defaultSuffix) {
    QFileDialog dialog(dialogParent(), caption, suggestedPath, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
    // A native dialog asks about replacing the name as typed and gets the ending
    // only afterwards; Qt's own dialog adds it first and asks about that name.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}

bool QtUi::choosePrinter(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent ? parent : dialogParent());
    // For printing to a file, Qt's dialog checks a typed relative name in the current
    // folder, asking before it replaces a file there, but then prints into the home
    // folder. While it runs the two are one folder, so the file it asks about is the
    // file that is written.
    const CurrentFolder home(QDir::homePath());
    return dialog.exec() == QDialog::Accepted;
}

void QtUi::setBusy(bool busy) {
    if (busy) {
        if (busyDepth_++ == 0)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    } else if (busyDepth_ > 0) {
        if (--busyDepth_ == 0)
            QGuiApplication::restoreOverrideCursor();
    }
}

bool QtUi::openPage(const QString& pathOrAddress) {
    if (pathOrAddress.isEmpty())
        return false;
    return QDesktopServices::openUrl(pageUrl(pathOrAddress));
}
