#pragma once
// A small library for the search tests: the shipped schema (data/abdb.sql) with a
// handful of rows chosen so that sorting as text and as numbers differ (95 gr and
// 150 gr, 950 ft/s and 3000 ft/s), rows tie on the sort column, and a cartridge
// with an ampersand appears both as ammunition and, by its diameter, as bullets.

#include <QString>

// The schema and the rows as one script; `withoutTable` leaves out that table.
QString libraryFixtureScript(const QString& withoutTable = {});
