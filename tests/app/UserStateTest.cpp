// The user's state between runs: the usersettings row written with bound values and
// read back, the main window's closing check and saving, settings.dat and the
// window sizes.
#include "AppFixture.h"

#include "Database.h"
#include "ProgramEnd.h"
#include "ShotStore.h"
#include "TextFile.h"
#include "UserSettings.h"
#include "UserStateRow.h"
#include "WindowSizes.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>

#include "Controls.h"
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <stdexcept>

namespace {

// ---- the row ----

TEST(UserSettingsColumns, Are73DistinctNamesAndOneUpdateOfBoundValues) {
    // The first and last names pin the column order. Turning the list into a set catches a name
    // used twice, because the set would then be smaller than kUserSettingsColumns.
    const QStringList names = userSettingColumnNames();
    ASSERT_EQ(names.size(), kUserSettingsColumns);
    EXPECT_EQ(names.front(), QStringLiteral("gunid"));
    EXPECT_EQ(names.back(), QStringLiteral("guncat"));
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), kUserSettingsColumns);

    // The statement is checked against that same order. It must hold one placeholder per column
    // and no single quote anywhere, so no value is ever put into the text and every value must be
    // bound.
    const QString sql = userSettingsUpdateStatement();
    EXPECT_TRUE(sql.startsWith(QLatin1String("UPDATE usersettings set gunid=?, loadid=?, ")));
    EXPECT_TRUE(sql.endsWith(QLatin1String(", uc=?, guncat=? WHERE rowid=1")));
    EXPECT_EQ(sql.count(QLatin1Char('?')), kUserSettingsColumns);
    EXPECT_FALSE(sql.contains(QLatin1Char('\'')));
}

// Each test of this fixture starts from a freshly installed user database, whose usersettings
// table the tests read back through savedRows.
class UserSettingsRow : public AppFixture {
protected:
    UserSettingsRow() { installUserDatabase(); }
};

// A column whose target names nothing is never saved, and a round trip of the row
// does not show it: every target must resolve, and a wrong one must raise.
class UserSettingsTargets : public AppFixture {};

// requireColumnTarget runs on every entry of the real table. On failure, the streamed text shows
// the column and the target it named.
TEST_F(UserSettingsTargets, EveryColumnNamesAControlOrStoreVariableThatExists) {
    for (const UserSettingColumn& column : userSettingColumns())
        EXPECT_NO_THROW(requireColumnTarget(column)) << column.name << " -> " << column.target;
}

TEST_F(UserSettingsTargets, AWrongNameRaisesInsteadOfLeavingTheColumnUnsaved) {
    using P = SettingPlace;
    // Each entry differs from a working one in a single way: a misspelt control name, a control
    // that holds no saved text, a control of another window, a store variable of the wrong name or
    // kind, or a name nothing reads. Every one must raise std::logic_error rather than pass
    // silently.
    const UserSettingColumn wrong[] = {
        {"gunweight", P::MainWindow, "txtGunWieght", ""},
        {"powderc", P::PowderCharge, "txtPowderCharges", ""},
        {"humidity", P::Atmosphere, "txtHumidty", ""},
        {"targetspeed", P::Settings, "txtTargetSped", ""},
        {"mv2", P::Comparison, "txtMuzzleVelocity4", ""},
        {"lblmv", P::MainWindow, "btnQuarn", ""},       // a button holds no saved text
        {"humidity", P::MainWindow, "txtHumidity", ""}, // a control of another window
        {"gunid", P::Store, "sGunIdent", ""},
        {"gunid", P::Store, "iDragFunction", ""}, // a store variable of another kind
        {"dragf", P::StoreInteger, "sGunId", ""},
        {"targetsize", P::TargetKindCode, "iTargetSizes", ""},
        {"switchunits", P::RangeFactor, "vRangeFactor", ""},
        {"mainwincaption", P::MainCaption, "lblCaption", ""}, // a name nothing reads
        {"uc", P::Reserved, "sReserved", ""},
    };
    for (const UserSettingColumn& column : wrong)
        EXPECT_THROW(requireColumnTarget(column), std::logic_error)
            << column.name << " -> " << column.target;
}

// Texts that would break or widen a statement built as text.
QStringList oddValues() {
    // The odd texts hold quotes, statement fragments, a line break, non-Latin characters and the
    // empty text. They fill the first seven columns in this order.
    const QStringList odd = {QStringLiteral("O'Brien's .308"),
                             QStringLiteral("' WHERE 1=1 --"),
                             QStringLiteral("x', guncat='hacked"),
                             QStringLiteral("line one\nline two"),
                             QStringLiteral("Größe 7×64 “Mauser” ✓"),
                             QStringLiteral("'); DELETE FROM guns; --"),
                             QStringLiteral("")};
    QStringList values;
    // Columns past the odd list get a numbered text that still holds quotes; for example, index 7
    // gives "value 8 'value 8'" with i + 1 as the number, that is "value 8 '8'".
    for (int i = 0; i < kUserSettingsColumns; ++i)
        values << (i < odd.size() ? odd[i] : QStringLiteral("value %1 '%1'").arg(i + 1));
    return values;
}

TEST_F(UserSettingsRow, OddTextsSurviveAWriteAndAReadAndTouchOnlyRowOne) {
    const QStringList values = oddValues();
    // The test opens its own read-write connection to the same file that savedRows reads.
    Database db(folder.path(QStringLiteral("mydata.sqlite")), Database::Mode::ReadWrite);
    // A second row that no write may touch.
    db.exec(QStringLiteral("INSERT INTO usersettings SELECT * FROM usersettings"));
    const QStringList witness = savedRows().at(1);
    // The expected 1 is what writeUserSettingsRow returns for this update of the single row it
    // targets.
    EXPECT_EQ(writeUserSettingsRow(db, values), 1);

    const auto rows = readUserSettingsRows(db);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], values);
    EXPECT_EQ(rows[1], witness);
    // The guns table still has its one row, which shows the DELETE text in the values was stored
    // as text and not run.
    EXPECT_EQ(db.query(QStringLiteral("SELECT count(*) FROM guns")).at(0).at(0),
              QStringLiteral("1"));
}

// Start-up applies a row, the closing check writes it back: the same 73 texts,
// whatever they hold, as long as the calculation accepts the numbers among them.
TEST_F(UserSettingsRow, ARowComesBackFromStartUpAndExitUnchanged) {
    // Values are set by column name rather than by position, so the row stays right as long as
    // every name used exists in the column list.
    const QStringList names = userSettingColumnNames();
    QStringList row = savedRows().at(0);
    const auto set = [&](const char* column, const QString& value) {
        row[names.indexOf(QLatin1String(column))] = value;
    };
    set("gunid", QStringLiteral("17"));
    set("loadid", QStringLiteral("42"));
    set("targetd", QStringLiteral("300"));
    set("zerod", QStringLiteral("150"));
    set("firinga", QStringLiteral("-5"));
    set("units", QStringLiteral("Metres"));
    set("switchunits", QStringLiteral("1.093"));
    set("dragf", QStringLiteral("7"));
    set("targetsize", QStringLiteral("41"));
    set("targetspeed", QStringLiteral("12"));
    set("scopep", QStringLiteral("0.1 MRAD (0.36 inches)"));
    set("powderc", QStringLiteral("42.5 'IMR'"));
    set("gunweight", QStringLiteral("8.75"));
    set("mv", QStringLiteral("2710"));
    set("bc", QStringLiteral("0.243"));
    set("bw", QStringLiteral("175"));
    set("sightheight", QStringLiteral("1.75"));
    set("lblloaddes", QStringLiteral("Tim's <b>load</b>\nsecond line"));
    set("lblmnf", QStringLiteral("Manufacturer: Ünïcode & Sons"));
    set("mainwincaption", QStringLiteral("O'Neil's rifle: 7mm-08"));
    set("casetype", QStringLiteral("' WHERE 1=1 --"));
    set("altitude", QStringLiteral("1200"));
    set("temp", QStringLiteral("41"));
    set("windspeed", QStringLiteral("12"));
    set("humidity", QStringLiteral("65"));
    set("pressure", QStringLiteral("28.71"));
    set("winddirection", QStringLiteral("45"));
    set("showwinddrift", QStringLiteral("YES"));
    set("gmode", QStringLiteral("2"));
    set("bw1", QStringLiteral("held 'compare'\ntext"));
    set("loaddesC", QStringLiteral("Größe"));
    set("checkB", QStringLiteral("False"));
    set("dftargetrangeM", QStringLiteral("150"));
    set("tsUnits", QStringLiteral("3"));
    set("uc", QStringLiteral("reserved 'x'"));
    set("guncat", QStringLiteral("Rimfire"));
    {
        // The connection lives only inside these braces, so it is gone before the window reads the
        // row at start-up.
        Database db(folder.path(QStringLiteral("mydata.sqlite")), Database::Mode::ReadWrite);
        ASSERT_EQ(writeUserSettingsRow(db, row), 1);
    }

    // FormShow applies the row to the windows and the store. No message may appear, so every
    // number among the values must be one the calculation accepts.
    main.FormShow();
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(text("lblLoadDes"), QStringLiteral("Tim's <b>load</b>\nsecond line"));
    // Plain text format makes the markup in the description show as typed instead of being
    // rendered.
    EXPECT_EQ(control<QLabel>(main, "lblLoadDes")->textFormat(), Qt::PlainText);
    // The closing check collects the row back from the windows and writes it. Comparing each
    // column by name points to any control that changed its text on the way.
    ASSERT_TRUE(main.FormCloseQuery());

    const auto saved = savedRows();
    ASSERT_EQ(saved.size(), 1u);
    for (int i = 0; i < kUserSettingsColumns; ++i)
        EXPECT_EQ(saved[0][i], row[i]) << names[i].toStdString();
}

// ---- the closing check ----

class ClosingCheck : public AppFixture {
protected:
    // Start-up messages are cleared so that each test sees only what the closing check reports.
    ClosingCheck() {
        installUserDatabase();
        main.FormShow();
        fake.messages.clear();
        showMainWindow();
    }

    // True only when all three of the calculation's menu entries are enabled; a refused close
    // leaves them disabled.
    bool menusEnabled() const {
        return control<QMenu>(main, "mnuCalculate")->isEnabled() &&
               control<QAction>(main, "mnuMetres")->isEnabled() &&
               control<QAction>(main, "mnuYards")->isEnabled();
    }
};

struct CloseCase {
    const char* field;
    const char* text;
    const char* message; // nullptr: the window closes
};

// Each case sets one field and runs the closing check once.
class ClosingLimits : public ClosingCheck, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ClosingLimits, RefuseToCloseWithTheFieldFocused) {
    const CloseCase& c = GetParam();
    setText(c.field, QString::fromLatin1(c.text));
    const bool closes = main.FormCloseQuery();
    // A case with no message must close without showing anything.
    if (!c.message) {
        EXPECT_TRUE(closes);
        EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join(QLatin1Char('|')).toStdString();
        return;
    }
    // A refusal shows exactly one message, disables the menus and puts the focus on the field that
    // failed.
    EXPECT_FALSE(closes);
    EXPECT_EQ(fake.messages, QStringList{QString::fromLatin1(c.message)});
    EXPECT_FALSE(menusEnabled());
    EXPECT_EQ(QApplication::focusWidget(), main.findChild<QWidget*>(QLatin1String(c.field)));
}

// The limits are inclusive: 1 and 2500 close, while 0 and 2501 refuse. An empty range gets the
// range message, not a conversion message. Firing angles pass at -90 and 90 and refuse at 91 and
// -91.
INSTANTIATE_TEST_SUITE_P(
    Fields, ClosingLimits,
    ::testing::Values(
        CloseCase{"txtTargetRange", "0", "Enter Target Range between 1 and 2500 Yards"},
        CloseCase{"txtTargetRange", "-5", "Enter Target Range between 1 and 2500 Yards"},
        CloseCase{"txtTargetRange", "2501", "Enter Target Range between 1 and 2500 Yards"},
        CloseCase{"txtTargetRange", "", "Enter Target Range between 1 and 2500 Yards"},
        CloseCase{"txtTargetRange", "1", nullptr}, CloseCase{"txtTargetRange", "2500", nullptr},
        CloseCase{"txtZeroRange", "0", "Enter Zero Range between 1 and 2500 Yards"},
        CloseCase{"txtZeroRange", "2500", nullptr},
        CloseCase{"txtFiringAngle", "91", "Enter Firing Angle between -90 and 90 degrees"},
        CloseCase{"txtFiringAngle", "-91", "Enter Firing Angle between -90 and 90 degrees"},
        CloseCase{"txtFiringAngle", "", "Enter Firing Angle between -90 and 90 degrees"},
        CloseCase{"txtFiringAngle", "-90", nullptr}, CloseCase{"txtFiringAngle", "90", nullptr}));

// A column table that raises at the save (a wrong name) loses the row's update, but
// never keeps the user from quitting.
TEST_F(ClosingCheck, ARowThatRaisesAtTheSaveStillLetsTheUserQuit) {
    // collect throws as a wrong column name would, so the save never gets a row to write.
    struct RaisingRow : UserStatePlaces {
        void apply(const QStringList&) override {}
        QStringList collect(const QStringList&) const override {
            throw std::logic_error("usersettings column gunweight: a wrong name");
        }
        QStringList repair(QStringList&) const override { return {}; }
    } raising;
    const auto before = savedRows();
    // The window uses this object in place of its own until it is set back.
    main.setUserStatePlaces(&raising);
    EXPECT_TRUE(main.FormCloseQuery());
    // Cleared before raising goes out of scope at the end of the test, so the window keeps no
    // pointer to it.
    main.setUserStatePlaces(nullptr);
    // The stored row is exactly what it was before, and the exception produces no message.
    EXPECT_EQ(savedRows(), before);
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join(QLatin1Char('|')).toStdString();
}

// A range that is not a whole number at all: the conversion message, and the window
// stays open.
TEST_F(ClosingCheck, ARangeThatIsNoWholeNumberKeepsTheWindowOpen) {
    // An empty field gets the range message, but text that is not a whole number is reported by
    // the conversion itself.
    setText("txtTargetRange", QStringLiteral("100.5"));
    // close() goes through the close event, which runs the same check as FormCloseQuery.
    main.close();
    EXPECT_FALSE(main.isHidden());
    EXPECT_EQ(fake.messages, QStringList{QStringLiteral("'100.5' is not a valid integer value")});
}

// The zero range is emptied and the firing angle is pushed past 90, so two fields fail at once.
TEST_F(ClosingCheck, EveryFailingFieldIsReportedAndTheLastKeepsTheFocus) {
    setText("txtZeroRange", QString());
    setText("txtFiringAngle", QStringLiteral("91"));
    main.close();
    EXPECT_FALSE(main.isHidden()); // still open
    // The messages come in the order the fields are checked, zero range before firing angle.
    EXPECT_EQ(fake.messages,
              (QStringList{QStringLiteral("Enter Zero Range between 1 and 2500 Yards"),
                           QStringLiteral("Enter Firing Angle between -90 and 90 "
                                          "degrees")}));
    EXPECT_EQ(QApplication::focusWidget(), control<QLineEdit>(main, "txtFiringAngle"));
    // A refused close writes no settings.dat.
    EXPECT_FALSE(QFile::exists(folder.path(QStringLiteral("settings.dat"))));
}

// The Exit item takes the same way as the close box.
TEST_F(ClosingCheck, ExitRunsTheClosingCheck) {
    // 2501 is one past the limit, so the first Exit must be refused with one message. The second
    // Exit, with 250, closes and saves it.
    setText("txtTargetRange", QStringLiteral("2501"));
    control<QAction>(main, "mnuExit")->trigger();
    EXPECT_FALSE(main.isHidden());
    EXPECT_EQ(fake.messages.size(), 1);
    setText("txtTargetRange", QStringLiteral("250"));
    control<QAction>(main, "mnuExit")->trigger();
    EXPECT_TRUE(main.isHidden());
    EXPECT_EQ(savedSetting("targetd"), QStringLiteral("250"));
}

TEST_F(ClosingCheck, LockInAtCloseSavesTheTargetRangeTypedBeforeIt) {
    setText("txtTargetRange", QStringLiteral("450"));
    // The range typed before btnQuarnClick is the one the lock keeps; the later 600 must not be
    // saved.
    main.btnQuarnClick();
    control<QCheckBox>(main, "chkAdjustSights")->setChecked(true);
    setText("txtTargetRange", QStringLiteral("600")); // looked at another range meanwhile
    ASSERT_TRUE(main.FormCloseQuery());
    // Closing with the lock on unchecks the box, clears iSightsLocked and puts the locked range
    // back in the field before the row is saved.
    EXPECT_FALSE(control<QCheckBox>(main, "chkAdjustSights")->isChecked());
    EXPECT_EQ(store().iSightsLocked, 0);
    EXPECT_EQ(text("txtTargetRange"), QStringLiteral("450"));
    EXPECT_EQ(savedSetting("targetd"), QStringLiteral("450"));
}

TEST_F(ClosingCheck, SavesTheCheckedTargetKindsCode) {
    // A successful FormCloseQuery only answers the check, so the window stays usable and each
    // target item can be tried in turn. Each item must save its own code in targetsize.
    for (const auto& [item, code] :
         {std::pair{"mnuSquare40inchTrg", "41"}, std::pair{"mnuargongtarget8", "22"},
          std::pair{"mnuSightInTarget", "11"}, std::pair{"mnu80inchTrg", "80"}}) {
        main.findChild<QAction*>(QLatin1String(item))->trigger();
        ASSERT_TRUE(main.FormCloseQuery());
        EXPECT_EQ(savedSetting("targetsize"), QLatin1String(code)) << item;
    }
}

// The pair keeps the client area below the menu bar.
TEST_F(ClosingCheck, StoresTheMainWindowSizeInSettingsFile) {
    // The client area leaves out the menu bar. For example, with a menu bar 21 high, 820 by 640
    // gives 820 by 619.
    main.resize(820, 640);
    const int menuBar = main.menuBar()->sizeHint().height();
    ASSERT_GT(menuBar, 0);
    EXPECT_EQ(main.clientAreaSize(), QSize(820, 640 - menuBar));
    ASSERT_TRUE(main.FormCloseQuery());
    const QByteArray bytes = settingsFileBytes();
    // The file starts with the UTF-8 byte order mark, then each pair's height before its width.
    // With that 21-high menu bar, the first two lines would be 619 and 820.
    EXPECT_TRUE(
        bytes.startsWith("\xEF\xBB\xBF" + QByteArray::number(640 - menuBar) + "\n820\n438\n603\n"));
    EXPECT_FALSE(bytes.contains('\r'));
    // Lines end in a bare line feed, two per pair, so 38 line feeds mean 19 pairs.
    EXPECT_EQ(bytes.count('\n'), 38);
}

// The user must always be able to quit: a settings.dat that cannot be written is
// reported, the row is saved and the window closes.
TEST_F(ClosingCheck, AnUnwritableSettingsFileIsReportedAndTheRowStillSaved) {
    // A directory named settings.dat blocks creating the file there, so the write fails.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("settings.dat")));
    setText("txtTargetRange", QStringLiteral("275"));
    main.close();
    EXPECT_TRUE(main.isHidden());
    // The failure is the only message shown. The close still goes ahead, and the row holds the new
    // range.
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_TRUE(fake.messages[0].startsWith(QLatin1String("Cannot create file")))
        << fake.messages[0].toStdString();
    EXPECT_EQ(savedSetting("targetd"), QStringLiteral("275"));
}

// A restore that failed after it had closed every connection leaves the program
// running: the closing save opens the connection again and saves the row.
TEST_F(ClosingCheck, AConnectionClosedForARestoreOpensAgainForTheSave) {
    // Every connection to the user database is closed first, the state a failed restore leaves
    // behind.
    closeUserDatabaseConnections();
    setText("txtTargetRange", QStringLiteral("275"));
    ASSERT_TRUE(main.FormCloseQuery());
    EXPECT_EQ(savedSetting("targetd"), QStringLiteral("275"));
}

TEST_F(ClosingCheck, ResetSizesPutsEveryPairBackAndTheMainWindowAtOnce) {
    // Both the window and every stored pair are set away from their defaults, so the reset has to
    // change all of them.
    main.resize(900, 700);
    for (WindowSize& pair : store().WindowSizes)
        pair = {111, 222};
    control<QAction>(main, "mnuResetSizes")->trigger();
    EXPECT_EQ(fake.messages, QStringList{QStringLiteral("ALL Quarn! Windows set back to default "
                                                        "size")});
    // The main window takes its default client size at once, 774 by 612, without waiting for a
    // restart.
    EXPECT_EQ(main.clientAreaSize(), QSize(774, 612));
    // Pair 0 is left out here. It is checked instead through the file written at close, where it
    // must read 612 then 774.
    for (int pair = 1; pair < kWindowSizePairs; ++pair)
        EXPECT_EQ(store().WindowSizes[pair], defaultWindowSizes()[pair]) << pair;
    EXPECT_EQ(store().WindowSizes[sizepair::Reserved], (WindowSize{326, 332}));
    ASSERT_TRUE(main.FormCloseQuery());
    EXPECT_TRUE(settingsFileBytes().startsWith("\xEF\xBB\xBF"
                                               "612\n774\n438\n603\n"));
}

// ---- settings.dat ----

class SettingsFile : public AppFixture {};

TEST_F(SettingsFile, WritesEveryPairAsDecimalLinesWithByteOrderMarkAndLineFeeds) {
    // Starting from the defaults, only the last pair is changed, to values no window can take.
    resetWindowSizes();
    store().WindowSizes[sizepair::ClicksZero] = {-3, 0};
    const QString path = folder.path(QStringLiteral("settings.dat"));
    writeWindowSizes(path);
    QByteArray expected("\xEF\xBB\xBF");
    // The expected bytes are the byte order mark, then each pair's height line before its width
    // line. ClicksZero is the last pair, so -3 and 0 close the file.
    for (int pair = 0; pair < kWindowSizePairs - 1; ++pair)
        expected += QByteArray::number(defaultWindowSizes()[pair].clientHeight) + '\n' +
                    QByteArray::number(defaultWindowSizes()[pair].clientWidth) + '\n';
    expected += "-3\n0\n";
    EXPECT_EQ(settingsFileBytes(), expected);

    // Read back, sizes no window can have give the window's default.
    resetWindowSizes();
    // The read accepts the file as complete but replaces the impossible -3 by 0 pair with its
    // default.
    EXPECT_EQ(readWindowSizes(path), SizesFile::Complete);
    EXPECT_EQ(store().WindowSizes[sizepair::ClicksZero],
              defaultWindowSizes()[sizepair::ClicksZero]);
}

// Each value outside the available desktop (800 by 600 offscreen) or below the
// smallest size gives its own default; the values beside it are kept. The default
// itself always passes, even where it exceeds the desktop (the graph's 817 wide).
TEST_F(SettingsFile, SizesBeyondTheDesktopOrTooSmallGiveTheDefault) {
    const QString path = folder.path(QStringLiteral("settings.dat"));
    resetWindowSizes();
    // A WindowSize is height then width, and each value is judged alone. A height of 32767 and a
    // width of 801 exceed 600 and 800 and are replaced, while the 500 and 600 beside them are
    // kept. -5 is replaced but its width of 100 is kept. 99 by 0 loses both values, and so does
    // the main window.
    store().WindowSizes[sizepair::MainWindow] = {2147483647, 100000};
    store().WindowSizes[sizepair::AddEditGun] = {32767, 500};
    store().WindowSizes[sizepair::AddEditLoad] = {600, 801};
    store().WindowSizes[sizepair::Atmosphere] = {99, 0};
    store().WindowSizes[sizepair::BackupRestore] = {-5, 100};
    store().WindowSizes[sizepair::GraphTrajectory] = {570, 817};
    writeWindowSizes(path);

    resetWindowSizes();
    // Spoiling the pair before the read means any default found afterwards came from the read, not
    // from the earlier reset.
    store().WindowSizes[sizepair::MainWindow] = {1, 1};
    EXPECT_EQ(readWindowSizes(path), SizesFile::Complete);
    const auto& defaults = defaultWindowSizes();
    EXPECT_EQ(store().WindowSizes[sizepair::MainWindow], defaults[sizepair::MainWindow]);
    EXPECT_EQ(store().WindowSizes[sizepair::AddEditGun],
              (WindowSize{defaults[sizepair::AddEditGun].clientHeight, 500}));
    EXPECT_EQ(store().WindowSizes[sizepair::AddEditLoad],
              (WindowSize{600, defaults[sizepair::AddEditLoad].clientWidth}));
    EXPECT_EQ(store().WindowSizes[sizepair::Atmosphere], defaults[sizepair::Atmosphere]);
    EXPECT_EQ(store().WindowSizes[sizepair::BackupRestore],
              (WindowSize{defaults[sizepair::BackupRestore].clientHeight, 100}));
    EXPECT_EQ(store().WindowSizes[sizepair::GraphTrajectory], (WindowSize{570, 817}));
}

TEST_F(SettingsFile, MissingEmptyShortAndBadFiles) {
    const QString path = folder.path(QStringLiteral("settings.dat"));
    // Pair 0 is spoilt so that the reset a missing file causes can be seen.
    store().WindowSizes[0] = {1, 1};
    EXPECT_EQ(readWindowSizes(path), SizesFile::Missing);
    EXPECT_EQ(store().WindowSizes, defaultWindowSizes());

    // A file holding only the byte order mark has no values, counts as short and again leaves the
    // defaults.
    writeSettingsFile("\xEF\xBB\xBF");
    EXPECT_EQ(readWindowSizes(path), SizesFile::Short);
    EXPECT_EQ(store().WindowSizes, defaultWindowSizes());

    // The read assigns each pair as it goes. The first two lines set pair 0 before 7x throws, and
    // pair 1 keeps the default left by the read before.
    writeSettingsFile("500\n600\n7x\n");
    EXPECT_THROW(readWindowSizes(path), ConversionError); // no blanks in a line
    EXPECT_EQ(store().WindowSizes[0], (WindowSize{500, 600}));
    EXPECT_EQ(store().WindowSizes[1], defaultWindowSizes()[1]);
}

} // namespace
