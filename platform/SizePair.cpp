#include "SizePair.h"

#include "ShotStore.h"

#include <QWidget>

// A stored size of 0 or less (a damaged settings.dat) would leave a window with no
// client area that the user cannot get back; that dimension keeps its size instead.
void applySizePair(QWidget& window, const WindowSize& pair) {
    if (pair.clientHeight > 0)
        window.resize(window.width(), pair.clientHeight);
    if (pair.clientWidth > 0)
        window.resize(pair.clientWidth, window.height());
}

void storeSizePair(const QWidget& window, WindowSize& pair) {
    pair.clientHeight = window.height();
    pair.clientWidth = window.width();
}
