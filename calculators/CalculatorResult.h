#pragma once
// A calculator's result and the button that applies it (to the load editor or the main
// window). A result belongs to the entries on screen: a calculation that starts
// withdraws the one before, so that an entry it refuses, or one that is no number,
// leaves no result behind; and any change of an entry the result was computed from
// withdraws it too. Only a current result can be applied.
//
//   calculate:      withdraw() --> checks --> compute --> result texts, present()
//   entry changed:  withdraw()
//   apply:          isCurrent() ? write it : nothing

#include <QList>
#include <QObject>

#include <initializer_list>

class QAbstractButton;
class QLabel;
class QWidget;

class CalculatorResult : public QObject {
    Q_OBJECT

public:
    // `labels` show the result and `apply` writes it; all are controls of `window`,
    // which owns this. A window whose result is only read has no `apply` (null). The
    // result starts withdrawn.
    CalculatorResult(QWidget* window, QAbstractButton* apply,
                     std::initializer_list<QLabel*> labels);

    // The entries the result is computed from: a line edit's text, a combo box's item
    // or a button's check that changes withdraws it.
    void dependsOn(std::initializer_list<QWidget*> entries);

    // Empties the labels and disables the apply button, if any.
    void withdraw();
    // The labels show a result of the entries on screen: enables the apply button, if
    // any.
    void present();
    bool isCurrent() const { return current_; }

signals:
    // After every withdrawal: for what a window shows of its result beyond the labels.
    void withdrawn();

private:
    QAbstractButton* apply_;
    QList<QLabel*> labels_;
    bool current_ = false;
};
