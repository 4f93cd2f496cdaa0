// My Guns driven by its names: showing, the category choice, Add, Edit, Delete,
// APPLY and CLOSE.

#include "RecordsFixture.h"

#include "ShotStore.h"
#include "app/MainWindow.h"
#include "records/AddEditGun.h"
#include "records/myGuns.h"

#include <QFile>
#include <QKeyEvent>

namespace {

class MyGunsTest : public RecordsFixture {
protected:
    Ui_TfrmMyGuns& ui = *myGuns.ui;
    Ui_TfrmAddEditGun& editor = *gunEditor.ui;

    QStringList listRows() const {
        QStringList rows;
        for (int i = 0; i < ui.listShowGuns->count(); ++i)
            rows << ui.listShowGuns->item(i)->text();
        return rows;
    }
    int selected() const { return selectedRow(*ui.listShowGuns); }
};

TEST_F(MyGunsTest, ShowingListsTheCurrentGunsCategoryWithTheGunSelected) {
    insertGun(QStringLiteral("Rimfire"), QStringLiteral("Ruger 10/22"));
    const QString current = insertGun(
        QStringLiteral("Rimfire"), QStringLiteral("CZ 457"), QStringLiteral("1.5"),
        QStringLiteral("6"), QStringLiteral("1/4 MOA (0.26 inches)"), QStringLiteral("22 LR"));
    store().sGunId = current;
    ui.cmbSelectGunType->setCurrentIndex(0); // "Centerfire" was shown last
    fake.messages.clear();

    showWindow(myGuns);
    EXPECT_EQ(ui.cmbSelectGunType->currentText(), QStringLiteral("Rimfire"));
    EXPECT_EQ(store().sGunCategory, QStringLiteral("Rimfire"));
    EXPECT_EQ(listRows(), (QStringList{" Ruger 10/22 308 Win", " CZ 457 22 LR"}));
    EXPECT_EQ(selected(), 1);
    EXPECT_EQ(store().aGunIds.size(), 2);
    EXPECT_EQ(store().aGunWeights, (QStringList{"8", "6"}));
    EXPECT_TRUE(fake.messages.isEmpty());
}

TEST_F(MyGunsTest, AnEmptyCategoryShowsItsMessageOnlyWhenChosen) {
    ui.cmbSelectGunType->setCurrentIndex(gunCategoryIndex(QStringLiteral("Handgun")));
    fake.messages.clear();
    store().sGunId = QStringLiteral("99"); // no current gun to move the selection
    showWindow(myGuns);
    EXPECT_EQ(ui.listShowGuns->count(), 0);
    EXPECT_TRUE(store().aGunIds.isEmpty());
    EXPECT_TRUE(fake.messages.isEmpty());

    ui.cmbSelectGunType->setCurrentIndex(gunCategoryIndex(QStringLiteral("Shotgun")));
    EXPECT_EQ(fake.messages, QStringList{"No guns found in this category\r\n\r\n"
                                         "Add a gun or choose a different category"});
    EXPECT_EQ(store().sGunCategory, QStringLiteral("Shotgun"));
}

TEST_F(MyGunsTest, APendingCategoryIsSelectedOnceAtTheNextFill) {
    insertGun(QStringLiteral("Shotgun"), QStringLiteral("Benelli"));
    insertGun(QStringLiteral("Other"), QStringLiteral("Air rifle"));
    for (const auto& [category, index] :
         {std::pair{"Shotgun", 4}, std::pair{"Other", 5}, std::pair{"Nonsense", 5}}) {
        store().sGunId = QStringLiteral("99");
        store().bPendingGunCategory = true;
        store().sPendingGunCategory = QLatin1String(category);
        myGuns.GetGunsByType();
        EXPECT_EQ(ui.cmbSelectGunType->currentIndex(), index) << category;
        EXPECT_FALSE(store().bPendingGunCategory);
        EXPECT_EQ(store().aGunIds.size(), 1);
    }
}

TEST_F(MyGunsTest, ApplyWritesTheGunIntoTheMainWindow) {
    struct Case {
        const char* stored;
        const char* shown;
    };
    for (const Case& c : {Case{"1.50", "1.5"}, Case{"2", "2"}, Case{"-0.750", "-0.75"}}) {
        const QString id =
            insertGun(QStringLiteral("Centerfire"), QStringLiteral("Tikka T3x"),
                      QLatin1String(c.stored), QStringLiteral("7.50"),
                      QStringLiteral("0.1 MRAD (0.36 inches)"), QStringLiteral("6.5 Creedmoor"));
        showWindow(myGuns);
        ui.listShowGuns->setCurrentRow(int(store().aGunIds.indexOf(id)));
        ui.btnApplyGun->click();

        EXPECT_EQ(main.ui->txtsightheight->text(), QLatin1String(c.shown));
        EXPECT_EQ(main.ui->txtGunWeight->text(), QStringLiteral("7.50"));
        EXPECT_EQ(main.windowTitle(), QStringLiteral("Tikka T3x: 6.5 Creedmoor"));
        EXPECT_EQ(store().sGunId, id);
        EXPECT_EQ(store().sScopePrecision, QStringLiteral("0.1 MRAD (0.36 inches)"));
        EXPECT_EQ(store().sLoadId, QStringLiteral("1")); // the load stays
        EXPECT_FALSE(myGuns.isVisible());
        EXPECT_FALSE(myGuns.SQLConGuns.isOpen());
        EXPECT_FALSE(main.ui->lblShowVel->text().isEmpty()); // calculated
    }
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join(u'|').toStdString();
}

TEST_F(MyGunsTest, ApplyOfABadSightHeightChangesNothing) {
    const QString id =
        insertGun(QStringLiteral("Centerfire"), QStringLiteral("Broken"), QStringLiteral("abc"));
    showWindow(myGuns);
    ui.listShowGuns->setCurrentRow(int(store().aGunIds.indexOf(id)));
    ui.btnApplyGun->click();
    EXPECT_EQ(fake.messages, QStringList{"'abc' is not a valid floating point value"});
    EXPECT_EQ(store().sGunId, QStringLiteral("1"));
    EXPECT_EQ(store().sScopePrecision, QStringLiteral("1/4 MOA (0.26 inches)"));
    EXPECT_EQ(main.ui->txtsightheight->text(), QStringLiteral("1.5"));
    EXPECT_EQ(main.ui->txtGunWeight->text(), QStringLiteral("9"));
    EXPECT_TRUE(myGuns.isVisible());
}

TEST_F(MyGunsTest, CloseRecalculatesAndClosesEvenWhenTheCalculationFails) {
    showWindow(myGuns);
    main.ui->txtmuzzlevelocity->setText(QStringLiteral("fast"));
    ui.btnCloseLoad->click();
    EXPECT_FALSE(myGuns.isVisible());
    EXPECT_FALSE(myGuns.SQLConGuns.isOpen());
    EXPECT_EQ(fake.messages, QStringList{"'fast' is not a valid integer value"});
}

TEST_F(MyGunsTest, EscapeClosesLikeClose) {
    showWindow(myGuns);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(ui.listShowGuns, &escape);
    EXPECT_FALSE(myGuns.isVisible());
    EXPECT_FALSE(main.ui->lblShowVel->text().isEmpty());
}

TEST_F(MyGunsTest, NothingSelectedShowsTheButtonsMessages) {
    store().sGunId = QStringLiteral("99");
    showWindow(myGuns);
    ASSERT_EQ(selected(), -1);
    ui.btnEditGun->click();
    ui.btnDeleteGun->click();
    ui.btnApplyGun->click();
    EXPECT_EQ(fake.messages,
              (QStringList{"You must select a gun to edit", "You must select a gun to delete",
                           "You must select a gun before applying"}));
    EXPECT_TRUE(fake.questions.isEmpty());
    EXPECT_TRUE(myGuns.isVisible());
}

TEST_F(MyGunsTest, EditFillsTheEditorFromTheRowSelectedNow) {
    Database d = db();
    const QString other =
        insertGun(QStringLiteral("Other"), QStringLiteral("Crossbow"), QStringLiteral("-2.5"),
                  QStringLiteral("7"), QStringLiteral("3/4 MOA (0.78 inches)"));
    d.exec(QStringLiteral("UPDATE guns SET barrellength='20', barreltwist='1-12', "
                          "barrelmaker='Own', scopemaker='Red dot', comments=? WHERE gunid=?"),
           {QStringLiteral("line one\nline 'two'"), other});
    insertGun(QStringLiteral("Other"), QStringLiteral("Sling"));
    store().sGunId = other;
    showWindow(myGuns);
    ASSERT_EQ(selected(), 0);

    // A keyboard move to the other row, then back: Edit takes the row selected now.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(ui.listShowGuns, &down);
    ASSERT_EQ(selected(), 1);
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(ui.listShowGuns, &up);
    ASSERT_EQ(selected(), 0);

    whileModal(ui.btnEditGun, gunEditor, [&] {
        EXPECT_EQ(editor.dbCmbGC->currentText(), QStringLiteral("Other"));
        EXPECT_EQ(editor.txtGMM->text(), QStringLiteral("Crossbow"));
        EXPECT_EQ(editor.txtGC->text(), QStringLiteral("308 Win"));
        EXPECT_EQ(editor.txtSH->text(), QStringLiteral("-2.5"));
        EXPECT_EQ(editor.txtGW->text(), QStringLiteral("7"));
        EXPECT_EQ(editor.txtBL->text(), QStringLiteral("20"));
        EXPECT_EQ(editor.txtBT->text(), QStringLiteral("1-12"));
        EXPECT_EQ(editor.txtBM->text(), QStringLiteral("Own"));
        EXPECT_EQ(editor.txtSSU->text(), QStringLiteral("Red dot"));
        EXPECT_EQ(editor.gunComments->toPlainText(), QStringLiteral("line one\nline 'two'"));
        // A scope text that is not one of the items shows "1/4 SMOA (0.25 inches)".
        EXPECT_EQ(editor.txtSP->currentIndex(), 9);
        EXPECT_EQ(editor.txtSP->currentText(), QStringLiteral("1/4 SMOA (0.25 inches)"));
    });
    EXPECT_EQ(store().sEditGunId, other);
    EXPECT_TRUE(store().bEditGun);
    EXPECT_FALSE(store().bAddGun);
}

TEST_F(MyGunsTest, EditOfAGunThatVanishedLeavesTheEditorBlank) {
    const QString id = insertGun(QStringLiteral("Centerfire"), QStringLiteral("Gone"));
    showWindow(myGuns);
    ui.listShowGuns->setCurrentRow(int(store().aGunIds.indexOf(id)));
    db().exec(QStringLiteral("DELETE FROM guns WHERE gunid=?"), {id});
    whileModal(ui.btnEditGun, gunEditor, [&] {
        EXPECT_TRUE(editor.txtGMM->text().isEmpty());
        EXPECT_EQ(editor.txtSP->currentIndex(), 8);
    });
}

TEST_F(MyGunsTest, DeleteAsksAndDeletesTheSelectedGunOnly) {
    const QString first = insertGun(QStringLiteral("Handgun"), QStringLiteral("Glock 17"));
    const QString second = insertGun(QStringLiteral("Handgun"), QStringLiteral("SIG P226"));
    insertLoad(second, QStringLiteral("124gr FMJ"));
    store().sGunId = first;
    showWindow(myGuns);
    ASSERT_EQ(selected(), 0);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(ui.listShowGuns, &down);
    ASSERT_EQ(selected(), 1);

    fake.confirmAnswers = {false};
    ui.btnDeleteGun->click();
    EXPECT_EQ(fake.questions, QStringList{"Really want to delete this Gun?"});
    EXPECT_EQ(listRows().size(), 2);

    ui.btnDeleteGun->click();
    EXPECT_EQ(listRows(), QStringList{" Glock 17 308 Win"});
    EXPECT_EQ(store().aGunIds, QStringList{first});
    EXPECT_EQ(selected(), 0); // the current gun's row
    EXPECT_EQ(store().sEditGunId, second);
    EXPECT_TRUE(db().query(QStringLiteral("SELECT * FROM guns WHERE gunid=?"), {second}).empty());
    EXPECT_EQ(db().query(QStringLiteral("SELECT * FROM loads WHERE gunid=?"), {second}).size(), 1u);
    EXPECT_EQ(store().sGunId, first);
    EXPECT_TRUE(fake.messages.isEmpty());
}

TEST_F(MyGunsTest, AFailedDeleteKeepsTheGunAndSaysWhy) {
    refuseWrites("guns");
    showWindow(myGuns);
    ASSERT_EQ(selected(), 0);
    ui.btnDeleteGun->click();
    EXPECT_EQ(fake.messages, QStringList{"Exception raised with message: disk full"});
    EXPECT_EQ(listRows().size(), 1);
    EXPECT_EQ(db().query(QStringLiteral("SELECT * FROM guns")).size(), 1u);
}

TEST_F(MyGunsTest, AddAsksForTheCategoryAndBlanksTheEditor) {
    ui.cmbSelectGunType->setCurrentIndex(gunCategoryIndex(QStringLiteral("Muzzleloader")));
    showWindow(myGuns);
    ui.cmbSelectGunType->setCurrentIndex(gunCategoryIndex(QStringLiteral("Muzzleloader")));
    editor.txtGMM->setText(QStringLiteral("left over"));
    editor.gunComments->setPlainText(QStringLiteral("left over"));
    editor.txtSP->setCurrentIndex(2);

    fake.confirmAnswers = {false};
    ui.btnAddGun->click();
    EXPECT_EQ(fake.questions, QStringList{"Add a Gun To Muzzleloader category?"});
    EXPECT_FALSE(store().bAddGun);

    whileModal(ui.btnAddGun, gunEditor, [&] {
        EXPECT_TRUE(editor.txtGMM->text().isEmpty());
        EXPECT_TRUE(editor.gunComments->toPlainText().isEmpty());
        EXPECT_EQ(editor.txtSP->currentIndex(), 9);
        EXPECT_EQ(editor.dbCmbGC->currentText(), QStringLiteral("Muzzleloader"));
        EXPECT_TRUE(store().bAddGun);
        EXPECT_FALSE(store().bEditGun);
    });
}

TEST_F(MyGunsTest, AMissingDatabaseIsReportedOnceByConnectAndOnceByTheRead) {
    const QString path = folder.path(QStringLiteral("mydata.sqlite"));
    ASSERT_TRUE(QFile::remove(path));
    showWindow(myGuns);
    EXPECT_EQ(fake.messages,
              (QStringList{"Exception raised with messageunable to open database file",
                           "Exception raised with message: unable to open database file"}));
    EXPECT_EQ(ui.listShowGuns->count(), 0);
    EXPECT_TRUE(store().aGunIds.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(MyGunsTest, HelpOpensTheGunPage) {
    emit myGuns.ui->lblNeedHelp->clicked();
    EXPECT_EQ(fake.openedPages, QStringList{folder.path(QStringLiteral("add_gun.htm"))});
}

TEST_F(MyGunsTest, ShowingAndClosingKeepTheWindowSize) {
    store().WindowSizes[11] = {300, 500};
    showWindow(myGuns);
    EXPECT_EQ(myGuns.size(), QSize(500, 300));
    myGuns.resize(520, 330);
    ui.btnCloseLoad->click();
    EXPECT_EQ(store().WindowSizes[11], (WindowSize{330, 520}));
}

} // namespace
