/*
 * Keeps a process-wide list of registrations that can close user database connections, and a
 * replaceable program-end function. Both live in function-local statics, so they exist before the
 * first registration or override that needs them.
 */
#include "ProgramEnd.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

std::vector<const ConnectionRegistration*>& registrations() {
    static std::vector<const ConnectionRegistration*> list;
    return list;
}

std::function<void()>& programEnd() {
    // exit(), not quit(): quit() asks every window to close first, which runs the
    // main window's closing save.
    static std::function<void()> end = [] { QCoreApplication::exit(0); };
    return end;
}

} // namespace

ConnectionRegistration::ConnectionRegistration(std::function<void()> close)
    : close_(std::move(close)) {
    registrations().push_back(this);
}

ConnectionRegistration::~ConnectionRegistration() {
    auto& list = registrations();
    // Removes only this registration; the others keep their order, oldest first.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void closeUserDatabaseConnections() {
    for (const ConnectionRegistration* r : registrations())
        r->close();
}

void endProgramNow() {
    programEnd()();
}

ProgramEndOverride::ProgramEndOverride(std::function<void()> end)
    : previous_(std::exchange(programEnd(), std::move(end))) {}

ProgramEndOverride::~ProgramEndOverride() {
    programEnd() = std::move(previous_);
}
