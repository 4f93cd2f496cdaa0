// The sight-in target window: its three links, and a fixed size that still takes and
// keeps its window-size pair.

#include "FakeUi.h"
#include "TempDataFolder.h"

#include "ClickableLabel.h"
#include "ShotStore.h"
#include "SightInTarget.h"
#include "WindowSizes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace {

// The fake UI and the temporary data folder are declared before the window, so they are
// constructed before it and destroyed after it.
class SightInTarget : public ::testing::Test {
protected:
    // processEvents lets the events queued by show() run before a test reads the window's size or
    // contents.
    void show() {
        window.show();
        QApplication::processEvents();
    }

    FakeUi fake;
    TempDataFolder folder;
    TfrmSightInTarget window;
};

struct Link {
    const char* label;
    // A file name is expected to open as a path inside the temporary data folder; an https address
    // is expected to open unchanged.
    const char* page; // a file of the data folder, or a web address
};

class SightInLink : public SightInTarget, public ::testing::WithParamInterface<Link> {};

TEST_P(SightInLink, OpensItsPage) {
    const QString page = QLatin1String(GetParam().page);
    auto* link = window.findChild<ClickableLabel*>(QLatin1String(GetParam().label));
    ASSERT_TRUE(link);
    // Emitting clicked directly skips mouse handling, so only the label's slot is tested.
    emit link->clicked();
    // Exactly one page must be opened per click, and no message may be shown alongside it.
    EXPECT_EQ(fake.openedPages,
              QStringList{page.startsWith(QLatin1String("https:")) ? page : folder.path(page)});
    EXPECT_TRUE(fake.messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Links, SightInLink,
                         ::testing::Values(Link{"lblHelp", "sight_in_trg.htm"},
                                           Link{"lblViewTarget", "SightInTarget.pdf"},
                                           Link{"lblDownloadAdobe",
                                                "https://get.adobe.com/reader/"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(SightInTarget, OpensAtItsPairWhichTheUserCannotChange) {
    // The pair is height first: {430, 640} must open as QSize(640, 430), 640 wide and 430 high.
    store().WindowSizes[sizepair::SightInTarget] = {430, 640};
    show();
    EXPECT_EQ(window.size(), QSize(640, 430));
    // Equal minimum, maximum and current size is what keeps the window fixed.
    EXPECT_EQ(window.minimumSize(), window.size());
    EXPECT_EQ(window.maximumSize(), window.size());
    EXPECT_FALSE(window.findChild<QLabel*>(QStringLiteral("imgSightIn"))->pixmap().isNull());
}

// Every way out stores the pair: the CLOSE button, and Escape as the close box.
TEST_F(SightInTarget, EveryCloseStoresThePair) {
    show();
    // Overwriting the pair with {1, 1} after showing proves that closing writes it again rather
    // than leaving the stored value.
    store().WindowSizes[sizepair::SightInTarget] = {1, 1};
    window.findChild<QPushButton*>(QStringLiteral("btnClose"))->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(store().WindowSizes[sizepair::SightInTarget].clientHeight, 484);
    EXPECT_EQ(store().WindowSizes[sizepair::SightInTarget].clientWidth, 695);

    // Second round: opening at {450, 700} and closing with Escape must store exactly that pair
    // back.
    store().WindowSizes[sizepair::SightInTarget] = {450, 700};
    show();
    store().WindowSizes[sizepair::SightInTarget] = {1, 1};
    // The key press goes straight to the window, as a close-box close would.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&window, &escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(store().WindowSizes[sizepair::SightInTarget].clientHeight, 450);
    EXPECT_EQ(store().WindowSizes[sizepair::SightInTarget].clientWidth, 700);
}

} // namespace
