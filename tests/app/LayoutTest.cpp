// The main window's layout on the screen: the client area below the menu bar is the
// size pair's size, the whole layout scales with the window, and nothing moves when
// the drift display or the load description changes.
#include "AppFixture.h"

#include "Controls.h"

#include "ShotStore.h"
#include "TargetPicture.h"
#include "WindowSizes.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenuBar>

#include <map>
#include <string>

namespace {

class Layout : public AppFixture {
protected:
    Layout() {
        showMainWindow();
        setClientArea(QSize(774, 612));
    }

    // Resizes the window so that its client area gets `size`, and lets it lay out.
    void setClientArea(QSize size) {
        main.resize(size.width(), size.height() + main.menuBar()->height());
        QApplication::processEvents();
    }

    QWidget* widget(const char* name) const {
        auto* w = main.findChild<QWidget*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Where the controls stand in the window.
    std::map<std::string, QRect> places() const {
        std::map<std::string, QRect> result;
        for (const char* name :
             {"txtTargetRange", "txtZeroRange", "txtFiringAngle", "btnQuarn", "btnMyGuns",
              "chkAdjustSights", "lblAtWhatRange", "lblVelocityCaption", "lblShowVel",
              "lblShowEnergy", "lblShowDrift", "lblShowLead", "lblSetSights", "imgTargetMain"}) {
            const QWidget* w = widget(name);
            result[name] = QRect(w->mapTo(&main, QPoint(0, 0)), w->size());
        }
        return result;
    }

    static double fontSize(const QWidget* w) { return w->font().pointSizeF(); }
};

TEST_F(Layout, TheClientAreaBelowTheMenuBarIsTheSizePairsSize) {
    main.resize(900, 700);
    control<QAction>(main, "mnuResetSizes")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(main.centralWidget()->size(), QSize(774, 612));
    EXPECT_EQ(main.centralWidget()->mapTo(&main, QPoint(0, 0)),
              QPoint(0, main.menuBar()->height()));
    EXPECT_EQ(main.clientAreaSize(), QSize(774, 612));

    // A stored pair: client height on line 1, client width on line 2 (within the
    // offscreen desktop of 800 by 600).
    QByteArray file = "500\n701\n";
    for (int line = 2; line < kSettingsFileLines; ++line)
        file += "300\n";
    writeSettingsFile(file);
    main.FormShow();
    QApplication::processEvents();
    EXPECT_EQ(main.centralWidget()->size(), QSize(701, 500));
    ASSERT_TRUE(main.FormCloseQuery());
    EXPECT_TRUE(settingsFileBytes().startsWith("\xEF\xBB\xBF"
                                               "500\n701\n"));
}

// Fonts, the right-hand column, the picture and the fixed sizes all follow the window,
// larger and smaller.
TEST_F(Layout, TheWholeLayoutScalesWithTheWindow) {
    const QWidget* quarn = widget("btnQuarn");
    const QWidget* velocity = widget("lblShowVel");
    const QWidget* rightPanel = widget("pnlRightPanel");
    const auto& target = *main.findChild<TargetPicture*>(QStringLiteral("imgTargetMain"));
    const double quarnFont = fontSize(quarn);
    const double velocityFont = fontSize(velocity);
    const int panelWidth = rightPanel->width();
    const double targetScale = target.scale();
    const int quarnHeight = quarn->height();
    EXPECT_EQ(panelWidth, 222);
    EXPECT_NEAR(targetScale, 1.0, 0.03);

    for (const double ratio : {1.5, 0.75}) {
        SCOPED_TRACE(ratio);
        setClientArea(QSize(qRound(774 * ratio), qRound(612 * ratio)));
        EXPECT_NEAR(fontSize(quarn) / quarnFont, ratio, 0.01);
        EXPECT_NEAR(fontSize(velocity) / velocityFont, ratio, 0.01);
        EXPECT_NEAR(rightPanel->width() / double(panelWidth), ratio, 0.01);
        EXPECT_NEAR(target.scale() / targetScale, ratio, 0.05);
        EXPECT_NEAR(quarn->height() / double(quarnHeight), ratio, 0.1);
    }
}

TEST_F(Layout, NothingMovesWhenTheDriftDisplayOrTheLoadDescriptionChanges) {
    auto* description = main.findChild<QLabel*>(QStringLiteral("lblLoadDes"));
    description->setText(QStringLiteral("168gr Match Factory Load"));
    QApplication::processEvents();
    const auto before = places();

    main.mnuShowWindDriftClick();
    QApplication::processEvents();
    ASSERT_FALSE(widget("BulletDriftHighligt")->isHidden());
    EXPECT_EQ(places(), before);

    for (const char* text :
         {"X", "A load description long enough to take more than one line of the box",
          "Averyveryverylongdescriptionwithoutanyspacethatcannotwrapanywhereatall"}) {
        description->setText(QLatin1String(text));
        QApplication::processEvents();
        EXPECT_EQ(places(), before) << text;
    }
    main.mnuShowWindDriftClick();
    QApplication::processEvents();
    EXPECT_EQ(places(), before);
}

// Where a label's picture is drawn: its whole box when the picture scales with it,
// else the picture's own size centred in the box.
QRect pictureRect(const QLabel& label) {
    if (label.hasScaledContents())
        return label.geometry();
    QRect picture(QPoint(0, 0), label.pixmap().deviceIndependentSize().toSize());
    picture.moveCenter(label.geometry().center());
    return picture;
}

TEST_F(Layout, TheWindTextStandsBelowTheArrowAtEverySize) {
    writeArrowPictures();
    setAtmosphere("txtWindDirection", QStringLiteral("45"));
    main.mnuShowWindDriftClick();
    for (const double ratio : {1.0, 1.5, 0.75}) {
        SCOPED_TRACE(ratio);
        setClientArea(QSize(qRound(774 * ratio), qRound(612 * ratio)));
        const auto& arrow = *main.findChild<QLabel*>(QStringLiteral("imgWindDirIcon"));
        const QWidget* text = widget("lblCrosswindspeed");
        ASSERT_FALSE(arrow.isHidden());
        ASSERT_FALSE(arrow.pixmap().isNull());
        ASSERT_FALSE(text->isHidden());
        EXPECT_GT(text->geometry().top(), pictureRect(arrow).bottom());
        EXPECT_TRUE(arrow.geometry().contains(pictureRect(arrow)));
    }
}

} // namespace
