#pragma once
// Pictures of the windows: files of the data folder loaded into labels (a label
// remembers which file it shows, so that tests and callers can ask), and the two
// small pictures that belong to the layouts themselves.

#include <QLabel>
#include <QPixmap>
#include <QString>

// Loads the picture file into the label. A file that cannot be loaded leaves the
// label with the picture it had and returns false.
bool loadPicture(QLabel& label, const QString& path);
// The file of the picture the label shows ("" when none was loaded).
QString pictureFile(const QLabel& label);
// Empties the label.
void clearPicture(QLabel& label);

// A compass rose for the middle of the wind-direction arrows.
QPixmap compassRosePixmap(int size);
// The calm-wind picture of the main window, shown while the drift display is off.
QPixmap calmWindPixmap(int width, int height);
// The picture of the About box: a ring target with a bullet hole and the name.
QPixmap aboutPixmap(int size);
