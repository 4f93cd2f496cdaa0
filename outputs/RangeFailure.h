#pragma once
// The one message for an engine run of the report or the graph that failed part way.

#include <QString>

#include <cstdint>

class QuarnError;

// The run failed at `failedRange` after the rows or points up to `lastRange` were done;
// `what` ("report", "graph") names what ends there. A failure other than a range out
// of reach keeps the engine's own words.
QString unreachableRangeMessage(const QuarnError& failure, std::int32_t failedRange,
                                std::int32_t lastRange, const QString& what);
