#pragma once
// The ballistic report as an HTML page, one line per piece, as print preview and
// saving write it: the head with the print scale, up to four sections (gun, bullet,
// atmosphere, optimum sight settings) and the bordered table of the shown columns.
// Every text taken from the user's records or fields is HTML-escaped on the way in.

#include "ReportTable.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

enum ReportSection {
    GunSection,
    BulletSection,
    AtmosphericSection,
    OptimumSection,
    kReportSectionCount
};

// The texts the sections show, as they stood when the rows were computed.
struct ReportPageTexts {
    QString gunCaption;
    QString manufacturer;
    QString bulletStyleWeight;
    QString ballisticCoefficient;
    QString muzzleVelocity;
    std::int32_t dragFunction = 0;
    QString caseType;
    QString primerType;
    QString powderType;
    QString powderCharge;
    QString altitude;
    QString windSpeed;
    QString windDirection; // direction text and its suffix, run together
    QString humidity;
    QString pressure;
    QString temperature;
    QString optimumSights;
    QString optimumPBR;
};

struct ReportPageLayout {
    std::array<bool, kReportSectionCount> sections{true, true, true, true};
    // Shown data columns; index 0 (RANGE) is always shown.
    std::array<bool, kReportColumnCount> columns{true, true, true, true, true, true, true, true};
    QString scaleRule;
    QString unitsToDisplay;  // "(Yards)" or "(Metres)"
    QString driftUnitLine;   // "(Inches)" ...
    QString zeroAdjustLabel; // "(Clicks)" ...
};

// The body's scale rule for a print size of 1, 0.75 or 0.5, the number written the
// same whatever the user's locale.
QString scaleRule(double scale);

QStringList reportPage(const ReportPageTexts& texts, const ReportPageLayout& layout,
                       const std::vector<ReportRow>& rows);
