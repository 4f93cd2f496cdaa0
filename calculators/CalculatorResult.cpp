/*
 * Ties a calculator result to the entries it was computed from. Each result is a child of its
 * window and starts withdrawn. A change signal from any entry passed to dependsOn withdraws it,
 * which empties its labels and disables apply. The caller fills the labels and then calls
 * present(), which only marks the result current and enables apply.
 */
#include "CalculatorResult.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <stdexcept>

CalculatorResult::CalculatorResult(QWidget* window, QAbstractButton* apply,
                                   std::initializer_list<QLabel*> labels)
    : QObject(window), apply_(apply), labels_(labels) {
    // Starting withdrawn clears any text the labels had from the form and disables apply. The
    // withdrawn signal emitted here reaches no one, since nothing can be connected to it yet.
    withdraw();
}

void CalculatorResult::dependsOn(std::initializer_list<QWidget*> entries) {
    for (QWidget* entry : entries) {
        if (auto* edit = qobject_cast<QLineEdit*>(entry))
            connect(edit, &QLineEdit::textChanged, this, &CalculatorResult::withdraw);
        else if (auto* combo = qobject_cast<QComboBox*>(entry))
            connect(combo, &QComboBox::currentIndexChanged, this, &CalculatorResult::withdraw);
        else if (auto* button = qobject_cast<QAbstractButton*>(entry))
            connect(button, &QAbstractButton::toggled, this, &CalculatorResult::withdraw);
        else
            throw std::logic_error("a calculator entry that cannot change");
    }
}

void CalculatorResult::withdraw() {
    current_ = false;
    for (QLabel* label : labels_)
        label->clear();
    if (apply_)
        apply_->setEnabled(false);
    emit withdrawn();
}

void CalculatorResult::present() {
    current_ = true;
    if (apply_)
        apply_->setEnabled(true);
}
