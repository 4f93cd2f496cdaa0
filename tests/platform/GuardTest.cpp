/*
 * Checks guard and connectGuarded, which run code inside a catch-all. A thrown exception is shown
 * as a message through the installed UI service and reported as a false return, instead of leaving
 * the call. Each test installs a FakeUi, and its recorded messages stand in for the dialogs.
 */
#include "Guard.h"
#include "Errors.h"
#include "FakeUi.h"
#include "TextNumber.h"

#include <QLocale>
#include <QPushButton>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A window-like receiver whose handler converts a control's text, as the windows do.
class Receiver : public QObject {
public:
    QString text;
    int completed = 0;

    // If the conversion throws, the increment is skipped, so completed counts only the clicks
    // whose handler ran to the end.
    void btnQuarnClick() {
        textnum::toInt(text);
        ++completed;
    }
};

TEST(GuardTest, ClickHandlerThatThrowsShowsTheMessageAndNothingEscapes) {
    FakeUi fake;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QPushButton button;
    Receiver receiver;
    connectGuarded(&button, &QPushButton::clicked, &receiver, &Receiver::btnQuarnClick);

    receiver.text = QStringLiteral("abc");
    // Converting "abc" throws inside the click, and the guarded connection must stop it before it
    // leaves click().
    EXPECT_NO_THROW(button.click());
    EXPECT_EQ(fake.messages, QStringList{"'abc' is not a valid integer value"});
    EXPECT_EQ(receiver.completed, 0);

    receiver.text = QStringLiteral("12");
    button.click();
    EXPECT_EQ(receiver.completed, 1);
    // The valid second click adds no message, so the count stays at the one message from the first
    // click.
    EXPECT_EQ(fake.messages.size(), 1);
}

TEST(GuardTest, ShowsEveryKindOfExceptionAndReportsIt) {
    FakeUi fake;
    EXPECT_TRUE(guard([] {}));
    EXPECT_FALSE(guard([] { throw ConversionError(ConversionError::Target::Float, "5,5"); }));
    EXPECT_FALSE(guard([] { throw std::runtime_error("disk full"); }));
    // A thrown value that is neither a ConversionError nor a std::exception gets the fixed
    // fallback text.
    EXPECT_FALSE(guard([] { throw 42; }));
    EXPECT_EQ(fake.messages, (QStringList{"'5,5' is not a valid floating point value", "disk full",
                                          "An unexpected error ended the operation."}));
}

TEST(GuardTest, AnExceptionTravelsThroughPlainCallsToTheOutermostGuard) {
    FakeUi fake;
    bool afterInnerCall = false;
    auto inner = [] { throw ConversionError(ConversionError::Target::Integer, "x"); };
    EXPECT_FALSE(guard([&] {
        inner();
        afterInnerCall = true;
    }));
    EXPECT_FALSE(afterInnerCall);
    EXPECT_EQ(fake.messages.size(), 1);
}

} // namespace
