// The load editor: its checks at their boundaries, saving in both modes, what a
// failed save keeps, the apostrophe filter, the tool windows and the load sheet.

#include "RecordsFixture.h"

#include "AddEditLoad.h"
#include "BCCalculations.h"
#include "MVCalculations.h"
#include "SearchABDB.h"
#include "ShotStore.h"
#include "WindowSizes.h"
#include "myLoads.h"

#include <QFile>
#include <QRegularExpression>

#include "Controls.h"
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The records fixture's database starts with one load of gun 1: the tests expect one row after a
// refused save and two after a successful one.
class LoadEditorTest : public RecordsFixture {
protected:
    // Opens the editor for a new load of the example gun from My Loads.
    void addLoad(const std::function<void()>& inside) {
        // My Loads is shown first so its Add button can be clicked; the checks in `inside` run
        // while the editor that button opens is showing.
        showWindow(myLoads);
        whileModal(control<QPushButton>(myLoads, "btnAddLoad"), loadEditor, inside);
    }

    // Sets the description and the three numbers, with a fixed maker and bullet style; every other
    // field keeps what the editor already shows.
    void fill(const char* description, const char* weight, const char* velocity,
              const char* coefficient) {
        control<QLineEdit>(loadEditor, "txtLD")->setText(QLatin1String(description));
        control<QLineEdit>(loadEditor, "txtMNF")->setText(QStringLiteral("Hornady"));
        control<QLineEdit>(loadEditor, "txtBS")->setText(QStringLiteral("ELD-X"));
        control<QLineEdit>(loadEditor, "txtBW")->setText(QLatin1String(weight));
        control<QLineEdit>(loadEditor, "txtMV")->setText(QLatin1String(velocity));
        control<QLineEdit>(loadEditor, "txtBC")->setText(QLatin1String(coefficient));
    }

    // Counts every row of loads, whichever gun it belongs to.
    std::size_t loadCount() { return db().query(QStringLiteral("SELECT * FROM loads")).size(); }
};

// The range messages are compared whole, so any change to their wording must be matched here.
const QString kWeightRange =
    QStringLiteral("Bullet Weight entered invalid or out of range! (Between 5-2000gr)");
const QString kVelocityRange =
    QStringLiteral("Muzzle Velocity entered invalid or out of range! (Between 300-4500fps)");
const QString kCoefficientRange =
    QStringLiteral("Ballistic Coefficient invalid or out of range! (Between 0.001-2)");

// An empty messages list means the save must succeed; focus is checked only when the save is
// refused.
struct CheckCase {
    const char* name;
    const char* description;
    const char* weight;
    const char* velocity;
    const char* coefficient;
    QStringList messages;
    const char* focus; // where the focus ends when the save is refused
};

// The lower bounds 5, 300 and 0.001 and the upper bounds 2000, 4500 and 2 are all accepted. An
// empty field stops the checks at the first one found: NoWeight reports only the weight, although
// velocity is empty too. Range failures all report, and focus ends on the last failing field. A
// conversion failure adds its message after any range messages. It does not move focus, so focus
// stays on txtLD unless a range check moved it, as in RangeThenVelocityNotWhole.
const CheckCase kCheckCases[] = {
    {"LowestValues", "Load", "5", "300", "0.001", {}, ""},
    {"HighestValues", "Load", "2000", "4500", "2", {}, ""},
    {"NoDescriptionWhateverElse",
     "",
     "4",
     "",
     "x",
     {"Load Description cannot be nothing"},
     "txtLD"},
    {"NoWeight",
     "Load",
     "",
     "",
     "",
     {"Bullet weight cannot be nothing! (Between 5-2000gr)"},
     "txtBW"},
    {"NoVelocity",
     "Load",
     "150",
     "",
     "",
     {"Muzzle velocity cannot be nothing! (Between 300-4500fps)"},
     "txtMV"},
    {"NoCoefficient",
     "Load",
     "150",
     "2800",
     "",
     {"Ballistic coefficient cannot be nothing!"},
     "txtBC"},
    {"WeightBelow", "Load", "4", "2800", "0.4", {kWeightRange}, "txtBW"},
    {"WeightAbove", "Load", "2001", "2800", "0.4", {kWeightRange}, "txtBW"},
    {"VelocityBelow", "Load", "150", "299", "0.4", {kVelocityRange}, "txtMV"},
    {"VelocityAbove", "Load", "150", "4501", "0.4", {kVelocityRange}, "txtMV"},
    {"CoefficientZero", "Load", "150", "2800", "0", {kCoefficientRange}, "txtBC"},
    {"CoefficientBelow", "Load", "150", "2800", "0.0009", {kCoefficientRange}, "txtBC"},
    {"CoefficientNegative", "Load", "150", "2800", "-0.4", {kCoefficientRange}, "txtBC"},
    // No bullet has a coefficient above 2; 12.5 is a slip of the decimal point.
    {"CoefficientAboveTwo", "Load", "150", "2800", "2.0001", {kCoefficientRange}, "txtBC"},
    {"CoefficientOfADecimalSlip", "Load", "150", "2800", "12.5", {kCoefficientRange}, "txtBC"},
    {"ThreeRangeMessages",
     "Load",
     "4",
     "299",
     "0",
     {kWeightRange, kVelocityRange, kCoefficientRange},
     "txtBC"},
    {"WeightNotWhole",
     "Load",
     "150.5",
     "2800",
     "0.4",
     {"'150.5' is not a valid integer value"},
     "txtLD"},
    {"RangeThenVelocityNotWhole",
     "Load",
     "4",
     "2800.0",
     "0.4",
     {kWeightRange, "'2800.0' is not a valid integer value"},
     "txtBW"},
    {"CoefficientNoNumber",
     "Load",
     "150",
     "2800",
     "G1",
     {"'G1' is not a valid floating point value"},
     "txtLD"},
};

class LoadEditorChecks : public LoadEditorTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(LoadEditorChecks, ShowTheirMessagesInOrderAndFocusTheLastField) {
    const CheckCase& c = GetParam();
    // A case without messages must save: the editor closes and loads gains a row.
    const bool saves = c.messages.isEmpty();
    addLoad([&] {
        fill(c.description, c.weight, c.velocity, c.coefficient);
        control<QLineEdit>(loadEditor, "txtLD")
            ->setFocus(); // where the focus stays when no check moves it
        control<QPushButton>(loadEditor, "btnSaveLoad")->click();
        EXPECT_EQ(fake.messages, c.messages);
        EXPECT_EQ(loadEditor.isVisible(), !saves);
        if (!saves) {
            EXPECT_EQ(focusName(loadEditor), QLatin1String(c.focus));
            EXPECT_EQ(control<QLineEdit>(loadEditor, "txtBW")->text(),
                      QLatin1String(c.weight)); // nothing lost
            // A refused save leaves the store's add flag set, so the next save still adds rather
            // than edits.
            EXPECT_TRUE(store().bAddLoad);
        }
    });
    // The fixture's one load, plus the new one when the save succeeded.
    EXPECT_EQ(loadCount(), saves ? 2u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Table, LoadEditorChecks, ::testing::ValuesIn(kCheckCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Weight 4 gives a range message and "fast" a conversion message, two in all. Once both are
// corrected, the next save must add no message and close the editor: the earlier conversion
// failure must not block it.
TEST_F(LoadEditorTest, AConversionErrorDoesNotSwallowTheNextSave) {
    addLoad([&] {
        fill("Load", "4", "fast", "0.4");
        control<QPushButton>(loadEditor, "btnSaveLoad")->click();
        ASSERT_EQ(fake.messages.size(), 2);
        control<QLineEdit>(loadEditor, "txtBW")->setText(QStringLiteral("150"));
        control<QLineEdit>(loadEditor, "txtMV")->setText(QStringLiteral("2800"));
        control<QPushButton>(loadEditor, "btnSaveLoad")->click();
        EXPECT_EQ(fake.messages.size(), 2);
        EXPECT_FALSE(loadEditor.isVisible());
    });
    EXPECT_EQ(loadCount(), 2u);
}

TEST_F(LoadEditorTest, AddWritesEveryValueExactlyAndListsTheLoadsAgain) {
    // Set programmatically rather than typed, so the apostrophe, the newline and the non-ASCII
    // characters must all be stored unchanged; the description must also keep its surrounding
    // spaces.
    const QString comments = QStringLiteral("Pasted: Hodgdon's data\nline two \u2013 \u00fc");
    addLoad([&] {
        fill(" 143gr ELD-X ", "143", "2700", "0.625");
        control<QLineEdit>(loadEditor, "txtMNF")->setText(QStringLiteral("Hornady's"));
        control<QComboBox>(loadEditor, "cmbDragF")->setCurrentIndex(4);
        control<QLineEdit>(loadEditor, "txtOAL")->setText(QStringLiteral("2.800"));
        control<QLineEdit>(loadEditor, "txtMOA")->setText(QStringLiteral("0.5"));
        control<QLineEdit>(loadEditor, "txtCASE")->setText(QStringLiteral("Lapua"));
        control<QLineEdit>(loadEditor, "txtPOWDER")->setText(QStringLiteral("H4350"));
        control<QLineEdit>(loadEditor, "txtPRIMER")->setText(QStringLiteral("CCI 200"));
        control<QLineEdit>(loadEditor, "txtCHARGE")->setText(QStringLiteral("41.5"));
        control<QPlainTextEdit>(loadEditor, "LoadComments")->setPlainText(comments);
        control<QPushButton>(loadEditor, "btnSaveLoad")->click();
        EXPECT_FALSE(loadEditor.isVisible());
    });
    const auto rows = db().query(QStringLiteral("SELECT * FROM loads ORDER BY loadid"));
    ASSERT_EQ(rows.size(), 2u);
    // Expected columns in table order: id, gun id, description, maker, style, weight, coefficient
    // (before velocity), velocity, OAL, MOA, case, powder, primer, charge, comments, drag
    // function. Drag index 4 is stored as "G7".
    EXPECT_EQ(rows[1],
              (QStringList{"2", "1", " 143gr ELD-X ", "Hornady's", "ELD-X", "143", "0.625", "2700",
                           "2.800", "0.5", "Lapua", "H4350", "CCI 200", "41.5", comments, "G7"}));
    EXPECT_EQ(control<QListWidget>(myLoads, "listShowLoads")->count(), 2);
    // After a successful add the flag is cleared and no message has been shown.
    EXPECT_FALSE(store().bAddLoad);
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join(u'|').toStdString();
}

TEST_F(LoadEditorTest, EditUpdatesTheChosenLoadOnly) {
    // insertLoad adds a second load for gun 1 and returns its id. Selecting list row 1 picks that
    // load, so the first load must come through the edit unchanged.
    const QString second = insertLoad(QStringLiteral("1"), QStringLiteral("150gr SP"));
    const auto before = db().query(QStringLiteral("SELECT * FROM loads WHERE loadid=1"));
    showWindow(myLoads);
    control<QListWidget>(myLoads, "listShowLoads")->setCurrentRow(1);
    whileModal(control<QPushButton>(myLoads, "btnEditLoad"), loadEditor, [&] {
        control<QLineEdit>(loadEditor, "txtLD")->setText(QStringLiteral("150gr SP, hotter"));
        control<QLineEdit>(loadEditor, "txtMV")->setText(QStringLiteral("2900"));
        control<QComboBox>(loadEditor, "cmbDragF")->setCurrentIndex(5);
        control<QPushButton>(loadEditor, "btnSaveLoad")->click();
    });
    const auto row = db().query(QStringLiteral("SELECT loaddes, mv, dragf, gunid FROM loads WHERE "
                                               "loadid=?"),
                                {second});
    // Drag index 5 is stored as "G8", and the gun id stays 1.
    EXPECT_EQ(row, (std::vector<QStringList>{{"150gr SP, hotter", "2900", "G8", "1"}}));
    EXPECT_EQ(db().query(QStringLiteral("SELECT * FROM loads WHERE loadid=1")), before);
    // List entries show the description after a leading space.
    EXPECT_EQ(control<QListWidget>(myLoads, "listShowLoads")->item(1)->text(),
              QStringLiteral(" 150gr SP, hotter"));
    EXPECT_EQ(store().sLoadId, second);
    EXPECT_FALSE(store().bEditLoad);
}

// Edit and Save of an untouched load write back every stored text whole, however long.
TEST_F(LoadEditorTest, EditAndSaveKeepLongStoredTextsWhole) {
    // Sets every text column, and the gun's name below, to long texts. Saving an edit with nothing
    // changed must write them back identical: the description stays 40000 characters.
    db().exec(QStringLiteral("UPDATE loads SET loaddes=?, bullmnf=?, bullstyle=?, oal=?, moa=?, "
                             "casemake=?, powder=?, primer=?, charge=?, comments=?"),
              {longText('d'), longText('m'), longText('s'), longText('o'), longText('g'),
               longText('c'), longText('p'), longText('r'), longText('w'), longText('x')});
    db().exec(QStringLiteral("UPDATE guns SET makemodel=?"), {longText('g')});
    const auto before = db().query(QStringLiteral("SELECT * FROM loads"));
    showWindow(myLoads);
    const int listWidth = myLoads.width();
    // My Loads opens at its stored client width, whatever the length of the gun's name.
    EXPECT_EQ(listWidth, store().WindowSizes[sizepair::MyLoads].clientWidth);
    whileModal(myLoads.findChild<QPushButton*>(QStringLiteral("btnEditLoad")), loadEditor, [&] {
        // The gun's long name is shown in part; the editor keeps its size.
        EXPECT_EQ(loadEditor.width(), store().WindowSizes[sizepair::AddEditLoad].clientWidth);
        loadEditor.findChild<QPushButton*>(QStringLiteral("btnSaveLoad"))->click();
        EXPECT_FALSE(loadEditor.isVisible());
    });
    const auto after = db().query(QStringLiteral("SELECT * FROM loads"));
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0][2].size(), 40000);
    // Compared with == rather than EXPECT_EQ, so a failure does not print the 40000-character
    // rows.
    EXPECT_TRUE(after == before);
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join(u'|').toStdString();
}

TEST_F(LoadEditorTest, AFailedSaveKeepsTheEditorOpenWithEverything) {
    // With writes to loads refused, the save must show the failure's text, keep the editor open
    // and keep every field, including the comments.
    refuseWrites("loads");
    addLoad([&] {
        fill("Load", "150", "2800", "0.4");
        control<QPlainTextEdit>(loadEditor, "LoadComments")
            ->setPlainText(QStringLiteral("keep me"));
        control<QPushButton>(loadEditor, "btnSaveLoad")->click();
        EXPECT_EQ(fake.messages, QStringList{"Exception raised with message: disk full"});
        EXPECT_TRUE(loadEditor.isVisible());
        EXPECT_EQ(control<QLineEdit>(loadEditor, "txtLD")->text(), QStringLiteral("Load"));
        EXPECT_EQ(control<QPlainTextEdit>(loadEditor, "LoadComments")->toPlainText(),
                  QStringLiteral("keep me"));
        EXPECT_TRUE(store().bAddLoad);
        // Cancel closes the editor, and the add flag is cleared afterwards.
        control<QPushButton>(loadEditor, "btnCancelAE")->click();
        EXPECT_FALSE(loadEditor.isVisible());
    });
    EXPECT_FALSE(store().bAddLoad);
    EXPECT_EQ(loadCount(), 1u);
}

TEST_F(LoadEditorTest, TypedApostrophesAreDroppedFromTextFieldsOnly) {
    // Each text field, the comments box included, drops an apostrophe as it is typed. The weight,
    // velocity and coefficient fields below keep it.
    for (QWidget* field : std::initializer_list<QWidget*>{
             control<QLineEdit>(loadEditor, "txtLD"), control<QLineEdit>(loadEditor, "txtMNF"),
             control<QLineEdit>(loadEditor, "txtBS"), control<QLineEdit>(loadEditor, "txtCASE"),
             control<QLineEdit>(loadEditor, "txtPRIMER"),
             control<QLineEdit>(loadEditor, "txtPOWDER"),
             control<QLineEdit>(loadEditor, "txtCHARGE"), control<QLineEdit>(loadEditor, "txtOAL"),
             control<QLineEdit>(loadEditor, "txtMOA"),
             control<QPlainTextEdit>(loadEditor, "LoadComments")}) {
        type(field, QStringLiteral("Hodgdon's"));
        // The comments box is a QPlainTextEdit, not a QLineEdit, so its text is read through a
        // different call.
        const QString text =
            field == control<QPlainTextEdit>(loadEditor, "LoadComments")
                ? control<QPlainTextEdit>(loadEditor, "LoadComments")->toPlainText()
                : static_cast<QLineEdit*>(field)->text();
        EXPECT_EQ(text, QStringLiteral("Hodgdons")) << field->objectName().toStdString();
    }
    for (QLineEdit* field :
         {control<QLineEdit>(loadEditor, "txtBW"), control<QLineEdit>(loadEditor, "txtMV"),
          control<QLineEdit>(loadEditor, "txtBC")}) {
        type(field, QStringLiteral("1'5"));
        EXPECT_EQ(field->text(), QStringLiteral("1'5")) << field->objectName().toStdString();
    }
}

TEST_F(LoadEditorTest, TheToolButtonsOpenTheirWindowsModally) {
    struct Tool {
        QAbstractButton* button;
        QDialog* window;
    };
    // Each tool button must open its registered window modally; the empty body checks only that it
    // opens.
    for (const Tool& tool :
         {Tool{control<QPushButton>(loadEditor, "btnSearchABDB"), windowRegistry().frmSearchABDB},
          Tool{control<QPushButton>(loadEditor, "btnFindBC"), windowRegistry().frmBCCalculations},
          Tool{control<QPushButton>(loadEditor, "btnFindMV"), windowRegistry().frmMVCalculations}})
        whileModal(tool.button, *tool.window, [] {});
}

// The library button says how many rows it offers at least and of which kinds: the
// library the build made from data/library must hold them.
TEST_F(LoadEditorTest, TheLibraryButtonPromisesWhatTheShippedLibraryHolds) {
    const QString caption = control<QPushButton>(loadEditor, "btnSearchABDB")->text();
    // The caption is compared whole, and its number is then read out with the pattern below.
    EXPECT_EQ(caption, QStringLiteral("FIND Your Ammo/Bullet - Search 1800+ Centerfire, Rimfire, "
                                      "Shotgun, Muzzleloader"));
    const QRegularExpressionMatch promised =
        QRegularExpression(QStringLiteral("Search (\\d+)\\+ ")).match(caption);
    ASSERT_TRUE(promised.hasMatch()) << caption.toStdString();

    // QUARN_LIBRARY_DB is a macro, so the path is fixed when the test is built.
    Database library(QStringLiteral(QUARN_LIBRARY_DB), Database::Mode::ReadOnly);
    // Reads the single count(*) value from the first column of the first row.
    auto rows = [&library](const char* table) {
        return library.query(QStringLiteral("SELECT count(*) FROM ") + QLatin1String(table))
            .front()
            .front()
            .toInt();
    };
    // The kinds the caption names; bullets come with the centre-fire ones.
    for (const char* table : {"ammo", "rimfire", "shotgun", "muzzload"})
        EXPECT_GT(rows(table), 0) << table;
    // Bullets count toward the total although the caption does not name them: with the caption's
    // 1800, all five tables together must hold at least 1800 rows.
    const int total =
        rows("ammo") + rows("bullet") + rows("rimfire") + rows("shotgun") + rows("muzzload");
    EXPECT_GE(total, promised.captured(1).toInt());
}

TEST_F(LoadEditorTest, PrintWritesTheLoadSheetByteForByte) {
    control<QLineEdit>(loadEditor, "txtLD")->setText(QStringLiteral("168gr <Match> & more"));
    control<QLineEdit>(loadEditor, "txtMNF")->setText(QStringLiteral("Sierra"));
    control<QLineEdit>(loadEditor, "txtBS")->setText(QStringLiteral("HPBT"));
    control<QLineEdit>(loadEditor, "txtBW")->setText(QStringLiteral("168"));
    control<QLineEdit>(loadEditor, "txtMV")->setText(QStringLiteral("2650"));
    control<QLineEdit>(loadEditor, "txtBC")->setText(QStringLiteral("0.462"));
    control<QComboBox>(loadEditor, "cmbDragF")->setCurrentIndex(1);
    control<QLineEdit>(loadEditor, "txtCASE")->setText(QStringLiteral("Lapua"));
    control<QLineEdit>(loadEditor, "txtPRIMER")->setText(QStringLiteral("Federal 210M"));
    control<QLineEdit>(loadEditor, "txtPOWDER")->setText(QStringLiteral("Varget"));
    control<QLineEdit>(loadEditor, "txtCHARGE")->setText(QStringLiteral("44.0"));
    control<QLineEdit>(loadEditor, "txtMOA")->setText(QStringLiteral("0.4"));
    control<QLineEdit>(loadEditor, "txtOAL")->setText(QStringLiteral("2.810"));
    control<QPlainTextEdit>(loadEditor, "LoadComments")
        ->setPlainText(QStringLiteral("M\u00fcnchen"));
    // Print writes lpp.htm into the test folder and asks for that one page to be opened.
    control<QPushButton>(loadEditor, "btnPrintNow")->click();

    const QString path = folder.path(QStringLiteral("lpp.htm"));
    EXPECT_EQ(fake.openedPages, QStringList{path});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The description is HTML-escaped, drag index 1 appears as "G2", and the comment's ü is
    // written as its two UTF-8 bytes.
    const QByteArray expected =
        "\xEF\xBB\xBF"
        "<html><body>\n"
        "<table width=550 align=center border=0><tr align=center><td colspan=2><h3>168gr "
        "&lt;Match&gt; &amp; more</h3></td></tr>\n"
        "<tr><td><P>MANUFACTURER: </P></td><td><P>Sierra</P></td></tr>\n"
        "<tr><td><P>BULLET STYLE: </P></td><td><P>HPBT</P></td></tr>\n"
        "<tr><td><P>BULLET WEIGHT (GRAINS): </P></td><td><P>168</P></td></tr>\n"
        "<tr><td><P>MUZZLE VELOCITY (FPS): </P></td><td><P>2650</P></td></tr>\n"
        "<tr><td><P>BALLISTIC COEFFICIENT: </P></td><td><P>0.462</P></td></tr>\n"
        "<tr><td><P>BULLET DRAG TABLE: </P></td><td><P>G2</P></td></tr><BR><BR>\n"
        "<tr><td><P>CASE TYPE: </P></td><td><P>Lapua</P></td></tr>\n"
        "<tr><td><P>PRIMER TYPE: </P></td><td><P>Federal 210M</P></td></tr>\n"
        "<tr><td><P>POWDER TYPE: </P></td><td><P>Varget</P></td></tr>\n"
        "<tr><td><P>POWDER CHARGE (GRAINS): </P></td><td><P>44.0</P></td></tr><BR><BR>\n"
        "<tr><td><P>GROUP SIZE (MOA): </P></td><td><P>0.4</P></td></tr>\n"
        "<tr><td><P>LOAD OAL (Inches): </P></td><td><P>2.810</P></td></tr>\n"
        "</table><BR>\n"
        "<table width=550 align=center><tr><td><P>COMMENTS: M\xC3\xBCnchen</P></td></tr>\n"
        "</table></body></html>\n";
    EXPECT_EQ(file.readAll(), expected);
    // Guards the expected literal itself: it must hold exactly 17 lines.
    EXPECT_EQ(expected.count('\n'), 17);
    // Printing writes the file only; the preview box stays hidden.
    EXPECT_TRUE(control<QPlainTextEdit>(loadEditor, "MemoPrintPreview")->isHidden());
}

} // namespace
