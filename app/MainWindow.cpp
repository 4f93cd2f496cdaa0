#include "app/MainWindow.h"

#include "app/AtmosphericConditions.h"
#include "app/Pictures.h"
#include "app/SightCorrections.h"
#include "app/Windows.h"
#include "platform/Guard.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QStyle>

TfrmMainWindow::TfrmMainWindow(QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TfrmMainWindow>()) {
    setObjectName(QStringLiteral("frmMainWindow"));
    ui->setupUi(this);
    createMenus();
    createPictures();
    hideStartupControls();
    connectHandlers();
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
}

void TfrmMainWindow::hideStartupControls() {
    // The load and gun fields are the current state that the record windows write
    // and every calculation reads; the labels above show the load to the user.
    ui->pnlLoadFields->hide();
    const std::initializer_list<QWidget*> hidden = {
        ui->shpBullet,           ui->Shot1,          ui->lblShotOffTarget, ui->lblElevCorrection,
        ui->lblWDcorrection,     ui->imgWindDirIcon, ui->ImageCWRL,        ui->lblCrosswindspeed,
        ui->BulletDriftHighligt, ui->LockInColorBox};
    for (QWidget* w : hidden)
        w->hide();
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

void TfrmMainWindow::mnuChangeAtmosphericConditionsClick() {
    forms().frmAtmosphere->exec();
}

void TfrmMainWindow::mnuSetWindSpeedDirClick() {
    forms().frmAtmosphere->exec();
}

void TfrmMainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        guard([this] { FormActivate(); });
}

void TfrmMainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    // The main window is the program: windows shown beside it close with it.
    QCoreApplication::quit();
}
