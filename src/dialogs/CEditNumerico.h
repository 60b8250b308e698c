#pragma once
// CEditNumerico: a text field with spin arrows. The field takes any text (the dialog reads
// it as a number when OK is pressed and says so when it is not one); the arrows and the
// Up/Down keys step the whole number in the field by one within their range, wrapping
// from the top to the bottom and back, and write it without thousands separators. Typed
// values are not limited by the range.

#include <QAbstractSpinBox>

namespace korvo {

class CEditNumerico : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit CEditNumerico(QWidget* parent = nullptr);

    // The values the arrows go through. A range whose top lies below its bottom makes the
    // arrows do nothing.
    void SetRange(int minimum, int maximum);
    int Minimum() const { return minimum_; }
    int Maximum() const { return maximum_; }

    QString Text() const;
    void SetText(const QString& text);

    // Room for six digits beside the arrows, in the current font.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override {}

protected:
    StepEnabled stepEnabled() const override;

private:
    int minimum_ = 0;
    int maximum_ = 100;
    int position_ = 0;  // the last value the arrows wrote
};

} // namespace korvo
