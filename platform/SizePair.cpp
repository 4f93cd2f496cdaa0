#include "SizePair.h"

#include "ShotStore.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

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

void centreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The frame is known once the window has been on the screen; before that the
    // window's own size stands for it.
    const QSize outer = window.frameGeometry().size().expandedTo(window.size());
    const QPoint centred = area.center() - QPoint(outer.width() / 2, outer.height() / 2);
    window.move(std::max(area.left(), centred.x()), std::max(area.top(), centred.y()));
}
