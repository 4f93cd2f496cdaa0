#pragma once
// Backup and restore of the user database: one copy of mydata.sqlite in the user's
// Documents folder, each backup replacing the last, and a chosen copy put back over
// the data folder's file.
//
//   BACKUP   data folder/mydata.sqlite --> Documents/mydata.sqlite (DatabaseCopy)
//   RESTORE  chosen file --checked--> every connection closed --> data folder's
//            mydata.sqlite --> the program ends at once, without the main window's
//            closing save (platform/ProgramEnd), so the restored file stays as copied

#include "RecordWindow.h"

#include <QString>

#include <memory>

namespace Ui {
class TfrmBackupRestore;
}

class TfrmBackupRestore : public RecordWindow {
    Q_OBJECT

public:
    explicit TfrmBackupRestore(QWidget* parent = nullptr);
    ~TfrmBackupRestore() override;

    // The data folder (ending with "/"), set again by every operation.
    QString sGetPathToData;
    // The Documents folder without a trailing "/", set by a backup.
    QString sWhereBackup;

    void FormShow() override;
    void FormCloseQuery() override;
    void btnBackupClick();
    void btnRestoreClick();
    void btnCloseClick();
    void lblWhereBackupClick();
    void lblNeedHelpClick();
    void GetFilePath();
    void Open(const QString& path);

protected:
    void closeByEscape() override { btnCloseClick(); }

private:
    void showBackupFolder(const QString& folder);

    std::unique_ptr<Ui::TfrmBackupRestore> ui;
};
