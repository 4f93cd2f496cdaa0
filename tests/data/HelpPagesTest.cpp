// The help pages the windows open: each is there, is a proper UTF-8 page with its
// title and the shared stylesheet, and links only to files that exist.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include <string>
#include <vector>

namespace {

const QString kHelp = QStringLiteral(QUARN_HELP_SOURCES);

// Every page a window opens by name.
const char* const kPagesTheWindowsOpen[] = {"main.htm",
                                            "wind_s.htm",
                                            "atmospheric_conditions.htm",
                                            "add_gun.htm",
                                            "add_load.htm",
                                            "bullet_library.htm",
                                            "backup_gld.htm",
                                            "ballistics_report.htm",
                                            "graph_trj.htm",
                                            "compare_loads.htm",
                                            "convert_calc_bc.htm",
                                            "find_bc_2v.htm",
                                            "true_mv.htm",
                                            "find_mv_drop_rise.htm",
                                            "optimise_load.htm",
                                            "clickszero.htm",
                                            "gun_recoil.htm",
                                            "sight_in_trg.htm",
                                            "latest_version.htm"};

// Sets valid to false when the file cannot be opened, returning an empty string; otherwise valid
// reports whether the whole file decoded as UTF-8.
QString readUtf8(const QString& path, bool* valid) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *valid = false;
        return {};
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The file is decoded in one call, so a malformed sequence anywhere sets hasError.
    const QString text = utf8(f.readAll());
    *valid = !utf8.hasError();
    return text;
}

// Only existence is checked here; the content checks run over every .htm in the folder, including
// pages not listed.
TEST(HelpPages, EveryPageAWindowOpensIsThere) {
    for (const char* page : kPagesTheWindowsOpen)
        EXPECT_TRUE(QFile::exists(kHelp + "/" + page)) << page;
}

class HelpPage : public ::testing::TestWithParam<std::string> {};

TEST_P(HelpPage, IsAUtf8PageWithTitleStyleAndNoBrokenLinks) {
    bool valid = false;
    // A page that is not UTF-8 stops here, before checks that would fail only because of its
    // decoding.
    const QString text = readUtf8(kHelp + "/" + QString::fromStdString(GetParam()), &valid);
    ASSERT_TRUE(valid) << "not UTF-8";
    EXPECT_TRUE(text.startsWith("<!DOCTYPE html>"));
    EXPECT_TRUE(text.contains("<meta charset=\"utf-8\">"));
    // The title needs at least one character after the shared prefix.
    EXPECT_TRUE(text.contains(QRegularExpression("<title>Quarn! Help - [^<]+</title>")));
    EXPECT_TRUE(text.contains("<link rel=\"stylesheet\" href=\"help.css\">"));
    EXPECT_TRUE(text.contains("<h1>"));
    EXPECT_TRUE(text.trimmed().endsWith("</html>"));

    // The capture stops at a quote or '#', so "page.htm#part" checks page.htm, while a bare
    // "#part" does not match at all.
    static const QRegularExpression link(QStringLiteral("(?:href|src)=\"([^\"#]+)"));
    for (auto m = link.globalMatch(text); m.hasNext();) {
        const QString target = m.next().captured(1);
        // Any colon counts as a scheme, so http: and mailto: links are both skipped.
        if (target.contains(':'))
            continue; // a web address
        EXPECT_TRUE(QFile::exists(kHelp + "/" + target)) << "broken link " << target.toStdString();
    }
    // Every tag that the pages open and close balances.
    for (const char* tag : {"p", "ul", "ol", "li", "table", "tr", "td", "th", "div", "h2"}) {
        // The tag must be followed by a space or '>', so "<li" does not count "<link " and "<p"
        // does not count "<pre>".
        const auto opened = text.count(QRegularExpression(QStringLiteral("<%1[ >]").arg(tag)));
        const auto closed = text.count(QStringLiteral("</%1>").arg(tag));
        EXPECT_EQ(opened, closed) << "<" << tag << ">";
    }
}

// The build writes the program's own version into the page about updates, so that
// the page in the data folder and the About box name the same one.
TEST(HelpPages, TheUpdatesPageInTheDataFolderNamesTheProgramsVersion) {
    bool valid = false;
    // Reads the page in the built data folder, not the source copy.
    const QString text =
        readUtf8(QStringLiteral(QUARN_DATA_DIR) + QStringLiteral("/latest_version.htm"), &valid);
    ASSERT_TRUE(valid) << "missing or not UTF-8";
    EXPECT_TRUE(text.contains(QStringLiteral("version <b class=\"version\">") +
                              QStringLiteral(QUARN_VERSION) + QStringLiteral("</b>")));
    // Any '@' fails, so the page text cannot contain one anywhere.
    EXPECT_FALSE(text.contains(QLatin1Char('@'))) << "a marker left unfilled";
    for (const char* command : {"<code>./run.sh</code>", "<code>./test.sh</code>"})
        EXPECT_TRUE(text.contains(QLatin1String(command))) << command;
}

// Names are sorted and read when the instantiation is evaluated; an empty folder gives no
// instances.
std::vector<std::string> helpPages() {
    std::vector<std::string> pages;
    for (const QString& name : QDir(kHelp).entryList({"*.htm"}, QDir::Files, QDir::Name))
        pages.push_back(name.toStdString());
    return pages;
}

INSTANTIATE_TEST_SUITE_P(Every, HelpPage, ::testing::ValuesIn(helpPages()), [](const auto& info) {
    // The test name is the page name up to its first dot: main.htm becomes main.
    return info.param.substr(0, info.param.find('.'));
});

} // namespace
