// The generated forms of the main window and the atmosphere dialog, made once in a
// library of their own: every window that includes app/MainWindow.h or
// app/AtmosphericConditions.h (records, outputs, calculators, tests) finds them,
// whatever order a parallel build takes through the windows' libraries.
#include "ui_AtmosphericConditions.h"
#include "ui_MainWindow.h"
