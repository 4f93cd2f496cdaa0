#pragma once
// The .308 demo load the window tests and benchmarks start from, placed where the
// main calculation reads it: the store's settings (yards, G1, 1/4 MOA scope, no
// target speed), the main window's load fields (2650 ft/s, G1 0.462, 168 gr, sight
// height 1.5 in, firing angle 0) and the atmosphere dialog's fields (59 F, 0 ft,
// 29.92 inHg, 50 %, no wind). Needs a running window set; DemoStore.h places the same
// load straight in the store.

#include <QString>

class QWidget;

void placeDemoLoad(int targetRange, int zeroRange);

// Sets the text of a window's edit, found by its name; a missing edit throws.
void setField(QWidget& window, const char* objectName, const QString& text);
