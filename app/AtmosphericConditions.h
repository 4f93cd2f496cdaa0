#pragma once
// The atmospheric conditions dialog: its six edits are the current conditions that
// every calculation reads. APPLY checks them, updates the main window's wind display,
// recalculates, stores the conditions and closes; the arrows of the compass rose set
// the wind direction.

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmAtmosphere;
}

class TfrmAtmosphere : public QDialog {
    Q_OBJECT

public:
    explicit TfrmAtmosphere(QWidget* parent = nullptr);
    ~TfrmAtmosphere() override;

    // The six condition edits, as every calculation reads them.
    enum class Field {
        Temperature,  // txtTemperature
        Altitude,     // txtAltitude
        Pressure,     // txtpressure
        Humidity,     // txtHumidity
        WindSpeed,    // txtwindspeed
        WindDirection // txtWindDirection
    };
    QString fieldText(Field field) const;

    // The data folder, set when the dialog is shown and when a help page is opened.
    QString sPathToGraphics;
    QString sGetPathToTarget;

    void FormShow();
    // The closing check: false keeps the dialog open.
    bool FormCloseQuery();
    void cmdAcceptConditionsClick();
    void cmdSetStandardClick();
    void btnAdjustPressureALClick();
    void imgNorthClick();
    void imgNEClick();
    void imgEastClick();
    void imgSEClick();
    void imgSouthClick();
    void imgSWClick();
    void imgWestClick();
    void imgNWClick();
    void Label4Click();
    void lblNeedHelpClick();
    void GetFilePath();
    // Escape closes through the same check as the close box.
    void reject() override;
    // Whether a text passes the input check of that field, without a message.
    static bool inputAccepted(Field field, const QString& text);

signals:
    // APPLY took new conditions: the windows of the folders above that show results
    // for them (the load comparison) recalculate.
    void conditionsApplied();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    const std::unique_ptr<Ui::TfrmAtmosphere> ui;

    void connectHandlers();
    // The six checks in their order; shows the first failure and focuses its edit.
    bool checkInputs();
    bool checkAltitude();
    // Selects the arrow of preset `index` (clockwise from North).
    void selectArrow(int index);
    void loadArrowPictures(int selectedIndex);
    bool closeCheckPassed();
};
