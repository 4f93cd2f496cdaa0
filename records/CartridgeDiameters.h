#pragma once
// The bullet diameter that a centre-fire cartridge takes, as the text the library's
// bullet table stores in its Cartridge column ("0." and three digits, "0.308").
// Bullet searches turn the chosen cartridge into this text; no other search uses it.

#include <QString>

#include <optional>

// The diameter of a cartridge name in its search form (a single "&"), compared as a
// whole text, case and blanks counting. nullopt for a name the table does not hold.
std::optional<QString> cartridgeDiameter(const QString& cartridge);
