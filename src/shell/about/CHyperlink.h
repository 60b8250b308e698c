#pragma once
// CHyperlink: a link label drawn over a picture: its text in Arial 18, white, turning
// yellow while the pointer is over it, with the program's link cursor (216). A click, or
// Space or Enter while it has the focus, reports Pulsado; what the link opens is up to its
// owner.

#include <QWidget>

#include "model/AmountUnit.h"
#include "platform/MessageBox.h"

namespace korvo {


class CHyperlink : public QWidget {
    Q_OBJECT
public:
    static constexpr Colour kNormalColour = MakeColour(255, 255, 255);
    static constexpr Colour kHoverColour = MakeColour(255, 255, 0);

    // A label with `text` in `rect` of `parent` (which owns it), shown at once.
    CHyperlink(const QString& text, const QRect& rect, QWidget* parent, int id = 0);

    QString Text() const { return text_; }
    void SetText(const QString& text);
    bool Hover() const { return hover_; }
    int ControlId() const { return id_; }

signals:
    void Pulsado();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetHover(bool hover);

    QString text_;
    int id_;
    bool hover_ = false;
};

} // namespace korvo
