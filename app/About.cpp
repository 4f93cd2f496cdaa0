/*
 * Builds the fixed-size About dialog with its picture and a guarded close button, and refills the
 * version label from the store each time the program itself shows the dialog.
 */
#include "About.h"
#include "ui_About.h"

#include "Pictures.h"

#include "Guard.h"
#include "ShotStore.h"

#include <QShowEvent>

TfrmAbout::TfrmAbout(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TfrmAbout>()) {
    setObjectName(QStringLiteral("frmAbout"));
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(235, 444);
    ui->imgQuarnLogo->setPixmap(aboutPixmap(160));

    connectGuarded(ui->btnClose, &QPushButton::clicked, this, &TfrmAbout::btnCloseClick);
}

TfrmAbout::~TfrmAbout() = default;

void TfrmAbout::FormShow() {
    ui->lblQuarnVersion->setText(QStringLiteral("Version: ") + store().sVersion);
}

void TfrmAbout::btnCloseClick() {
    close();
}

void TfrmAbout::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system (a restore from minimised, for instance), so
    // only shows the program asks for refresh the version text.
    if (!event->spontaneous())
        guard([this] { FormShow(); });
}
