#pragma once
// What a restore of the user database needs from the running program, and the one
// place where it reaches into the windows:
//
//   ConnectionRegistration        every window that keeps a connection to mydata.sqlite
//                                 open for the run (the main window's usersettings
//                                 connection, My Guns, My Loads) registers how to
//                                 close it; it opens again on its next use
//   closeUserDatabaseConnections  closes them all, so that nothing writes into or
//                                 rolls back onto the file that replaces the database
//   endProgramNow                 stops every event loop without any window's closing
//                                 work: the main window's closing save would write
//                                 settings.dat and the usersettings row into the
//                                 restored state
//
// Tests put their own program end in place with ProgramEndOverride, so that a test
// that restores goes on running.

#include <functional>

class ConnectionRegistration {
public:
    explicit ConnectionRegistration(std::function<void()> close);
    ~ConnectionRegistration();
    ConnectionRegistration(const ConnectionRegistration&) = delete;
    ConnectionRegistration& operator=(const ConnectionRegistration&) = delete;

    void close() const { close_(); }

private:
    std::function<void()> close_;
};

// Closes every registered connection, oldest registration first.
void closeUserDatabaseConnections();

// Ends the program: the event loops return, the windows' closing handlers do not run.
// Outside an event loop the real end does nothing at once; the next loop returns
// straight away.
void endProgramNow();

// Replaces the program end while it lives, then puts back the one it found.
class ProgramEndOverride {
public:
    explicit ProgramEndOverride(std::function<void()> end);
    ~ProgramEndOverride();
    ProgramEndOverride(const ProgramEndOverride&) = delete;
    ProgramEndOverride& operator=(const ProgramEndOverride&) = delete;

private:
    std::function<void()> previous_;
};
