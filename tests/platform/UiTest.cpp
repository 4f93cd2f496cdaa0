/*
 * Checks the Qt-backed UI service and the fake that replaces it in tests. The QtUi pieces are
 * tested on their own. messageBoxText turns carriage returns into line breaks, and pageUrl turns a
 * path or address into a QUrl. setBusy nests the wait cursor, and showMessage and confirm open
 * modal boxes that a queued timer answers. uiService returns the QtUi unless a FakeUi is alive,
 * and then the newest FakeUi answers; the fake records requests and replays scripted answers.
 */
#include "FakeUi.h"
#include "QtUi.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(QtUiTest, CarriageReturnsBecomeLineBreaks) {
    EXPECT_EQ(messageBoxText("Your gun/load database is missing or corrupted\r\rRe-install"),
              "Your gun/load database is missing or corrupted\n\nRe-install");
    // A "\r\n" pair becomes one line break, not two.
    EXPECT_EQ(messageBoxText("one\r\ntwo\rthree\nfour"), "one\ntwo\nthree\nfour");
    EXPECT_EQ(messageBoxText("plain"), "plain");
}

TEST(QtUiTest, PageUrls) {
    struct Case {
        QString input;
        QUrl expected;
    };
    const Case cases[] = {
        {"/opt/quarn/bin/main.htm", QUrl::fromLocalFile("/opt/quarn/bin/main.htm")},
        {"/opt/My Quarn/help page.htm", QUrl::fromLocalFile("/opt/My Quarn/help page.htm")},
        {"/opt/quarn/bin/", QUrl::fromLocalFile("/opt/quarn/bin/")},
        {"/tmp/a;rm -rf ~.htm", QUrl::fromLocalFile("/tmp/a;rm -rf ~.htm")},
        {"/tmp/$(reboot).htm", QUrl::fromLocalFile("/tmp/$(reboot).htm")},
        {"https://example.com/quarn?x=1", QUrl("https://example.com/quarn?x=1")},
        {"http://example.com", QUrl("http://example.com")},
        {"mailto:someone@example.com", QUrl("mailto:someone@example.com")},
        {"relative.htm", QUrl::fromLocalFile(QDir::current().absoluteFilePath("relative.htm"))},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pageUrl(c.input), c.expected) << c.input.toStdString();
}

// setBusy keeps a count: two true calls need two false calls before the override cursor is gone,
// and a false call with nothing to match leaves no cursor.
TEST(QtUiTest, BusyCursorNests) {
    testApplication();
    QtUi qt;
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    qt.setBusy(true);
    qt.setBusy(true);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    qt.setBusy(false);
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    qt.setBusy(false);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    qt.setBusy(false); // unmatched: ignored
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Runs `check` on the message box once it is up, then presses `button` on it.
void answerNextBox(std::function<void(QMessageBox&)> check, QMessageBox::StandardButton button) {
    // The zero-delay timer fires once the event loop runs, which happens inside the modal box's
    // own loop. So the answer must be queued before the call that opens the box.
    QTimer::singleShot(0, [check, button] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            ADD_FAILURE() << "no message box is up";
            return;
        }
        check(*box);
        // Clicking the chosen button closes the box and lets the blocked call return.
        box->button(button)->click();
    });
}

TEST(QtUiTest, MessageAndConfirmationBoxes) {
    testApplication();
    QtUi qt;
    answerNextBox(
        [](QMessageBox& box) {
            EXPECT_EQ(box.windowTitle(), "Quarn!");
            // The tags stay as typed because the box shows plain text, and each carriage return
            // has become a line break.
            EXPECT_EQ(box.text(), "'<b>5</b>' is\n\nsecond");
            EXPECT_EQ(box.textFormat(), Qt::PlainText);
            EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
        },
        QMessageBox::Ok);
    qt.showMessage("'<b>5</b>' is\r\rsecond");

    for (const bool yes : {true, false}) {
        answerNextBox(
            [](QMessageBox& box) {
                EXPECT_EQ(box.text(), "Delete?");
                EXPECT_EQ(box.textFormat(), Qt::PlainText);
                EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No);
            },
            yes ? QMessageBox::Yes : QMessageBox::No);
        // The loop runs once answering Yes and once answering No, and confirm must return that
        // answer.
        EXPECT_EQ(qt.confirm("Delete?"), yes);
    }
}

// Each FakeUi takes over while it lives. When the inner one ends, the outer one answers again, and
// the QtUi is back after both have ended.
TEST(UiTest, UiIsTheQtOneUnlessAFakeIsInstalled) {
    EXPECT_NE(dynamic_cast<QtUi*>(&uiService()), nullptr);
    {
        FakeUi outer;
        EXPECT_EQ(&uiService(), &outer);
        {
            FakeUi inner;
            EXPECT_EQ(&uiService(), &inner);
        }
        EXPECT_EQ(&uiService(), &outer);
    }
    EXPECT_NE(dynamic_cast<QtUi*>(&uiService()), nullptr);
}

TEST(FakeUiTest, RecordsAndAnswersAsScripted) {
    FakeUi fake;
    uiService().showMessage("one\rtwo");
    uiService().showMessage("three");
    // The fake records messages unchanged, so "\r" is not turned into a line break here.
    EXPECT_EQ(fake.messages, (QStringList{"one\rtwo", "three"}));

    fake.confirmAnswers = {false, true};
    EXPECT_FALSE(uiService().confirm("q1"));
    EXPECT_TRUE(uiService().confirm("q2"));
    // Scripted answers are used in order, and once they run out the default answer is returned,
    // which is true until changed.
    EXPECT_TRUE(uiService().confirm("q3"));
    fake.defaultConfirmAnswer = false;
    EXPECT_FALSE(uiService().confirm("q4"));
    EXPECT_EQ(fake.questions, (QStringList{"q1", "q2", "q3", "q4"}));

    fake.openFileNames = {"/tmp/a.sqlite"};
    EXPECT_EQ(uiService().openFileName("Open", "/tmp/", "*.sqlite"), "/tmp/a.sqlite");
    // With no scripted file names left, and none scripted for saving, an empty name comes back.
    EXPECT_EQ(uiService().openFileName("Open", "/tmp/", "*.sqlite"), "");
    EXPECT_EQ(uiService().saveFileName("Save", "/tmp/report.htm", "*.htm", "htm"), "");
    ASSERT_EQ(fake.openRequests.size(), 2);
    EXPECT_EQ(fake.openRequests[0].folderOrPath, "/tmp/");
    ASSERT_EQ(fake.saveRequests.size(), 1);
    EXPECT_EQ(fake.saveRequests[0].folderOrPath, "/tmp/report.htm");
    EXPECT_EQ(fake.saveRequests[0].filter, "*.htm");
    EXPECT_EQ(fake.saveRequests[0].defaultSuffix, "htm");

    QPrinter printer;
    // choosePrinter returns printerAccepted, which is false until set, and each call is counted.
    EXPECT_FALSE(uiService().choosePrinter(printer, nullptr));
    fake.printerAccepted = true;
    EXPECT_TRUE(uiService().choosePrinter(printer, nullptr));
    EXPECT_EQ(fake.printerRequests, 2);

    EXPECT_FALSE(fake.wasBusy);
    {
        // Each BusyCursor adds one to busyDepth for its lifetime, and wasBusy stays true after
        // both are gone.
        BusyCursor outer;
        BusyCursor inner;
        EXPECT_EQ(fake.busyDepth, 2);
    }
    EXPECT_EQ(fake.busyDepth, 0);
    EXPECT_TRUE(fake.wasBusy);

    EXPECT_TRUE(uiService().openPage("/data/main.htm"));
    EXPECT_EQ(fake.openedPages, QStringList{"/data/main.htm"});
}

} // namespace
