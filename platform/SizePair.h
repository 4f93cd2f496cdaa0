#pragma once
// The window-size pairs of the store: a window applies its pair (client height,
// then client width) when it is shown and stores its client size into it when it
// closes. A window that opens centred on the screen is placed after its size.

class QWidget;
struct WindowSize;

void applySizePair(QWidget& window, const WindowSize& pair);
void storeSizePair(const QWidget& window, WindowSize& pair);
// Centres the window on its screen's available area; a window larger than the area
// keeps its title bar on the screen.
void centreOnScreen(QWidget& window);
