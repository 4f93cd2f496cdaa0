#pragma once
// The settings dialog: the default target and zero ranges of yards and of metres,
// which the range units and APPLY TARGET/ZERO RANGE put into the main window, and
// the speed of a moving target with its unit. Every way of closing runs the closing
// check; a permitted close converts the speed into feet per second (the store's
// vTargetSpeedSetting) and recalculates the main window once.

#include <QDialog>
#include <QString>

#include <memory>
#include <optional>

namespace Ui {
class TfrmSettings;
}

// A speed in the unit of a target-speed unit code ("1" feet per second, "2" miles
// per hour, "3" kilometres per hour, "4" metres per second) in feet per second;
// nothing for another code.
std::optional<double> targetSpeedFeetPerSecond(const QString& unitCode, double speed);

class TfrmSettings : public QDialog {
    Q_OBJECT

public:
    explicit TfrmSettings(QWidget* parent = nullptr);
    ~TfrmSettings() override;

    // The speed of a moving target as typed, in the unit of the radio buttons.
    QString targetSpeedText() const;
    // The default target and zero ranges of a unit, as typed.
    QString defaultTargetRange(bool metres) const;
    QString defaultZeroRange(bool metres) const;

    void FormShow();
    void cmdOkClick();
    void btnApply2Click();
    // The closing check: false keeps the dialog open.
    bool FormCloseQuery();
    void FormClose();
    // The unit code of the selected radio button.
    QString selectedSpeedUnit() const;
    // Escape closes through the same check as the close box.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    const std::unique_ptr<Ui::TfrmSettings> ui;

    // The check both APPLY buttons share; its messages leave the focus alone.
    bool rangesPass();
};
