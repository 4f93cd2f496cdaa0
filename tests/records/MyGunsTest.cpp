// My Guns driven by its names: showing, the category choice, Add, Edit, Delete,
// APPLY and CLOSE.

#include "RecordsFixture.h"

#include "AddEditGun.h"
#include "MainWindow.h"
#include "ShotStore.h"
#include "myGuns.h"

#include <QFile>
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

// Tests for the My Guns window; listRows reads the list's text in row order and selected gives the
// list's selected row, which is -1 when nothing is selected (as the NothingSelected test asserts).
class MyGunsTest : public RecordsFixture {
protected:
    // Rows come back as displayed: a leading space, the gun name, a space and the caliber, e.g. "
    // CZ 457 22 LR".
    QStringList listRows() const {
        QStringList rows;
        for (int i = 0; i < control<QListWidget>(myGuns, "listShowGuns")->count(); ++i)
            rows << control<QListWidget>(myGuns, "listShowGuns")->item(i)->text();
        return rows;
    }
    int selected() const { return selectedRow(*control<QListWidget>(myGuns, "listShowGuns")); }
};

// Showing reads sGunId to choose both the category and the row. The current gun is the second
// Rimfire gun, so the combo must move off Centerfire and row 1 must be selected.
TEST_F(MyGunsTest, ShowingListsTheCurrentGunsCategoryWithTheGunSelected) {
    insertGun(QStringLiteral("Rimfire"), QStringLiteral("Ruger 10/22"));
    const QString current = insertGun(
        QStringLiteral("Rimfire"), QStringLiteral("CZ 457"), QStringLiteral("1.5"),
        QStringLiteral("6"), QStringLiteral("1/4 MOA (0.26 inches)"), QStringLiteral("22 LR"));
    store().sGunId = current;
    // Starting on another category proves that showing switches the combo rather than keeping it.
    control<QComboBox>(myGuns, "cmbSelectGunType")
        ->setCurrentIndex(0); // "Centerfire" was shown last
    // Clearing here counts only the messages raised by showing.
    fake.messages.clear();

    showWindow(myGuns);
    EXPECT_EQ(control<QComboBox>(myGuns, "cmbSelectGunType")->currentText(),
              QStringLiteral("Rimfire"));
    EXPECT_EQ(store().sGunCategory, QStringLiteral("Rimfire"));
    // Rows follow insertion order; the first gun takes insertGun's default caliber, shown as 308
    // Win.
    EXPECT_EQ(listRows(), (QStringList{" Ruger 10/22 308 Win", " CZ 457 22 LR"}));
    EXPECT_EQ(selected(), 1);
    EXPECT_EQ(store().aGunIds.size(), 2);
    // aGunWeights runs parallel to aGunIds. The first gun's weight is insertGun's default "8".
    EXPECT_EQ(store().aGunWeights, (QStringList{"8", "6"}));
    EXPECT_TRUE(fake.messages.isEmpty());
}

// An empty category stays silent when the window opens on it. It raises its message only when the
// user picks it.
TEST_F(MyGunsTest, AnEmptyCategoryShowsItsMessageOnlyWhenChosen) {
    control<QComboBox>(myGuns, "cmbSelectGunType")
        ->setCurrentIndex(gunCategoryIndex(QStringLiteral("Handgun")));
    fake.messages.clear();
    store().sGunId = QStringLiteral("99"); // no current gun to move the selection
    showWindow(myGuns);
    EXPECT_EQ(control<QListWidget>(myGuns, "listShowGuns")->count(), 0);
    EXPECT_TRUE(store().aGunIds.isEmpty());
    EXPECT_TRUE(fake.messages.isEmpty());

    // Shotgun is empty here too, so this change of category is what raises the single message.
    control<QComboBox>(myGuns, "cmbSelectGunType")
        ->setCurrentIndex(gunCategoryIndex(QStringLiteral("Shotgun")));
    EXPECT_EQ(fake.messages, QStringList{"No guns found in this category\r\n\r\n"
                                         "Add a gun or choose a different category"});
    EXPECT_EQ(store().sGunCategory, QStringLiteral("Shotgun"));
}

// A pending category moves the combo once during GetGunsByType and clears its flag.
TEST_F(MyGunsTest, APendingCategoryIsSelectedOnceAtTheNextFill) {
    insertGun(QStringLiteral("Shotgun"), QStringLiteral("Benelli"));
    insertGun(QStringLiteral("Other"), QStringLiteral("Air rifle"));
    // Each pass sets the flag again. "Nonsense" expects the index the "Other" pass left, so this
    // case depends on the loop order.
    for (const auto& [category, index] :
         {std::pair{"Shotgun", 4}, std::pair{"Other", 5}, std::pair{"Nonsense", 5}}) {
        // "99" matches no gun, so no current gun pulls the combo toward its own category.
        store().sGunId = QStringLiteral("99");
        store().bPendingGunCategory = true;
        store().sPendingGunCategory = QLatin1String(category);
        myGuns.GetGunsByType();
        EXPECT_EQ(control<QComboBox>(myGuns, "cmbSelectGunType")->currentIndex(), index)
            << category;
        EXPECT_FALSE(store().bPendingGunCategory);
        // Each named category holds one inserted gun, so a count of 1 shows the list was refilled
        // for that category.
        EXPECT_EQ(store().aGunIds.size(), 1);
    }
}

TEST_F(MyGunsTest, ApplyWritesTheGunIntoTheMainWindow) {
    struct Case {
        const char* stored;
        const char* shown;
    };
    // Each pass adds a new gun and applies it. The sight height reaches the main window without
    // trailing zeros (1.50 gives 1.5, -0.750 gives -0.75), while the weight 7.50 keeps its text.
    for (const Case& c : {Case{"1.50", "1.5"}, Case{"2", "2"}, Case{"-0.750", "-0.75"}}) {
        const QString id =
            insertGun(QStringLiteral("Centerfire"), QStringLiteral("Tikka T3x"),
                      QLatin1String(c.stored), QStringLiteral("7.50"),
                      QStringLiteral("0.1 MRAD (0.36 inches)"), QStringLiteral("6.5 Creedmoor"));
        showWindow(myGuns);
        // The guns share a name across passes, so the row is found by id rather than by position.
        control<QListWidget>(myGuns, "listShowGuns")
            ->setCurrentRow(int(store().aGunIds.indexOf(id)));
        control<QPushButton>(myGuns, "btnApplyGun")->click();

        EXPECT_EQ(control<QLineEdit>(main, "txtsightheight")->text(), QLatin1String(c.shown));
        EXPECT_EQ(control<QLineEdit>(main, "txtGunWeight")->text(), QStringLiteral("7.50"));
        // The title is built from the gun name, a colon and the caliber.
        EXPECT_EQ(main.windowTitle(), QStringLiteral("Tikka T3x: 6.5 Creedmoor"));
        EXPECT_EQ(store().sGunId, id);
        EXPECT_EQ(store().sScopePrecision, QStringLiteral("0.1 MRAD (0.36 inches)"));
        EXPECT_EQ(store().sLoadId, QStringLiteral("1")); // the load stays
        EXPECT_FALSE(myGuns.isVisible());
        EXPECT_FALSE(myGuns.SQLConGuns.isOpen());
        // A filled velocity label shows that the main window recalculated after the apply.
        EXPECT_FALSE(control<QLabel>(main, "lblShowVel")->text().isEmpty()); // calculated
    }
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join(u'|').toStdString();
}

// A sight height that does not parse stops the apply before any state changes. The current gun,
// scope text and main fields keep their starting values, and the window stays open.
TEST_F(MyGunsTest, ApplyOfABadSightHeightChangesNothing) {
    const QString id =
        insertGun(QStringLiteral("Centerfire"), QStringLiteral("Broken"), QStringLiteral("abc"));
    showWindow(myGuns);
    control<QListWidget>(myGuns, "listShowGuns")->setCurrentRow(int(store().aGunIds.indexOf(id)));
    control<QPushButton>(myGuns, "btnApplyGun")->click();
    EXPECT_EQ(fake.messages, QStringList{"'abc' is not a valid floating point value"});
    EXPECT_EQ(store().sGunId, QStringLiteral("1"));
    EXPECT_EQ(store().sScopePrecision, QStringLiteral("1/4 MOA (0.26 inches)"));
    EXPECT_EQ(control<QLineEdit>(main, "txtsightheight")->text(), QStringLiteral("1.5"));
    EXPECT_EQ(control<QLineEdit>(main, "txtGunWeight")->text(), QStringLiteral("9"));
    EXPECT_TRUE(myGuns.isVisible());
}

// CLOSE recalculates before hiding. A velocity that is not an integer makes the calculation
// report, yet the window still hides and its connection closes.
TEST_F(MyGunsTest, CloseRecalculatesAndClosesEvenWhenTheCalculationFails) {
    showWindow(myGuns);
    control<QLineEdit>(main, "txtmuzzlevelocity")->setText(QStringLiteral("fast"));
    control<QPushButton>(myGuns, "btnCloseLoad")->click();
    EXPECT_FALSE(myGuns.isVisible());
    EXPECT_FALSE(myGuns.SQLConGuns.isOpen());
    EXPECT_EQ(fake.messages, QStringList{"'fast' is not a valid integer value"});
}

// Escape sent to the list takes the CLOSE path, so the main window is recalculated too.
TEST_F(MyGunsTest, EscapeClosesLikeClose) {
    showWindow(myGuns);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(control<QListWidget>(myGuns, "listShowGuns"), &escape);
    EXPECT_FALSE(myGuns.isVisible());
    EXPECT_FALSE(control<QLabel>(main, "lblShowVel")->text().isEmpty());
}

// With sGunId matching no gun, nothing is selected. Edit, Delete and Apply each report instead of
// acting, and Delete asks no question.
TEST_F(MyGunsTest, NothingSelectedShowsTheButtonsMessages) {
    store().sGunId = QStringLiteral("99");
    showWindow(myGuns);
    ASSERT_EQ(selected(), -1);
    control<QPushButton>(myGuns, "btnEditGun")->click();
    control<QPushButton>(myGuns, "btnDeleteGun")->click();
    control<QPushButton>(myGuns, "btnApplyGun")->click();
    EXPECT_EQ(fake.messages,
              (QStringList{"You must select a gun to edit", "You must select a gun to delete",
                           "You must select a gun before applying"}));
    EXPECT_TRUE(fake.questions.isEmpty());
    EXPECT_TRUE(myGuns.isVisible());
}

// Edit reads the database row for the row selected at the click. That includes fields set only by
// the UPDATE and a comment holding a newline and quotes.
TEST_F(MyGunsTest, EditFillsTheEditorFromTheRowSelectedNow) {
    Database d = db();
    const QString other =
        insertGun(QStringLiteral("Other"), QStringLiteral("Crossbow"), QStringLiteral("-2.5"),
                  QStringLiteral("7"), QStringLiteral("3/4 MOA (0.78 inches)"));
    // The UPDATE gives values that the editor can show only if it reads this exact row.
    d.exec(QStringLiteral("UPDATE guns SET barrellength='20', barreltwist='1-12', "
                          "barrelmaker='Own', scopemaker='Red dot', comments=? WHERE gunid=?"),
           {QStringLiteral("line one\nline 'two'"), other});
    insertGun(QStringLiteral("Other"), QStringLiteral("Sling"));
    store().sGunId = other;
    showWindow(myGuns);
    ASSERT_EQ(selected(), 0);

    // A keyboard move to the other row, then back: Edit takes the row selected now.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    // Moving down and back up changes the selection by keyboard, so Edit must take the row
    // selected now.
    QApplication::sendEvent(control<QListWidget>(myGuns, "listShowGuns"), &down);
    ASSERT_EQ(selected(), 1);
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(control<QListWidget>(myGuns, "listShowGuns"), &up);
    ASSERT_EQ(selected(), 0);

    whileModal(control<QPushButton>(myGuns, "btnEditGun"), gunEditor, [&] {
        EXPECT_EQ(control<QComboBox>(gunEditor, "dbCmbGC")->currentText(), QStringLiteral("Other"));
        EXPECT_EQ(control<QLineEdit>(gunEditor, "txtGMM")->text(), QStringLiteral("Crossbow"));
        EXPECT_EQ(control<QLineEdit>(gunEditor, "txtGC")->text(), QStringLiteral("308 Win"));
        EXPECT_EQ(control<QLineEdit>(gunEditor, "txtSH")->text(), QStringLiteral("-2.5"));
        EXPECT_EQ(control<QLineEdit>(gunEditor, "txtGW")->text(), QStringLiteral("7"));
        EXPECT_EQ(control<QLineEdit>(gunEditor, "txtBL")->text(), QStringLiteral("20"));
        EXPECT_EQ(control<QLineEdit>(gunEditor, "txtBT")->text(), QStringLiteral("1-12"));
        EXPECT_EQ(control<QLineEdit>(gunEditor, "txtBM")->text(), QStringLiteral("Own"));
        EXPECT_EQ(control<QLineEdit>(gunEditor, "txtSSU")->text(), QStringLiteral("Red dot"));
        EXPECT_EQ(control<QPlainTextEdit>(gunEditor, "gunComments")->toPlainText(),
                  QStringLiteral("line one\nline 'two'"));
        // A scope text that is not one of the items shows "1/4 SMOA (0.25 inches)".
        EXPECT_EQ(control<QComboBox>(gunEditor, "txtSP")->currentIndex(), 9);
        EXPECT_EQ(control<QComboBox>(gunEditor, "txtSP")->currentText(),
                  QStringLiteral("1/4 SMOA (0.25 inches)"));
    });
    // Edit records the edited gun in sEditGunId and sets edit mode, not add mode.
    EXPECT_EQ(store().sEditGunId, other);
    EXPECT_TRUE(store().bEditGun);
    EXPECT_FALSE(store().bAddGun);
}

// A row whose gun was deleted after listing gives an editor with empty fields. The scope combo
// lands on index 8 here, not the 9 that an unmatched scope text gives.
TEST_F(MyGunsTest, EditOfAGunThatVanishedLeavesTheEditorBlank) {
    const QString id = insertGun(QStringLiteral("Centerfire"), QStringLiteral("Gone"));
    showWindow(myGuns);
    control<QListWidget>(myGuns, "listShowGuns")->setCurrentRow(int(store().aGunIds.indexOf(id)));
    db().exec(QStringLiteral("DELETE FROM guns WHERE gunid=?"), {id});
    whileModal(control<QPushButton>(myGuns, "btnEditGun"), gunEditor, [&] {
        EXPECT_TRUE(control<QLineEdit>(gunEditor, "txtGMM")->text().isEmpty());
        EXPECT_EQ(control<QComboBox>(gunEditor, "txtSP")->currentIndex(), 8);
    });
}

// Delete confirms first. A refusal keeps both rows; the accepted delete removes only the selected
// gun's row and leaves its load in the loads table.
TEST_F(MyGunsTest, DeleteAsksAndDeletesTheSelectedGunOnly) {
    const QString first = insertGun(QStringLiteral("Handgun"), QStringLiteral("Glock 17"));
    const QString second = insertGun(QStringLiteral("Handgun"), QStringLiteral("SIG P226"));
    insertLoad(second, QStringLiteral("124gr FMJ"));
    store().sGunId = first;
    showWindow(myGuns);
    ASSERT_EQ(selected(), 0);
    // Down moves the selection off the current gun, so the gun deleted below differs from sGunId.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(control<QListWidget>(myGuns, "listShowGuns"), &down);
    ASSERT_EQ(selected(), 1);

    fake.confirmAnswers = {false};
    control<QPushButton>(myGuns, "btnDeleteGun")->click();
    EXPECT_EQ(fake.questions, QStringList{"Really want to delete this Gun?"});
    EXPECT_EQ(listRows().size(), 2);

    // With no queued answer left, this second click goes ahead with the delete.
    control<QPushButton>(myGuns, "btnDeleteGun")->click();
    EXPECT_EQ(listRows(), QStringList{" Glock 17 308 Win"});
    EXPECT_EQ(store().aGunIds, QStringList{first});
    // After the refill, the selection returns to the row of the current gun.
    EXPECT_EQ(selected(), 0); // the current gun's row
    // sEditGunId keeps the id of the gun just deleted.
    EXPECT_EQ(store().sEditGunId, second);
    EXPECT_TRUE(db().query(QStringLiteral("SELECT * FROM guns WHERE gunid=?"), {second}).empty());
    EXPECT_EQ(db().query(QStringLiteral("SELECT * FROM loads WHERE gunid=?"), {second}).size(), 1u);
    EXPECT_EQ(store().sGunId, first);
    EXPECT_TRUE(fake.messages.isEmpty());
}

// refuseWrites makes writes to guns fail with "disk full". The error is reported with a prefix,
// and both the list and the table keep the gun.
TEST_F(MyGunsTest, AFailedDeleteKeepsTheGunAndSaysWhy) {
    refuseWrites("guns");
    showWindow(myGuns);
    ASSERT_EQ(selected(), 0);
    control<QPushButton>(myGuns, "btnDeleteGun")->click();
    EXPECT_EQ(fake.messages, QStringList{"Exception raised with message: disk full"});
    EXPECT_EQ(listRows().size(), 1);
    EXPECT_EQ(db().query(QStringLiteral("SELECT * FROM guns")).size(), 1u);
}

// The category is set before showing and again after, because showing moves the combo to the
// current gun's category, Centerfire.
TEST_F(MyGunsTest, AddAsksForTheCategoryAndBlanksTheEditor) {
    control<QComboBox>(myGuns, "cmbSelectGunType")
        ->setCurrentIndex(gunCategoryIndex(QStringLiteral("Muzzleloader")));
    showWindow(myGuns);
    control<QComboBox>(myGuns, "cmbSelectGunType")
        ->setCurrentIndex(gunCategoryIndex(QStringLiteral("Muzzleloader")));
    // Leftover editor values prove that Add clears them.
    control<QLineEdit>(gunEditor, "txtGMM")->setText(QStringLiteral("left over"));
    control<QPlainTextEdit>(gunEditor, "gunComments")->setPlainText(QStringLiteral("left over"));
    control<QComboBox>(gunEditor, "txtSP")->setCurrentIndex(2);

    // Refusing the question leaves bAddGun false.
    fake.confirmAnswers = {false};
    control<QPushButton>(myGuns, "btnAddGun")->click();
    EXPECT_EQ(fake.questions, QStringList{"Add a Gun To Muzzleloader category?"});
    EXPECT_FALSE(store().bAddGun);

    whileModal(control<QPushButton>(myGuns, "btnAddGun"), gunEditor, [&] {
        EXPECT_TRUE(control<QLineEdit>(gunEditor, "txtGMM")->text().isEmpty());
        EXPECT_TRUE(control<QPlainTextEdit>(gunEditor, "gunComments")->toPlainText().isEmpty());
        // A blank editor shows scope index 9 and takes its category from the My Guns combo.
        EXPECT_EQ(control<QComboBox>(gunEditor, "txtSP")->currentIndex(), 9);
        EXPECT_EQ(control<QComboBox>(gunEditor, "dbCmbGC")->currentText(),
                  QStringLiteral("Muzzleloader"));
        EXPECT_TRUE(store().bAddGun);
        EXPECT_FALSE(store().bEditGun);
    });
}

// With the database file removed, showing reports twice, once from connecting and once from the
// read. The list stays empty, and the file is not recreated.
TEST_F(MyGunsTest, AMissingDatabaseIsReportedOnceByConnectAndOnceByTheRead) {
    const QString path = folder.path(QStringLiteral("mydata.sqlite"));
    ASSERT_TRUE(QFile::remove(path));
    showWindow(myGuns);
    EXPECT_EQ(fake.messages,
              (QStringList{"Exception raised with messageunable to open database file",
                           "Exception raised with message: unable to open database file"}));
    EXPECT_EQ(control<QListWidget>(myGuns, "listShowGuns")->count(), 0);
    EXPECT_TRUE(store().aGunIds.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(MyGunsTest, HelpOpensTheGunPage) {
    // Help opens add_gun.htm inside the test folder.
    emit control<ClickableLabel>(myGuns, "lblNeedHelp")->clicked();
    EXPECT_EQ(fake.openedPages, QStringList{folder.path(QStringLiteral("add_gun.htm"))});
}

// The stored pair runs opposite to QSize: {300, 500} shows as width 500 and height 300. A resize
// to 520 by 330 is saved back as {330, 520} on CLOSE.
TEST_F(MyGunsTest, ShowingAndClosingKeepTheWindowSize) {
    store().WindowSizes[11] = {300, 500};
    showWindow(myGuns);
    EXPECT_EQ(myGuns.size(), QSize(500, 300));
    myGuns.resize(520, 330);
    control<QPushButton>(myGuns, "btnCloseLoad")->click();
    EXPECT_EQ(store().WindowSizes[11], (WindowSize{330, 520}));
}

} // namespace
