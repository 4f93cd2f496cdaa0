/*
 * Bounds typing in whole-number boxes with a validator, and clamps their values when they are
 * read.
 */
#include "NumberBox.h"

#include "TextNumber.h"

#include <QIntValidator>
#include <QLineEdit>

#include <algorithm>

void limitNumberBox(QLineEdit* box, NumberBoxLimits limits) {
    box->setValidator(new QIntValidator(limits.low, limits.high, box));
}

int numberBoxValue(QLineEdit* box, NumberBoxLimits limits) {
    const int typed = textnum::toInt(box->text());
    const int value = std::clamp(typed, limits.low, limits.high);
    // The box is rewritten only when clamped; for example, 150 in a 1 to 99 box becomes 99.
    if (value != typed)
        box->setText(textnum::toText(I(value)));
    return value;
}
