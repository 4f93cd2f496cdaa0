#include "BackupRestoreData.h"

TfrmBackupRestore::TfrmBackupRestore(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmBackupRestore"));
    setWindowTitle(QStringLiteral("Backup/Restore Data"));
    resize(351, 328);
}
