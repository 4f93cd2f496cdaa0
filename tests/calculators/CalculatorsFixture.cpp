#include "CalculatorsFixture.h"

#include "DemoLoad.h"

#include "app/MainWindow.h"
#include "app/Pictures.h"
#include "calculators/BCCalculations.h"
#include "calculators/MVCalculations.h"
#include "records/AddEditLoad.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

template <typename T> T* control(QWidget& window, const char* name) {
    T* found = window.findChild<T*>(QLatin1String(name));
    if (!found)
        ADD_FAILURE() << "no control " << name;
    return found;
}

} // namespace

CalculatorsFixture::CalculatorsFixture()
    : loadEditor(*forms().frmAddEditLoad), bcWindow(*forms().frmBCCalculations),
      mvWindow(*forms().frmMVCalculations) {
    QLocale::setDefault(QLocale::c());
    placeDemoLoad(1000, 100);
    forms().frmMainWindow->btnQuarnClick();
    setText(loadEditor, "txtMV", QStringLiteral("2650"));
    setText(loadEditor, "txtBC", QStringLiteral("0.462"));
    setText(loadEditor, "txtBW", QStringLiteral("168"));
    select(loadEditor, "cmbDragF", QStringLiteral("G1"));
}

CalculatorsFixture::~CalculatorsFixture() {
    QLocale::setDefault(QLocale::system());
}

void CalculatorsFixture::show(QDialog& window) {
    window.show();
    QApplication::processEvents();
}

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
    if (auto* edit = control<QLineEdit>(window, name))
        edit->setText(text);
}

void CalculatorsFixture::select(QWidget& window, const char* comboName, const QString& item) {
    if (auto* combo = control<QComboBox>(window, comboName)) {
        const int index = combo->findText(item);
        ASSERT_GE(index, 0) << item.toStdString();
        combo->setCurrentIndex(index);
    }
}

QString CalculatorsFixture::selected(QWidget& window, const char* comboName) {
    auto* combo = control<QComboBox>(window, comboName);
    return combo ? combo->currentText() : QString();
}

void CalculatorsFixture::click(QWidget& window, const char* buttonName) {
    if (auto* button = control<QAbstractButton>(window, buttonName)) {
        EXPECT_TRUE(button->isEnabled()) << buttonName << " is disabled";
        button->click();
    }
}

void CalculatorsFixture::clickLink(QWidget& window, const char* labelName) {
    if (auto* label = control<ClickableLabel>(window, labelName))
        emit label->clicked();
}

bool CalculatorsFixture::isEnabled(QWidget& window, const char* name) {
    QWidget* found = control<QWidget>(window, name);
    return found && found->isEnabled();
}

QString CalculatorsFixture::focusName(const QWidget& window) {
    const QWidget* focus = window.focusWidget();
    return focus ? focus->objectName() : QString();
}
