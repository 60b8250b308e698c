/*
 * Turns simulation steps into the points of a plot. Each step of the document advances the
 * simulated time and then samples the kept series: an instrument's reading against time, or a
 * flask's temperature against the volume gathered under its take-off. Starting a series samples it
 * once straight away through the same code. Series hold bare pointers to pieces of the bench, so
 * the document's signals ahead of a removal or a reset must end them while those pieces still
 * exist.
 */
#include "bench/Readings.h"

#include <QCoreApplication>

#include <algorithm>

#include "bench/BenchDocument.h"
#include "equipment/Vessels.h"
#include "model/PracticeTables.h"

namespace korvo {

namespace {

// The take-off slot is looked at on every call, so a flask can pass at one step and give null at
// the next. A null `piece` gives null too, as dynamic_cast passes it through.
const CMatrazBalon* AsDistillingFlask(const CEquipo* piece)
{
    auto* flask = dynamic_cast<const CMatrazBalon*>(piece);
    return flask != nullptr && flask->takeOffSlot != nullptr ? flask : nullptr;
}

// Two levels of absence: no result at all means the piece is not an instrument, while a reading
// whose value is empty means an instrument with nothing to show at the moment.
std::optional<InstrumentReading> ReadingOf(const CEquipo* piece)
{
    if (auto* instrument = dynamic_cast<const CInstrumento*>(piece))
        return instrument->Reading();
    return std::nullopt;
}

// The boiling points of the practice's substances that are liquid at room temperature,
// lowest first.
std::vector<PlotLine> BoilingLines(const PracticeTables& tables)
{
    std::vector<PlotLine> lines;
    for (const CComponentes& c : tables.components)
        if (c.roomState == 1)
            lines.push_back({QString::fromStdString(c.name), c.boilingPoint});
    // Stable, so substances with equal boiling points stay in table order: 100, 78, 100 becomes 78
    // and then both 100s as they were listed.
    std::stable_sort(lines.begin(), lines.end(), [](const PlotLine& a, const PlotLine& b) { return a.y < b.y; });
    return lines;
}

} // namespace

std::string PieceName(const CEquipo& piece) { return piece.label.empty() ? piece.GetDisplayName() : piece.label; }

// ---------------------------------------------------------------- series

QString CReadingSeries::Title() const
{
    const QString name = piece_ != nullptr ? QString::fromStdString(PieceName(*piece_)) : QString();
    if (kind_ == Kind::Distillation)
        return QCoreApplication::translate("Readings", "Gráfica de destilación: %1").arg(name);
    return QCoreApplication::translate("Readings", "Gráfica: %1").arg(name);
}

QString CReadingSeries::XTitle() const
{
    return kind_ == Kind::Distillation ? QCoreApplication::translate("Readings", "Volumen recogido (ml)") : QCoreApplication::translate("Readings", "Tiempo (s)");
}

QString CReadingSeries::YTitle() const
{
    switch (quantity_) {
    case Quantity::Temperature: return QCoreApplication::translate("Readings", "Temperatura (ºC)");
    case Quantity::PH: return QStringLiteral("pH");
    case Quantity::Conductivity: return QCoreApplication::translate("Readings", "Conductividad");
    case Quantity::Mass: return QCoreApplication::translate("Readings", "Masa (g)");
    }
    return {};
}

std::string CReadingSeries::DataHeading() const
{
    // The kind has to be tested first: a distillation series also carries Quantity::Temperature
    // and would otherwise get the temperature heading.
    if (kind_ == Kind::Distillation)
        return "-Korvo- DATOS DE DESTILACION";
    switch (quantity_) {
    case Quantity::Temperature: return "-Korvo- DATOS DE TEMPERATURA";
    case Quantity::PH: return "-Korvo- DATOS DE PH";
    case Quantity::Conductivity: return "-Korvo- DATOS DE CONDUCTIVIDAD";
    case Quantity::Mass: return "-Korvo- DATOS DE MASA";
    }
    return {};
}

int CReadingSeries::YDecimals() const
{
    switch (quantity_) {
    case Quantity::Mass: return 4;
    case Quantity::Conductivity: return 6;
    // Distillation curves land here as well, since their quantity is Temperature.
    default: return 2;
    }
}

// ---------------------------------------------------------------- recorder

CReadingRecorder::CReadingRecorder(CBenchDocument& document, QObject* parent) : QObject(parent), document_(document)
{
    connect(&document_, &CBenchDocument::stepRan, this, &CReadingRecorder::Record);
    // Runs before the piece goes. Series of other pieces that had it as receiver forget it,
    // because RecordOn knows a receiver by its address alone: a new vessel at the same address
    // would pass for the old one and its contents could count as distillate.
    connect(&document_, &CBenchDocument::pieceAboutToBeRemoved, this, [this](const CEquipo* piece) {
        EndWhere([piece](const CReadingSeries& s) { return s.piece_ == piece; });
        for (const auto& s : series_)
            if (s->receiver_ == piece)
                s->receiver_ = nullptr;
    });
    connect(&document_, &CBenchDocument::aboutToReset, this, [this] {
        EndWhere([](const CReadingSeries&) { return true; });
    });
}

CReadingRecorder::~CReadingRecorder() = default;

bool CReadingRecorder::Plottable(const CEquipo& piece)
{
    return AsDistillingFlask(&piece) != nullptr || ReadingOf(&piece).has_value();
}

const CReadingSeries* CReadingRecorder::Start(const CEquipo& piece)
{
    // Asking twice for the same piece returns the running series, with its points and start time
    // untouched.
    if (const CReadingSeries* kept = SeriesOf(&piece))
        return kept;
    if (!Plottable(piece) || !document_.Contains(&piece))
        return nullptr;
    auto series = std::make_unique<CReadingSeries>();
    series->piece_ = &piece;
    series->startTime_ = time_;
    if (AsDistillingFlask(&piece) != nullptr) {
        series->kind_ = CReadingSeries::Kind::Distillation;
        series->quantity_ = Quantity::Temperature;
        series->lines_ = BoilingLines(document_.Tables());
    } else {
        // The reading can be dereferenced because Plottable has passed and the piece is not a
        // distilling flask, which leaves only an instrument.
        series->quantity_ = ReadingOf(&piece)->quantity;
    }
    // The first point falls at x = 0. For a distillation, receiver_ is still null here, so what
    // the receiver already holds becomes the starting level and is not counted as collected.
    RecordOn(*series);
    series_.push_back(std::move(series));
    // The pointer stays good when the vector grows, since only the unique_ptr moves; it ends with
    // Stop or EndWhere.
    return series_.back().get();
}

void CReadingRecorder::Stop(const CReadingSeries* series)
{
    // Only addresses are compared and `series` is never dereferenced, so null or an already ended
    // series removes nothing.
    std::erase_if(series_, [series](const auto& s) { return s.get() == series; });
}

const CReadingSeries* CReadingRecorder::SeriesOf(const CEquipo* piece) const
{
    for (const auto& s : series_)
        if (s->piece_ == piece)
            return s.get();
    return nullptr;
}

std::vector<const CReadingSeries*> CReadingRecorder::AllSeries() const
{
    std::vector<const CReadingSeries*> all;
    for (const auto& s : series_)
        all.push_back(s.get());
    return all;
}

void CReadingRecorder::Record()
{
    // Time runs on even with no series kept, so each series subtracts its own start: one begun at
    // 3.0 s gets x = 0.3 after the next default step.
    time_ += stepDuration_ ? stepDuration_() : kDefaultSecondsPerStep;
    if (series_.empty())
        return;
    for (const auto& s : series_)
        RecordOn(*s);
    // Emitted after the loop, so a listener that starts or stops a series does not disturb the
    // iteration.
    emit recorded();
}

void CReadingRecorder::RecordOn(CReadingSeries& s)
{
    if (s.kind_ == CReadingSeries::Kind::Instrument) {
        const std::optional<InstrumentReading> reading = ReadingOf(s.piece_);
        // Without a value the step leaves a gap, not a zero: the points may go from x = 0.3 to x =
        // 0.9.
        if (reading && reading->value)
            s.points_.push_back({time_ - s.startTime_, *reading->value});
        return;
    }
    const CMatrazBalon* flask = AsDistillingFlask(s.piece_);
    if (flask == nullptr)
        return;  // taken apart: the curve waits for a new take-off
    // The distillate collected only grows: what a receiver gains counts, what leaves it
    // (evaporation, a pour) does not, and a new receiver starts from what it holds.
    const CRecipiente* receiver = flask->takeOffSlot->outflowPartner;
    const double volume = receiver != nullptr ? receiver->solution.liquid.volume : 0.0;
    if (receiver != nullptr && receiver == s.receiver_ && volume > s.receiverVolume_)
        s.collected_ += volume - s.receiverVolume_;
    // The level is renewed even when it fell, so later gains count from the lower mark. A new
    // receiver holding 20 mL adds nothing; at 22 it adds 2, at 21 nothing, and at 23 another 2.
    s.receiver_ = receiver;
    s.receiverVolume_ = volume;
    // The head's thermometer reads the flask.
    const PlotPoint point{s.collected_, flask->solution.temperature};
    // A point only when the curve moves: the flask may sit at one temperature for long.
    if (!s.points_.empty() && s.points_.back().x == point.x && s.points_.back().y == point.y)
        return;
    s.points_.push_back(point);
}

void CReadingRecorder::EndWhere(const std::function<bool(const CReadingSeries&)>& ending)
{
    // Matches are gathered first because Stop erases from series_, which must not happen while it
    // is being walked.
    std::vector<const CReadingSeries*> going;
    for (const auto& s : series_)
        if (ending(*s))
            going.push_back(s.get());
    for (const CReadingSeries* s : going) {
        // Listeners get the series while it is still whole; Stop destroys it right after. If a
        // listener has already stopped this one, the Stop below finds no match.
        emit seriesEnding(s);
        Stop(s);
    }
}

} // namespace korvo
