#pragma once
// CLlaveBureta: the burette's stopcock as the titration window draws it. The user opens it
// by dragging the handle upward (0 closed, 17 wide open); at every clock tick the titration
// asks it for a drop (DropVolume), and it shows the drop falling below the tip.

#include <QWidget>

#include <memory>

#include "platform/CBitmap.h"
#include "platform/Geometry.h"

namespace korvo {

class CLlaveBureta : public QWidget {
    Q_OBJECT
public:
    static constexpr int kControlId = 1174;
    static constexpr int kPicture = 144;     // the tip with its stopcock, 72 × 100
    static constexpr int kDropStrip = 145;   // two 6 × 8 drops, one above the other
    static constexpr int kMaxOpening = 17;
    static constexpr CPoint kHandleBase{62, 45};
    static constexpr CRect kHandleArea{61, 27, 68, 50};
    static constexpr CRect kBore{22, 32, 36, 45};
    static constexpr CRect kDropArea{26, 89, 32, 97};

    explicit CLlaveBureta(QWidget* parent = nullptr);
    ~CLlaveBureta() override;

    int Opening() const { return opening_; }
    // Sets the opening (0..17) as a drag would leave it; for the keyboard and for tests.
    void SetOpening(int opening);
    // The drop frame shown below the tip: 0 none, 1 or 2.
    int DropFrame() const { return dropFrame_; }

    // Once per clock tick: 0.05 mL when a drop falls now, else 0. Closed (opening ≤ 2): no
    // drop. Otherwise a drop every (17 − opening) / 2 + 1 calls.
    double DropVolume();

    // The control as drawn (72 × 100 logical pixels), at `ratio` pixels per logical pixel
    // (the screen's; the pictures drawn at 2× are used above 1).
    QImage Render(double ratio = 1.0) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<CBitmap> picture_;
    std::unique_ptr<CBitmap> drops_;
    // The same at 2× (empty when missing).
    CBitmap finePicture_;
    CBitmap fineDrops_;
    int opening_ = 0;
    bool dragging_ = false;
    int lastY_ = 0;
    int dropFrame_ = 0;
    int dropCounter_ = 0;
};

} // namespace korvo
