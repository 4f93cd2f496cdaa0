// The pictures of the data folder, drawn by the build's own code into a temporary
// folder: the names the windows load, their sizes, and the geometry the target
// picture relies on.
#include "DataPictures.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <cmath>
#include <memory>
#include <numbers>

namespace datapictures {
void PrintTo(const Output& out, std::ostream* os) {
    *os << out.fileName.toStdString();
}
} // namespace datapictures

namespace {

// Fonts need the GUI application; the tests run offscreen.
void ensureGuiApplication() {
    static int argc = 1;
    static char name[] = "quarn-tests-data";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance())
        static QGuiApplication app(argc, argv);
}

class DataPictures : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ensureGuiApplication();
        dir_ = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(dir_->isValid());
        datapictures::drawAll(dir_->filePath("data"));
    }
    static void TearDownTestSuite() { dir_.reset(); }

    static QString file(const QString& name) { return dir_->filePath("data/" + name); }

    static inline std::unique_ptr<QTemporaryDir> dir_;
};

// The file names the windows load: exactly these, nothing missing, nothing extra.
TEST_F(DataPictures, AreTheFilesTheWindowsLoad) {
    QStringList expected = {"target.bmp",       "targethires.png",       "squaretarget.png",
                            "squarehires.png",  "sightintarget.png",     "sightinhires.png",
                            "argongtarget.png", "argongtargethires.png", "SightInTarget.pdf"};
    for (const QString d : {"North", "NE", "East", "SE", "South", "SW", "West", "NW"})
        expected << d + ".png" << d + "Sel.png";
    QStringList drawn;
    for (const auto& out : datapictures::outputs())
        drawn << out.fileName;
    expected.sort();
    drawn.sort();
    EXPECT_EQ(drawn, expected);
}

class DrawnFile : public DataPictures,
                  public ::testing::WithParamInterface<datapictures::Output> {};

TEST_P(DrawnFile, HasItsPixelSize) {
    const datapictures::Output& out = GetParam();
    ASSERT_TRUE(QFile::exists(file(out.fileName))) << out.fileName.toStdString();
    if (out.pixels.isEmpty()) {
        QFile pdf(file(out.fileName));
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        EXPECT_TRUE(pdf.read(5) == "%PDF-");
        EXPECT_GT(pdf.size(), 1000);
        return;
    }
    const QImage image(file(out.fileName));
    ASSERT_FALSE(image.isNull()) << out.fileName.toStdString();
    EXPECT_EQ(image.size(), out.pixels);
}

INSTANTIATE_TEST_SUITE_P(Every, DrawnFile, ::testing::ValuesIn(datapictures::outputs()),
                         [](const auto& info) {
                             std::string name = info.param.fileName.toStdString();
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

TEST_F(DataPictures, HighResolutionFormsAreTwiceTheWindowSize) {
    EXPECT_EQ(datapictures::kTargetSize, QSize(529, 441));
    EXPECT_EQ(QImage(file("targethires.png")).size(), QSize(1058, 882));
    EXPECT_EQ(QImage(file("argongtargethires.png")).size(), QSize(1058, 882));
}

struct TargetPicture {
    const char* file;
    int scale;
};

void PrintTo(const TargetPicture& t, std::ostream* os) {
    *os << t.file;
}

class TargetField : public DataPictures, public ::testing::WithParamInterface<TargetPicture> {};

// The marker's reference place is the point of aim, and the kind's size spans 400
// pixels around it: along the row and the column through the point of aim, the
// target begins and ends 200 pixels from it (a line's width either way).
TEST_P(TargetField, Spans400PixelsCentredOnThePointOfAim) {
    const QImage image = QImage(file(GetParam().file)).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull());
    const int s = GetParam().scale;
    const QPoint aim(int(datapictures::kAimPoint.x() * s), int(datapictures::kAimPoint.y() * s));
    const QRgb card = datapictures::kCardColour;
    auto span = [&](bool horizontal) {
        const int n = horizontal ? image.width() : image.height();
        auto at = [&](int i) {
            return horizontal ? image.pixel(i, aim.y()) : image.pixel(aim.x(), i);
        };
        int first = 0, last = n - 1;
        while (first < n && at(first) == card)
            ++first;
        while (last >= 0 && at(last) == card)
            --last;
        return std::pair{first, last + 1}; // pixel edges
    };
    const double tolerance = 2.0 * s;
    for (const bool horizontal : {true, false}) {
        const auto [from, to] = span(horizontal);
        const double centre =
            (horizontal ? datapictures::kAimPoint.x() : datapictures::kAimPoint.y()) * s;
        const double half = datapictures::kFieldPixels / 2 * s;
        EXPECT_NEAR(from, centre - half, tolerance) << (horizontal ? "left" : "top");
        EXPECT_NEAR(to, centre + half, tolerance) << (horizontal ? "right" : "bottom");
        EXPECT_NEAR((from + to) / 2.0, centre, 1.0) << (horizontal ? "across" : "down");
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, TargetField,
    ::testing::Values(TargetPicture{"target.bmp", 1}, TargetPicture{"targethires.png", 2},
                      TargetPicture{"squaretarget.png", 1}, TargetPicture{"squarehires.png", 2},
                      TargetPicture{"sightintarget.png", 1}, TargetPicture{"sightinhires.png", 2},
                      TargetPicture{"argongtarget.png", 1},
                      TargetPicture{"argongtargethires.png", 2}),
    [](const auto& info) {
        std::string name = info.param.file;
        return name.substr(0, name.find('.'));
    });

struct Direction {
    const char* name;
    int degrees;
};

void PrintTo(const Direction& d, std::ostream* os) {
    *os << d.name;
}

class WindArrow : public DataPictures, public ::testing::WithParamInterface<Direction> {};

// An arrow points the way the wind blows: a wind from 3 o'clock ("East") points
// left, the way it drifts the bullet. Its head is the only part wider than the
// shaft, so the ink well off the arrow's axis lies ahead of the centre.
TEST_P(WindArrow, PointsTheWayTheWindBlows) {
    const QString name = QString::fromLatin1(GetParam().name);
    const double a = GetParam().degrees * std::numbers::pi / 180;
    const QPointF blows(-std::sin(a), std::cos(a));
    for (const QString& picture : {name + ".png", name + "Sel.png"}) {
        const QImage image = QImage(file(picture)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(image.isNull());
        const QPointF centre(image.width() / 2.0, image.height() / 2.0);
        int head = 0;
        double along = 0, across = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // The arrow's own colour: blue in the normal form, red in the selected one.
                const QColor c = image.pixelColor(x, y);
                const bool ink = c.alpha() > 128 && (c.blue() > c.red() + 60 ||
                                                     (c.red() > c.blue() + 60 && c.green() < 90));
                const QPointF off = QPointF(x + 0.5, y + 0.5) - centre;
                const double side = off.x() * blows.y() - off.y() * blows.x();
                if (ink && std::abs(side) > 6) {
                    ++head;
                    along += off.x() * blows.x() + off.y() * blows.y();
                    across += side;
                }
            }
        }
        ASSERT_GT(head, 20) << picture.toStdString();
        EXPECT_GT(along / head, 3.0) << picture.toStdString();
        EXPECT_LT(std::abs(across / head), 1.0) << picture.toStdString();
    }
    EXPECT_NE(QImage(file(name + ".png")), QImage(file(name + "Sel.png")));
}

INSTANTIATE_TEST_SUITE_P(EightDirections, WindArrow,
                         ::testing::Values(Direction{"North", 0}, Direction{"NE", 45},
                                           Direction{"East", 90}, Direction{"SE", 135},
                                           Direction{"South", 180}, Direction{"SW", 225},
                                           Direction{"West", 270}, Direction{"NW", 315}),
                         [](const auto& info) { return std::string(info.param.name); });

// The sight-in window's preview is the printed sheet at scale (here 100 pixels an
// inch): the point of aim, the diamond and the inch lines where the PDF has them, and
// the heading at its type size, not shrunk or blown up against the grid.
TEST(SightInPreview, IsThePrintedSheetAtScale) {
    ensureGuiApplication();
    const QImage sheet = datapictures::sightInSheetImage(850).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(sheet.size(), QSize(850, 1100));
    const QPoint aim(425, 500); // the middle of the 7-inch grid 0.75 in and 1.5 in in
    auto isDark = [&](int x, int y) { return qGray(sheet.pixel(x, y)) < 80; };
    auto isWhite = [&](int x, int y) { return sheet.pixel(x, y) == qRgb(255, 255, 255); };

    EXPECT_TRUE(isDark(aim.x(), aim.y()));
    EXPECT_EQ(sheet.pixel(aim.x() + 30, aim.y() - 10), qRgb(0xFF, 0x6D, 0x00)); // diamond
    const int between = aim.y() + 150;
    EXPECT_FALSE(isWhite(aim.x() + 100, between)); // the 1-inch line
    EXPECT_FALSE(isWhite(aim.x() - 300, between)); // the 3-inch line
    EXPECT_TRUE(isWhite(aim.x() + 150, between));
    EXPECT_TRUE(isWhite(40, 40)); // the margin

    // 20-point capitals are about a quarter of an inch high.
    int headingRows = 0;
    for (int y = 40; y < 100; ++y) {
        bool ink = false;
        for (int x = 0; x < sheet.width() && !ink; ++x)
            ink = isDark(x, y);
        headingRows += ink;
    }
    EXPECT_GE(headingRows, 18);
    EXPECT_LE(headingRows, 36);
}

TEST(DataPicturesFailure, AFolderThatCannotBeMadeIsReported) {
    ensureGuiApplication();
    QTemporaryDir dir;
    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_THROW(datapictures::drawAll(dir.filePath("file/data")), std::runtime_error);
}

} // namespace
