/*
 * Builds the report page as a list of HTML pieces: the head with its style rules and the body's
 * scale rule, the chosen sections, each a centred table 550 wide, and then the data table. The
 * table's name row, unit row and data rows share one column filter, so every cell stays under its
 * head. User texts are escaped at the point where they join the page; fixed labels go in as they
 * are.
 */
#include "ReportPage.h"

#include "TextNumber.h"

#include <QLocale>

namespace {

// Every cell and row carries its own inline border, on top of the head's collapse rule.
const QString kCell = QStringLiteral("<td style=\"border:1px solid black;\">");
const QString kRowStart = QStringLiteral("<tr style=\"border:1px solid black;\">");

// Fixed labels are written raw; only user text passes through here.
QString esc(const QString& s) {
    return s.toHtmlEscaped();
}

// Does not escape: callers pass text already escaped or fixed.
QString paragraphRow(const QString& text) {
    return QStringLiteral("<tr><td><P>") + text + QStringLiteral("</P></td></tr>");
}

QString boldCell(const QString& text) {
    return kCell + QStringLiteral("<b>") + text + QStringLiteral("</b></td>");
}

void appendGun(QStringList& page, const ReportPageTexts& t) {
    page << QStringLiteral("<table width=550 align=center><tr><td><h3>GUN:</h3></td></tr>")
         << QStringLiteral("<tr><td><P>") + esc(t.gunCaption) +
                QStringLiteral("</P></td></tr></table>")
         << QStringLiteral("<BR>");
}

void appendBullet(QStringList& page, const ReportPageTexts& t) {
    // Among the bullet rows the drag number follows a G: drag function 7 reads "Drag Table: G7".
    page << QStringLiteral(
                "<table width=550 align=center><tr><td><h3>BULLET DETAILS:</h3></td></tr>")
         << paragraphRow(esc(t.manufacturer)) << paragraphRow(esc(t.bulletStyleWeight))
         << paragraphRow(QStringLiteral("Ballistic Coefficient: ") + esc(t.ballisticCoefficient))
         << paragraphRow(QStringLiteral("Muzzle Velocity (Fps): ") + esc(t.muzzleVelocity))
         << paragraphRow(QStringLiteral("Drag Table: G") + textnum::toText(I(t.dragFunction)))
         << paragraphRow(QStringLiteral("Case Type: ") + esc(t.caseType))
         << paragraphRow(QStringLiteral("Primer Type: ") + esc(t.primerType))
         << paragraphRow(QStringLiteral("Powder Type: ") + esc(t.powderType))
         << QStringLiteral("<tr><td><P>Powder Charge: ") + esc(t.powderCharge) +
                QStringLiteral("gns</P></td></tr></table>")
         << QStringLiteral("<BR>");
}

void appendAtmosphere(QStringList& page, const ReportPageTexts& t) {
    page << QStringLiteral("<table width=550 align=center><tr><td><h3>ATMOSPHERIC "
                           "CONDITIONS:</h3></td></tr>")
         << paragraphRow(QStringLiteral("Altitude (Feet): ") + esc(t.altitude))
         << paragraphRow(QStringLiteral("Wind Speed (Mph)/Direction: ") + esc(t.windSpeed) +
                         QStringLiteral(" mph from ") + esc(t.windDirection))
         << paragraphRow(QStringLiteral("Humidity: ") + esc(t.humidity) + QStringLiteral("%"))
         << paragraphRow(QStringLiteral("Pressure (In Hg): ") + esc(t.pressure))
         << QStringLiteral("<tr><td><P>Temperature (degrees Fahrenheit): ") + esc(t.temperature) +
                QStringLiteral("</P></td></tr></table>")
         << QStringLiteral("<BR>");
}

void appendOptimum(QStringList& page, const ReportPageTexts& t) {
    page << QStringLiteral("<table align=center width=550><tr><td><H3>OPTIMUM SETTINGS:</H3> ") +
                esc(t.optimumSights) + QLatin1Char(' ') + esc(t.optimumPBR) +
                QStringLiteral("<td></tr></table>")
         << QStringLiteral("<BR><BR>");
}

struct ColumnHead {
    const char* name;
    const char* unitLine; // nullptr: the unit line comes from the layout
};

// The page's heads of the data columns; the time unit reads "(SEC)" here.
constexpr ColumnHead kColumnHeads[kReportColumnCount] = {
    {"RANGE", nullptr},   {"VELOCITY", "(FPS)"}, {"ENERGY", "(FT-LBS)"}, {"PATH", "(Inches)"},
    {"DROP", "(Inches)"}, {"DRIFT", nullptr},    {"TOF", "(SEC)"},       {"ZERO ADJ", nullptr},
};

QString unitLineOf(int column, const ReportPageLayout& layout) {
    switch (column) {
    case RangeColumn:
        return layout.unitsToDisplay;
    case DriftColumn:
        return layout.driftUnitLine;
    case ZeroAdjColumn:
        return layout.zeroAdjustLabel;
    default:
        return QString::fromLatin1(kColumnHeads[column].unitLine);
    }
}

void appendTable(QStringList& page, const ReportPageLayout& layout,
                 const std::vector<ReportRow>& rows) {
    QString names = QStringLiteral("<table class=\"format\" style=\"border:1px solid "
                                   "black;border-collapse:collapse;float:center\">") +
                    kRowStart;
    QString units = kRowStart;
    for (int c = 0; c < kReportColumnCount; ++c) {
        // Range is shown whatever columns[0] says; the same test in the head and in every row
        // keeps cells under their heads.
        if (c != RangeColumn && !layout.columns[c])
            continue;
        names += boldCell(QString::fromLatin1(kColumnHeads[c].name));
        units += boldCell(esc(unitLineOf(c, layout)));
    }
    // Two head rows: the column names, then their unit lines.
    page << names + QStringLiteral("</tr>") << units + QStringLiteral("</tr>");

    for (const ReportRow& row : rows) {
        QString line = kRowStart;
        for (int c = 0; c < kReportColumnCount; ++c) {
            if (c != RangeColumn && !layout.columns[c])
                continue;
            line += kCell + esc(row[c]) + QStringLiteral("</td>");
        }
        page << line + QStringLiteral("</tr>");
    }
    // Closes the body and html that reportPage opened, so the table must be the last piece.
    page << QStringLiteral("</table></body></html>");
}

} // namespace

QString scaleRule(double scale) {
    // The C locale keeps a decimal point: 0.75 gives "0.75" even where the user's locale writes
    // "0,75".
    const QString s = textnum::toText(D(scale), QLocale::c());
    // Both factors are equal, so width and height shrink alike: "0.75,0.75".
    const QString pair = s + QLatin1Char(',') + s;
    // Every %1 takes the same pair, one per vendor-prefixed property.
    return QStringLiteral("{transform:scale(%1);-webkit-transform:scale(%1);-moz-transform: "
                          "scale(%1);-o-transform:scale(%1);-ms-transform:scale(%1);}")
        .arg(pair);
}

QStringList reportPage(const ReportPageTexts& texts, const ReportPageLayout& layout,
                       const std::vector<ReportRow>& rows) {
    QStringList page;
    // 30 covers the fixed pieces: 3 head lines, at most 23 section lines (gun 3, bullet 11,
    // atmosphere 7, optimum 2) and 3 table lines.
    page.reserve(static_cast<qsizetype>(rows.size()) + 30);
    // The second piece applies the layout's scale rule to the whole body.
    page << QStringLiteral("<html><head><style>table.format "
                           "{margin-left:auto;margin-right:auto;}body {text-align:center;}table "
                           "{border-collapse: collapse;}td{padding: 3px;}")
         << QStringLiteral("body") + layout.scaleRule << QStringLiteral("</style></head><body>");
    // Sections always come in gun, bullet, atmosphere, optimum order, each skipped on its own
    // flag.
    if (layout.sections[GunSection])
        appendGun(page, texts);
    if (layout.sections[BulletSection])
        appendBullet(page, texts);
    if (layout.sections[AtmosphericSection])
        appendAtmosphere(page, texts);
    if (layout.sections[OptimumSection])
        appendOptimum(page, texts);
    // The table comes even with no rows: its two head rows still print.
    appendTable(page, layout, rows);
    return page;
}
