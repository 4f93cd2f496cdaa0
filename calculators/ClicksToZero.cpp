/*
 * Turns a group's measured offset from the aiming point into scope clicks. FormShow sizes the
 * window, refreshes the store's click value from the scope precision text, and seeds the distance
 * box from the main window's target range. Get withdraws the previous clicks and checks both
 * offsets and the distance. It then passes each offset, with the store's click value and the
 * unit's base distance, to clicksToZero, and presents the two labels. The help label opens a page
 * whose folder GetFilePath fills just before Open.
 */
#include "ClicksToZero.h"

#include "CalculatorResult.h"
#include "ScopeClicks.h"

#include "InputChecks.h"
#include "MainWindow.h"
#include "SightCorrections.h"
#include "WindowRegistry.h"
#include "WindowSizes.h"

#include "DataFolder.h"
#include "Guard.h"
#include "ShotStore.h"
#include "TextNumber.h"
#include "Ui.h"

#include "ui_ClicksToZero.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace {

// The distance box's own upper limit; a longer target range of the main window is
// still shown as it is.
constexpr int kMaxDistance = 1500;

// The largest offset of a group from the aiming point, either way, in inches: 83 feet,
// about 38 MOA at 2500 yards, the longest range the main window takes. The clicks of
// every scope for it at any distance of the box fit a whole number with room to spare.
constexpr double kMaxOffset = 1000;

// The example target: rings around the aiming point and a three-shot group 2.3 inches
// high and 1.5 inches right, with its offsets E and W drawn in.
QPixmap exampleTargetPixmap(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(size / 2.0, size / 2.0);
    // One inch of target is a tenth of the pixmap. At 180 pixels an inch is 18 pixels, so the
    // 4-inch outer ring has a radius of 72, inside the 90-pixel half width.
    const double inch = size / 10.0;

    p.setPen(QPen(Qt::black, 1));
    for (int ring = 4; ring >= 1; --ring)
        p.drawEllipse(centre, ring * inch, ring * inch);
    p.drawLine(QPointF(centre.x(), 0), QPointF(centre.x(), size));
    p.drawLine(QPointF(0, centre.y()), QPointF(size, centre.y()));

    // Screen y grows downward, so "high" is a subtraction. At 180 pixels the group's centre lands
    // at (117, 48.6).
    const QPointF group(centre.x() + 1.5 * inch, centre.y() - 2.3 * inch);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0x30, 0x30));
    // Shot offsets and the dot radius are in inches, scaled by the same inch as the rings.
    for (const QPointF shot : {QPointF(-0.3, -0.25), QPointF(0.35, -0.1), QPointF(-0.05, 0.35)})
        p.drawEllipse(group + shot * inch, 0.13 * inch, 0.13 * inch);

    p.setPen(QPen(QColor(0xB0, 0x10, 0x10), 1.5, Qt::DashLine));
    // The two dashed legs run from the aiming point right to below the group, then up to it. E
    // labels the vertical leg and W the horizontal one.
    p.drawLine(QPointF(group.x(), centre.y()), group);
    p.drawLine(centre, QPointF(group.x(), centre.y()));
    QFont font = p.font();
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0xB0, 0x10, 0x10));
    p.drawText(QPointF(group.x() + 4, (group.y() + centre.y()) / 2), QStringLiteral("E"));
    p.drawText(QPointF((centre.x() + group.x()) / 2 - 4, centre.y() + 14), QStringLiteral("W"));
    return pixmap;
}

} // namespace

TfrmClicksZero::TfrmClicksZero(QWidget* parent)
    : CalculatorWindow(sizepair::ClicksZero, parent), ui(std::make_unique<Ui::TfrmClicksZero>()) {
    setObjectName(QStringLiteral("frmClicksZero"));
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMaximizeButtonHint);
    ui->imgClicksZero->setPixmap(exampleTargetPixmap(180));
    // With a null apply button these clicks are only read.
    clicks = new CalculatorResult(this, nullptr, {ui->lblElevationClicks, ui->lblWindageClicks});

    connectGuarded(ui->btnCalcClicks, &QPushButton::clicked, this,
                   &TfrmClicksZero::btnCalcClicksClick);
    connectGuarded(ui->lblNeedHelp, &ClickableLabel::clicked, this,
                   &TfrmClicksZero::lblNeedHelpClick);
}

TfrmClicksZero::~TfrmClicksZero() = default;

void TfrmClicksZero::FormShow() {
    applyWindowSize();
    ShotStore& st = store();
    // A precision text that yields no click value leaves the stored vClickValue as it was.
    if (const auto clickValue = scopeClickValue(st.sScopePrecision))
        st.vClickValue = *clickValue;
    ui->lblShowScopePrecision->setText(QStringLiteral("Scope Precision: ") + st.sScopePrecision);
    ui->lblDistTargetYM->setText(QStringLiteral("Distance To Target (") + st.sRangeUnitName +
                                 QStringLiteral("):"));

    const int distance = textnum::toInt(
        windowRegistry().frmMainWindow->fieldText(TfrmMainWindow::Field::TargetRange));
    // The limit grows to a longer main-window range so setValue does not clamp it. A range of 2000
    // raises the maximum to 2000, while 800 keeps 1500.
    ui->txtDistTarget->setMaximum(std::max(kMaxDistance, distance));
    ui->txtDistTarget->setValue(distance);
}

void TfrmClicksZero::btnCalcClicksClick() {
    // Withdrawing first means every refusal below leaves both labels empty, not showing an earlier
    // answer.
    clicks->withdraw();
    if (ui->nmbElevation->text().isEmpty()) {
        uiService().showMessage(QStringLiteral("Enter Elevation amount in inches"));
        return;
    }
    if (ui->nmbWindage->text().isEmpty()) {
        uiService().showMessage(QStringLiteral("Enter Windage amount in inches"));
        return;
    }
    const ShotStore& st = store();
    const int distance = ui->txtDistTarget->value();
    const double elevation = textnum::toFloat(ui->nmbElevation->text());
    const double windage = textnum::toFloat(ui->nmbWindage->text());
    // Pairing each value with its field and name lets one loop word the refusal and move focus for
    // either offset. Elevation is checked first, so it alone is reported when both are out of
    // range.
    struct Offset {
        double value;
        QLineEdit* field;
        const char* name;
    };
    for (const Offset& offset : {Offset{elevation, ui->nmbElevation, "Elevation"},
                                 Offset{windage, ui->nmbWindage, "Windage"}}) {
        // The bounds are inclusive: 1000 and -1000 pass, 1000.5 is refused.
        if (offset.value < -kMaxOffset || offset.value > kMaxOffset) {
            uiService().showMessage(
                rangeRefusal(QLatin1String(offset.name) + QStringLiteral(" amount"), -kMaxOffset,
                             kMaxOffset, QStringLiteral("inches")));
            offset.field->setFocus();
            return;
        }
    }
    // The distance divides the clicks: at 0 there is no answer to give.
    if (distance <= 0) {
        uiService().showMessage(QStringLiteral("Enter Distance To Target greater than 0"));
        ui->txtDistTarget->setFocus();
        return;
    }

    const double base = clickBaseDistance(st.sRangeUnitName);
    const Number clickValue = st.vClickValue.num();
    // Both axes share the distance, base and click value; each offset is passed with the sign it
    // was entered with.
    const std::int32_t elevationClicks = clicksToZero(base, distance, D(elevation), clickValue);
    const std::int32_t windageClicks = clicksToZero(base, distance, D(windage), clickValue);
    ui->lblElevationClicks->setText(QStringLiteral("Elevation: ") +
                                    textnum::toText(I(elevationClicks)));
    ui->lblWindageClicks->setText(QStringLiteral("Windage: ") + textnum::toText(I(windageClicks)));
    // Presented only after both labels hold their new texts.
    clicks->present();
}

void TfrmClicksZero::lblNeedHelpClick() {
    // The data folder is read again on every help click, so the page follows the current folder.
    GetFilePath();
    Open(sGetPathToHelpFile + QStringLiteral("clickszero.htm"));
}

void TfrmClicksZero::GetFilePath() {
    sGetPathToHelpFile = dataFolder();
}

void TfrmClicksZero::Open(const QString& path) {
    uiService().openPage(path);
}
