#pragma once
// The running window set over a temporary data folder holding a copy of the shipped
// user database, with the recording Ui, the C locale and a main window that can
// calculate (the example .308 load, the standard atmosphere).
//
// The record windows open their editors with exec(); whileModal() runs a piece of a
// test inside that modal run and closes the window afterwards if it is still open,
// so no test ever waits for a user.

#include "FakeUi.h"
#include "TempDataFolder.h"

#include "Database.h"
#include "UserDatabase.h"
#include "WindowRegistry.h"
#include "WindowSet.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

class QAbstractButton;
class QDialog;
class QWidget;
class TfrmMainWindow;
class TfrmMyGuns;
class TfrmAddEditGun;
class TfrmMyLoads;
class TfrmAddEditLoad;

// Readable texts in the failure messages of GoogleTest.
void PrintTo(const QString& text, std::ostream* out);

// The bytes of a file, "<unreadable>" when it cannot be read.
QByteArray fileBytes(const QString& path);
// A user database of a new installation at `path` with one more gun of that name, so
// that two such files differ.
void createUserDatabase(const QString& path, const QString& gunName);

// What a user database holds, as SQLite reads it: its schema and every row of every
// table, in rowid order. Two files that differ only in their headers (a copy made
// through SQLite) give the same text. Opens the file read-only: only for files in
// rollback journal mode, where reading makes no file beside them.
QStringList databaseContent(const QString& path);
// The number of rows of one table.
int rowCount(const QString& path, const char* table);
// Whether the file's header says rollback journal mode (neither needs a -wal).
bool inRollbackMode(const QString& path);
// Copies the files `names` of folder `from` into folder `to`, byte for byte.
void copyFiles(const QString& from, const QString& to, const QStringList& names);

class RecordsFixture : public ::testing::Test {
protected:
    RecordsFixture();
    ~RecordsFixture() override;

    // A direct connection to the test's user database.
    Database db() const;
    // Adds a gun or a load straight into the table; returns its new id.
    QString insertGun(const QString& category, const QString& makeModel,
                      const QString& sightHeight = QStringLiteral("1.5"),
                      const QString& gunWeight = QStringLiteral("8"),
                      const QString& scope = QStringLiteral("1/4 MOA (0.26 inches)"),
                      const QString& cartridge = QStringLiteral("308 Win"));
    QString insertLoad(const QString& gunId, const QString& description,
                       const QString& dragTable = QStringLiteral("G1"),
                       const QString& weight = QStringLiteral("150"),
                       const QString& velocity = QStringLiteral("2800"),
                       const QString& coefficient = QStringLiteral("0.4"));
    // Makes every write of a table fail with "disk full".
    void refuseWrites(const char* table);

    // Clicks `trigger` (which should open `dialog` with exec()) and runs `inside` while
    // the dialog runs. Fails the test if the dialog never ran; closes it afterwards.
    void whileModal(QAbstractButton* trigger, QDialog& dialog, const std::function<void()>& inside);
    // Shows a list window as the main window does, but without a modal loop.
    void showWindow(QDialog& window);
    // The name of the control that holds the focus in the window.
    static QString focusName(const QWidget& window);
    // Types text into a control key by key, as the keyboard does.
    static void type(QWidget* control, const QString& text);
    // 40,000 characters, more than a line edit keeps unless told otherwise; each
    // `fill` gives another text, and its end marks where it was cut.
    static QString longText(char fill);

    FakeUi fake;
    TempDataFolder folder;
    WindowSet windows;
    TfrmMainWindow& main;
    TfrmMyGuns& myGuns;
    TfrmAddEditGun& gunEditor;
    TfrmMyLoads& myLoads;
    TfrmAddEditLoad& loadEditor;
};
