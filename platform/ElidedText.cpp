#include "ElidedText.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>
#include <vector>

namespace {

// The lines of one paragraph at `width`, each with the offset where it starts.
struct LaidLine {
    int start;
    QString text;
};

// No line `width` pixels wide holds more characters than this (none is narrower than
// half a pixel): only so much of a huge text is measured.
qsizetype charactersThatFit(int width) {
    return 2 * static_cast<qsizetype>(width) + 2;
}

// Stops after `maxLines` + 1 lines: a text that long is shortened anyway.
std::vector<LaidLine> layParagraph(const QString& paragraph, const QFont& font, int width,
                                   QTextOption::WrapMode mode, int maxLines) {
    std::vector<LaidLine> lines;
    // The lines shown hold no more characters than this.
    const qsizetype shown = (maxLines + 1) * charactersThatFit(width);
    QTextLayout layout(paragraph.left(shown), font);
    QTextOption option;
    option.setWrapMode(mode);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine();
         line.isValid() && static_cast<int>(lines.size()) <= maxLines; line = layout.createLine()) {
        line.setLineWidth(width);
        lines.push_back({line.textStart(), paragraph.mid(line.textStart(), line.textLength())});
    }
    layout.endLayout();
    if (lines.empty())
        lines.push_back({0, QString()});
    return lines;
}

QString withoutTrailingBlanks(QString line) {
    while (!line.isEmpty() && line.back().isSpace())
        line.chop(1);
    return line;
}

// The lines of every paragraph, at their offsets in the whole text and without their
// trailing blanks; stops once there are more than `maxLines`.
std::vector<LaidLine> layParagraphs(const QStringList& paragraphs, const QFont& font, int width,
                                    QTextOption::WrapMode mode, int maxLines) {
    std::vector<LaidLine> lines;
    int offset = 0;
    for (const QString& paragraph : paragraphs) {
        for (const LaidLine& line : layParagraph(paragraph, font, width, mode, maxLines))
            lines.push_back({offset + line.start, withoutTrailingBlanks(line.text)});
        offset += static_cast<int>(paragraph.size()) + 1;
        if (static_cast<int>(lines.size()) > maxLines)
            break;
    }
    return lines;
}

// The start of `text` that fits in `width`, ending in "…" where text is left out.
// Only as many characters as could fit are measured, so that a huge text costs no
// more than a short one.
QString elidedStart(const QFontMetrics& metrics, const QString& text, int width) {
    qsizetype cap = charactersThatFit(width);
    if (text.size() <= cap)
        return metrics.elidedText(text, Qt::ElideRight, width);
    if (text.at(cap - 1).isHighSurrogate())
        ++cap;
    const QString ellipsis(QChar(0x2026));
    QString elided = metrics.elidedText(text.left(cap), Qt::ElideRight, width);
    if (!elided.endsWith(ellipsis)) {
        // The measured start fits whole (characters of no width): it is still cut.
        while (!elided.isEmpty() && metrics.horizontalAdvance(elided + ellipsis) > width)
            elided.chop(1);
        elided += ellipsis;
    }
    return elided;
}

// Tooltips show the whole text; an edit or label that shows it whole needs none.
bool showWholeTextTip(QWidget& control, QEvent* event, const QString& text, bool shortened) {
    if (event->type() != QEvent::ToolTip || !control.toolTip().isEmpty() || !shortened)
        return false;
    const auto* help = static_cast<QHelpEvent*>(event);
    QToolTip::showText(help->globalPos(), plainTextTip(text), &control, control.rect());
    return true;
}

} // namespace

ShownText elidedLines(const QString& text, const QFont& font, int width, int maxLines, bool wrap) {
    maxLines = std::max(1, maxLines);
    width = std::max(0, width);
    const QFontMetrics metrics(font);
    const QStringList paragraphs = text.split(QLatin1Char('\n'));

    // Laid out as the controls lay out a text they show whole.
    std::vector<LaidLine> lines;
    bool everyLineFits = true;
    if (wrap) {
        lines = layParagraphs(paragraphs, font, width, QTextOption::WordWrap, maxLines);
        everyLineFits = std::all_of(lines.begin(), lines.end(), [&](const LaidLine& line) {
            return metrics.horizontalAdvance(line.text) <= width;
        });
    } else {
        int offset = 0;
        for (const QString& paragraph : paragraphs) {
            everyLineFits = everyLineFits && paragraph.size() <= charactersThatFit(width) &&
                            metrics.horizontalAdvance(paragraph) <= width;
            lines.push_back({offset, paragraph});
            offset += static_cast<int>(paragraph.size()) + 1;
            if (static_cast<int>(lines.size()) > maxLines)
                break;
        }
    }
    if (everyLineFits && static_cast<int>(lines.size()) <= maxLines) {
        ShownText whole;
        for (const LaidLine& line : lines)
            whole.lines << line.text;
        return whole;
    }

    // Too long: a word wider than the line is broken inside, and the line where the
    // room ends takes the rest of the text, shortened.
    if (wrap)
        lines = layParagraphs(paragraphs, font, width, QTextOption::WrapAtWordBoundaryOrAnywhere,
                              maxLines);
    ShownText shown;
    shown.shortened = true;
    const bool more = static_cast<int>(lines.size()) > maxLines;
    const int count = std::min(maxLines, static_cast<int>(lines.size()));
    for (int i = 0; i < count; ++i) {
        const LaidLine& line = lines[static_cast<std::size_t>(i)];
        if (i == count - 1 && more) {
            // elidedStart() measures no more of it than could fit.
            QString rest = text.mid(line.start, charactersThatFit(width) + 2);
            rest.replace(QLatin1Char('\n'), QLatin1Char(' '));
            shown.lines << elidedStart(metrics, rest, width);
        } else {
            shown.lines << elidedStart(metrics, line.text, width);
        }
    }
    return shown;
}

int linesInHeight(const QFontMetrics& metrics, int height) {
    if (height <= metrics.height())
        return 1;
    return 1 + (height - metrics.height()) / std::max(1, metrics.lineSpacing());
}

QString plainTextTip(const QString& text) {
    QString escaped = text.toHtmlEscaped();
    escaped.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return QStringLiteral("<p>") + escaped + QStringLiteral("</p>");
}

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
}

QRect ElidedLabel::textRect() const {
    const int m = margin();
    return contentsRect().adjusted(m, m, -m, -m);
}

QString ElidedLabel::shownText() const {
    const QRect r = textRect();
    const ShownText shown = elidedLines(text(), font(), r.width(),
                                        linesInHeight(fontMetrics(), r.height()), wordWrap());
    return shown.shortened ? shown.lines.join(QLatin1Char('\n')) : text();
}

bool ElidedLabel::event(QEvent* event) {
    if (showWholeTextTip(*this, event, text(), shownText() != text()))
        return true;
    return QLabel::event(event);
}

void ElidedLabel::paintEvent(QPaintEvent* event) {
    const QString shown = shownText();
    if (shown == text()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    // Word wrapping is done: only the alignment applies to the lines shown.
    style()->drawItemText(&painter, textRect(), static_cast<int>(alignment()), palette(),
                          isEnabled(), shown, foregroundRole());
}

ElidedLineEdit::ElidedLineEdit(QWidget* parent) : QLineEdit(parent) {
    // A text put in from outside is read from its start, as it is shown.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!hasFocus())
            setCursorPosition(0);
    });
}

QRect ElidedLineEdit::textRect() const {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    // The edit's own inner margins of 2 pixels across and 1 down, as it draws its text.
    return style()
        ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
        .marginsRemoved(textMargins())
        .adjusted(2, 1, -2, -1);
}

QString ElidedLineEdit::shownText() const {
    if (echoMode() != QLineEdit::Normal)
        return text();
    const ShownText shown = elidedLines(text(), font(), textRect().width(), 1, false);
    return shown.shortened ? shown.lines.join(QString()) : text();
}

bool ElidedLineEdit::event(QEvent* event) {
    if (showWholeTextTip(*this, event, text(), !hasFocus() && shownText() != text()))
        return true;
    return QLineEdit::event(event);
}

void ElidedLineEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    setCursorPosition(0);
}

void ElidedLineEdit::paintEvent(QPaintEvent* event) {
    const QString shown = shownText();
    if (hasFocus() || shown == text()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    painter.drawText(textRect(), static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter), shown);
}
