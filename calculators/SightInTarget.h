#pragma once
// The sight-in target window: a preview of the printable target SightInTarget.pdf
// of the data folder, and links to the target, to its instructions and to a free PDF
// reader. It computes nothing. Fixed size, only a close box in its title bar.

#include "CalculatorWindow.h"

#include <QString>

#include <memory>

namespace Ui {
class TfrmSightInTarget;
}
class QPropertyAnimation;

class TfrmSightInTarget : public CalculatorWindow {
    Q_OBJECT

public:
    explicit TfrmSightInTarget(QWidget* parent = nullptr);
    ~TfrmSightInTarget() override;

    // The data folder (ending with "/"), set just before a page is opened.
    QString sGetPathToTarget;

    void FormShow() override;
    void btnCloseClick();
    void lblHelpClick();
    void lblViewTargetClick();
    void lblDownloadAdobeClick();
    void GetFilePath();
    void Open(const QString& path);

private:
    std::unique_ptr<Ui::TfrmSightInTarget> ui;
    // The preview fades in once each time the window opens.
    QPropertyAnimation* previewFadeIn = nullptr;
};
