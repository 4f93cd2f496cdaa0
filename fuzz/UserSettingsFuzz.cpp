// The restore of the usersettings row through the whole start-up. The input is text,
// one "column=value" line per value that differs from the row a new installation
// ships with; the row is written into a user database and the main window starts
// from it, calculates, and closes (saving the row again):
//
//     mv=-168
//     units=Furlongs
//
// Whatever the row holds, start-up ends, with messages at most, and so does the close.
#include "FuzzCheck.h"

#include "FakeUi.h"
#include "TempDataFolder.h"

#include "MainWindow.h"
#include "UserSettings.h"
#include "WindowRegistry.h"
#include "WindowSet.h"

#include "Database.h"
#include "Errors.h"
#include "ShotStore.h"

#include <QApplication>
#include <QFile>
#include <QLocale>

#include <cstdint>
#include <memory>

namespace {

struct Program {
    FakeUi fake;
    TempDataFolder folder;
    std::unique_ptr<WindowSet> windows;
    QStringList shippedRow;
    std::unique_ptr<Database> db;

    Program() {
        QFile sql(TempDataFolder::sourcePath(QStringLiteral("data/mydata.sql")));
        FUZZ_CHECK(sql.open(QIODevice::ReadOnly));
        const QString path = folder.createDatabase(QStringLiteral("mydata.sqlite"),
                                                   QString::fromUtf8(sql.readAll()));
        db = std::make_unique<Database>(path, Database::Mode::ReadWrite);
        shippedRow = readUserSettingsRows(*db).front();
        windows = std::make_unique<WindowSet>();
        windowRegistry().frmMainWindow->bRunStartupOnShow = false;
    }
};

Program& program() {
    static Program* p = new Program; // lives until the process ends
    return *p;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale::c());
    program();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Program& p = program();
    QStringList row = p.shippedRow;
    const QStringList columns = userSettingColumnNames();
    const QString input =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const QString& line : input.split(QLatin1Char('\n'))) {
        const auto column = columns.indexOf(line.section(QLatin1Char('='), 0, 0));
        if (column >= 0)
            row[column] = line.section(QLatin1Char('='), 1);
    }
    writeUserSettingsRow(*p.db, row);
    QFile::remove(p.folder.path(QStringLiteral("settings.dat")));

    p.folder.resetStore();
    p.fake.messages.clear();
    TfrmMainWindow& main = *windowRegistry().frmMainWindow;
    try {
        main.FormShow();
    } catch (const QuarnError&) {
        // The calculation after the start-up steps reports its failure as a message.
    }
    try {
        main.FormCloseQuery();
    } catch (const QuarnError&) {
        // A range text that is no whole number: the close reports it and stays open.
    }
    QApplication::processEvents();
    return 0;
}
