// The generated forms of the main window and its dialogs, made once in a library of
// their own: every window that includes app/MainWindow.h, app/AtmosphericConditions.h,
// app/Settings.h or app/About.h (records, outputs, calculators, tests) finds them,
// whatever order a parallel build takes through the windows' libraries.
#include "ui_About.h"
#include "ui_AtmosphericConditions.h"
#include "ui_MainWindow.h"
#include "ui_Settings.h"
