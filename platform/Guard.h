#pragma once
// Every handler that Qt calls runs inside guard(): an exception ends the handler and
// its message is shown, as the default error display of a desktop framework does.
// Calls between windows let exceptions travel to the outermost guard. Nothing
// crosses Qt's event loop.

#include <QObject>

#include <functional>
#include <utility>

// Runs f; a QuarnError (or any std::exception) is shown with uiService().showMessage().
// Returns false when f ended with an exception.
bool guard(const std::function<void()>& f);

// connectGuarded(button, &QAbstractButton::clicked, this, &TfrmX::btnQuarnClick):
// the handler is a member without arguments, run inside guard().
template <typename Sender, typename Signal, typename Receiver, typename Handler>
QMetaObject::Connection connectGuarded(Sender* sender, Signal signal, Receiver* receiver,
                                       Handler handler) {
    return QObject::connect(sender, signal, receiver, [receiver, handler](auto&&...) {
        guard([&] { std::invoke(handler, receiver); });
    });
}
