#pragma once
// CDlgLecturas: the modeless plot window of one recorded series (bench/Readings.h): an
// instrument's reading against the simulated time, or the distillation curve with the
// boiling points of the practice's liquids as labelled horizontal lines. Below the plot a
// cursor read-out (the point nearest the mouse as it moves or clicks, or the one chosen
// with the arrow keys),
// "Guardar datos" (the points as text, tab- or comma-separated, as the titration's) and
// "Copiar gráfica". It shows what the series holds and adds the points recorded since the
// last refresh. Escape and the close box ask the owner to close it (closeRequested); the
// owner deletes it before its series goes.

#include <QDialog>
#include <QPointF>
#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "dialogs/CDlgGrafica.h"

class QChart;
class QChartView;
class QLabel;
class QLineSeries;
class QPushButton;
class QScatterSeries;
class QValueAxis;

namespace korvo {

class CReadingSeries;

// The series' points as the data file holds them, for a spreadsheet of the user's locale
// (see SpreadsheetColumnsText): the column names first.
std::string ReadingsDataText(const CReadingSeries& series, DataSeparator separator, char decimalSeparator = '.');

class CDlgLecturas : public QDialog {
    Q_OBJECT
public:
    // `series` belongs to the recorder, not to the window, and outlives it.
    explicit CDlgLecturas(const CReadingSeries& series, QWidget* parent = nullptr);
    ~CDlgLecturas() override;

    const CReadingSeries& Series() const { return series_; }
    QChartView* ChartView() const { return view_; }
    QChart* Chart() const;
    QValueAxis* XAxis() const { return xAxis_; }
    QValueAxis* YAxis() const { return yAxis_; }
    QLabel* ReadOut() const { return readOut_; }
    // The points the plot shows.
    int PlottedCount() const;

    // Adds the points recorded since the last refresh and fits the axes to them.
    void Refresh();
    // The read-out on the point nearest `x` (plot units): "Tiempo (s): 12.30   pH: 4.52".
    void ShowPointNear(double x);
    // The read-out on point `index` of the series (clamped).
    void ShowPoint(int index);
    int CursorIndex() const { return cursor_; }
    // "Guardar datos" and "Copiar gráfica".
    void SaveData();
    void CopyGraph();
    // The plot as a picture of `size` pixels (for the report).
    QImage Picture(QSize size) const;

    // Asks where to save; the titration graph's save dialog unless replaced (tests).
    CDlgGrafica::ChooseSavePath chooseSavePath;

signals:
    void closeRequested();

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitAxes();
    void AddLines();

    const CReadingSeries& series_;
    QChartView* view_ = nullptr;
    QLineSeries* line_ = nullptr;
    QValueAxis* xAxis_ = nullptr;
    QValueAxis* yAxis_ = nullptr;
    QLabel* readOut_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* copy_ = nullptr;
    // A boiling point's dashed line and its name, placed across the time axis's range.
    struct BoilingLine {
        QLineSeries* line;
        QScatterSeries* label;
        double y;
    };
    std::vector<BoilingLine> boiling_;
    bool boilingPlaced_ = false;
    int shown_ = 0;        // points of the series already in the plot
    int cursor_ = -1;      // the point of the read-out
    double yMin_ = 0, yMax_ = 0;
};

} // namespace korvo
