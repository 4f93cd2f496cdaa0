#pragma once
// A window's control by its object name, as the tests and benchmarks drive the
// windows from outside. A missing control (or one of another class) throws, so a
// caller that names a control the window lacks fails at once instead of crashing.

#include <QObject>
#include <QString>

#include <stdexcept>
#include <string>

template <class T> T* control(const QObject& window, const char* objectName) {
    T* found = window.findChild<T*>(QLatin1String(objectName));
    if (!found)
        throw std::logic_error(std::string("no control ") + objectName + " in " +
                               window.objectName().toStdString());
    return found;
}
