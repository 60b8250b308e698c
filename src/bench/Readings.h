#pragma once
// The readings behind the plot windows. A CReadingRecorder listens to the bench document
// and, after every simulation step, adds one point to each series it keeps:
//
//   instrument series    the reading of a measuring instrument (thermometer, pH meter,
//                        conductivity meter, balance, calorimeter lid) against the
//                        simulated time since the series began (s);
//   distillation series  the head temperature of a ball flask with its take-off mounted
//                        (°C) against the distillate collected under the take-off (mL).
//
// Simulated time advances at each step by what the laboratory's clock says a step lasts
// (its timer period times its ticks per step), or by a fixed figure without a clock.
// A series goes when its piece leaves the bench or the whole bench goes: the recorder
// announces it first (seriesEnding), so that whoever shows it lets go. No window here: the
// plot windows only show what a series holds.

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "equipment/Instruments.h"

namespace korvo {

class CBenchDocument;
class CEquipo;
class CMatrazBalon;
class PracticeTables;

struct PlotPoint {
    double x = 0;
    double y = 0;
};

// A labelled horizontal line of a plot: a substance's boiling point.
struct PlotLine {
    QString label;
    double y = 0;
};

class CReadingSeries {
public:
    enum class Kind { Instrument, Distillation };

    Kind GetKind() const { return kind_; }
    // The piece read (a piece of the bench, not owned; the series goes before it does).
    const CEquipo* Piece() const { return piece_; }
    Quantity GetQuantity() const { return quantity_; }
    // Oldest first. A step without a reading (the pH meter out of every liquid) adds no
    // point.
    const std::vector<PlotPoint>& Points() const { return points_; }
    // The boiling points of the practice's liquid substances (distillation only).
    const std::vector<PlotLine>& Lines() const { return lines_; }

    // "Gráfica: Termometro", "Gráfica de destilación: Matraz de balón 250 ml": the piece
    // by its label when it has one.
    QString Title() const;
    // "Tiempo (s)" or "Volumen recogido (ml)".
    QString XTitle() const;
    // "Temperatura (ºC)", "pH", "Conductividad", "Masa (g)".
    QString YTitle() const;
    // The first line of the data file: "-Korvo- DATOS DE TEMPERATURA" and so on.
    std::string DataHeading() const;
    // Decimals of the y column in data files and read-outs.
    int YDecimals() const;

private:
    friend class CReadingRecorder;
    Kind kind_ = Kind::Instrument;
    const CEquipo* piece_ = nullptr;
    Quantity quantity_ = Quantity::Temperature;
    std::vector<PlotPoint> points_;
    std::vector<PlotLine> lines_;
    double startTime_ = 0;                        // the recorder's time when it began
    double collected_ = 0;                        // distillate so far (mL)
    const void* receiver_ = nullptr;              // the vessel under the take-off last step
    double receiverVolume_ = 0;                   // its liquid volume then
};

// The name a notebook, a plot or a report gives a piece: its label when it has one, else
// its display name.
std::string PieceName(const CEquipo& piece);

class CReadingRecorder : public QObject {
    Q_OBJECT
public:
    // A step of the window's clock at its default speed (s).
    static constexpr double kDefaultSecondsPerStep = 0.3;

    // `document` outlives the recorder.
    explicit CReadingRecorder(CBenchDocument& document, QObject* parent = nullptr);
    ~CReadingRecorder() override;

    // How long the step that just ran lasted (s); kDefaultSecondsPerStep unless set.
    void SetStepDuration(std::function<double()> secondsPerStep) { stepDuration_ = std::move(secondsPerStep); }
    // Simulated seconds since the recorder began.
    double Time() const { return time_; }

    // Whether `piece` can be plotted: a measuring instrument, or a ball flask with its
    // take-off mounted.
    static bool Plottable(const CEquipo& piece);
    // Begins a series of `piece` (a piece of the bench) with its reading now as the first
    // point; the series already kept when there is one. Owned by the recorder; null when
    // the piece cannot be plotted.
    const CReadingSeries* Start(const CEquipo& piece);
    // Ends the series (nothing when it is not one of the recorder's).
    void Stop(const CReadingSeries* series);
    // The series of `piece`, or null.
    const CReadingSeries* SeriesOf(const CEquipo* piece) const;
    std::vector<const CReadingSeries*> AllSeries() const;

    // One point on every series: what the document's step calls.
    void Record();

signals:
    // Every series got its point of the step.
    void recorded();
    // `series` is about to go (its piece leaves the bench).
    void seriesEnding(const CReadingSeries* series);

private:
    void RecordOn(CReadingSeries& series);
    void EndWhere(const std::function<bool(const CReadingSeries&)>& ending);

    CBenchDocument& document_;
    std::function<double()> stepDuration_;
    double time_ = 0;
    std::vector<std::unique_ptr<CReadingSeries>> series_;
};

} // namespace korvo
