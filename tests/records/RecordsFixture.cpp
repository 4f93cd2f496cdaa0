/*
 * Sets up the shared test ground for the record windows. Free helpers read, compare and copy
 * SQLite user databases by path. RecordsFixture binds the registry's windows, builds a fresh user
 * database from the shipped SQL script in its temporary folder, and leaves the main window able to
 * calculate. Tests use that database through db(), insertGun() and insertLoad(), and break it on
 * purpose with refuseWrites(). whileModal() uses a zero-delay timer to run test code inside a
 * modal editor's own event loop. The constructor switches the default locale to C and the
 * destructor puts back the system locale.
 */
#include "RecordsFixture.h"

#include "AddEditGun.h"
#include "AddEditLoad.h"
#include "AtmosphericConditions.h"
#include "DatabaseFromSql.h"
#include "DemoLoad.h"
#include "MainWindow.h"
#include "ShotStore.h"
#include "myGuns.h"
#include "myLoads.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QTimer>

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// A file that cannot be opened yields this marker instead of empty bytes, so it cannot pass for an
// empty file in a comparison.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The extra gun gets category 'Other' and only its name, so two files built with different names
// differ in just that row.
void createUserDatabase(const QString& path, const QString& gunName) {
    dbbuild::createFromSqlFile(
        TempDataFolder::sourcePath(QStringLiteral("data/mydata.sql")).toStdString(),
        path.toStdString());
    Database(path, Database::Mode::ReadWrite)
        .exec(QStringLiteral("INSERT INTO guns (category, makemodel) VALUES ('Other', ?)"),
              {gunName});
}

QStringList databaseContent(const QString& path) {
    QStringList lines;
    Database db(path, Database::Mode::ReadOnly);
    const auto schema =
        db.query(QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY type, name"));
    for (const QStringList& entry : schema) {
        lines << entry.join(QLatin1Char('|'));
        if (entry.value(0) != QLatin1String("table"))
            continue;
        const QString table = entry.value(1);
        for (const QStringList& row :
             db.query(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table)))
            lines << table + QLatin1Char(':') + row.join(QLatin1Char('|'));
    }
    return lines;
}

int rowCount(const QString& path, const char* table) {
    Database db(path, Database::Mode::ReadOnly);
    // count(*) always returns exactly one row, so front() has a row to read. The table name goes
    // into the statement unquoted.
    return db.query(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table)))
        .front()
        .value(0)
        .toInt();
}

bool inRollbackMode(const QString& path) {
    const QByteArray header = fileBytes(path).left(20);
    // In the SQLite file header, bytes 18 and 19 are the write and read format versions. The value
    // 1 means rollback journal and 2 means WAL, so both must be 1. A file shorter than 20 bytes,
    // or the "<unreadable>" marker, gives false.
    return header.size() == 20 && header[18] == 1 && header[19] == 1;
}

void copyFiles(const QString& from, const QString& to, const QStringList& names) {
    for (const QString& name : names) {
        // QFile::copy does not overwrite an existing file, so the target is removed first.
        QFile::remove(to + QLatin1Char('/') + name);
        // ADD_FAILURE is non-fatal: the test is marked failed but the loop goes on with the
        // remaining names.
        if (!QFile::copy(from + QLatin1Char('/') + name, to + QLatin1Char('/') + name))
            ADD_FAILURE() << "cannot copy " << name.toStdString();
    }
}

// Members initialize in declaration order, so these reads of windowRegistry() happen after fake,
// folder and windows have been constructed.
RecordsFixture::RecordsFixture()
    : main(*windowRegistry().frmMainWindow), myGuns(*windowRegistry().frmMyGuns),
      gunEditor(*windowRegistry().frmAddEditGun), myLoads(*windowRegistry().frmMyLoads),
      loadEditor(*windowRegistry().frmAddEditLoad) {
    // With the C locale, numbers format and parse with '.' whatever the machine's settings are.
    QLocale::setDefault(QLocale::c());
    dbbuild::createFromSqlFile(
        TempDataFolder::sourcePath(QStringLiteral("data/mydata.sql")).toStdString(),
        folder.path(QStringLiteral("mydata.sqlite")).toStdString());

    // The state start-up leaves behind for the example gun and load.
    placeDemoLoad(300, 100);
    ShotStore& st = store();
    st.sGunId = QStringLiteral("1");
    st.sLoadId = QStringLiteral("1");
    st.sGunCategory = QStringLiteral("Centerfire");
    setField(main, "txtGunWeight", QStringLiteral("9"));
    setField(main, "txtPowderCharge", QStringLiteral("Factory"));
}

RecordsFixture::~RecordsFixture() {
    QLocale::setDefault(QLocale::system());
}

// Each call opens a separate read-write connection to the same file.
Database RecordsFixture::db() const {
    return Database(folder.path(QStringLiteral("mydata.sqlite")), Database::Mode::ReadWrite);
}

QString RecordsFixture::insertGun(const QString& category, const QString& makeModel,
                                  const QString& sightHeight, const QString& gunWeight,
                                  const QString& scope, const QString& cartridge) {
    Database d = db();
    // The bound values follow the column order, not the parameter order. Cartridge is bound third
    // and gunWeight last, and every column not taken from a parameter gets an empty string.
    d.exec(QStringLiteral("INSERT INTO guns (category, makemodel, cartridge, sightheight, "
                          "barrellength, scopeprecision, gunweight, barreltwist, barrelmaker, "
                          "scopemaker, comments) VALUES (?, ?, ?, ?, '', ?, ?, '', '', '', '')"),
           {category, makeModel, cartridge, sightHeight, scope, gunWeight});
    return QString::number(d.lastInsertId());
}

QString RecordsFixture::insertLoad(const QString& gunId, const QString& description,
                                   const QString& dragTable, const QString& weight,
                                   const QString& velocity, const QString& coefficient) {
    Database d = db();
    // Here too the binding follows the columns: weight goes to bw, coefficient to bc, velocity to
    // mv and dragTable to dragf. The charge is always '44.5'.
    d.exec(QStringLiteral("INSERT INTO loads (gunid, loaddes, bullmnf, bullstyle, bw, bc, mv, "
                          "oal, moa, casemake, powder, primer, charge, comments, dragf) VALUES "
                          "(?, ?, 'Maker', 'Style', ?, ?, ?, '', '', 'Case', 'Powder', 'Primer', "
                          "'44.5', '', ?)"),
           {gunId, description, weight, coefficient, velocity, dragTable});
    return QString::number(d.lastInsertId());
}

void RecordsFixture::refuseWrites(const char* table) {
    Database d = db();
    // One trigger per event, named "refuse" plus table plus event, so a call for guns makes
    // refusegunsINSERT, refusegunsUPDATE and refusegunsDELETE. RAISE(ABORT) aborts the statement
    // with the message. A second call for the same table would repeat those names, which SQLite
    // rejects.
    for (const char* event : {"INSERT", "UPDATE", "DELETE"})
        d.exec(QStringLiteral("CREATE TRIGGER refuse%1%2 BEFORE %2 ON %1 BEGIN "
                              "SELECT RAISE(ABORT, 'disk full'); END")
                   .arg(QLatin1String(table), QLatin1String(event)));
}

void RecordsFixture::whileModal(QAbstractButton* trigger, QDialog& dialog,
                                const std::function<void()>& inside) {
    bool ran = false;
    QTimer timer;
    timer.setSingleShot(true);
    // This runs inside the dialog's exec() loop, so the test code sees the dialog as the active
    // modal widget.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ran = true;
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), &dialog);
        inside();
        // Closing here ends exec(), which lets click() return to the test even when `inside` left
        // the dialog open.
        if (dialog.isVisible())
            dialog.done(QDialog::Rejected);
    });
    // A zero-interval timer fires only when an event loop processes events. Here that is the
    // exec() loop that the click starts.
    timer.start(0);
    trigger->click();
    // If no dialog opened, the timer is still pending; stopping it keeps it from firing in some
    // later event loop.
    timer.stop();
    EXPECT_TRUE(ran) << "the window did not open";
}

void RecordsFixture::showWindow(QDialog& window) {
    window.show();
    // Events queued by show() are handled now, so whatever the window does on showing has finished
    // before the test looks.
    QApplication::processEvents();
}

QString RecordsFixture::focusName(const QWidget& window) {
    const QWidget* focus = window.focusWidget();
    return focus ? focus->objectName() : QString();
}

void RecordsFixture::type(QWidget* control, const QString& text) {
    for (const QChar c : text) {
        // For letters, Qt key codes equal the upper-case character code, so 'a' sends key 65
        // (Qt::Key_A) while the event text keeps the original case.
        const int key = c.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(control, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(control, &release);
    }
}

QString RecordsFixture::longText(char fill) {
    // 39,996 fill characters plus "/end" make exactly 40,000, above QLineEdit's default maxLength
    // of 32,767. A control that cuts the text therefore loses the "/end" marker.
    return QString(40000 - 4, QLatin1Char(fill)) + QStringLiteral("/end");
}
