#pragma once
// The number boxes of the calculator windows: line edits for whole numbers between two
// limits. Typing is limited to digits, and to numbers no higher than the top limit;
// what is left (an empty box, a number under the lower limit, a text copied in from
// another window) is for the window's checks, or for numberBoxValue().

class QLineEdit;

struct NumberBoxLimits {
    int low;
    int high;
};

void limitNumberBox(QLineEdit* box, NumberBoxLimits limits);

// The box's whole number; one outside the limits is taken as the nearest limit, which
// the box then shows. A box that holds no whole number raises ConversionError.
int numberBoxValue(QLineEdit* box, NumberBoxLimits limits);
