/*
 * Builds each app test's world: the recording Ui, a temporary data folder and a window set, then
 * the demo load in the controls under the C locale. Because members are built in declaration
 * order, the window set exists before main and atmosphere are bound through the registry. The
 * helpers read and write controls by name. They also reach the data folder's user database and
 * settings.dat directly, without going through the windows, so tests can prepare or inspect what
 * the windows load and save.
 */
#include "AppFixture.h"

#include "DemoLoad.h"

#include "Database.h"
#include "ShotStore.h"
#include "UserSettings.h"
#include "WindDirections.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

AppFixture::AppFixture()
    : main(*windowRegistry().frmMainWindow), atmosphere(*windowRegistry().frmAtmosphere) {
    // The C locale makes numbers such as "29.92" parse and print with a dot on any machine; the
    // destructor puts back the system locale.
    QLocale::setDefault(QLocale::c());
    // The fixture sets the state itself; start-up tests run FormShow on purpose.
    main.bRunStartupOnShow = false;
    placeDemoLoad(1000, 100);
}

AppFixture::~AppFixture() {
    QLocale::setDefault(QLocale::system());
}

// The search order is the main window's edits, then its labels, then the atmosphere dialog's
// edits, and the first match wins. A name found nowhere records a non-fatal failure and returns
// "".
QString AppFixture::text(const char* objectName) const {
    const QString name = QLatin1String(objectName);
    if (auto* edit = main.findChild<QLineEdit*>(name))
        return edit->text();
    if (auto* label = main.findChild<QLabel*>(name))
        return label->text();
    if (auto* edit = atmosphere.findChild<QLineEdit*>(name))
        return edit->text();
    ADD_FAILURE() << "no control " << objectName;
    return {};
}

void AppFixture::setText(const char* objectName, const QString& text) {
    setField(main, objectName, text);
}

void AppFixture::setAtmosphere(const char* objectName, const QString& text) {
    setField(atmosphere, objectName, text);
}

void AppFixture::showMainWindow() {
    main.show();
    main.activateWindow();
    QApplication::processEvents();
}

QStringList AppFixture::figures() const {
    return {text("lblShowVel"), text("lblShowEnergy"), text("lblShowDrift"), text("lblShowLead")};
}

void AppFixture::writeArrowPictures() const {
    // Each picture's hue is 20 above the previous one (0, 20, 40 and on), so each arrow and its
    // selected picture get different colours for as long as the hue stays below 360.
    int hue = 0;
    for (const WindPreset& preset : windPresets()) {
        for (const char* name : {preset.picture, preset.selectedPicture}) {
            QImage image(50, 50, QImage::Format_RGB32);
            image.fill(QColor::fromHsv(hue, 200, 200));
            hue += 20;
            ASSERT_TRUE(image.save(folder.path(QLatin1String(name))));
        }
    }
}

QString AppFixture::installUserDatabase() const {
    QFile sql(TempDataFolder::sourcePath(QStringLiteral("data/mydata.sql")));
    // A missing schema file throws, which fails the calling test at once.
    if (!sql.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read data/mydata.sql");
    return folder.createDatabase(QStringLiteral("mydata.sqlite"), QString::fromUtf8(sql.readAll()));
}

void AppFixture::setSetting(const char* column, const QString& value) const {
    const QString name = QLatin1String(column);
    // Only the value is bound, so the column name is spliced into the SQL text; it is first
    // checked against the known column names.
    ASSERT_TRUE(userSettingColumnNames().contains(name)) << column;
    Database db(folder.path(QStringLiteral("mydata.sqlite")), Database::Mode::ReadWrite);
    db.exec(QStringLiteral("UPDATE usersettings SET %1 = ? WHERE rowid = 1").arg(name), {value});
}

std::vector<QStringList> AppFixture::savedRows() const {
    Database db(folder.path(QStringLiteral("mydata.sqlite")), Database::Mode::ReadOnly);
    return db.query(QStringLiteral("SELECT * FROM usersettings ORDER BY rowid"));
}

QString AppFixture::savedSetting(const char* column) const {
    const int i = static_cast<int>(userSettingColumnNames().indexOf(QLatin1String(column)));
    const auto rows = savedRows();
    return rows.empty() || i < 0 ? QStringLiteral("<none>") : rows.front().value(i);
}

void AppFixture::writeSettingsFile(const QByteArray& bytes) const {
    QFile file(folder.path(QStringLiteral("settings.dat")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray AppFixture::settingsFileBytes() const {
    QFile file(folder.path(QStringLiteral("settings.dat")));
    // A missing or unreadable file gives empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
