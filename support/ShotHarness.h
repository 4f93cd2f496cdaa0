#pragma once
// The developers' shot harness: places name=value pairs in the store with the
// kinds the main calculation stores, runs one engine call (or the main
// calculation's protocol) and lists every output.

#include <QString>
#include <QStringList>

namespace shot {

// Fills the store with a plain load and the standard atmosphere, then applies the
// pairs. Returns an error text for an unknown name or a bad value, else "".
QString place(const QStringList& pairs);

// Runs one call, or with `mainProtocol` the zero call, vMOAAtZero and the target call.
void run(bool mainProtocol);

// Every engine output as name=value lines: Doubles to 17 significant digits, F4
// with four decimals.
QStringList outputs();

} // namespace shot
