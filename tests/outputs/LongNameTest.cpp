// A load's name too long for its place reads from its start: the main window's load
// box, the report's heading, a comparison slot and the compared graph's legend show
// the start of the name, shortened with "…" where the whole cannot fit, never more
// than their place holds, and the whole name on hover; a name that fits is shown as
// it is. The controls keep the whole name for the code that reads them.
#include "OutputsFixture.h"

#include "Controls.h"

#include "BallisticsReport.h"
#include "CompareLoads.h"
#include "GraphTrajectory.h"
#include "MainWindow.h"
#include "ShotStore.h"

#include <QApplication>
#include <QChart>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <QToolTip>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr QChar kEllipsis(0x2026);

// A description of `length` characters that reads like one, markup and all.
QString descriptionOf(int length) {
    const QString words = QStringLiteral("Federal American Eagle <b>308</b> Win 150gr FMJ-BT "
                                         "lot 2024/07 \"range\" ammo & spare brass ");
    QString text;
    while (text.size() < length)
        text += words;
    return text.left(length).trimmed().leftJustified(length, QLatin1Char('x'));
}

QString withoutBlanks(QString text) {
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

// What a control shows at its present size, where it shows less than its text.
QString shownText(const QWidget& control, const QString& text) {
    const QVariant shown = control.property("shownText");
    return shown.isValid() ? shown.toString() : text;
}

// How many lines of this font a box `height` pixels high holds.
int linesIn(const QFontMetrics& metrics, int height) {
    return height < metrics.height() ? 0 : 1 + (height - metrics.height()) / metrics.lineSpacing();
}

// What a place shows of the name, and the room it has for it.
struct Shown {
    QString text; // lines split by "\n"
    QFont font;
    QSize room;
    bool wraps = false;       // the place breaks the text between words itself
    QWidget* hover = nullptr; // where the whole name shows on hover
};

// The whole name a hover over `w` shows, or nothing.
QString hoverText(QWidget* w) {
    QToolTip::hideText();
    const QPoint inside = w->rect().center();
    QHelpEvent help(QEvent::ToolTip, inside, w->mapToGlobal(inside));
    QApplication::sendEvent(w, &help);
    QTextDocument tip;
    tip.setHtml(QToolTip::text());
    return QToolTip::isVisible() ? tip.toPlainText() : QString();
}

class LongNameFixture;

struct Place {
    const char* name;
    Shown (*show)(LongNameFixture&, const QString& description);
};

struct Length {
    const char* name;
    int characters;
};

void PrintTo(const Place& place, std::ostream* out) {
    *out << place.name;
}
void PrintTo(const Length& length, std::ostream* out) {
    *out << length.characters << " characters";
}

class LongNameFixture : public OutputsFixture {
public:
    LongNameFixture() : compare(*windowRegistry().frmCompareLoads) {}
    ~LongNameFixture() override {
        for (QWidget* w : {static_cast<QWidget*>(&graph), static_cast<QWidget*>(&compare),
                           static_cast<QWidget*>(&report), static_cast<QWidget*>(&main)})
            w->hide();
    }

    QLabel& mainLoadBox() { return *control<QLabel>(main, "lblLoadDes"); }

    // The main window at its default size.
    void showMain() {
        main.show();
        QApplication::processEvents();
        ASSERT_EQ(main.clientAreaSize(), QSize(774, 612));
    }

    static Shown label(QLabel& l) {
        QApplication::processEvents();
        const int m = l.margin();
        return {shownText(l, l.text()), l.font(), l.contentsRect().adjusted(m, m, -m, -m).size(),
                l.wordWrap(), &l};
    }

    static Shown inMainWindow(LongNameFixture& t, const QString& description) {
        t.showMain();
        t.mainLoadBox().setText(description);
        return t.label(t.mainLoadBox());
    }

    static Shown inReportHeading(LongNameFixture& t, const QString& description) {
        t.showMain();
        t.mainLoadBox().setText(description);
        t.report.show();
        Shown shown = t.label(*control<QLabel>(t.report, "lblShowLoadDes"));
        EXPECT_EQ(control<QLabel>(t.report, "lblShowLoadDes")->text(), description);
        return shown;
    }

    static Shown inComparisonSlot(LongNameFixture& t, const QString& description) {
        t.compare.show();
        auto& slot = *control<QLineEdit>(t.compare, "lblTarget1Info");
        slot.setText(description);
        QApplication::processEvents();
        EXPECT_EQ(slot.text(), description);
        // Clicked into, it shows the start too.
        EXPECT_EQ(slot.cursorPosition(), 0);
        QStyleOptionFrame panel;
        panel.initFrom(&slot);
        panel.lineWidth = slot.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, &slot);
        const QRect room = slot.style()->subElementRect(QStyle::SE_LineEditContents, &panel, &slot);
        return {shownText(slot, slot.text()), slot.font(), room.size(), false, &slot};
    }

    // The legend entry of load A, whose weight leads its name.
    static Shown inGraphLegend(LongNameFixture& t, const QString& description) {
        t.graph.setComparedLoadsSource([description] {
            return TfrmGraphTrajectory::ComparedLoads{
                {{{"168", "2650", "0.462", description, "G1"},
                  {"150", "2820", "0.409", "Soft Point", "G1"},
                  {"175", "2600", "0.505", "Match 175", "G1"}}},
                QStringLiteral("200")};
        });
        ShotStore& st = store();
        st.sGraphRangeTriple = QStringLiteral("100");
        st.sGraphTypeTriple = QStringLiteral("Path");
        t.graph.openForComparison(true, true, true);
        QApplication::processEvents();
        return t.legendEntryOfLoadA();
    }

    // What the legend shows of load A's name under its weight, checking that the
    // figures line under it is shown whole.
    Shown legendEntryOfLoadA() const {
        QLegend& legend = *graph.chart()->legend();
        const QString weight = QStringLiteral("168gr ");
        const QString figures = QStringLiteral("\nVelocity: 2650fps BC: 0.462");
        QString entry;
        for (QGraphicsItem* item : graph.chart()->scene()->items())
            if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible())
                if (text->toPlainText().startsWith(weight))
                    entry = text->toPlainText();
        EXPECT_TRUE(entry.endsWith(figures)) << entry.toStdString();
        entry.chop(figures.size());
        // The three entries share the legend's width; the weight takes its part of it.
        const int room = static_cast<int>(legend.geometry().width() / 3) -
                         QFontMetrics(legend.font()).horizontalAdvance(weight);
        return {entry.mid(weight.size()), legend.font(),
                QSize(room, QFontMetrics(legend.font()).height()), false, nullptr};
    }

    TfrmCompareLoads& compare;
};

class LongNames : public LongNameFixture,
                  public ::testing::WithParamInterface<std::tuple<Place, Length>> {};
using LongLegendName = LongNameFixture;
using LongSlotName = LongNameFixture;

TEST_P(LongNames, ShowTheStartOfTheNameWithinTheirPlace) {
    const auto& [place, length] = GetParam();
    const QString description = descriptionOf(length.characters);
    const Shown shown = place.show(*this, description);
    ASSERT_FALSE(HasFatalFailure());
    const QFontMetrics metrics(shown.font);
    SCOPED_TRACE(shown.text.toStdString());

    // Everything shown lies inside the place.
    const int flags = Qt::AlignLeft | Qt::AlignTop | (shown.wraps ? Qt::TextWordWrap : 0);
    const QRect used = metrics.boundingRect(QRect(QPoint(0, 0), QSize(shown.room.width(), 100000)),
                                            flags, shown.text);
    EXPECT_LE(used.width(), shown.room.width()) << shown.text.toStdString();
    const int lines = static_cast<int>(shown.text.count(QLatin1Char('\n'))) + 1;
    EXPECT_LE(shown.wraps ? used.height() : lines,
              shown.wraps ? shown.room.height() : linesIn(metrics, shown.room.height()))
        << shown.text.toStdString();

    // A name that fits is shown as it is, with no hover; the longest fits nowhere.
    if (length.characters == 20) {
        EXPECT_EQ(shown.text, description);
    }
    if (length.characters == 300) {
        EXPECT_NE(shown.text, description);
    }
    if (shown.text == description) {
        EXPECT_TRUE(!shown.hover || hoverText(shown.hover).isEmpty());
        return;
    }
    ASSERT_TRUE(shown.text.endsWith(kEllipsis)) << shown.text.toStdString();
    const QString start = withoutBlanks(shown.text.chopped(1));
    EXPECT_GE(start.size(), 10) << shown.text.toStdString();
    EXPECT_TRUE(withoutBlanks(description).startsWith(start)) << shown.text.toStdString();
    if (shown.hover) {
        EXPECT_EQ(hoverText(shown.hover), description);
    }
}

// A wider graph gives the name more room, a narrower one less; the figures stay (down
// to the width where the figures of three loads alone fill the legend).
TEST_F(LongLegendName, IsShortenedAnewWhenTheGraphIsResized) {
    const QString description = descriptionOf(300);
    const Shown atFirst = inGraphLegend(*this, description);
    std::vector<int> shownLengths{static_cast<int>(atFirst.text.size())};
    for (const int width : {1200, 700}) {
        SCOPED_TRACE(width);
        graph.resize(width, graph.height());
        QApplication::processEvents();
        const Shown shown = legendEntryOfLoadA();
        EXPECT_TRUE(shown.text.endsWith(kEllipsis)) << shown.text.toStdString();
        EXPECT_LE(QFontMetrics(shown.font).horizontalAdvance(shown.text), shown.room.width());
        EXPECT_TRUE(withoutBlanks(description).startsWith(withoutBlanks(shown.text.chopped(1))));
        shownLengths.push_back(static_cast<int>(shown.text.size()));
    }
    EXPECT_GT(shownLengths[1], shownLengths[0]);
    EXPECT_LT(shownLengths[2], shownLengths[0]);
}

// Being edited, a shortened slot is an ordinary edit: a key typed joins the whole
// name, and once left the slot reads from its start again.
TEST_F(LongSlotName, IsEditedWholeAndReadFromItsStartOnceLeft) {
    const QString description = descriptionOf(300);
    inComparisonSlot(*this, description);
    auto& slot = *control<QLineEdit>(compare, "lblTarget1Info");
    compare.activateWindow();
    slot.setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(slot.hasFocus());
    slot.end(false);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Exclam, Qt::NoModifier, QStringLiteral("!"));
    QApplication::sendEvent(&slot, &key);
    EXPECT_EQ(slot.text(), description + QLatin1Char('!'));

    control<QLineEdit>(compare, "txtBulletWeight1")->setFocus();
    QApplication::processEvents();
    ASSERT_FALSE(slot.hasFocus());
    EXPECT_EQ(slot.text(), description + QLatin1Char('!'));
    EXPECT_EQ(slot.cursorPosition(), 0);
    EXPECT_TRUE(shownText(slot, slot.text()).endsWith(kEllipsis));
}

INSTANTIATE_TEST_SUITE_P(
    Everywhere, LongNames,
    ::testing::Combine(
        ::testing::Values(Place{"MainWindow", &LongNameFixture::inMainWindow},
                          Place{"ReportHeading", &LongNameFixture::inReportHeading},
                          Place{"ComparisonSlot", &LongNameFixture::inComparisonSlot},
                          Place{"GraphLegend", &LongNameFixture::inGraphLegend}),
        ::testing::Values(Length{"Short", 20}, Length{"Medium", 66}, Length{"Long", 300})),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

} // namespace
