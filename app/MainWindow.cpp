#include "MainWindow.h"
#include "ui_MainWindow.h"

#include "AtmosphericConditions.h"
#include "Guard.h"
#include "Pictures.h"
#include "ScaledContent.h"
#include "SightCorrections.h"
#include "TargetGeometry.h"
#include "WindDirections.h"
#include "WindowRegistry.h"
#include "WindowSizes.h"

#include "ShotStore.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>

namespace {

// The bullet marker's colour on the target.
const QColor kBulletColour(0xF8, 0xF5, 0x6C);

} // namespace

TfrmMainWindow::TfrmMainWindow(QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TfrmMainWindow>()) {
    setObjectName(QStringLiteral("frmMainWindow"));
    ui->setupUi(this);
    createMenus();
    createPictures();
    hideStartupControls();
    initialiseState();
    connectHandlers();
    connectMenus();
    scaleContentWithWindow();
}

TfrmMainWindow::~TfrmMainWindow() = default;

void TfrmMainWindow::createMenus() {
    // The pictures of the "Calculate" menu and of the two record buttons.
    QStyle* s = style();
    ui->mnuOptimiseLoad->setIcon(s->standardIcon(QStyle::SP_FileDialogContentsView));
    ui->mnuBallisticReport->setIcon(s->standardIcon(QStyle::SP_FileDialogDetailedView));
    ui->mnuGraphTrajectory->setIcon(s->standardIcon(QStyle::SP_FileDialogListView));
    ui->mnuClicksZero->setIcon(s->standardIcon(QStyle::SP_DialogApplyButton));
    ui->mnuGunPistolRecoil->setIcon(s->standardIcon(QStyle::SP_ArrowBack));
    ui->mnuCompareLoads->setIcon(s->standardIcon(QStyle::SP_BrowserReload));
    ui->btnMyGuns->setIcon(s->standardIcon(QStyle::SP_DirIcon));
    ui->btnMyLoads->setIcon(s->standardIcon(QStyle::SP_FileIcon));
}

void TfrmMainWindow::createPictures() {
    ui->imgNoWind->setPixmap(calmWindPixmap(50, 50));
    shpBullet = ui->imgTargetMain->addMarker(QStringLiteral("shpBullet"), kBulletColour);
    pathBoxFormWidth = ui->imgTargetMain->childSize(ui->Shot1).width();
    pathBoxFormLeft = ui->imgTargetMain->childPos(ui->Shot1).x();
}

void TfrmMainWindow::hideStartupControls() {
    // The load and gun fields are the current state that the record windows write
    // and every calculation reads; the labels above show the load to the user.
    ui->pnlLoadFields->hide();
    // The drift row's highlight comes and goes with the drift display; the result
    // rows keep their place either way.
    QSizePolicy highlight = ui->BulletDriftHighligt->sizePolicy();
    highlight.setRetainSizeWhenHidden(true);
    ui->BulletDriftHighligt->setSizePolicy(highlight);
    const std::initializer_list<QWidget*> hidden = {
        ui->Shot1,          ui->lblShotOffTarget, ui->lblElevCorrection, ui->lblWDcorrection,
        ui->imgWindDirIcon, ui->ImageCWRL,        ui->lblCrosswindspeed, ui->BulletDriftHighligt,
        ui->LockInColorBox};
    for (QWidget* w : hidden)
        w->hide();
}

// What the layout shows before start-up, mirrored in the store: the window sizes at
// their defaults (a start-up that fails early must not save zeros) and the checked
// 10-inch target.
void TfrmMainWindow::initialiseState() {
    resetWindowSizes();
    ShotStore& st = store();
    const TargetKind& kind = defaultTargetKind();
    st.iTargetSize = kind.size;
    st.sTargetImage = QLatin1String(kind.picture);
    st.sTargetImageHiRes = QLatin1String(kind.hiResPicture);
}

void TfrmMainWindow::connectHandlers() {
    connectGuarded(ui->btnQuarn, &QPushButton::clicked, this, &TfrmMainWindow::btnQuarnClick);
    connectGuarded(ui->mnuClicksWC, &QAction::triggered, this, &TfrmMainWindow::mnuClicksWCClick);
    connectGuarded(ui->mnuMOAWC, &QAction::triggered, this, &TfrmMainWindow::mnuMOAWCClick);
    connectGuarded(ui->mnuMILSWC, &QAction::triggered, this, &TfrmMainWindow::mnuMILSWCClick);
    // A switch set from code runs its handler too (the closing sequence relies on it).
    connectGuarded(ui->chkAdjustSights, &QCheckBox::toggled, this,
                   &TfrmMainWindow::chkAdjustSightsClick);
    connectGuarded(ui->mnuChangeAtmosphericConditions, &QAction::triggered, this,
                   &TfrmMainWindow::mnuChangeAtmosphericConditionsClick);
    connectGuarded(ui->mnuSetWindSpeedDir, &QAction::triggered, this,
                   &TfrmMainWindow::mnuSetWindSpeedDirClick);
    // Enter in a range or angle field calculates, as the "QUARN!" button does.
    for (QLineEdit* field : {ui->txtTargetRange, ui->txtZeroRange, ui->txtFiringAngle})
        connectGuarded(field, &QLineEdit::returnPressed, this, &TfrmMainWindow::btnQuarnClick);
}

void TfrmMainWindow::connectMenus() {
    using W = TfrmMainWindow;
    const std::pair<QAction*, void (W::*)()> items[] = {
        {ui->mnuDefault10, &W::mnuDefault10Click},
        {ui->mnu20inchTrg, &W::mnu20inchTrgClick},
        {ui->mnu40inchTrg, &W::mnu40inchTrgClick},
        {ui->mnu80inchTrg, &W::mnu80inchTrgClick},
        {ui->mnuSquare20inchTrg, &W::mnuSquare20inchTrgClick},
        {ui->mnuSquare40inchTrg, &W::mnuSquare40inchTrgClick},
        {ui->mnuSightInTarget, &W::mnuSightInTargetClick},
        {ui->mnuargongtarget8, &W::mnuargongtarget8Click},
        {ui->mnuargongtarget16, &W::mnuargongtarget16Click},
        {ui->mnuMyGuns, &W::mnuMyGunsClick},
        {ui->mnuMyLoads, &W::mnuMyLoadsClick},
        {ui->mnuSightInTrg, &W::mnuSightInTrgClick},
        {ui->mnuTargetSpeed, &W::mnuTargetSpeedClick},
        {ui->mnuRangeDefaults, &W::mnuRangeDefaultsClick},
        {ui->mnuMetres, &W::mnuMetresClick},
        {ui->mnuYards, &W::mnuYardsClick},
        {ui->mnuResetSizes, &W::mnuResetSizesClick},
        {ui->mnuExit, &W::mnuExitClick},
        {ui->mnuOptimiseLoad, &W::mnuOptimiseLoadClick},
        {ui->mnuBallisticReport, &W::mnuBallisticReportClick},
        {ui->mnuGraphTrajectory, &W::mnuGraphTrajectoryClick},
        {ui->mnuClicksZero, &W::mnuClicksZeroClick},
        {ui->mnuGunPistolRecoil, &W::mnuGunPistolRecoilClick},
        {ui->mnuCompareLoads, &W::mnuCompareLoadsClick},
        {ui->mnuSaveToDisk, &W::mnuSaveToDiskClick},
        {ui->mnuContents, &W::mnuContentsClick},
        {ui->mnuLatestVersion, &W::mnuLatestVersionClick},
        {ui->mnuAbout, &W::mnuAboutClick},
    };
    for (const auto& [action, handler] : items)
        connectGuarded(action, &QAction::triggered, this, handler);
    connectGuarded(ui->btnMyGuns, &QPushButton::clicked, this, &W::btnMyGunsClick);
    connectGuarded(ui->btnMyLoads, &QPushButton::clicked, this, &W::btnMyLoadsClick);

    // The toggle decides by the check mark it finds, as start-up calls it; the mark
    // that Qt has already flipped for the click is put back first.
    connect(ui->mnuShowWindDrift, &QAction::triggered, this, [this](bool nowChecked) {
        ui->mnuShowWindDrift->setChecked(!nowChecked);
        guard([this] { mnuShowWindDriftClick(); });
    });
}

namespace {

QWidget* fieldWidget(const Ui::TfrmMainWindow& f, TfrmMainWindow::Field field) {
    using F = TfrmMainWindow::Field;
    switch (field) {
    case F::MuzzleVelocity:
        return f.txtmuzzlevelocity;
    case F::BallisticCoefficient:
        return f.txtballisticcoefficient;
    case F::BulletWeight:
        return f.txtbulletweight;
    case F::SightHeight:
        return f.txtsightheight;
    case F::PowderCharge:
        return f.txtPowderCharge;
    case F::GunWeight:
        return f.txtGunWeight;
    case F::TargetRange:
        return f.txtTargetRange;
    case F::ZeroRange:
        return f.txtZeroRange;
    case F::FiringAngle:
        return f.txtFiringAngle;
    case F::LoadDescription:
        return f.lblLoadDes;
    case F::Manufacturer:
        return f.lblMNF;
    case F::BallisticCoefficientLabel:
        return f.lblBC;
    case F::MuzzleVelocityLabel:
        return f.lblMV;
    case F::BulletStyleWeight:
        return f.lblBulletStyleWeight;
    case F::TargetSizeScale:
        return f.lblTargetSizeScale;
    }
    return nullptr;
}

// The fields that say which gun and load the shot on screen belongs to.
bool namesTheShot(TfrmMainWindow::Field field) {
    using F = TfrmMainWindow::Field;
    switch (field) {
    case F::MuzzleVelocity:
    case F::BallisticCoefficient:
    case F::BulletWeight:
    case F::SightHeight:
    case F::LoadDescription:
        return true;
    default:
        return false;
    }
}

} // namespace

QString TfrmMainWindow::fieldText(Field field) const {
    QWidget* w = fieldWidget(*ui, field);
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    return static_cast<QLabel*>(w)->text();
}

void TfrmMainWindow::setFieldText(Field field, const QString& text) {
    // Another gun or load takes the place of the one the figures were computed for:
    // they go now, so that a calculation that refuses before reaching the engine (a
    // range typed wrong) leaves no figure of the shot before under the new load.
    if (namesTheShot(field) && fieldText(field) != text)
        withdrawShot();
    QWidget* w = fieldWidget(*ui, field);
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->setText(text);
    else
        static_cast<QLabel*>(w)->setText(text);
}

bool TfrmMainWindow::metresChecked() const {
    return ui->mnuMetres->isChecked();
}

bool TfrmMainWindow::yardsChecked() const {
    return ui->mnuYards->isChecked();
}

void TfrmMainWindow::updateWindDisplay(const QString& directionText, const QString& speedText) {
    showWindDirection({ui->imgWindDirIcon, ui->ImageCWRL, ui->lblCrosswindspeed},
                      ui->mnuShowWindDrift->isChecked(), directionText, speedText);
}

// The whole layout scales with the window, as drawn for the default client area.
void TfrmMainWindow::scaleContentWithWindow() {
    const WindowSize& design = defaultWindowSizes()[sizepair::MainWindow];
    new ScaledContent(ui->centralwidget, QSize(design.clientWidth, design.clientHeight));
}

void TfrmMainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        guard([this] { FormActivate(); });
}

void TfrmMainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (event->spontaneous() || !bRunStartupOnShow)
        return;
    bRunStartupOnShow = false;
    // Just after the show, so that start-up's messages and its closing on failure
    // meet a window that is on the screen.
    QTimer::singleShot(0, this, [this] { guard([this] { FormShow(); }); });
}

void TfrmMainWindow::closeEvent(QCloseEvent* event) {
    bool canClose = false;
    guard([&] { canClose = FormCloseQuery(); });
    if (!canClose) {
        event->ignore();
        return;
    }
    event->accept();
    // The main window is the program: windows shown beside it close with it.
    QCoreApplication::quit();
}
