#pragma once
// The .308 demo load the window tests and benchmarks start from, placed where the
// main calculation reads it: the store's settings (yards, G1, 1/4 MOA scope, no
// target speed), the main window's load fields (2650 ft/s, G1 0.462, 168 gr, sight
// height 1.5 in, firing angle 0) and the atmosphere dialog's fields (59 F, 0 ft,
// 29.92 inHg, 50 %, no wind). Needs a running window set.

#include <QString>

class QWidget;

void placeDemoLoad(int targetRange, int zeroRange);

// The same load and conditions straight in the store, with the kinds the main
// calculation stores, for the widget-free helpers; the wind in mph and degrees.
void placeDemoStore(int zeroRange, int windSpeed = 0, int windDirection = 0);

// Sets the text of a window's edit, found by its name; a missing edit throws.
void setField(QWidget& window, const char* objectName, const QString& text);
