#include "CalculatorsFixture.h"

#include "Controls.h"
#include "DemoLoad.h"

#include "MainWindow.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

CalculatorsFixture::CalculatorsFixture() : main(*windowRegistry().frmMainWindow) {
    QLocale::setDefault(QLocale::c());
    main.bRunStartupOnShow = false;
    placeDemoLoad(100, 100);
}

CalculatorsFixture::~CalculatorsFixture() {
    QLocale::setDefault(QLocale::system());
}

void CalculatorsFixture::setMain(const char* objectName, const QString& text) {
    setField(main, objectName, text);
}

QString CalculatorsFixture::mainText(const char* objectName) const {
    return control<QLineEdit>(main, objectName)->text();
}

QLineEdit& CalculatorsFixture::edit(QWidget& window, const char* objectName) {
    return *control<QLineEdit>(window, objectName);
}

QLabel& CalculatorsFixture::label(QWidget& window, const char* objectName) {
    return *control<QLabel>(window, objectName);
}

QAbstractButton& CalculatorsFixture::button(QWidget& window, const char* objectName) {
    return *control<QAbstractButton>(window, objectName);
}
