// The main window's menus and record buttons: which window each opens and how
// (modal or beside the main window), and the pages of the Help menu.
#include "AppFixture.h"

#include "BallisticsReport.h"
#include "CompareLoads.h"
#include "GraphTrajectory.h"
#include "ShotStore.h"

#include <QAction>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>

#include "Controls.h"
#include <QApplication>
#include <QMenu>

namespace {

class Menus : public AppFixture {
protected:
    Menus() { showMainWindow(); }

    // Runs `open` and reports the modal window it waited for (closed at once), or
    // null when it returned without one.
    QWidget* modalWindowOf(const std::function<void()>& open) {
        QWidget* modal = nullptr;
        QTimer watch;
        watch.setSingleShot(true);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            modal = QApplication::activeModalWidget();
            if (modal)
                modal->close();
        });
        watch.start(0);
        open();
        QApplication::processEvents(); // a beside window returns before the watch runs
        return modal;
    }
};

struct ModalCase {
    const char* item; // a menu item or a button of the main window
    const char* window;
};

class ModalItems : public Menus, public ::testing::WithParamInterface<ModalCase> {};

TEST_P(ModalItems, OpenTheirWindowAndWaitForIt) {
    const ModalCase& c = GetParam();
    QWidget* opened = modalWindowOf([&] {
        if (auto* item = main.findChild<QAction*>(QLatin1String(c.item)))
            item->trigger();
        else
            main.findChild<QPushButton*>(QLatin1String(c.item))->click();
    });
    ASSERT_NE(opened, nullptr) << c.item;
    EXPECT_EQ(opened->objectName(), QLatin1String(c.window));
    EXPECT_FALSE(opened->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Items, ModalItems,
    ::testing::Values(ModalCase{"mnuMyGuns", "frmMyGuns"}, ModalCase{"btnMyGuns", "frmMyGuns"},
                      ModalCase{"mnuMyLoads", "frmMyLoads"}, ModalCase{"btnMyLoads", "frmMyLoads"},
                      ModalCase{"mnuSightInTrg", "frmSightInTarget"},
                      ModalCase{"mnuSetWindSpeedDir", "frmAtmosphere"},
                      ModalCase{"mnuChangeAtmosphericConditions", "frmAtmosphere"},
                      ModalCase{"mnuTargetSpeed", "frmSettings"},
                      ModalCase{"mnuRangeDefaults", "frmSettings"},
                      ModalCase{"mnuOptimiseLoad", "frmOptimizeLoad"},
                      ModalCase{"mnuClicksZero", "frmClicksZero"},
                      ModalCase{"mnuGunPistolRecoil", "frmGunRecoil"},
                      ModalCase{"mnuSaveToDisk", "frmBackupRestore"},
                      ModalCase{"mnuAbout", "frmAbout"}),
    [](const auto& info) { return std::string(info.param.item); });

TEST_F(Menus, ReportGraphAndComparisonOpenBesideTheMainWindow) {
    EXPECT_EQ(modalWindowOf([&] { control<QAction>(main, "mnuBallisticReport")->trigger(); }),
              nullptr);
    EXPECT_TRUE(windowRegistry().frmBallisticReport->isVisible());

    store().iGraphMode = 3;
    EXPECT_EQ(modalWindowOf([&] { control<QAction>(main, "mnuGraphTrajectory")->trigger(); }),
              nullptr);
    EXPECT_TRUE(windowRegistry().frmGraphTrajectory->isVisible());
    EXPECT_EQ(store().iGraphMode, 1);

    EXPECT_EQ(modalWindowOf([&] { control<QAction>(main, "mnuCompareLoads")->trigger(); }),
              nullptr);
    EXPECT_TRUE(windowRegistry().frmCompareLoads->isVisible());
    EXPECT_TRUE(main.isVisible());
}

TEST_F(Menus, HelpOpensItsPagesBesideTheProgram) {
    control<QAction>(main, "mnuContents")->trigger();
    main.sGetPathToHelpFile.clear();
    control<QAction>(main, "mnuLatestVersion")->trigger();
    ASSERT_EQ(fake.openedPages.size(), 2);
    EXPECT_EQ(fake.openedPages[0], folder.path(QStringLiteral("main.htm")));
    EXPECT_EQ(fake.openedPages[1], folder.path(QStringLiteral("latest_version.htm")));
    EXPECT_EQ(main.sGetPathToHelpFile, folder.path());
    EXPECT_TRUE(fake.messages.isEmpty());
}

// Every page that the main window and its dialogs open is one of the help pages.
TEST_F(Menus, ThePagesOpenedExistAmongTheHelpPages) {
    control<QAction>(main, "mnuContents")->trigger();
    control<QAction>(main, "mnuLatestVersion")->trigger();
    atmosphere.Label4Click();
    atmosphere.lblNeedHelpClick();
    ASSERT_EQ(fake.openedPages.size(), 4);
    for (const QString& page : fake.openedPages) {
        const QString name = QFileInfo(page).fileName();
        EXPECT_TRUE(
            QFileInfo::exists(TempDataFolder::sourcePath(QStringLiteral("data/help/") + name)))
            << name.toStdString();
    }
}

// While an input is refused or sights are locked, the items that need a valid
// calculation wait.
TEST_F(Menus, CalculateMenuAndUnitsWaitWhileAnInputIsRefused) {
    setText("txtTargetRange", QStringLiteral("0"));
    main.btnQuarnClick();
    EXPECT_FALSE(control<QMenu>(main, "mnuCalculate")->isEnabled());
    EXPECT_FALSE(control<QAction>(main, "mnuMetres")->isEnabled());
    EXPECT_FALSE(control<QAction>(main, "mnuYards")->isEnabled());
    setText("txtTargetRange", QStringLiteral("300"));
    main.btnQuarnClick();
    EXPECT_TRUE(control<QMenu>(main, "mnuCalculate")->isEnabled());
    EXPECT_TRUE(control<QAction>(main, "mnuMetres")->isEnabled());
}

} // namespace
