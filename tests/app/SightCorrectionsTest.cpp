// The texts of the sight corrections and of the sight sentence, free of windows.
#include "SightCorrections.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace {

const QString kQuarterMOA = QStringLiteral("1/4 MOA (0.26 inches)");

class SightTexts : public ::testing::Test {
protected:
    // The C locale makes '.' the decimal separator, so the expected texts hold whatever the
    // machine's region is.
    SightTexts() { QLocale::setDefault(QLocale::c()); }
    // Restores the system default so a test that switches locale, as the comma test below does,
    // cannot leak into later tests.
    ~SightTexts() override { QLocale::setDefault(QLocale::system()); }
};

TEST_F(SightTexts, ScopeTableKnowsExactlyItsElevenTexts) {
    ASSERT_EQ(scopePrecisionTable().size(), 11u);
    EXPECT_EQ(scopeClickValue(kQuarterMOA)->count(), 2600);
    EXPECT_EQ(scopeClickValue(QStringLiteral("1 MOA (1.047 inches)"))->count(), 10470);
    EXPECT_EQ(scopeClickValue(QStringLiteral("1/8 SMOA (0.125 inches)"))->count(), 1250);
    // The lookup matches the text exactly: the same scope written with lowercase "moa" finds no
    // click value.
    EXPECT_FALSE(scopeClickValue(QStringLiteral("1/4 moa (0.26 inches)")));
    EXPECT_FALSE(scopeClickValue(QString()));
}

struct ElevationCase {
    CorrectionUnit unit;
    const char* scope;
    const char* expected;
};

TEST_F(SightTexts, ElevationOf26MOAInEachUnit) {
    const Number elevation = Number::f4Literal(2.6);
    // With a quarter-MOA click, 2.6 MOA comes out as 10 clicks and 2.6 / 3.438 ≈ 0.756, written as
    // 0.76 mils; the figure keeps two decimals except in clicks.
    const ElevationCase cases[] = {
        {CorrectionUnit::Clicks, "1/4 MOA (0.26 inches)", "CLICKS:\r\nELEVATION: \r\n10"},
        {CorrectionUnit::MOA, "1/4 MOA (0.26 inches)", "MOA:\r\nELEVATION: \r\n2.60"},
        {CorrectionUnit::MILS, "1/4 MOA (0.26 inches)", "MILS:\r\nELEVATION: \r\n0.76"},
        // No click value: no division by zero, just no clicks figure.
        {CorrectionUnit::Clicks, "a scope of my own", "CLICKS:\r\nELEVATION: \r\n"},
        {CorrectionUnit::MOA, "a scope of my own", "MOA:\r\nELEVATION: \r\n2.60"},
    };
    for (const ElevationCase& c : cases)
        EXPECT_EQ(elevationCorrectionText(c.unit, elevation,
                                          scopeClickValue(QString::fromLatin1(c.scope))),
                  QString::fromLatin1(c.expected))
            << c.scope;
}

TEST_F(SightTexts, WindAndElevationOf10InchesAt300) {
    const Number drift = D(10.0);
    const Number elevation = Number::f4Literal(2.6);
    // Shared by the three unit cases; only the last call passes no click value.
    const auto click = scopeClickValue(kQuarterMOA);
    // 10 inches at 300 yards is 3.33 inches per 100 yards, about 3.18 MOA. That is about 12.7
    // quarter-MOA clicks, written as 13, and 0.93 mils; the elevation line repeats the elevation
    // figures.
    EXPECT_EQ(windCorrectionText(CorrectionUnit::Clicks, drift, 300, elevation, click),
              QStringLiteral("CLICKS:\r\nWIND: 13\r\nELEV: 10"));
    EXPECT_EQ(windCorrectionText(CorrectionUnit::MOA, drift, 300, elevation, click),
              QStringLiteral("MOA:\r\nWIND: 3.18\r\nELEV: 2.60"));
    EXPECT_EQ(windCorrectionText(CorrectionUnit::MILS, drift, 300, elevation, click),
              QStringLiteral("MILS:\r\nWIND: 0.93\r\nELEV: 0.76"));
    // Without a click value, both the wind and the elevation figures stay empty in clicks, with
    // the labels kept.
    EXPECT_EQ(windCorrectionText(CorrectionUnit::Clicks, drift, 300, elevation, std::nullopt),
              QStringLiteral("CLICKS:\r\nWIND: \r\nELEV: "));
}

struct WordCase {
    const char* path;
    const char* target;
    const char* zero;
    const char* word;
    const char* shortest; // the path as the sentence writes it
};

// These cases pin the rule. A negative path is "Low" at any size. A zero path is " - " only when
// the target and zero texts are equal; otherwise the path is "High". Because the texts are
// compared and not the ranges, "200" against "0200" is "High".
TEST_F(SightTexts, SightWordAndSentence) {
    const WordCase cases[] = {
        {"0.00", "200", "200", " - ", "0"},
        {"0.00", "200", "0200", "High", "0"}, // different texts although the same range
        {"0.00", "300", "200", "High", "0"},
        {"1.20", "100", "200", "High", "1.2"},
        {"-0.01", "300", "200", "Low", "-0.01"},
        {"-3.45", "300", "200", "Low", "-3.45"},
        {"-499.99", "900", "100", "Low", "-499.99"},
        {"-500.00", "1000", "100", "Low", "-500"}, // below the line is "Low" at any depth
        {"-6931.36", "2500", "100", "Low", "-6931.36"},
        {"279.12", "100", "2500", "High", "279.12"},
    };
    // Each case checks both the word and the sentence built from it, so the sentence is tested
    // with the word sightWord really returned.
    for (const WordCase& c : cases) {
        const QString word = sightWord(QString::fromLatin1(c.path), QString::fromLatin1(c.target),
                                       QString::fromLatin1(c.zero));
        EXPECT_EQ(word, QString::fromLatin1(c.word)) << c.path;
        EXPECT_EQ(sightSentence(QString::fromLatin1(c.path), word, QString::fromLatin1(c.target),
                                QString::fromLatin1(c.zero), QStringLiteral("Yards")),
                  QStringLiteral("Set sights to shoot %1 Inches %2 at %3 Yards for a %4 Yards Zero")
                      .arg(QString::fromLatin1(c.shortest), word, QString::fromLatin1(c.target),
                           QString::fromLatin1(c.zero)))
            << c.path;
    }
    // The " - " word brings its own spaces, so the sentence holds two spaces on each side of the
    // dash.
    EXPECT_EQ(sightSentence(QStringLiteral("0.00"), QStringLiteral(" - "), QStringLiteral("200"),
                            QStringLiteral("200"), QStringLiteral("Yards")),
              QStringLiteral("Set sights to shoot 0 Inches  -  at 200 Yards for a 200 Yards Zero"));
}

TEST_F(SightTexts, CommaLocaleWritesTheShortestPathWithItsSeparator) {
    // Under a comma locale "1,20" is still read as a number and shortened to "1,2", keeping the
    // comma; the fixture destructor puts the default back.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(
        sightSentence(QStringLiteral("1,20"), QStringLiteral("High"), QStringLiteral("100"),
                      QStringLiteral("200"), QStringLiteral("Metres")),
        QStringLiteral("Set sights to shoot 1,2 Inches High at 100 Metres for a 200 Metres Zero"));
}

TEST_F(SightTexts, LockInSentenceKeepsThePathTextAsShown) {
    // Unlike sightSentence, the path text is not shortened: "1.20" stays "1.20".
    EXPECT_EQ(lockInSentence(QStringLiteral("1.20"), QStringLiteral("High"), QStringLiteral("100"),
                             QStringLiteral("200"), QStringLiteral("Yards")),
              QStringLiteral("Sights Locked-in To Shoot 1.20 Inches High at 100 Yards for a 200 "
                             "Yards Zero"));
    EXPECT_EQ(atWhatRangeText(QStringLiteral("300"), QStringLiteral("Yards")),
              QStringLiteral("At Target Range Of 300 Yards:"));
}

} // namespace
