#include "SearchABDB.h"

TfrmSearchABDB::TfrmSearchABDB(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSearchABDB"));
    setWindowTitle(QStringLiteral("Search Ammo/Bullet Database"));
    resize(562, 584);
}
