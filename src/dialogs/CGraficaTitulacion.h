#pragma once
// CGraficaTitulacion: the titration curve. pH (0 to 14) on the vertical axis, the volume
// delivered on the horizontal one up to the volume range, and the points of the burette
// joined in red from the origin, oldest first. Moving the mouse over it shows the volume
// and pH under the pointer in the top-right corner.

#include <QImage>
#include <QWidget>

#include <list>

#include "equipment/CRecipiente.h"

namespace korvo {

class CGraficaTitulacion : public QWidget {
    Q_OBJECT
public:
    static constexpr int kControlId = 1175;
    static constexpr int kCursor = 182;

    explicit CGraficaTitulacion(QWidget* parent = nullptr);

    // The points to draw (a burette's curve, newest first; not owned, may be null). The
    // owner clears it before the burette goes.
    void SetPoints(const std::list<TitrationPoint>* points);
    // The volume (mL) the horizontal axis shows; repaints.
    void SetVolumeRange(double range);
    double VolumeRange() const { return volumeRange_; }
    // Repaints the plot (the points changed); the mouse read-out goes until the mouse moves.
    void Refresh();

    // The plot drawn at a size (the same pixels the window shows, without the read-out),
    // at `ratio` pixels per logical pixel (the screen's).
    QImage Render(int width, int height, double ratio = 1.0) const;
    // The read-out shown for window point p (what the mouse would show there).
    QString ReadoutAt(QPoint p) const;
    QString Readout() const { return readout_; }
    // Scale of the last painting: pixels per mL and pixels per pH unit (0 before any point
    // was drawn).
    double PixelsPerMl() const { return pixelsPerMl_; }
    double PixelsPerPh() const { return pixelsPerPh_; }

    QSize sizeHint() const override { return {420, 300}; }
    QSize minimumSizeHint() const override { return {120, 90}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    const std::list<TitrationPoint>* points_ = nullptr;
    double volumeRange_ = 50.0;
    // Written by every painting, read by the read-out.
    mutable double pixelsPerMl_ = 0;
    mutable double pixelsPerPh_ = 0;
    QString readout_;
};

} // namespace korvo
