#pragma once
// The engine inputs of the main window's shot, read from its fields and the atmosphere
// dialog's exactly as its calculation reads them.
//
// A text that is not a number raises the platform's conversion message; a zero range
// or firing angle that the main calculation would refuse raises its message.

#include "ShotInputs.h"

// The atmosphere dialog's conditions, with the firing angle as the store holds it (the
// comparison uses the angle the main window last set) and the target speed the
// settings hold.
ShotConditions captureAtmosphere();
// The one reading of the main window's shot that the report and the graph make when
// they open and again at every regeneration or re-plot, so that what they show is
// what closing and reopening them would show. The load first: its fields are the ones
// a user edits in the main window.
MainShotInputs captureMainShot();
