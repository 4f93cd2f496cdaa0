#pragma once
// The window-size pairs of the store: a window applies its pair (client height,
// then client width) when it is shown and stores its client size into it when it
// closes.

class QWidget;
struct WindowSize;

void applySizePair(QWidget& window, const WindowSize& pair);
void storeSizePair(const QWidget& window, WindowSize& pair);
