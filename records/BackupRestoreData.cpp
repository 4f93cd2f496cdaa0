/*
 * The backup and restore window: BACKUP turns the data folder's database into a copy in the
 * Documents folder, RESTORE puts a file the user picks in its place, and each outcome of the
 * DatabaseCopy functions becomes one message. GetFilePath refreshes sGetPathToData before any path
 * is built from it, and sWhereBackup is set by each BACKUP click, whatever its outcome. The folder
 * label and the file hint stay empty and hidden until a backup succeeds. After a successful
 * restore the program ends at once. The window's size is read on show and stored on close.
 */
#include "BackupRestoreData.h"

#include "ClickableLabel.h"
#include "DataFolder.h"
#include "DatabaseCopy.h"
#include "Guard.h"
#include "ProgramEnd.h"
#include "ShotStore.h"
#include "SizePair.h"
#include "Ui.h"
#include "WindowSizes.h"

#include "ui_BackupRestoreData.h"

#include <QFileInfo>

namespace {

// The same name is used for the live file in the data folder and for the backup in Documents,
// which is why every refusal asks for a file of this name.
const QString kDatabaseFile = QStringLiteral("mydata.sqlite");

const QString kBackupFailed =
    QStringLiteral("There is a problem backing up your Load/Gun data.\r\r\rPlease try again...");
const QString kBackupDone =
    QStringLiteral("Success: Your Load/Gun data has been backed up to:\r\r");
const QString kRestoreFailed =
    QStringLiteral("There is a problem restoring your Load/Gun data.\r\r\rPlease try again...");
const QString kRestoreDone = QStringLiteral(
    "Success: Your Load/Gun data is now restored\r\rThe Quarn! Ballistics app will now "
    "close.\r\rYou must restart the app if it does not do this automatically.");
// A file that would not start the program, or the database itself, is refused before
// anything is replaced.
const QString kRestoreNotDatabase = QStringLiteral(
    "The file you selected is not a Quarn! Load/Gun data file: nothing was restored.\r\r"
    "Select the backup file named 'mydata.sqlite' from your backup source.");
const QString kRestoreLiveFile = QStringLiteral(
    "The file you selected is the Load/Gun data Quarn! is using now: nothing was restored.\r\r"
    "Select the backup file named 'mydata.sqlite' from your backup source.");
// Refused at once, before a byte is read: a pipe would never end and a device would
// fill the disk.
const QString kRestoreNotRegularFile = QStringLiteral(
    "The item you selected is not a file but a folder, a device or a pipe: nothing was "
    "restored.\r\rSelect the backup file named 'mydata.sqlite' from your backup source.");
// The limit is shown in whole megabytes, rounded down: a limit of 67108864 bytes shifts right by
// 20 to show as 64.
const QString kRestoreTooLarge =
    QStringLiteral("The file you selected is larger than %1 MB, far larger than any Quarn! "
                   "Load/Gun data file: nothing was restored.\r\rSelect the backup file named "
                   "'mydata.sqlite' from your backup source.")
        .arg(kMaxUserDatabaseBytes >> 20);
const QString kRestoreLiveCompanion = QStringLiteral(
    "The file you selected is a working file of the Load/Gun data Quarn! is using now: nothing "
    "was restored.\r\rSelect the backup file named 'mydata.sqlite' from your backup source.");
// A damaged database must not replace the good backup that may be all the user has.
const QString kBackupNotDatabase = QStringLiteral(
    "Your Load/Gun data is damaged or incomplete, so it was not backed up: your previous "
    "backup is kept as it was.\r\rUse RESTORE to put your backup back, or re-install Quarn!");
const QString kBackupNotDatabaseNoBackup = QStringLiteral(
    "Your Load/Gun data is damaged or incomplete, so it was not backed up: no backup was "
    "made.\r\rRe-install Quarn!, or use RESTORE with a backup you keep elsewhere.");
// A locked file is sound: called damaged, the advice to restore over it would lose
// the records made since the previous backup.
const QString kBackupInUse = QStringLiteral(
    "Your Load/Gun data is in use by another program, so it was not backed up: your previous "
    "backup is kept as it was.\r\rClose the other program, then click BACKUP again.");
const QString kBackupInUseNoBackup = QStringLiteral(
    "Your Load/Gun data is in use by another program, so it was not backed up: no backup was "
    "made.\r\rClose the other program, then click BACKUP again.");

// The problem message with its cause: the folder the backup goes to and the
// system's reason.
QString backupFailedMessage(const QString& folder, const QString& reason) {
    // An empty reason, as a missing Documents folder or a missing database gives, leaves the plain
    // problem message.
    if (reason.isEmpty())
        return kBackupFailed;
    return kBackupFailed +
           QStringLiteral("\r\rThe backup could not be written to %1: %2").arg(folder, reason);
}

// The Documents folder as the platform names it, without the trailing separator.
QString documentsFolderName() {
    QString folder = documentsFolder();
    // The size test keeps a bare root "/" intact; "/home/u/Documents/" becomes
    // "/home/u/Documents".
    if (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

} // namespace

TfrmBackupRestore::TfrmBackupRestore(QWidget* parent)
    : RecordWindow(parent), ui(std::make_unique<Ui::TfrmBackupRestore>()) {
    setObjectName(QStringLiteral("frmBackupRestore"));
    ui->setupUi(this);

    connectGuarded(ui->btnBackup, &QPushButton::clicked, this, &TfrmBackupRestore::btnBackupClick);
    connectGuarded(ui->btnRestore, &QPushButton::clicked, this,
                   &TfrmBackupRestore::btnRestoreClick);
    connectGuarded(ui->btnClose, &QPushButton::clicked, this, &TfrmBackupRestore::btnCloseClick);
    connectGuarded(ui->lblWhereBackup, &ClickableLabel::clicked, this,
                   &TfrmBackupRestore::lblWhereBackupClick);
    connectGuarded(ui->lblNeedHelp, &ClickableLabel::clicked, this,
                   &TfrmBackupRestore::lblNeedHelpClick);
}

TfrmBackupRestore::~TfrmBackupRestore() = default;

void TfrmBackupRestore::FormShow() {
    applySizePair(*this, store().WindowSizes[sizepair::BackupRestore]);
    // Each showing starts with no backup folder named, since none has been made in this showing.
    ui->lblWhereBackup->clear();
    ui->lblWhichFile->hide();
}

void TfrmBackupRestore::FormCloseQuery() {
    storeSizePair(*this, store().WindowSizes[sizepair::BackupRestore]);
}

void TfrmBackupRestore::showBackupFolder(const QString& folder) {
    ui->lblWhereBackup->setText(folder);
    // The hint under the folder shows only with a folder; passing an empty text after a failure
    // hides both again.
    ui->lblWhichFile->setVisible(!folder.isEmpty());
}

void TfrmBackupRestore::btnBackupClick() {
    // The source path below is built from sGetPathToData, so it must be refreshed first.
    GetFilePath();
    sWhereBackup = documentsFolderName();
    const QString backup = sWhereBackup + QLatin1Char('/') + kDatabaseFile;
    // Only a backup that is there is said to be kept.
    const bool previousBackup = QFileInfo(backup).isFile();
    // An empty name would put the backup at the root of the file system.
    const BackupResult result = sWhereBackup.isEmpty()
                                    ? BackupResult{BackupOutcome::Failed, {}}
                                    : backupUserDatabase(sGetPathToData + kDatabaseFile, backup);
    // Any failure clears a folder shown by an earlier success, so that no stale location remains
    // on screen.
    if (result.outcome != BackupOutcome::BackedUp) {
        showBackupFolder(QString());
        switch (result.outcome) {
        case BackupOutcome::NotUserDatabase:
            // The wording depends on whether a backup file already exists, so the message never
            // claims a backup is kept when none is.
            uiService().showMessage(previousBackup ? kBackupNotDatabase
                                                   : kBackupNotDatabaseNoBackup);
            break;
        case BackupOutcome::InUse:
            uiService().showMessage(previousBackup ? kBackupInUse : kBackupInUseNoBackup);
            break;
        // Failed, and any other outcome, gets the message with the folder and the system's reason.
        default:
            uiService().showMessage(backupFailedMessage(sWhereBackup, result.reason));
            break;
        }
        return;
    }
    showBackupFolder(sWhereBackup);
    // The label now holds sWhereBackup, so the message names the folder that received the copy.
    uiService().showMessage(kBackupDone + ui->lblWhereBackup->text());
}

void TfrmBackupRestore::btnRestoreClick() {
    GetFilePath();
    const QString chosen = uiService().openFileName(QString(), QString(), QString());
    // An empty name means the file dialog was cancelled; nothing is checked or replaced.
    if (chosen.isEmpty())
        return;
    switch (
        restoreUserDatabase(chosen, sGetPathToData + kDatabaseFile, closeUserDatabaseConnections)) {
    case RestoreOutcome::Restored:
        uiService().showMessage(kRestoreDone);
        // The program ends straight after the message, so nothing can use the replaced database
        // through a connection that was closed.
        endProgramNow();
        return;
    case RestoreOutcome::LiveFile:
        uiService().showMessage(kRestoreLiveFile);
        return;
    case RestoreOutcome::LiveCompanion:
        uiService().showMessage(kRestoreLiveCompanion);
        return;
    case RestoreOutcome::NotRegularFile:
        uiService().showMessage(kRestoreNotRegularFile);
        return;
    case RestoreOutcome::TooLarge:
        uiService().showMessage(kRestoreTooLarge);
        return;
    case RestoreOutcome::NotUserDatabase:
        uiService().showMessage(kRestoreNotDatabase);
        return;
    // Each RestoreOutcome value has its own case, so every path returns from inside the switch.
    case RestoreOutcome::Failed:
        uiService().showMessage(kRestoreFailed);
        return;
    }
}

void TfrmBackupRestore::btnCloseClick() {
    close();
}

void TfrmBackupRestore::lblWhereBackupClick() {
    // Does nothing before the first BACKUP click; after any click, failed or not, it opens the
    // Documents folder.
    if (!sWhereBackup.isEmpty())
        Open(sWhereBackup);
}

void TfrmBackupRestore::lblNeedHelpClick() {
    GetFilePath();
    // The help page lives in the data folder, so the path is refreshed first, as for the
    // operations.
    Open(sGetPathToData + QStringLiteral("backup_gld.htm"));
}

void TfrmBackupRestore::GetFilePath() {
    // dataFolder() ends with "/", so file names are appended to it directly.
    sGetPathToData = dataFolder();
}

void TfrmBackupRestore::Open(const QString& path) {
    // Folders and pages alike are opened through the UI service.
    uiService().openPage(path);
}
