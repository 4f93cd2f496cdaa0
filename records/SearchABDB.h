#pragma once

#include "ComparisonPick.h"

#include <QDialog>

// Waits for its own window; for now the window with its name, caption and size.
class TfrmSearchABDB : public QDialog {
    Q_OBJECT

public:
    explicit TfrmSearchABDB(QWidget* parent = nullptr);

signals:
    // A row chosen in the comparison's pick mode: the comparison (outputs/, above)
    // takes it into that slot. In the load editor's mode the row goes straight into
    // the load editor's fields (TfrmAddEditLoad::showRecord and its setters).
    void comparisonLoadPicked(const ComparedLoadPick& pick);
};
