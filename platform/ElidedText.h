#pragma once
// A name too long for its place shows its start and ends in "…", with the whole name
// on hover, while the control keeps the whole text for the code that reads it back
// (text() is never shortened). A name that fits is drawn by the control as ever.
//
//   elidedLines()    the shortening itself, for text that is drawn elsewhere (a
//                    chart's legend) as for the two controls below
//   ElidedLabel      a plain-text label, one line or word-wrapped
//   ElidedLineEdit   an edit that shows the start of its text while it is not being
//                    edited

#include <QLabel>
#include <QLineEdit>
#include <QStringList>

class QFont;
class QFontMetrics;

// How `text` is shown in `width` pixels and at most `maxLines` lines (at least one):
// broken at its line breaks and, when `wrap`, between words, as the controls show a
// text whole. When it does not fit so, `shortened` is set: the lines are then also
// broken inside a word that is wider than a line, every line is at most `width`
// wide, and where text is left out the last line shown ends in "…".
struct ShownText {
    QStringList lines;
    bool shortened = false;
};
ShownText elidedLines(const QString& text, const QFont& font, int width, int maxLines, bool wrap);

// How many lines of this font a box `height` pixels high holds; at least one.
int linesInHeight(const QFontMetrics& metrics, int height);

// A tooltip that shows `text` as typed (markup as text), wrapped when it is long.
QString plainTextTip(const QString& text);

class ElidedLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString shownText READ shownText)

public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    // What the label shows at its present size: its text, or the start of it
    // ending in "…", lines separated by "\n".
    QString shownText() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect textRect() const;
};

class ElidedLineEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QString shownText READ shownText)

public:
    explicit ElidedLineEdit(QWidget* parent = nullptr);

    // What the edit shows while it has no focus: its text, or the start of it ending
    // in "…". While it is being edited it shows the text as any edit does.
    QString shownText() const;

protected:
    bool event(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect textRect() const;
};
