// The wind sentence beside the target, in the main window and in the load comparison:
// for every preset direction and a typed one, at wind speeds of up to three digits,
// the whole sentence shows and none of it lies on the arrow, at the windows' design
// size and scaled.
#include "OutputsFixture.h"

#include "Controls.h"

#include "CompareLoads.h"
#include "MainWindow.h"
#include "ShotStore.h"
#include "TargetPicture.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>

namespace {

struct WindWindow {
    const char* name;
    bool comparison;
    QSize designClientArea;
};

void PrintTo(const WindWindow& w, std::ostream* out) {
    *out << w.name;
}

class WindText : public OutputsFixture, public ::testing::WithParamInterface<WindWindow> {
protected:
    WindText() : compare(*windowRegistry().frmCompareLoads) {
        main.bRunStartupOnShow = false;
        store().sCompareValue = QStringLiteral("Path");
        window().show();
        QApplication::processEvents();
    }
    ~WindText() override { window().hide(); }

    QMainWindow& window() const {
        return GetParam().comparison ? static_cast<QMainWindow&>(compare)
                                     : static_cast<QMainWindow&>(main);
    }

    void setScale(double ratio) {
        const QSize area = GetParam().designClientArea * ratio;
        QMainWindow& w = window();
        w.resize(area.width(), area.height() + w.menuBar()->height());
        QApplication::processEvents();
    }

    // The wind as the drift display of the window shows it.
    void showWind(const char* speed, const char* direction) {
        setAtmosphere("txtwindspeed", QLatin1String(speed));
        setAtmosphere("txtWindDirection", QLatin1String(direction));
        if (GetParam().comparison) {
            control<QAction>(compare, "mnuBulletDrift")->trigger();
        } else {
            auto* drift = control<QAction>(main, "mnuShowWindDrift");
            if (drift->isChecked())
                drift->trigger();
            drift->trigger();
        }
        QApplication::processEvents();
    }

    QLabel* label(const char* name) const { return control<QLabel>(window(), name); }

    TfrmCompareLoads& compare;
};

// Where a label's text goes in its box, wrapped as the label wraps it.
QRect textRect(const QLabel& label) {
    const int wrap = label.wordWrap() ? int(Qt::TextWordWrap) : 0;
    return QFontMetrics(label.font())
        .boundingRect(label.contentsRect(), int(label.alignment()) | wrap, label.text());
}

TEST_P(WindText, EveryDirectionShowsWholeAndClearOfTheArrowAtEverySize) {
    const char* const directions[] = {"0", "45", "90", "135", "180", "225", "270", "315", "100"};
    const char* const speeds[] = {"5", "12", "63", "100"};
    for (const double ratio : {1.0, 1.5, 0.75, 0.5}) {
        setScale(ratio);
        for (const char* direction : directions) {
            for (const char* speed : speeds) {
                SCOPED_TRACE(testing::Message()
                             << "scale " << ratio << ", " << speed << " mph from " << direction);
                showWind(speed, direction);
                const QLabel& text = *label("lblCrosswindspeed");
                ASSERT_FALSE(text.isHidden());
                ASSERT_TRUE(text.text().startsWith(QLatin1String(speed) + QLatin1String(" mph")));

                const QRect needed = textRect(text);
                EXPECT_TRUE(text.contentsRect().contains(needed))
                    << text.text().toStdString() << " needs " << needed.width() << "x"
                    << needed.height() << " in " << text.contentsRect().width() << "x"
                    << text.contentsRect().height();
                // The arrow, or the blank that stands in its place.
                for (const char* arrow : {"imgWindDirIcon", "ImageCWRL"})
                    EXPECT_FALSE(text.geometry().intersects(label(arrow)->geometry())) << arrow;
                // On the picture, inside the window.
                const auto& target = *control<TargetPicture>(window(), "imgTargetMain");
                EXPECT_TRUE(target.rect().contains(text.geometry()));
            }
        }
    }
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Windows, WindText,
                         ::testing::Values(WindWindow{"Main", false, QSize(774, 612)},
                                           WindWindow{"Comparison", true, QSize(781, 618)}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
