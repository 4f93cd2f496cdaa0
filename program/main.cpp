// The program unit: creates the 19 windows in order, shows the main window and runs
// the event loop. Closing the main window ends the program.
#include "MainWindow.h"
#include "WindowRegistry.h"
#include "WindowSet.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quarn!"));
    WindowSet windows;
    windowRegistry().frmMainWindow->show();
    // The beside-windows must not keep the program alive once the main window is gone.
    QObject::connect(&app, &QApplication::lastWindowClosed, &app, &QApplication::quit);
    return app.exec();
}
