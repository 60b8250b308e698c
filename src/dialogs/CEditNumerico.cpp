/*
 * Turns QAbstractSpinBox into a free text field whose arrows step a whole number around a range.
 * The text in the line edit is the real value; position_ is only the fallback when that text is
 * not a number. The range governs the arrows alone, and validation accepts whatever is typed.
 */
#include "dialogs/CEditNumerico.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include <cmath>

#include "dialogs/DialogSupport.h"

namespace korvo {

CEditNumerico::CEditNumerico(QWidget* parent) : QAbstractSpinBox(parent)
{
    setWrapping(true);
    setKeyboardTracking(true);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setAccelerated(false);
}

void CEditNumerico::SetRange(int minimum, int maximum)
{
    minimum_ = minimum;
    maximum_ = maximum;
    // Moves the fallback to the new bottom but leaves the text alone; the repaint lets the arrows
    // show whether the new range enables them.
    position_ = minimum;
    update();
}

QSize CEditNumerico::sizeHint() const
{
    // The style's font must be applied before it is measured, or the width could come from the
    // wrong font.
    ensurePolished();
    const int w = fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 4;
    const int h = lineEdit()->sizeHint().height();
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option, QSize(w, h), this);
}

QString CEditNumerico::Text() const { return lineEdit()->text(); }

void CEditNumerico::SetText(const QString& text) { lineEdit()->setText(text); }

// Accepting everything means that no keystroke is refused and the correction mode has nothing to
// correct.
QValidator::State CEditNumerico::validate(QString&, int&) const { return QValidator::Acceptable; }

QAbstractSpinBox::StepEnabled CEditNumerico::stepEnabled() const
{
    if (maximum_ < minimum_ || isReadOnly())
        return StepNone;
    // Both arrows stay enabled at the ends of the range because stepping past an end wraps.
    return StepUpEnabled | StepDownEnabled;
}

void CEditNumerico::stepBy(int steps)
{
    if (maximum_ < minimum_ || steps == 0)
        return;
    // Start from the number in the field when there is one.
    long long value = position_;
    // The limit keeps the conversion to an integer defined, and NaN fails it too. Fractions are
    // cut toward zero: 7.9 counts as 7, so Up gives 8.
    if (const std::optional<double> typed = ParseNumber(Text()); typed && std::fabs(*typed) < 1e15)
        value = static_cast<long long>(std::trunc(*typed));
    const long long span = static_cast<long long>(maximum_) - minimum_ + 1;
    if (value > maximum_ || value < minimum_) {
        // From outside the range the arrows enter it at the end they wrap to.
        value = steps > 0 ? minimum_ : maximum_;
    } else {
        value += steps;
        // The second "+ span" is for negative remainders. In 0 to 100 the span is 101: 100 + 1
        // gives 101 % 101 = 0, and 0 - 1 gives (-1 + 101) % 101 = 100.
        if (value > maximum_ || value < minimum_)
            value = minimum_ + (((value - minimum_) % span) + span) % span;
    }
    position_ = static_cast<int>(value);
    SetText(QString::number(position_));
    lineEdit()->selectAll();
}

} // namespace korvo
