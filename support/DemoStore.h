#pragma once
// The .308 demo load of DemoLoad.h straight in the store, with the kinds the main
// calculation stores, for the widget-free helpers and their tests: 2650 ft/s, G1
// 0.462, 168 gr, sight height 1.5 in, firing angle 0, yards, 59 F, 0 ft, 29.92 inHg,
// 50 %, no target speed; the wind in mph and degrees.

void placeDemoStore(int zeroRange, int windSpeed = 0, int windDirection = 0);
