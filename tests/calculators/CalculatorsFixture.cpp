/*
 * Provides a test with the load editor and the BC and MV calculators, bound from the registry,
 * over a store holding the demo load. The constructor sets the C locale, places the load, clicks
 * the main window's btnQuarn and then types the same load into the editor. The helpers find
 * controls by object name and read, type, select or click them. Each helper is static except
 * enterStale, which also checks the messages the fake Ui recorded.
 */
#include "CalculatorsFixture.h"

#include "Controls.h"
#include "DemoLoad.h"

#include "AddEditLoad.h"
#include "BCCalculations.h"
#include "ClickableLabel.h"
#include "MVCalculations.h"
#include "MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>

// gtest uses this overload to print QString values in quotes in failure messages.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

CalculatorsFixture::CalculatorsFixture()
    : loadEditor(*windowRegistry().frmAddEditLoad), bcWindow(*windowRegistry().frmBCCalculations),
      mvWindow(*windowRegistry().frmMVCalculations) {
    QLocale::setDefault(QLocale::c());
    placeDemoLoad(1000, 100);
    // The click runs before the editor's fields are filled, so the store holds what that
    // calculation left before the calculators are opened.
    windowRegistry().frmMainWindow->btnQuarnClick();
    setText(loadEditor, "txtMV", QStringLiteral("2650"));
    setText(loadEditor, "txtBC", QStringLiteral("0.462"));
    setText(loadEditor, "txtBW", QStringLiteral("168"));
    select(loadEditor, "cmbDragF", QStringLiteral("G1"));
}

CalculatorsFixture::~CalculatorsFixture() {
    // Puts the system locale back so that later tests in the same process do not run under the C
    // locale.
    QLocale::setDefault(QLocale::system());
}

void CalculatorsFixture::show(QDialog& window) {
    window.show();
    QApplication::processEvents();
}

// Works on line edits and labels; any other widget type adds a non-fatal failure and returns an
// empty string, so the test keeps running.
QString CalculatorsFixture::text(QWidget& window, const char* name) {
    QWidget* found = control<QWidget>(window, name);
    if (auto* edit = qobject_cast<QLineEdit*>(found))
        return edit->text();
    if (auto* label = qobject_cast<QLabel*>(found))
        return label->text();
    ADD_FAILURE() << name << " holds no text";
    return {};
}

void CalculatorsFixture::setText(QWidget& window, const char* name, const QString& text) {
    control<QLineEdit>(window, name)->setText(text);
}

void CalculatorsFixture::select(QWidget& window, const char* comboName, const QString& item) {
    auto* combo = control<QComboBox>(window, comboName);
    const int index = combo->findText(item);
    // A fatal assertion in a void helper returns only from select, so the combo keeps its current
    // item and the calling test goes on to fail later.
    ASSERT_GE(index, 0) << item.toStdString();
    combo->setCurrentIndex(index);
}

QString CalculatorsFixture::selected(QWidget& window, const char* comboName) {
    return control<QComboBox>(window, comboName)->currentText();
}

void CalculatorsFixture::click(QWidget& window, const char* buttonName) {
    auto* button = control<QAbstractButton>(window, buttonName);
    // Only expects the button to be enabled and clicks it regardless, so a disabled button is
    // reported and the test carries on.
    EXPECT_TRUE(button->isEnabled()) << buttonName << " is disabled";
    button->click();
}

void CalculatorsFixture::clickLink(QWidget& window, const char* labelName) {
    // Emits the label's clicked signal directly instead of sending a mouse event.
    emit control<ClickableLabel>(window, labelName)->clicked();
}

bool CalculatorsFixture::isEnabled(QWidget& window, const char* name) {
    return control<QWidget>(window, name)->isEnabled();
}

QString CalculatorsFixture::focusName(const QWidget& window) {
    const QWidget* focus = window.focusWidget();
    // An empty name means no widget in the window has focus.
    return focus ? focus->objectName() : QString();
}

void CalculatorsFixture::enterStale(QWidget& window, const StaleResult& c, const char* button) {
    QWidget* entry = control<QWidget>(window, c.control);
    // A radio button is simply checked, a combo gets the case's item by text, and any other
    // control is treated as a line edit.
    if (auto* radio = qobject_cast<QRadioButton*>(entry))
        radio->setChecked(true);
    else if (entry->inherits("QComboBox"))
        select(window, c.control, QLatin1String(c.entry));
    else
        setText(window, c.control, QLatin1String(c.entry));
    if (c.calculate)
        click(window, button);
    // An empty message in the case means no message at all is expected, so the compare is against
    // an empty list.
    EXPECT_EQ(fake.messages, *c.message ? QStringList{QLatin1String(c.message)} : QStringList{});
}
