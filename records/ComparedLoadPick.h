#pragma once
// A load handed to a slot of the load comparison (outputs/, above the record windows):
// My Loads' LOAD A/B/C and the library search in its compare-pick mode announce one,
// and program/ passes it on to the comparison. An empty field leaves that field of the
// slot as it is: a library row names no drag table, and bullets and muzzle-loader
// projectiles carry no factory velocity.

#include <QString>

struct ComparedLoadPick {
    int slot = 0; // 0, 1, 2 for loads A, B, C
    QString description;
    QString bulletWeight;
    QString muzzleVelocity;
    QString ballisticCoefficient;
    QString dragTable; // "G1" ... as the load's record names it
};
