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

using namespace targetgeometry;

namespace {

const TargetKind& kindOfItem(const char* menuItem) {
    return *targetKindByMenuItem(QLatin1String(menuItem));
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
        ui->Shot1->setText(pathText);
        ui->Shot1->show();
    }
    if (const auto limit = onTargetLimit(st.iTargetSize))
        st.vTargetHalfSize = *limit;

    const Number path = D(textnum::toFloat(pathText));
    if (isOffTarget(path, st.vTargetHalfSize.num())) {
        if (switchOn) {
            target.placeChild(ui->Shot1, kPathBoxOffTarget);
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
    target.setChildLeft(ui->Shot1, kPathBoxLeft);
    ui->lblShotOffTarget->hide();
    ui->lblElevCorrection->show();
    if (switchOn)
        ui->Shot1->show();
    ShowShotOnTarget();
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
        target.placeChild(ui->Shot1, kPathBoxOffTarget);
        ui->Shot1->show();
        ui->lblShotOffTarget->show();
        ui->Shot1->setText(st.vBulletPath.str());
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
    target.setChildLeft(ui->Shot1,
                        side == DriftSide::Left ? kPathBoxLeftOfWindLeft : kPathBoxLeftOfWindRight);
}

void TfrmMainWindow::showWindTexts() {
    using A = TfrmAtmosphere::Field;
    const TfrmAtmosphere& atmosphere = *windowRegistry().frmAtmosphere;
    showWindDirection({ui->imgWindDirIcon, ui->ImageCWRL, ui->lblCrosswindspeed}, true,
                      atmosphere.fieldText(A::WindDirection), atmosphere.fieldText(A::WindSpeed));
}

void TfrmMainWindow::mnuShowWindDriftClick() {
    ShotStore& st = store();
    const bool on = !ui->mnuShowWindDrift->isChecked();
    ui->mnuShowWindDrift->setChecked(on);
    ui->imgWindDirIcon->setVisible(on);
    ui->ImageCWRL->setVisible(on);
    st.sWindDriftShown = on ? QStringLiteral("YES") : QStringLiteral("NO");
    ui->BulletDriftHighligt->setVisible(on);
    ui->lblWDcorrection->setVisible(on);
    ui->lblElevCorrection->setVisible(on);

    if (on) {
        ui->ImageCWRL->show();
        ui->lblCrosswindspeed->show();
        ui->imgNoWind->hide();
        ui->imgWindDirIcon->hide();
        showWindTexts();
    } else {
        ui->ImageCWRL->hide();
        ui->imgNoWind->show();
        ui->lblCrosswindspeed->hide();
    }
    btnQuarnClick();
}
