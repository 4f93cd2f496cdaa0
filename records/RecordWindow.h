#pragma once
// What the record windows (My Guns, My Loads, their two editors, backup and restore)
// share: a modal dialog without title-bar buttons whose FormShow runs when it is shown
// and whose FormCloseQuery runs whenever it closes; Escape takes the window's own way
// out (CLOSE or CANCEL), so every closing goes through the work that belongs to it.
//
// Also the helpers they have in common: the apostrophe filter of the free-text
// fields, the selected row of a list, and the printable record sheets.

#include "FormDialog.h"

#include <QStringList>

#include <initializer_list>

class QListWidget;
class QPlainTextEdit;

// FormShow applies the window's size pair (and, in the list windows, fills the lists).
class RecordWindow : public FormDialog {
    Q_OBJECT

public:
    explicit RecordWindow(QWidget* parent = nullptr);

    // Stores the window's size pair; closing is always allowed.
    virtual void FormCloseQuery() = 0;

protected:
    // The window's CLOSE or CANCEL handler.
    virtual void closeByEscape() = 0;

    void closingWork() final { FormCloseQuery(); }
    void reject() override;
};

// The free-text fields of the editors drop a typed apostrophe (the key press enters
// nothing). Pasted text is taken as it is: the database stores any character.
void filterApostrophes(QObject* owner, std::initializer_list<QWidget*> fields);

// A failed entry check: shows the message, puts the focus on the field and sets the
// store's bInvalidEntry.
void rejectEntry(QWidget* field, const QString& message);

// The text of a memo exactly as typed, line breaks as "\n" (a non-breaking space
// stays one).
QString memoText(const QPlainTextEdit& memo);

// The row of the list's selected item, -1 when no row is selected.
int selectedRow(const QListWidget& list);

// A value as it goes into a record sheet: HTML-escaped, so the page shows exactly
// the text; a line break becomes "<BR>" at the end of one line of the sheet.
QString sheetText(const QString& value);

// Puts the sheet's lines into the hidden memo, saves them as `fileName` in the data
// folder (UTF-8 with a byte-order mark, LF) and opens the page. A file that cannot be
// written raises FileError and no page is opened.
void printSheet(QPlainTextEdit& memo, const QStringList& lines, const QString& fileName);
