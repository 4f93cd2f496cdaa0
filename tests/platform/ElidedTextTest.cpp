// The shortening of a long name to the room of its place: what fits is left as it is;
// what does not shows its start, within the width and the lines, ending in "…".
#include "ElidedText.h"

#include "FakeUi.h"

#include <QFont>
#include <QFontMetrics>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

constexpr QChar kEllipsis(0x2026);

struct ElideCase {
    const char* name;
    QString text;
    int widthInChars; // in widths of "x"
    int maxLines;
    bool wrap;
    bool shortened;
};

QString withoutBlanks(QString text) {
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

void PrintTo(const ElideCase& c, std::ostream* out) {
    *out << c.name;
}

class Eliding : public ::testing::TestWithParam<ElideCase> {
protected:
    Eliding() { testApplication(); }
};

TEST_P(Eliding, KeepsWhatFitsAndShowsTheStartOfTheRestWithinItsRoom) {
    const ElideCase& c = GetParam();
    const QFont font;
    const QFontMetrics metrics(font);
    const int width = c.widthInChars * metrics.horizontalAdvance(QLatin1Char('x'));
    const ShownText shown = elidedLines(c.text, font, width, c.maxLines, c.wrap);
    const QString joined = shown.lines.join(QLatin1Char('\n'));
    SCOPED_TRACE(joined.toStdString());

    EXPECT_EQ(shown.shortened, c.shortened);
    EXPECT_GE(shown.lines.size(), 1);
    EXPECT_LE(shown.lines.size(), c.maxLines);
    if (!shown.shortened) {
        EXPECT_EQ(withoutBlanks(joined), withoutBlanks(c.text));
        return;
    }
    for (const QString& line : shown.lines)
        EXPECT_LE(metrics.horizontalAdvance(line), width) << line.toStdString();
    // Where text is left out, "…" says so; else all of it is there, laid out anew.
    if (!joined.endsWith(kEllipsis)) {
        EXPECT_EQ(withoutBlanks(joined), withoutBlanks(c.text));
        return;
    }
    const QString start = withoutBlanks(joined.chopped(1));
    EXPECT_FALSE(start.isEmpty());
    EXPECT_TRUE(withoutBlanks(c.text).startsWith(start));
    EXPECT_LT(start.size(), withoutBlanks(c.text).size());
    // Cut text fills every line it has before it is cut.
    if (c.wrap) {
        EXPECT_EQ(shown.lines.size(), c.maxLines);
    }
}

const QString kWords = QStringLiteral("Federal American Eagle 150gr FMJ boat tail");

INSTANTIATE_TEST_SUITE_P(
    Texts, Eliding,
    ::testing::Values(
        ElideCase{"Empty", QString(), 10, 1, false, false},
        ElideCase{"FitsOnItsLine", QStringLiteral("Match"), 20, 1, false, false},
        ElideCase{"TooWideForOneLine", kWords, 20, 1, false, true},
        ElideCase{"WrapsIntoItsLines", kWords, 30, 3, true, false},
        ElideCase{"WrapsBeyondItsLines", kWords.repeated(5), 30, 3, true, true},
        // A line break with no room for a second line: the rest joins the first, and
        // is cut where that is full.
        ElideCase{"SecondParagraphWithoutRoom", QStringLiteral("Tim's <b>load</b>\nsecond line"),
                  60, 1, false, true},
        ElideCase{"SecondParagraphCut", QStringLiteral("Tim's <b>load</b>\nsecond line"), 18, 1,
                  false, true},
        ElideCase{"SecondParagraphWithRoom", QStringLiteral("Tim's <b>load</b>\nsecond line"), 60,
                  2, true, false},
        // A word wider than the line is broken inside rather than cut at the edge.
        ElideCase{"WordWiderThanTheLine", QString(80, QLatin1Char('w')), 20, 3, true, true},
        ElideCase{"HugeText", QStringLiteral("Load ") + QString(65536, QLatin1Char('w')), 30, 4,
                  true, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
