#pragma once
// CBotonEstados: a small button drawn entirely from an image strip. The strip is 2w × 4h
// pixels: the left half holds the picture, the right half its mask (black where the
// picture is opaque, white where what lies under the button shows through); its four rows
// of height h are the states normal (0), pressed (1), pointer over (2) and checked (3).
// The button is w × h pixels. A press released over the button reports one click
// (Pulsado); a press released elsewhere reports nothing. With the keyboard focus, Space
// or Enter also reports a click.

#include <QWidget>

#include "platform/CBitmap.h"

namespace korvo {

// The cursor number that asks for the system's arrow.
inline constexpr int kCursorArrow = 32512;

class CBotonEstados : public QWidget {
    Q_OBJECT
public:
    explicit CBotonEstados(QWidget* parent = nullptr);
    ~CBotonEstados() override;

    // Takes strip number stripId, sizes itself to a quarter of its rows and half its
    // width, and shows itself at (x, y) on `parent` with control number `id` and cursor
    // number cursorId (kCursorArrow: the arrow). False when the strip cannot be loaded.
    bool Create(int x, int y, QWidget* parent, int id, int stripId, int cursorId = kCursorArrow);
    // The same with a strip in memory (copied).
    bool Create(int x, int y, QWidget* parent, int id, const CBitmap& strip, int cursorId = kCursorArrow);

    // The same strip drawn at a finer scale (its Scale() pixels per logical pixel), painted
    // on screens above 100 %. Taken only when its logical size is the strip's; false and
    // nothing kept otherwise.
    bool SetFineStrip(const CBitmap& fine);

    int ControlId() const { return id_; }
    bool IsChecked() const { return checked_; }
    void SetChecked(bool checked);
    // The strip row shown now: 0 normal, 2 pointer over, 1 pressed, 3 checked.
    int CurrentRow() const;

    QSize sizeHint() const override;

signals:
    // A click: the control number and the checked flag.
    void Pulsado(int id, bool checked);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Row `row` of `strip` (picture | mask, four rows) with the mask applied.
    QImage Cell(const CBitmap& strip, int row) const;

    CBitmap strip_;
    CBitmap fine_;
    int id_ = 0;
    int w_ = 0;
    int h_ = 0;
    bool pointerOver_ = false;
    bool pressed_ = false;
    bool checked_ = false;
};

} // namespace korvo
