// The gun editor: its checks at their boundaries, saving in both modes, what a failed
// save keeps, the apostrophe filter and the gun sheet.

#include "RecordsFixture.h"

#include "AddEditGun.h"
#include "ShotStore.h"
#include "SightCorrections.h"
#include "myGuns.h"

#include <QFile>

#include "Controls.h"
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Adds helpers for the gun editor to the records fixture. Counts here assume the fixture starts
// with exactly one gun in the guns table.
class GunEditorTest : public RecordsFixture {
protected:
    // Opens the editor for a new gun from My Guns (category "Centerfire").
    void addGun(const std::function<void()>& inside) {
        showWindow(myGuns);
        // The Add button opens the editor modally, so the lambda is the only chance to act while
        // it is shown.
        whileModal(control<QPushButton>(myGuns, "btnAddGun"), gunEditor, inside);
    }

    void fill(const char* makeModel, const char* cartridge, const char* weight,
              const char* height) {
        // Make and cartridge go through UTF-8 because callers pass non-ASCII text such as a
        // multiplication sign. Weight and height are plain ASCII numbers, so Latin-1 is enough for
        // them.
        control<QLineEdit>(gunEditor, "txtGMM")->setText(QString::fromUtf8(makeModel));
        control<QLineEdit>(gunEditor, "txtGC")->setText(QString::fromUtf8(cartridge));
        control<QLineEdit>(gunEditor, "txtGW")->setText(QLatin1String(weight));
        control<QLineEdit>(gunEditor, "txtSH")->setText(QLatin1String(height));
    }

    // Counts rows, not distinct guns, so a saved duplicate would count too.
    std::size_t gunCount() { return db().query(QStringLiteral("SELECT * FROM guns")).size(); }
};

// One row of the check table. Empty messages mean the save is accepted and the editor closes.
struct CheckCase {
    const char* name;
    const char* makeModel;
    const char* cartridge;
    const char* weight;
    const char* height;
    QStringList messages;
    // An empty string for a save that is accepted, where the focus is never checked.
    const char* focus; // where the focus ends when the save is refused
};

// The rows pin the limits. Weights from 0.5 to 100 and heights from -12 to 12 are accepted at both
// ends, and a height of 0 is refused. An empty weight stops before the height is checked, while a
// weight out of range still lets the height check run and add its own message. When text is not a
// number, the conversion message leaves the focus where it was: txtGMM when the weight is the
// first failure, and txtGW when the weight range check moved the focus there before "1,5" failed
// to convert.
const CheckCase kCheckCases[] = {
    {"LowestWeightAndHeight", "Rifle", "308", "0.5", "-12", {}, ""},
    {"HighestWeightAndHeight", "Rifle", "308", "100", "12", {}, ""},
    {"NoMakeModel", "", "", "", "", {"Gun make and model cannot be nothing"}, "txtGMM"},
    {"NoCartridge", "Rifle", "", "0", "0", {"Gun cartridge cannot be nothing"}, "txtGC"},
    {"NoWeightStopsBeforeTheHeight",
     "Rifle",
     "308",
     "",
     "0",
     {"Gun Weight cannot be nothing! (Must be 0.5 and 100 lbs)"},
     "txtGW"},
    {"WeightBelow",
     "Rifle",
     "308",
     "0.49",
     "1.5",
     {"Gun Weight invalid or out of range! (Must be 0.5 and 100 lbs)"},
     "txtGW"},
    {"WeightAbove",
     "Rifle",
     "308",
     "100.01",
     "1.5",
     {"Gun Weight invalid or out of range! (Must be 0.5 and 100 lbs)"},
     "txtGW"},
    {"WeightBadThenNoHeight",
     "Rifle",
     "308",
     "0",
     "",
     {"Gun Weight invalid or out of range! (Must be 0.5 and 100 lbs)",
      "Sight Height cannot be nothing! (Between -12 and 12 inches)"},
     "txtSH"},
    {"BothOutOfRange",
     "Rifle",
     "308",
     "0",
     "0",
     {"Gun Weight invalid or out of range! (Must be 0.5 and 100 lbs)",
      "Sight Height invalid or out of range! (Must be between -12 and 12 inches)"},
     "txtSH"},
    {"HeightZero",
     "Rifle",
     "308",
     "8",
     "0",
     {"Sight Height invalid or out of range! (Must be between -12 and 12 inches)"},
     "txtSH"},
    {"HeightAbove",
     "Rifle",
     "308",
     "8",
     "12.5",
     {"Sight Height invalid or out of range! (Must be between -12 and 12 inches)"},
     "txtSH"},
    {"HeightBelow",
     "Rifle",
     "308",
     "8",
     "-12.01",
     {"Sight Height invalid or out of range! (Must be between -12 and 12 inches)"},
     "txtSH"},
    {"WeightNoNumber",
     "Rifle",
     "308",
     "heavy",
     "1.5",
     {"'heavy' is not a valid floating point value"},
     "txtGMM"},
    {"WeightBadThenHeightNoNumber",
     "Rifle",
     "308",
     "200",
     "1,5",
     {"Gun Weight invalid or out of range! (Must be 0.5 and 100 lbs)",
      "'1,5' is not a valid floating point value"},
     "txtGW"},
};

class GunEditorChecks : public GunEditorTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(GunEditorChecks, ShowTheirMessagesInOrderAndFocusTheLastField) {
    const CheckCase& c = GetParam();
    // No expected messages means the save must go through.
    const bool saves = c.messages.isEmpty();
    addGun([&] {
        fill(c.makeModel, c.cartridge, c.weight, c.height);
        // Sets a known starting focus, so a conversion failure that moves no focus ends on txtGMM.
        control<QLineEdit>(gunEditor, "txtGMM")
            ->setFocus(); // where the focus stays when no check moves it
        control<QPushButton>(gunEditor, "btnSaveGun")->click();
        EXPECT_EQ(fake.messages, c.messages);
        // The editor closes only when the save is accepted.
        EXPECT_EQ(gunEditor.isVisible(), !saves);
        if (!saves) {
            EXPECT_EQ(focusName(gunEditor), QLatin1String(c.focus));
            EXPECT_EQ(control<QLineEdit>(gunEditor, "txtGW")->text(),
                      QLatin1String(c.weight)); // nothing lost
            // The add flag stays set while the editor remains open, so a second click still adds
            // rather than edits.
            EXPECT_TRUE(store().bAddGun);
        }
    });
    // One fixture gun, plus one more only when the save went through.
    EXPECT_EQ(gunCount(), saves ? 2u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Table, GunEditorChecks, ::testing::ValuesIn(kCheckCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GunEditorTest, AConversionErrorDoesNotSwallowTheNextSave) {
    addGun([&] {
        // A weight of 0 gives the range message, and "high" gives a conversion message: two in
        // all.
        fill("Rifle", "308", "0", "high");
        control<QPushButton>(gunEditor, "btnSaveGun")->click();
        ASSERT_EQ(fake.messages.size(), 2);
        EXPECT_TRUE(gunEditor.isVisible());
        control<QLineEdit>(gunEditor, "txtGW")->setText(QStringLiteral("8"));
        control<QLineEdit>(gunEditor, "txtSH")->setText(QStringLiteral("1.5"));
        control<QPushButton>(gunEditor, "btnSaveGun")->click();
        // The second save adds no message and closes the editor. An invalid-entry state left by
        // the conversion error must not block it.
        EXPECT_EQ(fake.messages.size(), 2);
        EXPECT_FALSE(gunEditor.isVisible());
    });
    EXPECT_EQ(gunCount(), 2u);
    EXPECT_FALSE(store().bInvalidEntry);
}

TEST_F(GunEditorTest, AddWritesEveryValueExactlyAndListsTheGunsAgain) {
    // Set through setPlainText, not typed. The stored row below keeps its apostrophe, a line break
    // and a non-breaking space.
    const QString comments = QStringLiteral("Pasted O'Brien's notes\nsecond line \u00e9\u00a0x");
    addGun([&] {
        // Index 0 is "Centerfire", which is also the list My Guns shows, so the new gun appears
        // there.
        control<QComboBox>(gunEditor, "dbCmbGC")->setCurrentIndex(0);
        // Leading and trailing spaces and the trailing zero of "1.50" are stored exactly as
        // entered, not trimmed or reformatted.
        fill("  Sako 85 ", "6.5\u00d755", "3.75", "1.50");
        // Index 3 is stored as its text, "1/2 MOA (0.52 inches)", not as the index.
        control<QComboBox>(gunEditor, "txtSP")->setCurrentIndex(3);
        // Quotes and a statement separator in the barrel length are stored as typed, and the
        // fixture gun is still there afterwards.
        control<QLineEdit>(gunEditor, "txtBL")->setText(QStringLiteral("x');DELETE FROM guns;--"));
        control<QLineEdit>(gunEditor, "txtBT")->setText(QStringLiteral("1-8"));
        control<QLineEdit>(gunEditor, "txtBM")->setText(QStringLiteral("Sako"));
        control<QLineEdit>(gunEditor, "txtSSU")->setText(QStringLiteral("Swarovski Z5"));
        control<QPlainTextEdit>(gunEditor, "gunComments")->setPlainText(comments);
        control<QPushButton>(gunEditor, "btnSaveGun")->click();
        EXPECT_FALSE(gunEditor.isVisible());
    });
    const auto rows = db().query(QStringLiteral("SELECT * FROM guns ORDER BY gunid"));
    ASSERT_EQ(rows.size(), 2u);
    // Reading the values back gives the column order: id, category, make and model, cartridge,
    // sight height, barrel length, scope precision, weight, twist, barrel maker, scope, comments.
    EXPECT_EQ(rows[1], (QStringList{"2", "Centerfire", "  Sako 85 ", QStringLiteral("6.5\u00d755"),
                                    "1.50", "x');DELETE FROM guns;--", "1/2 MOA (0.52 inches)",
                                    "3.75", "1-8", "Sako", "Swarovski Z5", comments}));
    EXPECT_EQ(control<QListWidget>(myGuns, "listShowGuns")->count(), 2);
    // The new id is appended to the id list that backs the list widget, so the new row and its id
    // stay in step.
    EXPECT_EQ(store().aGunIds.last(), QStringLiteral("2"));
    // A successful add clears the flag, so the next open of the editor starts fresh.
    EXPECT_FALSE(store().bAddGun);
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join(u'|').toStdString();
}

TEST_F(GunEditorTest, AGunAddedToAnotherCategoryIsNotListedYet) {
    addGun([&] {
        control<QComboBox>(gunEditor, "dbCmbGC")
            ->setCurrentIndex(gunCategoryIndex(QStringLiteral("Other")));
        // Saved under "Other" while My Guns stays on "Centerfire", so the list is not switched and
        // still shows one gun.
        fill("Air rifle", ".177", "4", "2");
        control<QPushButton>(gunEditor, "btnSaveGun")->click();
    });
    EXPECT_EQ(gunCount(), 2u);
    EXPECT_EQ(control<QComboBox>(myGuns, "cmbSelectGunType")->currentText(),
              QStringLiteral("Centerfire"));
    EXPECT_EQ(control<QListWidget>(myGuns, "listShowGuns")->count(), 1);
}

TEST_F(GunEditorTest, EditMovesTheGunToItsNewCategoryList) {
    showWindow(myGuns);
    // Edit acts on the selected row, so the test first makes sure the fixture's only gun is
    // selected.
    ASSERT_EQ(selectedRow(*control<QListWidget>(myGuns, "listShowGuns")), 0);
    whileModal(control<QPushButton>(myGuns, "btnEditGun"), gunEditor, [&] {
        control<QComboBox>(gunEditor, "dbCmbGC")
            ->setCurrentIndex(gunCategoryIndex(QStringLiteral("Rimfire")));
        control<QLineEdit>(gunEditor, "txtGMM")->setText(QStringLiteral("Renamed"));
        control<QPushButton>(gunEditor, "btnSaveGun")->click();
    });
    // Saving an edit switches My Guns to the gun's new category and lists it there.
    EXPECT_EQ(control<QComboBox>(myGuns, "cmbSelectGunType")->currentText(),
              QStringLiteral("Rimfire"));
    ASSERT_EQ(control<QListWidget>(myGuns, "listShowGuns")->count(), 1);
    // The item text starts with a space, then the make and model, then the cartridge the fixture
    // stored.
    EXPECT_EQ(control<QListWidget>(myGuns, "listShowGuns")->item(0)->text(),
              QStringLiteral(" Renamed 308 Winchester"));
    const auto rows = db().query(QStringLiteral("SELECT category, makemodel FROM guns"));
    EXPECT_EQ(rows, (std::vector<QStringList>{{"Rimfire", "Renamed"}}));
    // The edit flag is cleared once the save succeeds.
    EXPECT_FALSE(store().bEditGun);
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join(u'|').toStdString();
}

// Edit and Save of an untouched gun write back every stored text whole, however long.
TEST_F(GunEditorTest, EditAndSaveKeepLongStoredTextsWhole) {
    // Seven long texts are bound to the seven placeholders in order, filling every free-text
    // column of the fixture gun.
    db().exec(QStringLiteral("UPDATE guns SET makemodel=?, cartridge=?, barrellength=?, "
                             "barreltwist=?, barrelmaker=?, scopemaker=?, comments=?"),
              {longText('m'), longText('c'), longText('l'), longText('t'), longText('b'),
               longText('s'), longText('x')});
    const auto before = db().query(QStringLiteral("SELECT * FROM guns"));
    showWindow(myGuns);
    // Uses findChild directly rather than the control helper.
    whileModal(myGuns.findChild<QPushButton*>(QStringLiteral("btnEditGun")), gunEditor, [&] {
        gunEditor.findChild<QPushButton*>(QStringLiteral("btnSaveGun"))->click();
        EXPECT_FALSE(gunEditor.isVisible());
    });
    const auto after = db().query(QStringLiteral("SELECT * FROM guns"));
    ASSERT_EQ(after.size(), 1u);
    // Column 2 holds the make and model, 40000 characters long, so any cut along the way would
    // show here.
    EXPECT_EQ(after[0][2].size(), 40000);
    EXPECT_TRUE(after == before);
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join(u'|').toStdString();
}

TEST_F(GunEditorTest, AFailedSaveKeepsTheEditorOpenWithEverything) {
    // With writes to the guns table refused, the save fails with the "disk full" message checked
    // below.
    refuseWrites("guns");
    addGun([&] {
        fill("Rifle", "308", "8", "1.5");
        control<QPlainTextEdit>(gunEditor, "gunComments")->setPlainText(QStringLiteral("keep me"));
        control<QPushButton>(gunEditor, "btnSaveGun")->click();
        // The failure is reported once, in the exception message form, and no check message comes
        // before it.
        EXPECT_EQ(fake.messages, QStringList{"Exception raised with message: disk full"});
        EXPECT_TRUE(gunEditor.isVisible());
        EXPECT_EQ(control<QLineEdit>(gunEditor, "txtGMM")->text(), QStringLiteral("Rifle"));
        EXPECT_EQ(control<QPlainTextEdit>(gunEditor, "gunComments")->toPlainText(),
                  QStringLiteral("keep me"));
        // The add flag survives the failure, so a retry from the still-open editor would add
        // again.
        EXPECT_TRUE(store().bAddGun);
        // Cancel closes the editor and clears the add flag, and the gun count stays at the
        // fixture's one.
        control<QPushButton>(gunEditor, "btnCancelAE")->click();
        EXPECT_FALSE(gunEditor.isVisible());
    });
    EXPECT_FALSE(store().bAddGun);
    EXPECT_EQ(gunCount(), 1u);
}

TEST_F(GunEditorTest, TypedApostrophesAreDroppedFromTextFieldsOnly) {
    // The six line edits and the comments box all filter a typed apostrophe.
    for (QWidget* field : std::initializer_list<QWidget*>{
             control<QLineEdit>(gunEditor, "txtGMM"), control<QLineEdit>(gunEditor, "txtGC"),
             control<QLineEdit>(gunEditor, "txtSSU"), control<QLineEdit>(gunEditor, "txtBL"),
             control<QLineEdit>(gunEditor, "txtBM"), control<QLineEdit>(gunEditor, "txtBT"),
             control<QPlainTextEdit>(gunEditor, "gunComments")}) {
        type(field, QStringLiteral("O'Brien"));
        // QPlainTextEdit has no text(), so the comments box is read through toPlainText and the
        // other fields are cast to QLineEdit.
        const QString text = field == control<QPlainTextEdit>(gunEditor, "gunComments")
                                 ? control<QPlainTextEdit>(gunEditor, "gunComments")->toPlainText()
                                 : static_cast<QLineEdit*>(field)->text();
        EXPECT_EQ(text, QStringLiteral("OBrien")) << field->objectName().toStdString();
    }
    // The weight and height fields do not filter, so a typed apostrophe stays and only the number
    // conversion rejects it later.
    for (QLineEdit* field :
         {control<QLineEdit>(gunEditor, "txtSH"), control<QLineEdit>(gunEditor, "txtGW")}) {
        type(field, QStringLiteral("1'5"));
        EXPECT_EQ(field->text(), QStringLiteral("1'5")) << field->objectName().toStdString();
    }
}

TEST_F(GunEditorTest, TheScopeItemsAreTheScopeTable) {
    // The precision choices match the scope table in count and in order, item by item.
    ASSERT_EQ(control<QComboBox>(gunEditor, "txtSP")->count(), int(scopePrecisionTable().size()));
    for (int i = 0; i < control<QComboBox>(gunEditor, "txtSP")->count(); ++i)
        EXPECT_EQ(control<QComboBox>(gunEditor, "txtSP")->itemText(i),
                  QLatin1String(scopePrecisionTable()[i].text));
    QStringList categories;
    for (int i = 0; i < control<QComboBox>(gunEditor, "dbCmbGC")->count(); ++i)
        categories << control<QComboBox>(gunEditor, "dbCmbGC")->itemText(i);
    // The category combo lists the categories in the same order as gunCategories.
    EXPECT_EQ(categories, gunCategories());
}

TEST_F(GunEditorTest, PrintWritesTheGunSheetByteForByte) {
    control<QComboBox>(gunEditor, "dbCmbGC")
        ->setCurrentIndex(gunCategoryIndex(QStringLiteral("Handgun")));
    control<QLineEdit>(gunEditor, "txtGMM")->setText(QStringLiteral("Smith & Wesson <686>"));
    control<QLineEdit>(gunEditor, "txtGC")->setText(QStringLiteral("357 \"Magnum\""));
    control<QLineEdit>(gunEditor, "txtSSU")->setText(QStringLiteral("Iron"));
    // Index 7 prints as "1 MOA (1.047 inches)".
    control<QComboBox>(gunEditor, "txtSP")->setCurrentIndex(7);
    control<QLineEdit>(gunEditor, "txtSH")->setText(QStringLiteral("0.75"));
    control<QLineEdit>(gunEditor, "txtBM")->setText(QStringLiteral("S\u00e4ko"));
    control<QLineEdit>(gunEditor, "txtBL")->setText(QStringLiteral("6"));
    control<QLineEdit>(gunEditor, "txtBT")->setText(QStringLiteral("1-18.75"));
    control<QLineEdit>(gunEditor, "txtGW")->setText(QStringLiteral("2.8"));
    control<QPlainTextEdit>(gunEditor, "gunComments")
        ->setPlainText(QStringLiteral("Line one\nLine two"));
    // Printing works from the editor's fields as they are, without saving or opening the editor
    // modally.
    control<QPushButton>(gunEditor, "btnPrintNow")->click();

    // The sheet is written as gpp.htm in the data folder, and that same path is the only page
    // opened.
    const QString path = folder.path(QStringLiteral("gpp.htm"));
    EXPECT_EQ(fake.openedPages, QStringList{path});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Values are escaped as HTML entities (&amp;, &lt;, &gt;, &quot;), while the fixed label "MAKE
    // & MODEL" is written as it stands. Each line break in the comments becomes "<BR>" followed by
    // a newline.
    const QByteArray expected =
        "\xEF\xBB\xBF"
        "<html><body>\n"
        "<table width=550 align=center border=0><tr align=center><td colspan=2><h3>Handgun Gun "
        "Details</h3></td></tr>\n"
        "<tr><td><P>GUN MAKE & MODEL: </P></td><td><P>Smith &amp; Wesson "
        "&lt;686&gt;</P></td></tr>\n"
        "<tr><td><P>GUN CARTRIDGE: </P></td><td><P>357 &quot;Magnum&quot;</P></td></tr>\n"
        "<tr><td><P>SCOPE/SIGHTS USED: </P></td><td><P>Iron</P></td></tr>\n"
        "<tr><td><P>SCOPE PRECISION: </P></td><td><P>1 MOA (1.047 inches)</P></td></tr>\n"
        "<tr><td><P>SIGHT HEIGHT (Inches): </P></td><td><P>0.75</P></td></tr>\n"
        "<tr><td><P>BARREL MAKE: </P></td><td><P>S\xC3\xA4ko</P></td></tr>\n"
        "<tr><td><P>BARREL LENGTH (Inches): </P></td><td><P>6</P></td></tr>\n"
        "<tr><td><P>BARREL TWIST: </P></td><td><P>1-18.75</P></td></tr>\n"
        "<tr><td><P>GUN WEIGHT (LBS): </P></td><td><P>2.8</P></td></tr>\n"
        "</table><BR>\n"
        "<table width=550 align=center><tr><td><P>COMMENTS: Line one<BR>\n"
        "Line two</P></td></tr>\n"
        "</table></body></html>\n";
    EXPECT_EQ(file.readAll(), expected);
    // The preview holds 14 newlines, one fewer than the 15 in the written file.
    EXPECT_EQ(control<QPlainTextEdit>(gunEditor, "MemoPrintPreview")->toPlainText().count(u'\n'),
              14);
}

TEST_F(GunEditorTest, PrintIntoAFolderThatCannotBeWrittenOpensNoPage) {
    // The data path points into a folder that does not exist; its trailing slash shows the file
    // name is appended directly.
    store().sDataPath = folder.path(QStringLiteral("missing/"));
    control<QPushButton>(gunEditor, "btnPrintNow")->click();
    ASSERT_EQ(fake.messages.size(), 1);
    // Only the file-creation message is shown, and no page is opened for a file that was never
    // written.
    EXPECT_TRUE(fake.messages[0].startsWith(QStringLiteral("Cannot create file")));
    EXPECT_TRUE(fake.openedPages.isEmpty());
}

} // namespace
