/*
 * Runs a callable and turns any exception into a message through uiService(): a QuarnError's own
 * message, a std::exception's what() text, or a fixed text for anything else.
 */
#include "Guard.h"

#include "Errors.h"
#include "Ui.h"

#include <exception>

bool guard(const std::function<void()>& f) {
    try {
        f();
        return true;
    } catch (const QuarnError& error) {
        uiService().showMessage(error.message());
    } catch (const std::exception& error) {
        uiService().showMessage(QString::fromUtf8(error.what()));
    } catch (...) {
        uiService().showMessage(QStringLiteral("An unexpected error ended the operation."));
    }
    return false;
}
