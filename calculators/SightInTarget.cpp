/*
 * Shows a fixed-size dialog with a preview of the printable sight-in sheet and three links. The
 * preview is painted on the first showing only and fades in each time the window opens. The links
 * open the target PDF or its help page from the data folder, or the reader download page, through
 * the UI service.
 */
#include "SightInTarget.h"

#include "ClickableLabel.h"
#include "DataFolder.h"
#include "DataPictures.h"
#include "Guard.h"
#include "Ui.h"
#include "WindowSizes.h"

#include "ui_SightInTarget.h"

#include <QGraphicsOpacityEffect>
#include <QPixmap>
#include <QPropertyAnimation>

namespace {

// Opened as it stands, without the data folder in front.
const QString kReaderDownloadPage = QStringLiteral("https://get.adobe.com/reader/");
constexpr int kFadeInMs = 200;

} // namespace

TfrmSightInTarget::TfrmSightInTarget(QWidget* parent)
    : CalculatorWindow(sizepair::SightInTarget, parent),
      ui(std::make_unique<Ui::TfrmSightInTarget>()) {
    setObjectName(QStringLiteral("frmSightInTarget"));
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    // The effect belongs to the image label and the animation to the window, so each goes with its
    // owner; the animation drives the effect's opacity from 0 to 1.
    auto* opacity = new QGraphicsOpacityEffect(ui->imgSightIn);
    ui->imgSightIn->setGraphicsEffect(opacity);
    previewFadeIn = new QPropertyAnimation(opacity, "opacity", this);
    previewFadeIn->setDuration(kFadeInMs);
    previewFadeIn->setStartValue(0.0);
    previewFadeIn->setEndValue(1.0);

    connectGuarded(ui->btnClose, &QPushButton::clicked, this, &TfrmSightInTarget::btnCloseClick);
    connectGuarded(ui->lblHelp, &ClickableLabel::clicked, this, &TfrmSightInTarget::lblHelpClick);
    connectGuarded(ui->lblViewTarget, &ClickableLabel::clicked, this,
                   &TfrmSightInTarget::lblViewTargetClick);
    connectGuarded(ui->lblDownloadAdobe, &ClickableLabel::clicked, this,
                   &TfrmSightInTarget::lblDownloadAdobeClick);
}

TfrmSightInTarget::~TfrmSightInTarget() = default;

void TfrmSightInTarget::FormShow() {
    // The size is fixed for the user, not for the pair: free it, apply, fix it again.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    applyWindowSize();
    setFixedSize(size());

    // Drawn on the first showing only: every window exists from start-up on.
    if (ui->imgSightIn->pixmap().isNull()) {
        // Rendered at twice the label's minimum width with a pixel ratio of 2, so it shows at that
        // width but stays sharp: a 300-wide label gets a 600-pixel image.
        const int width = ui->imgSightIn->minimumWidth();
        constexpr int kSharpness = 2; // enough for a high-resolution screen
        QPixmap preview = QPixmap::fromImage(datapictures::sightInSheetImage(width * kSharpness));
        preview.setDevicePixelRatio(kSharpness);
        ui->imgSightIn->setPixmap(preview);
    }
    // Stopped first so a window reopened during a fade starts again from transparent.
    previewFadeIn->stop();
    previewFadeIn->start();
}

void TfrmSightInTarget::btnCloseClick() {
    close();
}

void TfrmSightInTarget::lblHelpClick() {
    // Refreshed before every open, so a changed data folder is followed.
    GetFilePath();
    Open(sGetPathToTarget + QStringLiteral("sight_in_trg.htm"));
}

void TfrmSightInTarget::lblViewTargetClick() {
    GetFilePath();
    Open(sGetPathToTarget + QStringLiteral("SightInTarget.pdf"));
}

void TfrmSightInTarget::lblDownloadAdobeClick() {
    Open(kReaderDownloadPage);
}

void TfrmSightInTarget::GetFilePath() {
    sGetPathToTarget = dataFolder();
}

void TfrmSightInTarget::Open(const QString& path) {
    uiService().openPage(path);
}
