/*
 * Sets up a test over the running window set with the main window bound by reference, the C locale
 * as default, main-window startup switched off for showing, and the demo load placed. The
 * destructor puts back the system locale. The remaining methods look up controls by object name
 * through control<T>.
 */
#include "CalculatorToolsFixture.h"

#include "Controls.h"
#include "DemoLoad.h"

#include "MainWindow.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

// Members are built in declaration order, so fake, folder and windows all exist before main is
// bound to the registry's main window.
CalculatorToolsFixture::CalculatorToolsFixture() : main(*windowRegistry().frmMainWindow) {
    QLocale::setDefault(QLocale::c());
    main.bRunStartupOnShow = false;
    placeDemoLoad(100, 100);
}

CalculatorToolsFixture::~CalculatorToolsFixture() {
    QLocale::setDefault(QLocale::system());
}

void CalculatorToolsFixture::setMain(const char* objectName, const QString& text) {
    setField(main, objectName, text);
}

QString CalculatorToolsFixture::mainText(const char* objectName) const {
    return control<QLineEdit>(main, objectName)->text();
}

QLineEdit& CalculatorToolsFixture::edit(QWidget& window, const char* objectName) {
    return *control<QLineEdit>(window, objectName);
}

QLabel& CalculatorToolsFixture::label(QWidget& window, const char* objectName) {
    return *control<QLabel>(window, objectName);
}

QAbstractButton& CalculatorToolsFixture::button(QWidget& window, const char* objectName) {
    return *control<QAbstractButton>(window, objectName);
}
