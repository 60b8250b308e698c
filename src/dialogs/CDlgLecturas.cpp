/*
 * Plots a recorded series that may still be growing and reads out single points of it. Refresh
 * appends what lies beyond shown_ to the chart line and keeps the running extremes yMin_ and
 * yMax_; FitAxes turns these and the boiling lines into round axis ranges. Mouse and arrow keys
 * arrive through eventFilter and end in ShowPoint, which alone moves cursor_. The window reads the
 * series by reference and never changes it. Saving and copying go through CDlgGrafica's static
 * helpers.
 */
#include "dialogs/CDlgLecturas.h"

#include <QCoreApplication>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScatterSeries>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "bench/Readings.h"
#include "bench/RecordText.h"
#include "dialogs/TitrationData.h"

namespace korvo {

namespace {

// A round step for an axis spanning `span`: 1, 2 or 5 times a power of ten.
double NiceStep(double span)
{
    // Written as a negation so that a NaN span also gets the step 1, as zero and negative ones do;
    // the logarithm below needs a positive figure.
    if (!(span > 0))
        return 1;
    // Aims at no more than five steps across the span. A span of 60 gives raw 12 and power 10; 10
    // is too small, so the step is 20.
    const double raw = span / 5;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0})
        if (raw <= m * power)
            return m * power;
    // Reached when raw lies above 5 times the power: a span of 47 gives raw 9.4 and power 1, hence
    // a step of 10.
    return 10 * power;
}

// An axis's range widened to round figures, never empty, and its tick interval.
struct AxisRange {
    double low, high, step;
};
AxisRange NiceRange(double low, double high)
{
    // A flat series would give an empty axis, so it is padded by 5 % of its value, at least 1. A
    // constant 100 becomes 95 to 105, which the rounding below widens to 94 to 106 in steps of 2.
    if (high - low < 1e-9) {
        const double pad = std::max(1.0, std::abs(high) * 0.05);
        low -= pad;
        high += pad;
    }
    const double step = NiceStep(high - low);
    // Rounds both ends outwards to multiples of the step, so no point falls outside: 0 to 47
    // becomes 0 to 50.
    return {std::floor(low / step) * step, std::ceil(high / step) * step, step};
}

void SetAxis(QValueAxis* axis, const AxisRange& r)
{
    // Exact comparison is enough, since equal input rounds to equal figures; an axis that has not
    // changed is left alone and causes no new layout.
    if (axis->min() != r.low || axis->max() != r.high)
        axis->setRange(r.low, r.high);
    // The anchor needs to move only with the step. Each low end is a multiple of its step, so an
    // older anchor with the same step still puts the ticks on the same grid.
    if (axis->tickInterval() != r.step) {
        axis->setTickAnchor(r.low);
        axis->setTickInterval(r.step);
    }
}

} // namespace

std::string ReadingsDataText(const CReadingSeries& series, DataSeparator separator, char decimalSeparator)
{
    std::vector<std::array<double, 2>> rows;
    rows.reserve(series.Points().size());
    for (const PlotPoint& p : series.Points())
        rows.push_back({p.x, p.y});
    // The decimals follow the column order, 2 for x and the series' own number for y, the same
    // figures ShowPoint uses in the read-out.
    return SpreadsheetColumnsText({series.XTitle().toStdString(), series.YTitle().toStdString()}, rows,
                                  {2, series.YDecimals()}, separator, decimalSeparator);
}

CDlgLecturas::CDlgLecturas(const CReadingSeries& series, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                          Qt::WindowCloseButtonHint),
      series_(series)
{
    setWindowTitle(series_.Title());
    setObjectName(QStringLiteral("CDlgLecturas"));
    setModal(false);
    setSizeGripEnabled(true);

    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);
    line_ = new QLineSeries(chart);
    line_->setName(series_.YTitle());
    QPen pen(QColor(0, 0, 160));
    pen.setWidthF(2);
    line_->setPen(pen);
    chart->addSeries(line_);
    xAxis_ = new QValueAxis(chart);
    yAxis_ = new QValueAxis(chart);
    xAxis_->setTitleText(series_.XTitle());
    yAxis_->setTitleText(series_.YTitle());
    xAxis_->setLabelFormat(QStringLiteral("%.4g"));
    yAxis_->setLabelFormat(series_.GetQuantity() == Quantity::Conductivity ? QStringLiteral("%.2g")
                                                                           : QStringLiteral("%.4g"));
    // The tick anchor and interval that SetAxis sets count only for dynamic ticks.
    for (QValueAxis* axis : {xAxis_, yAxis_})
        axis->setTickType(QValueAxis::TicksDynamic);
    chart->addAxis(xAxis_, Qt::AlignBottom);
    chart->addAxis(yAxis_, Qt::AlignLeft);
    // A series can be attached to an axis only once both belong to the chart, so this comes after
    // addSeries and addAxis.
    line_->attachAxis(xAxis_);
    line_->attachAxis(yAxis_);

    view_ = new QChartView(chart, this);
    view_->setObjectName(QStringLiteral("chart"));
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setMinimumSize(320, 220);
    view_->setFocusPolicy(Qt::StrongFocus);
    view_->setMouseTracking(true);
    // Mouse events reach the viewport, not the view, and without tracking they would come only
    // while a button is held.
    view_->viewport()->setMouseTracking(true);
    // Two filters are needed: the viewport receives the mouse, the view holds the focus and
    // receives the keys.
    view_->viewport()->installEventFilter(this);
    view_->installEventFilter(this);
    view_->setAccessibleName(series_.Title());

    readOut_ = new QLabel(this);
    readOut_->setObjectName(QStringLiteral("readOut"));
    readOut_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    readOut_->setText(QCoreApplication::translate("CDlgLecturas", "Mueva el ratón sobre la gráfica, o use las flechas, para leer un punto."));
    readOut_->setWordWrap(true);

    std::tie(save_, copy_) = CDlgGrafica::MakeDataButtons(this);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(readOut_, 1);
    bottom->addSpacing(12);
    bottom->addWidget(save_);
    bottom->addWidget(copy_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(view_, 1);
    layout->addLayout(bottom);
    setTabOrder(view_, save_);
    setTabOrder(save_, copy_);

    connect(save_, &QPushButton::clicked, this, &CDlgLecturas::SaveData);
    connect(copy_, &QPushButton::clicked, this, &CDlgLecturas::CopyGraph);
    chooseSavePath = &CDlgGrafica::AskSavePath;

    // AddLines has to come first. The first Refresh places the lines found in boiling_ and marks
    // them as placed; lines added later would stay without points until the x axis changed.
    AddLines();
    Refresh();
    resize(560, 420);
}

CDlgLecturas::~CDlgLecturas() = default;

QChart* CDlgLecturas::Chart() const { return view_->chart(); }

int CDlgLecturas::PlottedCount() const { return int(line_->count()); }

void CDlgLecturas::AddLines()
{
    // Each boiling point: a dashed line across the plot and its name at the left end.
    QChart* chart = view_->chart();
    // The colours repeat in turn: a fifth line takes the first colour again.
    const QColor colours[] = {QColor(200, 90, 0), QColor(0, 130, 60), QColor(130, 0, 160), QColor(150, 120, 0)};
    int n = 0;
    for (const PlotLine& l : series_.Lines()) {
        const QColor colour = colours[n++ % std::size(colours)];
        auto* dashes = new QLineSeries(chart);
        dashes->setObjectName(QStringLiteral("boilingLine"));
        dashes->setName(l.label);
        QPen pen(colour);
        pen.setStyle(Qt::DashLine);
        pen.setWidthF(1.2);
        dashes->setPen(pen);
        chart->addSeries(dashes);
        dashes->attachAxis(xAxis_);
        dashes->attachAxis(yAxis_);
        // The name is the point label of a one-point scatter series with a marker of size 1. The
        // label format holds the finished text instead of the point's coordinates, and clipping is
        // off so that a long name is not cut at the plot's edge.
        auto* label = new QScatterSeries(chart);
        label->setObjectName(QStringLiteral("boilingLabel"));
        label->setMarkerSize(1);
        label->setColor(colour);
        label->setBorderColor(colour);
        label->setPointLabelsVisible(true);
        label->setPointLabelsColor(colour);
        label->setPointLabelsClipping(false);
        label->setPointLabelsFormat(QStringLiteral("%1 (%2 ºC)").arg(l.label, FigureText(l.y, 1)));
        chart->addSeries(label);
        label->attachAxis(xAxis_);
        label->attachAxis(yAxis_);
        // Both series are still empty; FitAxes gives them their points once the x range is known.
        // The chart owns them, and boiling_ only keeps pointers.
        boiling_.push_back({dashes, label, l.y});
    }
}

void CDlgLecturas::Refresh()
{
    const std::vector<PlotPoint>& points = series_.Points();
    const int total = int(points.size());
    // Fewer points than already plotted means the series was started again, so the line is emptied
    // and refilled from the first point.
    if (total < shown_) {
        line_->clear();
        shown_ = 0;
    }
    // An empty series does not stop here: it goes on to FitAxes, so a new window gets its axes and
    // boiling lines before the first reading.
    if (total == shown_ && shown_ > 0)
        return;
    QList<QPointF> added;
    added.reserve(total - shown_);
    for (int i = shown_; i < total; ++i) {
        const PlotPoint& p = points[size_t(i)];
        // The first point sets both extremes; otherwise their initial 0, or the values left from
        // before a restart, would stretch the y axis.
        if (shown_ == 0 && i == 0) {
            yMin_ = yMax_ = p.y;
        }
        yMin_ = std::min(yMin_, p.y);
        yMax_ = std::max(yMax_, p.y);
        added.append(QPointF(p.x, p.y));
    }
    // Appended as one list, so the chart updates once instead of once for each point.
    if (!added.isEmpty())
        line_->append(added);
    shown_ = total;
    FitAxes();
}

void CDlgLecturas::FitAxes()
{
    const std::vector<PlotPoint>& points = series_.Points();
    // Time and the distillate collected only grow: the last point is the rightmost.
    const double xHigh = points.empty() ? 1.0 : points.back().x;
    double low = yMin_;
    double high = yMax_;
    // The y axis always takes in the boiling lines. In a new window without readings the extremes
    // are still 0, so lines at 78.4 and 100 give an axis from 0 to 100.
    for (const PlotLine& l : series_.Lines()) {
        low = std::min(low, l.y);
        high = std::max(high, l.y);
    }
    if (points.empty() && series_.Lines().empty()) {
        low = 0;
        high = 1;
    }
    // The x axis starts at 0 and spans at least 1, even when the last point is nearer.
    const AxisRange x = NiceRange(0, std::max(xHigh, 1.0));
    // Has to be worked out before SetAxis, which makes the axis equal to the new range.
    const bool widened = xAxis_->min() != x.low || xAxis_->max() != x.high;
    SetAxis(xAxis_, x);
    SetAxis(yAxis_, NiceRange(low, high));
    // The lines depend on the x range alone. While the points advance from 41 to 50 the axis stays
    // at 0 to 50 and the lines need no change.
    if (!widened && boilingPlaced_)
        return;
    // The boiling lines run across the whole plot, their names towards the right end.
    for (const BoilingLine& b : boiling_) {
        b.line->replace(QList<QPointF>{{x.low, b.y}, {x.high, b.y}});
        // The name's point lies at 85 % of the width: at 42.5 on an axis from 0 to 50.
        b.label->replace(QList<QPointF>{{x.low + (x.high - x.low) * 0.85, b.y}});
    }
    boilingPlaced_ = true;
}

void CDlgLecturas::ShowPoint(int index)
{
    const std::vector<PlotPoint>& points = series_.Points();
    // Must come before the clamp, which needs at least one point. It also lets callers pass any
    // index, even -1, for an empty series.
    if (points.empty()) {
        cursor_ = -1;
        readOut_->setText(QCoreApplication::translate("CDlgLecturas", "Aún no hay lecturas."));
        return;
    }
    // Clamping stops the arrow keys at the ends: Left on the first point stays there.
    cursor_ = std::clamp(index, 0, int(points.size()) - 1);
    const PlotPoint& p = points[size_t(cursor_)];
    readOut_->setText(QStringLiteral("%1: %2    %3: %4")
                          .arg(series_.XTitle(), FigureText(p.x, 2), series_.YTitle(), FigureText(p.y, series_.YDecimals())));
}

void CDlgLecturas::ShowPointNear(double x)
{
    const std::vector<PlotPoint>& points = series_.Points();
    if (points.empty())
        return ShowPoint(0);
    // Compares horizontal distance only. With the strict comparison a tie keeps the earlier point:
    // for points at 10 and 20, x = 15 reads the one at 10.
    int best = 0;
    for (int i = 1; i < int(points.size()); ++i)
        if (std::abs(points[size_t(i)].x - x) < std::abs(points[size_t(best)].x - x))
            best = i;
    ShowPoint(best);
}

bool CDlgLecturas::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view_->viewport() &&
        (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress)) {
        // The position goes from viewport to scene, from scene to chart, and from there to plot
        // units through line_'s axes. Only x is used, so the pointer need not be near the curve.
        // The event then passes on to the base class and the view still receives it.
        const QPointF at = static_cast<QMouseEvent*>(event)->position();
        const QPointF scene = view_->mapToScene(at.toPoint());
        const QPointF value = view_->chart()->mapToValue(view_->chart()->mapFromScene(scene), line_);
        ShowPointNear(value.x());
    } else if (watched == view_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const int last = int(series_.Points().size()) - 1;
        switch (key) {
        // With no point chosen yet, Left starts at the last point and Right at the first.
        // Returning true keeps these keys from the view, which would otherwise use them for
        // scrolling; other keys, Escape among them, pass on.
        case Qt::Key_Left: ShowPoint(cursor_ < 0 ? last : cursor_ - 1); return true;
        case Qt::Key_Right: ShowPoint(cursor_ < 0 ? 0 : cursor_ + 1); return true;
        case Qt::Key_Home: ShowPoint(0); return true;
        case Qt::Key_End: ShowPoint(last); return true;
        default: break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CDlgLecturas::SaveData()
{
    // The lambda reads the series when the file is written, so points recorded while the save
    // dialog was open are included.
    CDlgGrafica::SaveDataAs(this, chooseSavePath, series_.Points().empty(),
                            [this](DataSeparator separator, char decimal) {
                                return ReadingsDataText(series_, separator, decimal);
                            });
}

// Grabs the chart view alone, without the read-out and the buttons.
void CDlgLecturas::CopyGraph() { CDlgGrafica::CopyToClipboard(view_->grab().toImage()); }

QImage CDlgLecturas::Picture(QSize size) const
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Draws the scene anew at the size asked for, whatever the window's size. The proportions are
    // kept, so a differently shaped picture has margins, which show the white fill.
    view_->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

// As in CDlgGrafica, neither Escape nor the close box hides the window; both only pass the request
// to the owner.
void CDlgLecturas::reject() { emit closeRequested(); }

void CDlgLecturas::closeEvent(QCloseEvent* event)
{
    event->ignore();
    emit closeRequested();
}

} // namespace korvo
