/*
 * Binds the fixture to the shared main, atmosphere, report and graph windows and sets the state
 * each output test starts from: the C locale, a placed demo load, inch and click report units, and
 * yards checked. The destructor puts the system locale back. Field helpers type into main-window
 * or atmosphere controls by object name. applyMyLoad picks a My Loads entry and presses APPLY.
 * installUserDatabaseWithLoad builds a user database holding one extra load and points the store
 * at it.
 */
#include "OutputsFixture.h"
#include "Database.h"
#include "DatabaseFromSql.h"
#include "TempDataFolder.h"

#include "DemoLoad.h"
#include "DemoStore.h"

#include "AtmosphericConditions.h"
#include "BallisticsReport.h"
#include "GraphTrajectory.h"
#include "MainWindow.h"
#include "ShotStore.h"
#include "myLoads.h"

#include <QLocale>

#include "Controls.h"
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>

OutputsFixture::OutputsFixture()
    : main(*windowRegistry().frmMainWindow), atmosphere(*windowRegistry().frmAtmosphere),
      report(*windowRegistry().frmBallisticReport), graph(*windowRegistry().frmGraphTrajectory) {
    QLocale::setDefault(QLocale::c());
    placeDemoLoad(1000, 300);
    ShotStore& st = store();
    st.sReportDriftUnit = QStringLiteral("inches");
    st.sReportZeroAdjUnit = QStringLiteral("clicks");
    st.sReportZeroAdjLabel = QStringLiteral("(Clicks)");
    control<QAction>(main, "mnuYards")->setChecked(true);
}

OutputsFixture::~OutputsFixture() {
    QLocale::setDefault(QLocale::system());
}

void OutputsFixture::setMain(const char* objectName, const QString& text) {
    setField(main, objectName, text);
}

void OutputsFixture::setAtmosphere(const char* objectName, const QString& text) {
    setField(atmosphere, objectName, text);
}

void OutputsFixture::applyMyLoad(const QString& description) {
    TfrmMyLoads& myLoads = *windowRegistry().frmMyLoads;
    myLoads.show();
    QApplication::processEvents();
    auto* list = control<QListWidget>(myLoads, "listShowLoads");
    // The list shows each description after a leading space, so the search adds one. Exactly one
    // match is required; otherwise ASSERT_EQ returns before anything is selected or applied.
    const QList<QListWidgetItem*> found =
        list->findItems(QLatin1Char(' ') + description, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    list->setCurrentItem(found.first());
    control<QPushButton>(myLoads, "btnApplyLoad")->click();
}

void placeStoreLoad() {
    placeDemoStore(300, 10, 90);
}

void installUserDatabaseWithLoad(const TempDataFolder& folder, const QString& description,
                                 const QString& weight, const QString& coefficient,
                                 const QString& velocity, const QString& dragTable) {
    const QString path = folder.path(QStringLiteral("mydata.sqlite"));
    // The database is built fresh from the shipped SQL script in the temporary folder, so the
    // inserted row joins only that script's contents.
    dbbuild::createFromSqlFile(
        TempDataFolder::sourcePath(QStringLiteral("data/mydata.sql")).toStdString(),
        path.toStdString());
    Database db(path, Database::Mode::ReadWrite);
    db.exec(
        QStringLiteral("INSERT INTO loads (gunid, loaddes, bullmnf, bullstyle, bw, bc, mv, oal, "
                       "moa, casemake, powder, primer, charge, comments, dragf) VALUES ('1', ?, "
                       "'Maker', 'Match', ?, ?, ?, '', '', '', '', '', '', '', ?)"),
        {description, weight, coefficient, velocity, dragTable});
    ShotStore& st = store();
    // The store is pointed at gun 1 and load 1, matching the gunid '1' written above.
    st.sGunId = QStringLiteral("1");
    st.sLoadId = QStringLiteral("1");
}
