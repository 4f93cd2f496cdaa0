/*
 * Holds the common base of the record dialogs and their small helpers. Escape reaches the dialog's
 * reject(), which hands it to the subclass's closeByEscape. The helpers turn widget state into
 * plain text: the selected row of a list, a memo's text with Unicode separators turned into "\n",
 * HTML-escaped sheet values, and sheets that are written to the data folder and then opened as a
 * page.
 */
#include "RecordWindow.h"

#include "Guard.h"
#include "TextFile.h"
#include "Ui.h"
#include "UserDatabase.h"

#include "ShotStore.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextDocument>

namespace {

class ApostropheFilter : public QObject {
public:
    using QObject::QObject;

protected:
    // A key press whose text is exactly one apostrophe is consumed and never reaches the field;
    // every other event goes on to QObject's filter, which lets it through.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->text() == QLatin1String("'"))
            return true;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

RecordWindow::RecordWindow(QWidget* parent) : FormDialog(parent) {
    // With the customize hint set and only the title hint added, the title bar has no close,
    // minimize or maximize button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void RecordWindow::reject() {
    // QDialog runs reject() on Escape; overriding it replaces the plain hide with the window's own
    // CLOSE or CANCEL handler.
    guard([this] { closeByEscape(); });
}

void filterApostrophes(QObject* owner, std::initializer_list<QWidget*> fields) {
    // One filter serves every field, and `owner`, as its parent, frees it.
    auto* filter = new ApostropheFilter(owner);
    for (QWidget* field : fields)
        field->installEventFilter(filter);
}

void rejectEntry(QWidget* field, const QString& message) {
    uiService().showMessage(message);
    field->setFocus();
    store().bInvalidEntry = true;
}

QString memoText(const QPlainTextEdit& memo) {
    QString text = memo.document()->toRawText();
    // A QTextDocument ends its blocks with U+2029 and its soft breaks with U+2028; both become
    // "\n".
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

int selectedRow(const QListWidget& list) {
    const QList<QListWidgetItem*> selected = list.selectedItems();
    return selected.isEmpty() ? -1 : list.row(selected.front());
}

QString sheetText(const QString& value) {
    // Built once as a static. "\r\n" is tried first, so a CR LF pair counts as one break and not
    // two.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    // Escaping comes before the replacement, so the "<BR>" put in is never escaped itself.
    QString text = value.toHtmlEscaped();
    text.replace(lineBreak, QStringLiteral("<BR>\n"));
    return text;
}

void printSheet(QPlainTextEdit& memo, const QStringList& lines, const QString& fileName) {
    // A value's line break ends a line of the sheet like any other.
    const QStringList sheet = lines.join(QLatin1Char('\n')).split(QLatin1Char('\n'));
    memo.setPlainText(sheet.join(QLatin1Char('\n')));
    const QString path = recordsDataFolder() + fileName;
    writeTextLines(path, sheet);
    uiService().openPage(path);
}
