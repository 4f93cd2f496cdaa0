// My Loads driven by its names: showing, the gun choice, the row choice, Add, Edit,
// Delete, APPLY (also of another gun's load) and CLOSE.

#include "RecordsFixture.h"

#include "AddEditLoad.h"
#include "MainWindow.h"
#include "ShotStore.h"
#include "TargetPicture.h"
#include "myGuns.h"
#include "myLoads.h"

#include <QKeyEvent>

#include "ClickableLabel.h"
#include "Controls.h"
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Tests for the My Loads window; press sends one key press to the load list, as keyboard
// navigation would.
class MyLoadsTest : public RecordsFixture {
protected:
    // Rows read as displayed: a leading space, then the load description.
    QStringList listRows() const {
        QStringList rows;
        for (int i = 0; i < control<QListWidget>(myLoads, "listShowLoads")->count(); ++i)
            rows << control<QListWidget>(myLoads, "listShowLoads")->item(i)->text();
        return rows;
    }
    int selected() const { return selectedRow(*control<QListWidget>(myLoads, "listShowLoads")); }
    void press(int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(control<QListWidget>(myLoads, "listShowLoads"), &event);
    }
};

// Showing puts the current gun first in the gun combo and selects the current load. The combo,
// aListGunIds and aListGunCategories all run in the same order.
TEST_F(MyLoadsTest, ShowingSelectsTheCurrentGunAndLoad) {
    const QString shotgun = insertGun(QStringLiteral("Shotgun"), QStringLiteral("Benelli M2"));
    insertLoad(QStringLiteral("1"), QStringLiteral("150gr SP"));
    showWindow(myLoads);
    ASSERT_EQ(control<QComboBox>(myLoads, "cmbSelectYourGun")->count(), 2);
    // Combo items read as a leading space, the gun name, a space and the caliber.
    EXPECT_EQ(control<QComboBox>(myLoads, "cmbSelectYourGun")->itemText(1),
              QStringLiteral(" Benelli M2 308 Win"));
    EXPECT_EQ(control<QComboBox>(myLoads, "cmbSelectYourGun")->currentIndex(), 0);
    EXPECT_TRUE(store().bCurrentGunListed);
    EXPECT_EQ(store().sLoadGunId, QStringLiteral("1"));
    EXPECT_EQ(store().aListGunIds, (QStringList{"1", shotgun}));
    EXPECT_EQ(store().aListGunCategories, (QStringList{"Centerfire", "Shotgun"}));
    EXPECT_EQ(listRows(), (QStringList{" 168gr Match Factory Load", " 150gr SP"}));
    EXPECT_EQ(selected(), 0);
    // The drag list holds one entry for each listed load.
    EXPECT_EQ(store().aLoadDragFs.size(), 2);
    // In this mode the five normal buttons show and the picking buttons stay hidden.
    for (QWidget* normal :
         {control<QPushButton>(myLoads, "btnAddLoad"), control<QPushButton>(myLoads, "btnEditLoad"),
          control<QPushButton>(myLoads, "btnDeleteLoad"),
          control<QPushButton>(myLoads, "btnApplyLoad"),
          control<QPushButton>(myLoads, "btnCloseLoad")})
        EXPECT_TRUE(normal->isVisible()) << normal->objectName().toStdString();
    for (QWidget* pick :
         {control<QPushButton>(myLoads, "btnLoadA"), control<QPushButton>(myLoads, "btnLoadB"),
          control<QPushButton>(myLoads, "btnLoadC"), control<QPushButton>(myLoads, "btnClose")})
        EXPECT_FALSE(pick->isVisible()) << pick->objectName().toStdString();
    EXPECT_TRUE(fake.messages.isEmpty());
}

// Choosing another gun lists its loads with none selected, because the current load belongs to gun
// 1.
TEST_F(MyLoadsTest, AnotherGunsLoadsAreListedWhenTheGunIsChosen) {
    const QString rimfire = insertGun(QStringLiteral("Rimfire"), QStringLiteral("CZ 457"));
    insertLoad(rimfire, QStringLiteral("40gr LRN"));
    insertLoad(rimfire, QStringLiteral("36gr HP"));
    showWindow(myLoads);
    control<QComboBox>(myLoads, "cmbSelectYourGun")->setCurrentIndex(1);
    EXPECT_EQ(store().sLoadGunId, rimfire);
    EXPECT_EQ(listRows(), (QStringList{" 40gr LRN", " 36gr HP"}));
    EXPECT_EQ(selected(), -1);
    EXPECT_EQ(store().aLoadIds.size(), 2);

    // Selecting a row writes its id into sLoadId at once.
    control<QListWidget>(myLoads, "listShowLoads")->setCurrentRow(1);
    EXPECT_EQ(store().sLoadId, store().aLoadIds[1]); // the chosen load, before any APPLY
}

// With sGunId matching no gun, bCurrentGunListed turns false and the combo falls back to its first
// gun. Add then works for whichever gun the combo holds.
TEST_F(MyLoadsTest, WithTheCurrentGunGoneTheFirstGunIsShownAndAddOffersIt) {
    const QString other = insertGun(QStringLiteral("Handgun"), QStringLiteral("Glock"));
    insertLoad(QStringLiteral("1"), QStringLiteral("150gr SP"));
    store().sGunId = QStringLiteral("77");
    showWindow(myLoads);
    EXPECT_FALSE(store().bCurrentGunListed);
    EXPECT_EQ(control<QComboBox>(myLoads, "cmbSelectYourGun")->currentIndex(), 0);
    EXPECT_EQ(store().sLoadGunId, QStringLiteral("1"));
    EXPECT_EQ(listRows().size(), 2);

    // After switching to the Glock, Add's question, editor label and sLoadGunId all refer to it.
    // The question drops the leading space that the label keeps.
    control<QComboBox>(myLoads, "cmbSelectYourGun")->setCurrentIndex(1);
    whileModal(control<QPushButton>(myLoads, "btnAddLoad"), loadEditor, [&] {
        EXPECT_EQ(control<QLabel>(loadEditor, "lblCurrentGun")->text(),
                  QStringLiteral(" Glock 308 Win"));
    });
    EXPECT_EQ(fake.questions, QStringList{"Add a Load To Glock 308 Win?"});
    EXPECT_EQ(store().sLoadGunId, other);
}

// With the guns table empty, nothing is listed and each button reports. Add's message uses bare
// carriage returns, and no question is asked.
TEST_F(MyLoadsTest, WithoutGunsEveryButtonSaysWhatIsMissing) {
    db().exec(QStringLiteral("DELETE FROM guns"));
    showWindow(myLoads);
    EXPECT_EQ(control<QComboBox>(myLoads, "cmbSelectYourGun")->count(), 0);
    EXPECT_EQ(control<QListWidget>(myLoads, "listShowLoads")->count(), 0);
    EXPECT_TRUE(store().aLoadIds.isEmpty());
    control<QPushButton>(myLoads, "btnAddLoad")->click();
    control<QPushButton>(myLoads, "btnEditLoad")->click();
    control<QPushButton>(myLoads, "btnDeleteLoad")->click();
    control<QPushButton>(myLoads, "btnApplyLoad")->click();
    EXPECT_EQ(fake.messages,
              (QStringList{"NO GUNS FOUND\r\rYou must Add a Gun before you can Add a "
                           "Load",
                           "You must select a load to edit", "You must select a load to delete",
                           "You must select a load before applying"}));
    EXPECT_TRUE(fake.questions.isEmpty());
}

// Applying a load of the current gun copies the load's fields into the main window and the store.
// The gun's id, title and sight height stay as they were.
TEST_F(MyLoadsTest, ApplyOfTheCurrentGunsLoadLeavesTheGunAlone) {
    const QString load =
        insertLoad(QStringLiteral("1"), QStringLiteral("155gr Scenar"), QStringLiteral("G7"),
                   QStringLiteral("155"), QStringLiteral("2950"), QStringLiteral("0.236"));
    // Setting a title before the apply lets the check below show that the apply did not rewrite
    // it.
    main.setWindowTitle(QStringLiteral("Example Bolt Rifle: 308 Winchester"));
    showWindow(myLoads);
    control<QListWidget>(myLoads, "listShowLoads")->setCurrentRow(1);
    control<QPushButton>(myLoads, "btnApplyLoad")->click();

    EXPECT_EQ(store().sLoadId, load);
    EXPECT_EQ(control<QLabel>(main, "lblLoadDes")->text(), QStringLiteral("155gr Scenar"));
    // Maker, Style, Case, Primer, Powder and 44.5 come from insertLoad's defaults and appear with
    // the labels' prefixes.
    EXPECT_EQ(control<QLabel>(main, "lblMNF")->text(), QStringLiteral("Manufacturer: Maker"));
    EXPECT_EQ(control<QLabel>(main, "lblBC")->text(),
              QStringLiteral("Ballistic Coefficient: 0.236"));
    EXPECT_EQ(control<QLabel>(main, "lblMV")->text(), QStringLiteral("Muzzle Velocity: 2950fps"));
    EXPECT_EQ(control<QLabel>(main, "lblBulletStyleWeight")->text(),
              QStringLiteral("Bullet Style: 155gr Style"));
    EXPECT_EQ(control<QLineEdit>(main, "txtmuzzlevelocity")->text(), QStringLiteral("2950"));
    EXPECT_EQ(control<QLineEdit>(main, "txtballisticcoefficient")->text(), QStringLiteral("0.236"));
    EXPECT_EQ(control<QLineEdit>(main, "txtbulletweight")->text(), QStringLiteral("155"));
    EXPECT_EQ(control<QLineEdit>(main, "txtPowderCharge")->text(), QStringLiteral("44.5"));
    EXPECT_EQ(store().sCaseType, QStringLiteral("Case"));
    EXPECT_EQ(store().sPrimerType, QStringLiteral("Primer"));
    EXPECT_EQ(store().sPowderType, QStringLiteral("Powder"));
    EXPECT_EQ(store().sPowderCharge, QStringLiteral("44.5"));
    // "G7" stored as the drag name gives drag code 7.
    EXPECT_EQ(store().iDragFunction, 7);

    EXPECT_EQ(store().sGunId, QStringLiteral("1"));
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Example Bolt Rifle: 308 Winchester"));
    EXPECT_EQ(control<QLineEdit>(main, "txtsightheight")->text(), QStringLiteral("1.5"));
    EXPECT_FALSE(store().bPendingGunCategory);
    EXPECT_FALSE(myLoads.isVisible());
    EXPECT_FALSE(myLoads.SQLConLoads.isOpen());
    EXPECT_FALSE(control<QLabel>(main, "lblShowVel")->text().isEmpty());
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join(u'|').toStdString();
}

// A load that cannot give a shot, whether the engine refuses it (one at the load
// editor's own limits cannot reach the zero) or a range typed wrong stops the
// calculation before the engine: its name shows over no figure, sentence, correction
// or marker of the load before.
struct UnflownLoadCase {
    // Suffix of the test instance's name.
    const char* name;
    const char* weight;
    const char* velocity;
    const char* coefficient;
    // Typed into the main window's target range before the apply; "0" lies outside the 1 to 2500
    // range that the message names.
    const char* targetRange;
    // Prefix that the single reported message must start with.
    const char* message;
};

// The first case keeps a valid range of 100 and fails in the engine. The second has an ordinary
// load and fails on the range alone.
const UnflownLoadCase kUnflownLoads[] = {
    {"LimitLoad", "5", "300", "0.001", "100",
     "Out of range: the bullet cannot reach the zero range"},
    {"RangeTypedWrong", "150", "3000", "0.400", "0", "Enter Target Range between 1 and 2500 Yards"},
};

class UnflownLoad : public MyLoadsTest, public ::testing::WithParamInterface<UnflownLoadCase> {};

// A first calculation fills the result labels with the earlier load's figures. Finding them empty
// afterwards proves the failed apply cleared them.
TEST_P(UnflownLoad, ShowsNoFigureOfTheLoadBefore) {
    const UnflownLoadCase& c = GetParam();
    insertLoad(QStringLiteral("1"), QStringLiteral("New load"), QStringLiteral("G1"),
               QString::fromLatin1(c.weight), QString::fromLatin1(c.velocity),
               QString::fromLatin1(c.coefficient));
    // btnQuarnClick calculates with the current load, and the asserts confirm that it succeeded.
    main.btnQuarnClick();
    ASSERT_TRUE(fake.messages.isEmpty()) << fake.messages.join(u'|').toStdString();
    ASSERT_FALSE(control<QLabel>(main, "lblShowVel")->text().isEmpty());
    control<QLineEdit>(main, "txtTargetRange")->setText(QString::fromLatin1(c.targetRange));
    showWindow(myLoads);
    control<QListWidget>(myLoads, "listShowLoads")->setCurrentRow(1);
    control<QPushButton>(myLoads, "btnApplyLoad")->click();

    // Exactly one message is allowed, and it must be this case's failure.
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_TRUE(fake.messages[0].startsWith(QLatin1String(c.message)))
        << fake.messages[0].toStdString();
    // The new load's name still reaches the main window even though no shot was calculated.
    EXPECT_EQ(control<QLabel>(main, "lblLoadDes")->text(), QStringLiteral("New load"));
    for (const char* name :
         {"lblShowVel", "lblShowEnergy", "lblShowDrift", "lblShowLead", "lblSetSights"})
        EXPECT_EQ(control<QLabel>(main, name)->text(), QString()) << name;
    for (const char* name : {"lblElevCorrection", "lblWDcorrection", "lblShotOffTarget"})
        EXPECT_TRUE(control<QLabel>(main, name)->isHidden()) << name;
    // The bullet marker from the earlier shot is hidden as well.
    EXPECT_FALSE(control<TargetPicture>(main, "imgTargetMain")->isMarkerVisible(main.shpBullet));
    EXPECT_FALSE(myLoads.isVisible());
}

// The lambda gives each instance the case's name as its suffix.
INSTANTIATE_TEST_SUITE_P(Loads, UnflownLoad, ::testing::ValuesIn(kUnflownLoads),
                         [](const auto& info) { return std::string(info.param.name); });

// Applying a load of another gun also applies that gun: the title, trimmed sight height, scope
// text and drag code follow it. The gun's category is left pending for My Guns.
TEST_F(MyLoadsTest, ApplyOfAnotherGunsLoadSwitchesTheGun) {
    const QString shotgun = insertGun(
        QStringLiteral("Shotgun"), QStringLiteral("Benelli M2"), QStringLiteral("1.50"),
        QStringLiteral("7"), QStringLiteral("1 MOA (1.047 inches)"), QStringLiteral("12 gauge"));
    const QString slug =
        insertLoad(shotgun, QStringLiteral("1oz slug"), QStringLiteral("G8"), QStringLiteral("437"),
                   QStringLiteral("1600"), QStringLiteral("0.1"));
    showWindow(myLoads);
    control<QComboBox>(myLoads, "cmbSelectYourGun")->setCurrentIndex(1);
    control<QListWidget>(myLoads, "listShowLoads")->setCurrentRow(0);
    control<QPushButton>(myLoads, "btnApplyLoad")->click();

    EXPECT_EQ(store().sGunId, shotgun);
    EXPECT_EQ(store().sLoadId, slug);
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Benelli M2: 12 gauge"));
    EXPECT_EQ(control<QLineEdit>(main, "txtsightheight")->text(), QStringLiteral("1.5"));
    EXPECT_EQ(control<QLineEdit>(main, "txtGunWeight")->text(),
              QStringLiteral("9")); // the gun list has no weight
    EXPECT_EQ(store().sScopePrecision, QStringLiteral("1 MOA (1.047 inches)"));
    EXPECT_EQ(store().iDragFunction, 8);
    // The pending category lets the next My Guns fill open on Shotgun.
    EXPECT_TRUE(store().bPendingGunCategory);
    EXPECT_EQ(store().sPendingGunCategory, QStringLiteral("Shotgun"));
    EXPECT_FALSE(myLoads.isVisible());

    // My Guns, shown next, lists the shotgun with it selected.
    showWindow(myGuns);
    EXPECT_EQ(control<QComboBox>(myGuns, "cmbSelectGunType")->currentText(),
              QStringLiteral("Shotgun"));
    // Row 0 is the shotgun, the only gun in that category.
    EXPECT_EQ(selectedRow(*control<QListWidget>(myGuns, "listShowGuns")), 0);
    EXPECT_FALSE(store().bPendingGunCategory);
}

// A bad sight height on the load's gun stops the whole apply. Gun, load, drag code and bullet
// weight keep their values, and the window stays open.
TEST_F(MyLoadsTest, ApplyOfAnotherGunWithABadSightHeightChangesNothing) {
    const QString broken =
        insertGun(QStringLiteral("Other"), QStringLiteral("Broken"), QStringLiteral("n/a"));
    insertLoad(broken, QStringLiteral("Some load"), QStringLiteral("G7"));
    showWindow(myLoads);
    control<QComboBox>(myLoads, "cmbSelectYourGun")->setCurrentIndex(1);
    control<QListWidget>(myLoads, "listShowLoads")->setCurrentRow(0);
    // Selecting the row has already moved sLoadId. It is saved and set back to "1" so the test can
    // check that the failed apply writes nothing.
    const QString chosen = store().sLoadId;
    store().sLoadId = QStringLiteral("1");
    control<QPushButton>(myLoads, "btnApplyLoad")->click();
    EXPECT_EQ(fake.messages, QStringList{"'n/a' is not a valid floating point value"});
    EXPECT_EQ(store().sGunId, QStringLiteral("1"));
    EXPECT_EQ(store().sLoadId, QStringLiteral("1"));
    EXPECT_EQ(store().iDragFunction, 1);
    EXPECT_EQ(control<QLineEdit>(main, "txtbulletweight")->text(), QStringLiteral("168"));
    EXPECT_FALSE(store().bPendingGunCategory);
    EXPECT_TRUE(myLoads.isVisible());
    // Confirms that the selection had moved sLoadId, so the reset above really changed it.
    EXPECT_NE(chosen, QStringLiteral("1"));
}

// Only an exact drag table name sets iDragFunction. Lower case, empty and trailing-space names
// leave the preset 3.
TEST_F(MyLoadsTest, ApplySetsTheDragCodeOnlyForADragTableName) {
    struct Case {
        const char* stored;
        int code;
    };
    for (const Case& c : {Case{"G1", 1}, Case{"G2", 2}, Case{"G5", 5}, Case{"G6", 6}, Case{"G7", 7},
                          Case{"G8", 8}, Case{"g7", 3}, Case{"", 3}, Case{"G7 ", 3}}) {
        store().iDragFunction = 3;
        const QString load =
            insertLoad(QStringLiteral("1"), QStringLiteral("drag"), QLatin1String(c.stored));
        // Setting sLoadId to the new load makes showing select its row, as the assert checks.
        store().sLoadId = load;
        showWindow(myLoads);
        ASSERT_EQ(store().aLoadIds.at(selected()), load);
        control<QPushButton>(myLoads, "btnApplyLoad")->click();
        EXPECT_EQ(store().iDragFunction, c.code) << c.stored;
    }
}

// Edit fills the editor from the load selected now, including the oal, moa and two-line comment
// set by the UPDATE.
TEST_F(MyLoadsTest, EditFillsTheEditorFromTheRowSelectedNow) {
    const QString second =
        insertLoad(QStringLiteral("1"), QStringLiteral("150gr SP"), QStringLiteral("G5"));
    db().exec(QStringLiteral("UPDATE loads SET oal='2.800', moa='0.5', comments=? WHERE loadid=?"),
              {QStringLiteral("two\nlines"), second});
    const QString third =
        insertLoad(QStringLiteral("1"), QStringLiteral("odd drag"), QStringLiteral("G9"));
    showWindow(myLoads);
    ASSERT_EQ(selected(), 0);
    press(Qt::Key_Down);
    ASSERT_EQ(selected(), 1);

    whileModal(control<QPushButton>(myLoads, "btnEditLoad"), loadEditor, [&] {
        EXPECT_EQ(control<QLabel>(loadEditor, "lblCurrentGun")->text(),
                  QStringLiteral(" Example Bolt Rifle 308 Winchester"));
        EXPECT_EQ(control<QLineEdit>(loadEditor, "txtLD")->text(), QStringLiteral("150gr SP"));
        EXPECT_EQ(control<QLineEdit>(loadEditor, "txtMNF")->text(), QStringLiteral("Maker"));
        EXPECT_EQ(control<QLineEdit>(loadEditor, "txtBS")->text(), QStringLiteral("Style"));
        EXPECT_EQ(control<QLineEdit>(loadEditor, "txtBW")->text(), QStringLiteral("150"));
        EXPECT_EQ(control<QLineEdit>(loadEditor, "txtBC")->text(), QStringLiteral("0.4"));
        EXPECT_EQ(control<QLineEdit>(loadEditor, "txtMV")->text(), QStringLiteral("2800"));
        EXPECT_EQ(control<QLineEdit>(loadEditor, "txtOAL")->text(), QStringLiteral("2.800"));
        EXPECT_EQ(control<QLineEdit>(loadEditor, "txtMOA")->text(), QStringLiteral("0.5"));
        EXPECT_EQ(control<QLineEdit>(loadEditor, "txtCASE")->text(), QStringLiteral("Case"));
        EXPECT_EQ(control<QLineEdit>(loadEditor, "txtPOWDER")->text(), QStringLiteral("Powder"));
        EXPECT_EQ(control<QLineEdit>(loadEditor, "txtPRIMER")->text(), QStringLiteral("Primer"));
        EXPECT_EQ(control<QLineEdit>(loadEditor, "txtCHARGE")->text(), QStringLiteral("44.5"));
        EXPECT_EQ(control<QPlainTextEdit>(loadEditor, "LoadComments")->toPlainText(),
                  QStringLiteral("two\nlines"));
        EXPECT_EQ(control<QComboBox>(loadEditor, "cmbDragF")->currentText(), QStringLiteral("G5"));
    });
    EXPECT_EQ(store().sLoadId, second);
    EXPECT_TRUE(store().bEditLoad);
    EXPECT_FALSE(store().bAddLoad);

    // Down moves to the third load, whose drag name puts the drag combo at index 0.
    press(Qt::Key_Down);
    whileModal(control<QPushButton>(myLoads, "btnEditLoad"), loadEditor, [&] {
        EXPECT_EQ(control<QComboBox>(loadEditor, "cmbDragF")->currentIndex(), 0);
    }); // "G9" is no table
    EXPECT_EQ(store().sLoadId, third);
}

// End then Up moves the selection by keyboard to the middle row, which Delete must remove.
TEST_F(MyLoadsTest, AKeyboardSelectionThenDeleteDeletesThatRow) {
    const QString second = insertLoad(QStringLiteral("1"), QStringLiteral("150gr SP"));
    const QString third = insertLoad(QStringLiteral("1"), QStringLiteral("180gr RN"));
    showWindow(myLoads);
    ASSERT_EQ(selected(), 0);
    press(Qt::Key_End);
    ASSERT_EQ(selected(), 2);
    press(Qt::Key_Up);
    ASSERT_EQ(selected(), 1);

    // The first delete is refused and keeps all three rows. The second, with no answer queued,
    // goes ahead; each asks the same question.
    fake.confirmAnswers = {false};
    control<QPushButton>(myLoads, "btnDeleteLoad")->click();
    EXPECT_EQ(listRows().size(), 3);
    control<QPushButton>(myLoads, "btnDeleteLoad")->click();
    EXPECT_EQ(fake.questions, (QStringList{"Really want to delete this Load?",
                                           "Really want to delete this Load?"}));
    EXPECT_EQ(listRows(), (QStringList{" 168gr Match Factory Load", " 180gr RN"}));
    EXPECT_EQ(store().aLoadIds, (QStringList{"1", third}));
    EXPECT_EQ(store().sLoadId, second); // the deleted id: no row selected
    EXPECT_EQ(selected(), -1);
    EXPECT_TRUE(db().query(QStringLiteral("SELECT * FROM loads WHERE loadid=?"), {second}).empty());
}

// A refused write to loads is reported with a prefix, and the row stays listed.
TEST_F(MyLoadsTest, AFailedDeleteKeepsTheLoadAndSaysWhy) {
    refuseWrites("loads");
    showWindow(myLoads);
    control<QPushButton>(myLoads, "btnDeleteLoad")->click();
    EXPECT_EQ(fake.messages, QStringList{"Exception raised with message: disk full"});
    EXPECT_EQ(listRows().size(), 1);
}

// Leftover editor values and a drag index of 4 prove that Add resets them. The label and the
// question both name the current gun.
TEST_F(MyLoadsTest, AddAsksAndBlanksTheEditor) {
    control<QLineEdit>(loadEditor, "txtLD")->setText(QStringLiteral("left over"));
    control<QPlainTextEdit>(loadEditor, "LoadComments")->setPlainText(QStringLiteral("left over"));
    control<QComboBox>(loadEditor, "cmbDragF")->setCurrentIndex(4);
    showWindow(myLoads);
    whileModal(control<QPushButton>(myLoads, "btnAddLoad"), loadEditor, [&] {
        EXPECT_EQ(control<QLabel>(loadEditor, "lblCurrentGun")->text(),
                  QStringLiteral(" Example Bolt Rifle 308 Winchester"));
        EXPECT_TRUE(control<QLineEdit>(loadEditor, "txtLD")->text().isEmpty());
        EXPECT_TRUE(control<QPlainTextEdit>(loadEditor, "LoadComments")->toPlainText().isEmpty());
        EXPECT_EQ(control<QComboBox>(loadEditor, "cmbDragF")->currentIndex(), 0);
        EXPECT_TRUE(store().bAddLoad);
        EXPECT_FALSE(store().bEditLoad);
    });
    EXPECT_EQ(fake.questions, QStringList{"Add a Load To Example Bolt Rifle 308 Winchester?"});
}

// Selecting a row and closing stores the load id but applies nothing, so the bullet weight keeps
// 168 from the starting load.
TEST_F(MyLoadsTest, ClickingARowThenCloseKeepsTheAppliedLoadOnScreen) {
    const QString second = insertLoad(QStringLiteral("1"), QStringLiteral("150gr SP"));
    showWindow(myLoads);
    control<QListWidget>(myLoads, "listShowLoads")->setCurrentRow(1);
    control<QPushButton>(myLoads, "btnCloseLoad")->click();
    EXPECT_EQ(store().sLoadId, second);
    EXPECT_EQ(control<QLineEdit>(main, "txtbulletweight")->text(), QStringLiteral("168"));
    EXPECT_FALSE(myLoads.isVisible());
    EXPECT_FALSE(myLoads.SQLConLoads.isOpen());
}

// Help opens add_load.htm inside the test folder.
TEST_F(MyLoadsTest, HelpOpensTheLoadPage) {
    emit control<ClickableLabel>(myLoads, "lblNeedHelp")->clicked();
    EXPECT_EQ(fake.openedPages, QStringList{folder.path(QStringLiteral("add_load.htm"))});
}

} // namespace
