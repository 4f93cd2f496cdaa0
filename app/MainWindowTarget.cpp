// The target picture of the main window: the nine target kinds, the bullet marker
// with its on/off-target decision and path box, and the drift display that moves
// the marker by the wind and shows the wind's speed and direction.
#include "MainWindow.h"
#include "ui_MainWindow.h"

#include "AtmosphericConditions.h"
#include "SightCorrections.h"
#include "TargetGeometry.h"
#include "WindDirections.h"
#include "WindowRegistry.h"

#include "ShotStore.h"
#include "TextNumber.h"

#include <QStyle>
#include <QStyleOptionFrame>

#include <cmath>

using namespace targetgeometry;

namespace {

const TargetKind& kindOfItem(const char* menuItem) {
    return *targetKindByMenuItem(QLatin1String(menuItem));
}

// The width at which a line edit shows `text` whole, without scrolling: the text's
// advance plus what the edit keeps around its text area (frame, text margins and the
// edit's own two-pixel margins on each side), and a pixel for the cursor.
double lineEditWidthFor(const QLineEdit& edit, const QString& text) {
    QStyleOptionFrame frame;
    frame.initFrom(&edit);
    frame.rect = edit.rect();
    frame.lineWidth = edit.hasFrame()
                          ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &edit)
                          : 0;
    const QRect contents =
        edit.style()->subElementRect(QStyle::SE_LineEditContents, &frame, &edit) -
        edit.textMargins();
    constexpr int kEditMargins = 2 * 2;
    const double around = edit.width() - contents.width() + kEditMargins + 1;
    return QFontMetricsF(edit.font()).horizontalAdvance(text) + around;
}

} // namespace

void TfrmMainWindow::checkTargetKindItem(const TargetKind& kind) {
    for (const TargetKind& k : targetKinds())
        findChild<QAction*>(QLatin1String(k.menuItem))->setChecked(&k == &kind);
}

int TfrmMainWindow::checkedTargetKindCode() const {
    for (const TargetKind& k : targetKinds())
        if (findChild<QAction*>(QLatin1String(k.menuItem))->isChecked())
            return k.code;
    return store().iTargetSize;
}

void TfrmMainWindow::selectTargetKind(const TargetKind& kind) {
    ShotStore& st = store();
    ui->lblTargetSizeScale->setText(QLatin1String(kind.scaleLabel));
    st.iTargetSize = kind.size;
    checkTargetKindItem(kind);
    st.sTargetImage = QLatin1String(kind.picture);
    st.sTargetImageHiRes = QLatin1String(kind.hiResPicture);
    LoadTargetType();
    btnQuarnClick();
}

void TfrmMainWindow::mnuDefault10Click() {
    selectTargetKind(kindOfItem("mnuDefault10"));
}
void TfrmMainWindow::mnu20inchTrgClick() {
    selectTargetKind(kindOfItem("mnu20inchTrg"));
}
void TfrmMainWindow::mnu40inchTrgClick() {
    selectTargetKind(kindOfItem("mnu40inchTrg"));
}
void TfrmMainWindow::mnu80inchTrgClick() {
    selectTargetKind(kindOfItem("mnu80inchTrg"));
}
void TfrmMainWindow::mnuSquare20inchTrgClick() {
    selectTargetKind(kindOfItem("mnuSquare20inchTrg"));
}
void TfrmMainWindow::mnuSquare40inchTrgClick() {
    selectTargetKind(kindOfItem("mnuSquare40inchTrg"));
}
void TfrmMainWindow::mnuSightInTargetClick() {
    selectTargetKind(kindOfItem("mnuSightInTarget"));
}
void TfrmMainWindow::mnuargongtarget8Click() {
    selectTargetKind(kindOfItem("mnuargongtarget8"));
}
void TfrmMainWindow::mnuargongtarget16Click() {
    selectTargetKind(kindOfItem("mnuargongtarget16"));
}

// A picture that cannot be loaded leaves the one shown before.
void TfrmMainWindow::LoadTargetType() {
    const ShotStore& st = store();
    ui->imgTargetMain->loadPictures(st.sDataPath + st.sTargetImage,
                                    st.sDataPath + st.sTargetImageHiRes);
}

// The path and drift are the display texts that the calculation has just left in
// the store.
void TfrmMainWindow::ShotPosition() {
    ShotStore& st = store();
    TargetPicture& target = *ui->imgTargetMain;
    const bool switchOn = ui->chkAdjustSights->isChecked();
    const QString pathText = st.vBulletPath.str();
    if (st.iSightsLocked == 1) {
        showPathText(pathText);
        ui->Shot1->show();
    }
    if (const auto limit = onTargetLimit(st.iTargetSize))
        st.vTargetHalfSize = *limit;

    const Number path = D(textnum::toFloat(pathText));
    if (isOffTarget(path, st.vTargetHalfSize.num())) {
        if (switchOn) {
            placePathBoxOffTarget();
            ui->Shot1->show();
            ui->lblElevCorrection->show();
        } else {
            ui->Shot1->hide();
            ui->lblElevCorrection->hide();
        }
        target.setMarkerVisible(shpBullet, false);
        ui->lblShotOffTarget->show();
        return;
    }
    target.setMarkerVisible(shpBullet, true);
    ui->Shot1->hide();
    placePathBox(kPathBoxLeft, PathBoxGrowth::Right);
    ui->lblShotOffTarget->hide();
    ui->lblElevCorrection->show();
    if (switchOn)
        ui->Shot1->show();
    ShowShotOnTarget();
}

// Each calculation that succeeds shows again what its shot needs.
void TfrmMainWindow::withdrawTargetPicture() {
    ui->imgTargetMain->setMarkerVisible(shpBullet, false);
    ui->Shot1->hide();
    ui->Shot1->clear();
    ui->lblShotOffTarget->hide();
    for (QLabel* correction : {ui->lblElevCorrection, ui->lblWDcorrection}) {
        correction->hide();
        correction->clear();
    }
}

void TfrmMainWindow::showPathText(const QString& text) {
    ui->Shot1->setText(text);
    ui->Shot1->setCursorPosition(0);
    fitPathBox();
}

// The places are those of the form's box. A longer text widens the box away from the
// marker: beside it an on-target path stays short enough to keep clear of it, and
// below the picture's middle the box widens to the left, clear of the correction
// labels, with room for the longest path the engine gives.
void TfrmMainWindow::placePathBox(double formLeft, PathBoxGrowth growth) {
    pathBoxFormLeft = formLeft;
    pathBoxGrowth = growth;
    fitPathBox();
}

void TfrmMainWindow::placePathBoxOffTarget() {
    ui->imgTargetMain->setChildTop(ui->Shot1, kPathBoxOffTarget.y());
    placePathBox(kPathBoxOffTarget.x(), PathBoxGrowth::Left);
}

void TfrmMainWindow::fitPathBox() {
    QLineEdit& box = *ui->Shot1;
    TargetPicture& target = *ui->imgTargetMain;
    // Rounded up, and a pixel more, so that the scaled font never outgrows it.
    const double needed = std::ceil(lineEditWidthFor(box, box.text()) / target.scale()) + 1;
    const double width = std::max(pathBoxFormWidth, needed);
    const double extra = width - pathBoxFormWidth;
    target.setChildSize(&box, QSizeF(width, target.childSize(&box).height()));
    target.setChildLeft(&box, pathBoxGrowth == PathBoxGrowth::Left ? pathBoxFormLeft - extra
                                                                   : pathBoxFormLeft);
}

void TfrmMainWindow::ShowShotOnTarget() {
    TargetPicture& target = *ui->imgTargetMain;
    target.setMarkerLeft(shpBullet, kMarkerHome.x());
    const ShotStore& st = store();
    sPosition = pixelOffset(st.iTargetSize, textnum::toFloat(st.vBulletPath.str()));
    target.setMarkerTop(shpBullet, markerTop(sPosition));
    target.setChildTop(ui->Shot1, pathBoxTop(sPosition));
}

void TfrmMainWindow::WindDriftPosition() {
    GetScopePrecision();
    const ShotStore& st = store();
    TargetPicture& target = *ui->imgTargetMain;
    const QString driftText = st.vWindDrift.str();
    if (!target.isMarkerVisible(shpBullet)) {
        placePathBoxOffTarget();
        ui->Shot1->show();
        ui->lblShotOffTarget->show();
        showPathText(st.vBulletPath.str());
    } else {
        sDriftPosition = pixelOffset(st.iTargetSize, textnum::toFloat(driftText));
    }
    ui->lblWDcorrection->show();
    ui->lblElevCorrection->hide();
    ui->lblWDcorrection->setText(windCorrectionText(correctionUnit(), st.vWindDrift.num(),
                                                    st.iTargetRange, st.vElevationMOA.num(),
                                                    scopeClickValue(st.sScopePrecision)));
    if (!ui->lblShotOffTarget->isHidden())
        return;
    const DriftSide side = driftSide(st.iWindDirection);
    if (side == DriftSide::None)
        return;
    target.setMarkerLeft(shpBullet, markerLeft(side, sDriftPosition));
    placePathBox(side == DriftSide::Left ? kPathBoxLeftOfWindLeft : kPathBoxLeftOfWindRight,
                 PathBoxGrowth::Right);
}

void TfrmMainWindow::mnuShowWindDriftClick() {
    ShotStore& st = store();
    const bool on = !ui->mnuShowWindDrift->isChecked();
    ui->mnuShowWindDrift->setChecked(on);
    ui->imgWindDirIcon->setVisible(on);
    ui->ImageCWRL->setVisible(on);
    st.sWindDriftShown = on ? QStringLiteral("YES") : QStringLiteral("NO");
    ui->BulletDriftHighligt->setVisible(on);
    // Only the calculation below fills the display in its new form. When it refuses an
    // entry (a wind speed beyond the engine's limit, a range), no marker, drift figure or
    // correction of the shot before may stand in it, nor both correction labels at once.
    withdrawTargetPicture();
    ui->lblShowDrift->clear();

    if (on) {
        ui->ImageCWRL->show();
        ui->lblCrosswindspeed->show();
        ui->imgNoWind->hide();
        ui->imgWindDirIcon->hide();
        using A = TfrmAtmosphere::Field;
        const TfrmAtmosphere& atmosphere = *windowRegistry().frmAtmosphere;
        updateWindDisplay(atmosphere.fieldText(A::WindDirection),
                          atmosphere.fieldText(A::WindSpeed));
    } else {
        ui->ImageCWRL->hide();
        ui->imgNoWind->show();
        ui->lblCrosswindspeed->hide();
    }
    btnQuarnClick();
}
