// The target picture: the kinds and their menu, the marker on and off the target,
// the drift display, the range-unit menus, and the widget that draws it all.
#include "AppFixture.h"

#include "Pictures.h"
#include "Settings.h"
#include "ShotStore.h"
#include "TargetGeometry.h"
#include "TargetPicture.h"
#include "WindDirections.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

#include "Controls.h"
#include <QCheckBox>
#include <QFrame>

namespace {

// Runs against the fixture's main window: the helpers find the target picture by object name and
// report positions in the picture's design coordinates, so expected values stay the same at any
// window size. place() writes result texts into the store the way the calculation leaves them,
// then runs only the placement steps.
class Target : public AppFixture {
protected:
    // Looked up again on each call, so no helper keeps a pointer from one test step to the next.
    TargetPicture& picture() const { return *control<TargetPicture>(main, "imgTargetMain"); }
    // The marker is addressed by the index the main window keeps in shpBullet, which markerPos and
    // isMarkerVisible both take.
    QPointF marker() const { return picture().markerPos(main.shpBullet); }
    bool markerShown() const { return picture().isMarkerVisible(main.shpBullet); }
    // childPos gives design coordinates: in the widget tests below, a child at widget (342, 384)
    // at scale 1 reads back as (350, 408).
    QPointF pathBox() const { return picture().childPos(control<QLineEdit>(main, "Shot1")); }
    // The path box's right edge: off the target a longer path widens it to the left.
    double pathBoxRight() const {
        // With lock-in, the off-target box's right edge is expected at 350 + 73 = 423, where 350
        // is the left edge seen for a short path.
        return pathBox().x() + picture().childSize(control<QLineEdit>(main, "Shot1")).width();
    }

    // trigger() emits the action's triggered signal and flips a checkable action, so this runs the
    // same handler as a menu click.
    void chooseKind(const char* menuItem) {
        main.findChild<QAction*>(QLatin1String(menuItem))->trigger();
    }
    // Places the marker for the path and drift texts as the calculation leaves them.
    void place(const QString& path, const QString& drift = QStringLiteral("0.00"),
               int windDirection = 0) {
        // The texts are stored as the calculation would leave them, so ShotPosition and
        // WindDriftPosition read the values they would read after a real run.
        ShotStore& st = store();
        st.vBulletPath = Tagged::text(path);
        st.vWindDrift = Tagged::text(drift);
        st.iWindDirection = windDirection;
        main.ShotPosition();
        // With the drift display off, only the path is placed, so the stored drift and wind
        // direction are not applied here.
        if (control<QAction>(main, "mnuShowWindDrift")->isChecked())
            main.WindDriftPosition();
    }
    // Returns the names whose actions are checked, in the order given; for mutually exclusive
    // items this list should hold exactly one name.
    QStringList checkedItems(std::initializer_list<const char*> items) const {
        QStringList checked;
        for (const char* item : items)
            if (main.findChild<QAction*>(QLatin1String(item))->isChecked())
                checked << QLatin1String(item);
        return checked;
    }
};

// ---- the kinds ----

TEST_F(Target, EachKindItemChecksItselfAloneAndSetsItsScaleAndPictures) {
    // Only these four picture files exist in the test folder; a kind whose picture names any other
    // file finds nothing to load.
    for (const char* name :
         {"target.bmp", "targethires.png", "argongtarget.png", "argongtargethires.png"}) {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        ASSERT_TRUE(image.save(folder.path(QLatin1String(name))));
    }
    // Collects every kind's menu item, so each pass can check that exactly one item is checked
    // across all of them.
    QStringList allItems;
    for (const TargetKind& kind : targetKinds())
        allItems << QLatin1String(kind.menuItem);

    for (const TargetKind& kind : targetKinds()) {
        chooseKind(kind.menuItem);
        chooseKind(kind.menuItem); // choosing the checked kind again keeps it
        const ShotStore& st = store();
        QStringList checked;
        for (const QString& item : allItems)
            if (main.findChild<QAction*>(item)->isChecked())
                checked << item;
        // The list must hold exactly the chosen item; any other kind left checked would show up in
        // it.
        EXPECT_EQ(checked, QStringList{QLatin1String(kind.menuItem)});
        EXPECT_EQ(st.iTargetSize, kind.size) << kind.menuItem;
        EXPECT_EQ(text("lblTargetSizeScale"), QLatin1String(kind.scaleLabel));
        EXPECT_EQ(st.sTargetImage, QLatin1String(kind.picture));
        EXPECT_EQ(st.sTargetImageHiRes, QLatin1String(kind.hiResPicture));
        EXPECT_EQ(main.checkedTargetKindCode(), kind.code);
        // The calculation ran on the new scale.
        EXPECT_DOUBLE_EQ(st.vTargetHalfSize.num().toDouble(), 0.51 * kind.size) << kind.menuItem;
    }
    // A picture that cannot be loaded leaves the one shown before: the squares
    // and sight-in pictures are missing here, the gong picture is the last loaded.
    EXPECT_EQ(picture().pictureFile(), folder.path(QStringLiteral("argongtarget.png")));
    // The 20-inch square's picture is not among the files written above, so the gong picture must
    // still be the one shown.
    chooseKind("mnuSquare20inchTrg");
    EXPECT_EQ(picture().pictureFile(), folder.path(QStringLiteral("argongtarget.png")));
    // Failing to load a picture must not raise a message to the user.
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join(QLatin1Char('|')).toStdString();
}

// Looks kinds up by code: 41 and 22 give kinds of size 40 and 20, a code with no kind gives
// nullptr, and the default kind has code 10.
TEST(TargetKinds, CodesAndSizes) {
    EXPECT_EQ(targetKindByCode(41)->size, 40);
    EXPECT_EQ(QLatin1String(targetKindByCode(41)->menuItem), QLatin1String("mnuSquare40inchTrg"));
    EXPECT_EQ(targetKindByCode(22)->size, 20);
    EXPECT_EQ(QLatin1String(targetKindByCode(22)->scaleLabel), QLatin1String("8 Inch Gong"));
    EXPECT_EQ(targetKindByCode(33), nullptr);
    EXPECT_EQ(defaultTargetKind().code, 10);
}

// ---- the marker ----

struct MarkerCase {
    const char* kind;
    const char* path;
    // When this is false, top is not checked; those cases put 0 there.
    bool onTarget;
    double top; // of the marker, when on the target
};

// gtest prints a parameter through PrintTo, so a failure names the kind and the path instead of
// dumping raw bytes.
void PrintTo(const MarkerCase& c, std::ostream* os) {
    *os << c.kind << " " << c.path;
}

class Marker : public Target, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(Marker, IsOnTheTargetUpToTheLimitAndMovesUpWithThePath) {
    const MarkerCase& c = GetParam();
    // The kind is chosen before placing, because the limit and the pixels per inch both follow
    // from the kind's size.
    chooseKind(c.kind);
    place(QLatin1String(c.path));
    EXPECT_EQ(markerShown(), c.onTarget);
    EXPECT_EQ(control<QLabel>(main, "lblShotOffTarget")->isHidden(), c.onTarget);
    EXPECT_EQ(control<QLabel>(main, "lblElevCorrection")->isHidden(), !c.onTarget); // lock-in off
    // With lock-in off, the path box stays hidden whether the shot is on or off the target.
    EXPECT_TRUE(control<QLineEdit>(main, "Shot1")->isHidden());
    if (c.onTarget) {
        // The marker top is 232 minus the path in pixels. On the 10-inch kind, 5.10 × 40 = 204
        // gives 28, and -5.10 gives 436. On the sight-in kind, 1.25 giving 182 means 40 pixels an
        // inch there too. On the gong kind, 10.20 giving 28 means 20 an inch. With no drift, x
        // stays at 256.
        EXPECT_EQ(marker(), QPointF(256, c.top));
        // The path box sits at x 162, 6 pixels above the marker's top.
        EXPECT_EQ(pathBox(), QPointF(162, c.top - 6));
    }
}

// 400 pixels span the kind's size: 40 a inch at 10 inches, 5 at 80. The limit is
// 0.51 x size; a path exactly at it is on the target.
INSTANTIATE_TEST_SUITE_P(Limits, Marker,
                         ::testing::Values(MarkerCase{"mnuDefault10", "0.00", true, 232},
                                           MarkerCase{"mnuDefault10", "5.10", true, 28},
                                           MarkerCase{"mnuDefault10", "5.11", false, 0},
                                           MarkerCase{"mnuDefault10", "-5.10", true, 436},
                                           MarkerCase{"mnuDefault10", "-5.11", false, 0},
                                           MarkerCase{"mnuSightInTarget", "1.25", true, 182},
                                           MarkerCase{"mnu20inchTrg", "-3.35", true, 299},
                                           MarkerCase{"mnuargongtarget8", "10.20", true, 28},
                                           MarkerCase{"mnuSquare40inchTrg", "20.41", false, 0},
                                           MarkerCase{"mnu80inchTrg", "-40.80", true, 436},
                                           MarkerCase{"mnu80inchTrg", "-40.81", false, 0}));

// With lock-in on (chkAdjustSights), the path box shows whether or not the shot is on the target;
// only its place changes.
TEST_F(Target, OffTheTargetWithLockInTheBoxShowsThePathLowInTheMiddle) {
    control<QCheckBox>(main, "chkAdjustSights")->setChecked(true);
    fake.messages.clear();
    chooseKind("mnuDefault10");
    place(QStringLiteral("-12.34"));
    EXPECT_FALSE(markerShown());
    EXPECT_FALSE(control<QLineEdit>(main, "Shot1")->isHidden());
    EXPECT_EQ(control<QLineEdit>(main, "Shot1")->text(), QStringLiteral("-12.34"));
    // The right edge is fixed at 423, so a longer path text grows the box to the left.
    EXPECT_EQ(pathBoxRight(), 350 + 73);
    EXPECT_EQ(pathBox().y(), 408);
    EXPECT_FALSE(control<QLabel>(main, "lblShotOffTarget")->isHidden());
    EXPECT_FALSE(control<QLabel>(main, "lblElevCorrection")->isHidden());

    place(QStringLiteral("1.00"));
    EXPECT_TRUE(markerShown());
    EXPECT_FALSE(control<QLineEdit>(main, "Shot1")->isHidden());
    // One inch at 40 pixels an inch puts the marker top at 192, and the box sits beside the
    // marker, 6 pixels above that.
    EXPECT_EQ(pathBox(), QPointF(162, 232 - 40 - 6));
    EXPECT_TRUE(control<QLabel>(main, "lblShotOffTarget")->isHidden());
}

// name becomes the test's parameter name. A null drift keeps the drift display off and stores
// 0.00.
struct PathBoxCase {
    const char* name;
    const char* kind;
    const char* path;
    const char* drift;
    int windDirection;
};

void PrintTo(const PathBoxCase& c, std::ostream* out) {
    *out << c.name;
}

class PathBox : public Target, public ::testing::WithParamInterface<PathBoxCase> {
protected:
    // The text fits between the frame and the edit's own margins, so nothing scrolls.
    static void expectWholeFromTheStart(const QLineEdit& box) {
        // The frame width comes from the box's own style, so the check follows whatever style
        // draws the box.
        const int frame = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        EXPECT_LE(box.fontMetrics().horizontalAdvance(box.text()) + 2 * frame + 2 * 2,
                  box.contentsRect().width())
            << box.text().toStdString() << " in " << box.width();
        // A cursor at 0 means the edit has not scrolled past its first character.
        EXPECT_EQ(box.cursorPosition(), 0);
    }
};

// Locked in, the box shows every path the engine can give whole, at its 16-point
// font and at twice the size; beside the marker it stays clear of it.
TEST_P(PathBox, ShowsTheWholePathFromItsFirstCharacter) {
    const PathBoxCase& c = GetParam();
    showMainWindow();
    control<QCheckBox>(main, "chkAdjustSights")->setChecked(true);
    chooseKind(c.kind);
    // The display is switched on before place(), so that place also runs WindDriftPosition.
    if (c.drift)
        main.mnuShowWindDriftClick();
    place(QLatin1String(c.path), QLatin1String(c.drift ? c.drift : "0.00"), c.windDirection);
    const QLineEdit& box = *main.findChild<QLineEdit*>(QStringLiteral("Shot1"));
    ASSERT_FALSE(box.isHidden());
    EXPECT_EQ(box.text(), QLatin1String(c.path));
    expectWholeFromTheStart(box);
    // With the marker on the picture, the box must lie wholly to one side of the marker's
    // kMarkerSize-wide square, whichever way the drift moved the marker.
    if (markerShown()) {
        const double boxLeft = pathBox().x();
        const double boxRight =
            boxLeft + picture().childSize(control<QLineEdit>(main, "Shot1")).width();
        const double markerLeft = marker().x();
        const double markerRight = markerLeft + targetgeometry::kMarkerSize;
        EXPECT_TRUE(boxRight < markerLeft || boxLeft > markerRight)
            << boxLeft << ".." << boxRight << " against " << markerLeft;
    } else {
        // Clear of the correction labels on its right.
        EXPECT_EQ(pathBoxRight(), 350 + 73);
        EXPECT_LT(pathBoxRight(), picture().childPos(control<QLabel>(main, "lblWDcorrection")).x());
        EXPECT_LT(pathBoxRight(),
                  picture().childPos(control<QLabel>(main, "lblElevCorrection")).x());
    }
    // Doubling the window and letting its events run rescales the picture; the font must grow past
    // 24 points from its 16, and the text must still fit.
    main.resize(main.size() * 2);
    QApplication::processEvents();
    expectWholeFromTheStart(box);
    EXPECT_GT(box.font().pointSizeF(), 24);
}

// -99999.99 is the longest path text covered. On the 80-inch kind, ±40.80 is exactly at the limit,
// so the marker sits at the picture's top or bottom edge. Wind from 90 moves the marker left and
// wind from 270 moves it right, so the box is tested on both sides of it.
INSTANTIATE_TEST_SUITE_P(
    Paths, PathBox,
    ::testing::Values(PathBoxCase{"OffTheTarget", "mnuDefault10", "-7293.02", nullptr, 0},
                      PathBoxCase{"Longest", "mnuDefault10", "-99999.99", nullptr, 0},
                      PathBoxCase{"LowestOnTheTarget", "mnu80inchTrg", "-40.80", nullptr, 0},
                      PathBoxCase{"HighestOnTheTarget", "mnu80inchTrg", "40.80", nullptr, 0},
                      PathBoxCase{"PushedLeft", "mnu80inchTrg", "-40.80", "4.00", 90},
                      PathBoxCase{"PushedRight", "mnu80inchTrg", "-40.80", "4.00", 270},
                      PathBoxCase{"OffWithDrift", "mnuDefault10", "-7293.02", "30.00", 90}),
    [](const auto& info) { return std::string(info.param.name); });

// The expected left edges of the marker and of the path box, in design coordinates.
struct DriftCase {
    int windDirection;
    double markerLeft;
    double pathBoxLeft;
};

class Drift : public Target, public ::testing::WithParamInterface<DriftCase> {};

// 3 inches of drift on the 20-inch kind are 60 pixels; wind from the right pushes
// the bullet left.
TEST_P(Drift, MovesTheMarkerAwayFromTheWind) {
    const DriftCase& c = GetParam();
    chooseKind("mnu20inchTrg");
    main.mnuShowWindDriftClick();
    place(QStringLiteral("1.00"), QStringLiteral("3.00"), c.windDirection);
    EXPECT_TRUE(markerShown());
    // A path of 1.00 inch at 20 pixels an inch puts the marker top at 212; only x depends on the
    // wind.
    EXPECT_EQ(marker(), QPointF(c.markerLeft, 232 - 20));
    EXPECT_EQ(pathBox().x(), c.pathBoxLeft);
    // With the drift display on, the drift correction label shows and the elevation correction
    // label is hidden.
    EXPECT_FALSE(control<QLabel>(main, "lblWDcorrection")->isHidden());
    EXPECT_TRUE(control<QLabel>(main, "lblElevCorrection")->isHidden());
}

// From 1 to 179 degrees, the marker moves 60 pixels left to 196 and the box goes to its right at
// 302. From 181 to 359, the marker moves right to 316 and the box sits at 167. 0, 180, 360 and -1
// leave it centred at 256, with the box at 162.
INSTANTIATE_TEST_SUITE_P(Directions, Drift,
                         ::testing::Values(DriftCase{90, 196, 302}, DriftCase{1, 196, 302},
                                           DriftCase{179, 196, 302}, DriftCase{270, 316, 167},
                                           DriftCase{181, 316, 167}, DriftCase{359, 316, 167},
                                           DriftCase{0, 256, 162}, DriftCase{180, 256, 162},
                                           DriftCase{360, 256, 162}, DriftCase{-1, 256, 162}),
                         [](const auto& info) {
                             // Parameter names may hold only letters, digits and underscores, so
                             // -1 is named minus1.
                             const int d = info.param.windDirection;
                             return (d < 0 ? "minus" : "") + std::to_string(std::abs(d));
                         });

// Only the path decides: a drift wider than half the target moves the marker past
// the picture's side while the shot still counts as on the target.
TEST_F(Target, DriftNeverTakesTheShotOffTheTarget) {
    chooseKind("mnuDefault10");
    main.mnuShowWindDriftClick();
    // 9 inches of drift at 40 pixels an inch is 360 pixels, far past the 5.10-inch limit, yet only
    // the path of 0.00 is tested against that limit.
    place(QStringLiteral("0.00"), QStringLiteral("9.00"), 90);
    EXPECT_TRUE(markerShown());
    // x is 256 - 360 = -104, which is outside the picture.
    EXPECT_EQ(marker(), QPointF(256 - 360, 232));
}

TEST_F(Target, OffTheTargetWithTheDriftDisplayTheBoxTakesThePath) {
    chooseKind("mnuDefault10");
    main.mnuShowWindDriftClick();
    // 7.25 is past the 10-inch kind's limit of 5.10, so the marker hides and the box takes the
    // path even with lock-in off, at the off-target place (350, 408).
    place(QStringLiteral("7.25"), QStringLiteral("2.00"), 90);
    EXPECT_FALSE(markerShown());
    EXPECT_FALSE(control<QLineEdit>(main, "Shot1")->isHidden());
    EXPECT_EQ(control<QLineEdit>(main, "Shot1")->text(), QStringLiteral("7.25"));
    EXPECT_EQ(pathBox(), QPointF(350, 408));
    EXPECT_FALSE(control<QLabel>(main, "lblWDcorrection")->isHidden());
}

TEST(TargetGeometry, PixelsLimitsAndSides) {
    using namespace targetgeometry;
    // 400 pixels over 10 inches is 40 pixels an inch, and 5.1 × 40 = 204; markerTop subtracts this
    // from 232.
    EXPECT_EQ(pixelOffset(10, 5.1), 204);
    EXPECT_EQ(markerTop(pixelOffset(10, 5.1)), 28);
    // Negative paths give negative offsets: at 5 pixels an inch for 80 inches, -40.8 becomes -204,
    // and 232 + 204 = 436.
    EXPECT_EQ(markerTop(pixelOffset(80, -40.8)), 436);
    EXPECT_EQ(pixelOffset(0, 3), 0); // no kind yet: no division by 0
    // The limit is 0.51 × size, and a path equal to it is still on the target; only a path beyond
    // it, of either sign, is off.
    EXPECT_FALSE(isOffTarget(D(5.1), *onTargetLimit(10)));
    EXPECT_TRUE(isOffTarget(D(5.11), *onTargetLimit(10)));
    EXPECT_FALSE(isOffTarget(D(-40.8), *onTargetLimit(80)));
    EXPECT_TRUE(isOffTarget(D(-40.81), *onTargetLimit(80)));
    // A size of 21 yields no limit, so a caller must handle the empty optional.
    EXPECT_FALSE(onTargetLimit(21).has_value());
    // Between them with the Drift cases, 1 to 179 give Left, 181 to 359 give Right, and 180 gives
    // None.
    EXPECT_EQ(driftSide(45), DriftSide::Left);
    EXPECT_EQ(driftSide(315), DriftSide::Right);
    EXPECT_EQ(driftSide(180), DriftSide::None);
}

// ---- the drift display ----

struct WindTextCase {
    // The typed direction text, which is compared as text and not as a number.
    const char* direction;
    const char* label;
    const char* arrow; // nullptr: the blank stand-in instead of an arrow
};

class WindText : public Target, public ::testing::WithParamInterface<WindTextCase> {};

TEST_P(WindText, NamesAPresetDirectionWithItsArrowAndAnyOtherInDegrees) {
    const WindTextCase& c = GetParam();
    // The arrow pictures must exist in the folder for imgWindDirIcon to be given one.
    writeArrowPictures();
    setAtmosphere("txtwindspeed", QStringLiteral("10"));
    setAtmosphere("txtWindDirection", QLatin1String(c.direction));
    // Turning the display on runs the calculation, which builds the crosswind label from the
    // atmosphere's speed and direction.
    control<QAction>(main, "mnuShowWindDrift")->trigger();
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(control<QAction>(main, "mnuShowWindDrift")->isChecked());
    // A preset direction gets a compass name and a clock position. "045" is kept as typed, is not
    // matched to the 45 preset, and is shown in degrees.
    EXPECT_EQ(text("lblCrosswindspeed"), QLatin1String(c.label));
    EXPECT_FALSE(control<QLabel>(main, "lblCrosswindspeed")->isHidden());
    EXPECT_TRUE(control<QLabel>(main, "imgNoWind")->isHidden());
    EXPECT_EQ(control<QLabel>(main, "imgWindDirIcon")->isHidden(), c.arrow == nullptr);
    EXPECT_EQ(control<QLabel>(main, "ImageCWRL")->isHidden(), c.arrow != nullptr);
    if (c.arrow) {
        EXPECT_EQ(pictureFile(*control<QLabel>(main, "imgWindDirIcon")),
                  folder.path(QLatin1String(c.arrow)));
    }
}

// Names such as dir045 keep the text as typed, so the 45 and 045 cases stay distinct.
INSTANTIATE_TEST_SUITE_P(
    Directions, WindText,
    ::testing::Values(WindTextCase{"45", "10 mph from North East (1:30 o'clock)", "NESel.png"},
                      WindTextCase{"0", "10 mph from North (12 o'clock)", "NorthSel.png"},
                      WindTextCase{"315", "10 mph from North West (10:30 o'clock)", "NWSel.png"},
                      WindTextCase{"50", "10 mph from 50 degrees", nullptr},
                      WindTextCase{"045", "10 mph from 045 degrees", nullptr}),
    [](const auto& info) { return std::string("dir") + info.param.direction; });

TEST_F(Target, TheDriftToggleSwitchesTheDisplayAndItsStoredState) {
    setAtmosphere("txtwindspeed", QStringLiteral("10"));
    setAtmosphere("txtWindDirection", QStringLiteral("270"));
    // A nonzero range and wind give the calculation a drift that visibly moves the marker.
    setText("txtTargetRange", QStringLiteral("200"));
    control<QAction>(main, "mnuShowWindDrift")->trigger();
    const ShotStore& st = store();
    // The display state is kept in the store as the text YES or NO.
    EXPECT_EQ(st.sWindDriftShown, QStringLiteral("YES"));
    EXPECT_FALSE(control<QFrame>(main, "BulletDriftHighligt")->isHidden());
    EXPECT_FALSE(control<QLabel>(main, "lblWDcorrection")->isHidden());
    EXPECT_TRUE(control<QLabel>(main, "lblElevCorrection")->isHidden());
    // Wind from 270 pushes the bullet right, matching the Drift cases.
    EXPECT_GT(marker().x(), 256); // the calculation placed it with the drift

    control<QAction>(main, "mnuShowWindDrift")->trigger();
    EXPECT_FALSE(control<QAction>(main, "mnuShowWindDrift")->isChecked());
    EXPECT_EQ(st.sWindDriftShown, QStringLiteral("NO"));
    EXPECT_FALSE(control<QLabel>(main, "imgNoWind")->isHidden());
    EXPECT_TRUE(control<QLabel>(main, "lblCrosswindspeed")->isHidden());
    EXPECT_TRUE(control<QLabel>(main, "ImageCWRL")->isHidden());
    EXPECT_TRUE(control<QLabel>(main, "imgWindDirIcon")->isHidden());
    EXPECT_TRUE(control<QFrame>(main, "BulletDriftHighligt")->isHidden());
    EXPECT_TRUE(control<QLabel>(main, "lblWDcorrection")->isHidden());
    // The calculation that the toggle runs shows the elevation correction again.
    EXPECT_FALSE(control<QLabel>(main, "lblElevCorrection")->isHidden());
    // The marker is back at the centre, since with the display off only the path is placed.
    EXPECT_EQ(marker().x(), 256);
}

// Each case runs the toggle once with an entry that the calculation refuses, then runs a passing
// calculation with the text the entry had before.
struct RefusedToggleCase {
    const char* name;
    bool displayOnBefore;
    const char* field;    // the atmosphere's wind speed or the main window's target range
    const char* refused;  // its text that the calculation refuses
    const char* accepted; // and the one it had
    const char* message;
};

class RefusedToggle : public Target, public ::testing::WithParamInterface<RefusedToggleCase> {
protected:
    // The wind speed lives on the atmosphere form and the target range on the main window, so each
    // needs its own setter.
    void setField(const char* field, const char* text) {
        if (QLatin1String(field) == QLatin1String("txtwindspeed"))
            setAtmosphere(field, QLatin1String(text));
        else
            setText(field, QLatin1String(text));
    }
    QLabel* label(const char* name) const { return control<QLabel>(main, name); }
};

// The toggle changes what the display shows; a calculation after it that refuses an
// entry must not leave the marker, drift and corrections of the wind before, nor both
// correction labels over each other.
TEST_P(RefusedToggle, ShowsNoFigureUntilTheNextCalculation) {
    const RefusedToggleCase& c = GetParam();
    setText("txtTargetRange", QStringLiteral("300"));
    setText("txtZeroRange", QStringLiteral("200"));
    setAtmosphere("txtwindspeed", QStringLiteral("10"));
    setAtmosphere("txtWindDirection", QStringLiteral("90"));
    chooseKind("mnu20inchTrg"); // the path of -8.84 inches is on it
    if (c.displayOnBefore)
        control<QAction>(main, "mnuShowWindDrift")->trigger();
    ASSERT_TRUE(fake.messages.isEmpty()) << fake.messages.join(QLatin1Char('|')).toStdString();
    // These entries give a drift of 7.34; this is the figure that must vanish on refusal and come
    // back afterwards.
    ASSERT_EQ(text("lblShowDrift"), QStringLiteral("7.34"));
    ASSERT_TRUE(markerShown());

    setField(c.field, c.refused);
    // The toggle still flips even though the calculation it runs refuses the entry.
    control<QAction>(main, "mnuShowWindDrift")->trigger();
    // Exactly one message is raised: the refusal for that field.
    EXPECT_EQ(fake.messages, QStringList{QLatin1String(c.message)});
    EXPECT_EQ(control<QAction>(main, "mnuShowWindDrift")->isChecked(), !c.displayOnBefore);
    // The drift text, marker, path box and both correction labels all clear, rather than keeping
    // the figures of the earlier wind.
    EXPECT_EQ(text("lblShowDrift"), QString());
    EXPECT_FALSE(markerShown());
    EXPECT_TRUE(control<QLineEdit>(main, "Shot1")->isHidden());
    EXPECT_TRUE(label("lblShotOffTarget")->isHidden());
    EXPECT_TRUE(label("lblWDcorrection")->isHidden());
    EXPECT_TRUE(label("lblElevCorrection")->isHidden());

    // The next calculation that passes shows the shot again, with the one label that
    // belongs to the display.
    setField(c.field, c.accepted);
    fake.messages.clear();
    // btnQuarnClick runs the calculation again, now with the accepted text.
    main.btnQuarnClick();
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(text("lblShowDrift"), QStringLiteral("7.34"));
    EXPECT_TRUE(markerShown());
    // The one label shown matches the display's state after the toggle: the drift correction when
    // on, the elevation correction when off.
    EXPECT_EQ(label("lblWDcorrection")->isHidden(), c.displayOnBefore);
    EXPECT_EQ(label("lblElevCorrection")->isHidden(), !c.displayOnBefore);
}

// 250 and 201 are over the 200 mph bound, and 0 is below the range's bound of 1; the two wind
// cases toggle from off and from on.
INSTANTIATE_TEST_SUITE_P(
    DriftDisplay, RefusedToggle,
    ::testing::Values(RefusedToggleCase{"WindOver200TurningOn", false, "txtwindspeed", "250", "10",
                                        "The wind speed must be between 0 and 200 Mph."},
                      RefusedToggleCase{"WindOver200TurningOff", true, "txtwindspeed", "201", "10",
                                        "The wind speed must be between 0 and 200 Mph."},
                      RefusedToggleCase{"TargetRangeTurningOn", false, "txtTargetRange", "0", "300",
                                        "Enter Target Range between 1 and 2500 Yards"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the range unit ----

TEST_F(Target, RangeUnitsAreExclusiveAndPutTheirDefaultRangesIn) {
    // The metric default ranges come from the metre fields on the settings form.
    TfrmSettings& settings = *windowRegistry().frmSettings;
    control<QLineEdit>(settings, "txtTargetRangeMetres")->setText(QStringLiteral("150"));
    control<QLineEdit>(settings, "txtZeroRangeMetres")->setText(QStringLiteral("250"));
    control<QAction>(main, "mnuMetres")->trigger();
    const ShotStore& st = store();
    EXPECT_EQ(checkedItems({"mnuMetres", "mnuYards"}), QStringList{"mnuMetres"});
    // The metre factor is compared as a four-place number.
    EXPECT_TRUE(st.vRangeUnitFactor == Tagged(Number::f4Literal(1.093)));
    EXPECT_EQ(st.sRangeUnitName, QStringLiteral("Metres"));
    EXPECT_EQ(text("txtTargetRange"), QStringLiteral("150"));
    EXPECT_EQ(text("txtZeroRange"), QStringLiteral("250"));
    // The sights label ends with both ranges in the chosen unit.
    EXPECT_TRUE(text("lblSetSights").endsWith(QLatin1String("at 150 Metres for a 250 Metres Zero")))
        << text("lblSetSights").toStdString();

    // A typed range is replaced by the yard defaults when yards are chosen, including when they
    // are chosen a second time.
    setText("txtTargetRange", QStringLiteral("333"));
    control<QAction>(main, "mnuYards")->trigger();
    control<QAction>(main, "mnuYards")->trigger(); // the checked unit again: the defaults again
    EXPECT_EQ(checkedItems({"mnuMetres", "mnuYards"}), QStringList{"mnuYards"});
    EXPECT_TRUE(st.vRangeUnitFactor == Tagged(I(1)));
    // 100 and 200 are the yard defaults that choosing yards writes into the boxes.
    EXPECT_EQ(text("txtTargetRange"), QStringLiteral("100"));
    EXPECT_EQ(text("txtZeroRange"), QStringLiteral("200"));
    EXPECT_EQ(text("lblAtWhatRange"), QStringLiteral("At Target Range Of 100 Yards:"));
}

// ---- the widget ----

TEST(TargetPictureWidget, ScalesPictureMarkersAndChildrenTogether) {
    FakeUi fake;
    // A standalone picture with one child label; children are placed in design coordinates, not
    // widget pixels.
    TargetPicture target;
    auto* label = new QLabel(QStringLiteral("scale"), &target);
    // At scale 1 with no margin, design coordinates are widget coordinates plus (8, 24), so this
    // label's design position is (16, 384).
    label->setGeometry(8, 360, 100, 20); // relative to the picture, as in a form
    const int bullet = target.addMarker(QStringLiteral("shpBullet"), QColor(0xF8, 0xF5, 0x6C));
    EXPECT_EQ(target.markerIndex(QStringLiteral("shpBullet")), bullet);
    // A newly added marker starts hidden.
    EXPECT_FALSE(target.isMarkerVisible(bullet));
    target.show();

    // 1058 × 882 is twice 529 × 441; the 40 extra rows are split, leaving 20 above the picture.
    target.resize(1058, 882 + 40); // twice the design size, centred vertically
    EXPECT_DOUBLE_EQ(target.scale(), 2.0);
    // The design origin (8, 24) maps to the widget's left edge at the top margin of 20.
    EXPECT_EQ(target.toWidget(QPointF(8, 24)), QPointF(0, 20));
    EXPECT_EQ(target.childPos(label), QPointF(16, 384));
    // The child's geometry scales with the picture: x is (16 - 8) × 2 = 16, y is 20 + (384 - 24) ×
    // 2 = 740, and the size doubles.
    EXPECT_EQ(label->geometry(), QRect(16, 20 + 720, 200, 40));

    target.placeChild(label, QPointF(350, 408));
    // placeChild converts from design to widget coordinates: (684, 788).
    EXPECT_EQ(label->pos(), QPoint((350 - 8) * 2, 20 + (408 - 24) * 2));
    target.resize(529, 441);
    // Shrinking back restores the child's size and puts it at (350 - 8, 408 - 24); childPos
    // round-trips to (350, 408).
    EXPECT_EQ(label->geometry(), QRect(342, 384, 100, 20));
    EXPECT_EQ(target.childPos(label), QPointF(350, 408));
}

// The marker shows on white: a yellow disc inside a dark ring.
TEST(TargetPictureWidget, DrawsTheMarkerWithADarkOutline) {
    FakeUi fake;
    TargetPicture target;
    // At the design size the scale is 1, so design points are offset from widget points by (8,
    // 24).
    target.resize(529, 441);
    const int bullet = target.addMarker(QStringLiteral("shpBullet"), QColor(0xF8, 0xF5, 0x6C));
    target.moveMarker(bullet, QPointF(100, 124));
    target.setMarkerVisible(bullet, true);
    const QImage image = target.grab().toImage();
    // Design (100, 124) is (92, 100) in the widget; the centre is 8.5 further.
    const QColor centre = image.pixelColor(92 + 8, 100 + 8);
    EXPECT_EQ(centre, QColor(0xF8, 0xF5, 0x6C));
    // The pixel at the marker's top edge, 8 pixels above the centre, lies on the dark ring.
    const QColor rim = image.pixelColor(92 + 8, 100);
    EXPECT_LT(rim.lightness(), 150) << rim.name().toStdString();
    EXPECT_EQ(image.pixelColor(60, 60), QColor(Qt::white)); // no picture: a white card
}

} // namespace
