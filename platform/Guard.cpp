#include "platform/Guard.h"

#include "Errors.h"
#include "platform/Ui.h"

#include <exception>

bool guard(const std::function<void()>& f) {
    try {
        f();
        return true;
    } catch (const QuarnError& error) {
        ui().showMessage(error.message());
    } catch (const std::exception& error) {
        ui().showMessage(QString::fromUtf8(error.what()));
    } catch (...) {
        ui().showMessage(QStringLiteral("An unexpected error ended the operation."));
    }
    return false;
}
