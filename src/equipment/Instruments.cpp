/*
 * Measures the vessel under an instrument's probe point and draws the result over the instrument's
 * picture. In the measuring classes, Sample or NoSample updates the reading and returns whether to
 * repaint; drawing then formats that stored reading and never looks at the vessel again. Where a
 * reading is written as text, DrawDisplay and ReadingArea use the same text spot and the same
 * DisplayText, so the area repainted matches the text drawn. The stirring rod has no reading:
 * Sample and NoSample start and stop it, and Tick does the work in between.
 */
#include "equipment/Instruments.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "equipment/BenchCommands.h"
#include "equipment/CRecipiente.h"
#include "model/NumberText.h"
#include "model/Translate.h"
#include "platform/CDC.h"
#include "practice/ByteReader.h"
#include "practice/ByteWriter.h"

namespace korvo {

namespace {

constexpr Colour kRed = MakeColour(255, 0, 0);
constexpr Colour kGreen = MakeColour(0, 255, 0);

// The thermometer's column: from row 67 up to row 67 − reading / 2, never above row 12.
constexpr int kColumnBase = 67;
// Reached at 110 °C: 67 − 55 = 12. Hotter readings leave the column at this height.
constexpr int kColumnHighest = 12;

// Seven decades make 7 × 25.71 = 179.97°, almost exactly the half turn from right to left.
constexpr double kDegreesPerDecade = 25.71;
constexpr double kRadiansPerDegree = 0.01745327777777778;
constexpr int kNeedleLength = 20;

// Where the readings are written.
TextSpot ThermometerText() { return {CFont(QStringLiteral("Arial"), 12), {2, 1}, {HAlign::Left, VAlign::Top}}; }
TextSpot PhMeterText() { return {CFont(QStringLiteral("Arial"), 14), {37, 16}, {HAlign::Left, VAlign::Top}}; }
TextSpot LidText() { return {CFont(QStringLiteral("Arial"), 12), {11, 1}, {HAlign::Left, VAlign::Top}}; }
// Right-aligned, so a longer number grows to the left and the last decimal stays in place.
TextSpot BalanceText()
{
    CFont font(QStringLiteral("Courier New"), 14);
    font.fixedPitch = true;
    return {font, {90, 15}, {HAlign::Right, VAlign::Top}};
}

// Puts back the pen, font, text colour and alignment a display changed.
class DisplayState {
public:
    // Takes its copies at construction, so it must be declared before the first change to the
    // context. It holds only a reference, and the context must outlive it.
    explicit DisplayState(CDC& dc)
        : dc_(dc), pen_(dc.GetPen()), font_(dc.GetFont()), colour_(dc.GetTextColor()),
          align_(dc.GetTextAlign())
    {
    }
    ~DisplayState()
    {
        dc_.SelectPen(pen_);
        dc_.SelectFont(font_);
        dc_.SetTextColor(colour_);
        dc_.SetTextAlign(align_);
    }
    // Not copyable: a second object would restore the same context again at the end of its own
    // scope.
    DisplayState(const DisplayState&) = delete;
    DisplayState& operator=(const DisplayState&) = delete;

private:
    CDC& dc_;
    CPen pen_;
    CFont font_;
    Colour colour_;
    TextAlign align_;
};

} // namespace

// ---------------------------------------------------------------- CInstrumento

CInstrumento::CInstrumento()
{
    category = int32_t(EquipmentCategory::Instrument);
}

// Delegates to the default constructor first, so that the category is set for each instrument
// built this way.
CInstrumento::CInstrumento(int32_t code, const char* name, int pictureId, CPoint probe) : CInstrumento()
{
    displayName = name;
    LoadPictureAndPlace(pictureId, false);
    probeOffset = probe;
    typeCode = code;
}

bool CInstrumento::Tick(const PracticeTables& tables)
{
    return false;
}

bool CInstrumento::NoSample()
{
    return false;
}

bool CInstrumento::Sample(CRecipiente* vessel, const PracticeTables& tables)
{
    return false;
}

// The order matters: the display goes over the picture, and the selection frame over both. Without
// a picture nothing is drawn, not even the reading, and shownBeyond keeps its earlier value.
void CInstrumento::Draw(CDC* dc, const PracticeTables& tables)
{
    if (!picture || picture->IsNull() || !dc)
        return;
    DrawPicture(*dc);
    DrawDisplay(*dc);
    // Kept relative to the piece's corner, so it still describes the drawn reading after the piece
    // has moved.
    shownBeyond = ReadingArea().Offset(-left, -top);
    DrawSelection(*dc);
}

CRect CInstrumento::PaintArea() const
{
    return CEquipo::PaintArea().Union(ReadingArea());
}

void CInstrumento::DrawDisplay(CDC& dc) const {}

void CInstrumento::BuildMenu(MenuModel& menu) const
{
    CEquipo::BuildMenu(menu);
    // Asks whether the instrument measures at all, not whether it has a value now: a pH meter out
    // of liquid still offers its graph.
    if (Reading())
        menu.AppendCommand(kCmdGraph);
}

bool CInstrumento::HandleCommand(int id, CommandContext& context)
{
    if (id != kCmdGraph)
        return CEquipo::HandleCommand(id, context);
    if (Reading())
        context.Ui().OpenPlot(*this);
    // The command counts as handled even when there is no reading to plot, and is not passed on to
    // the base.
    return true;
}

// Works on a reference because each instrument class has its own reading member. The comparison is
// exact, so the smallest change asks for a repaint.
bool CInstrumento::UpdateReading(double& reading, double value, double idle)
{
    // Must come before the comparison: NaN never equals itself, so a stored NaN would count as a
    // change at every step.
    if (!std::isfinite(value))
        value = idle;
    if (value == reading)
        return false;
    reading = value;
    return true;
}

// ---------------------------------------------------------------- CTermometro

CTermometro::CTermometro() : CInstrumento(code::kTermometro, KORVO_TR_NOOP("Equipo", "Termometro"), 135, {5, 78}) {}

bool CTermometro::Sample(CRecipiente* vessel, const PracticeTables& tables)
{
    if (!vessel)
        return NoSample();
    return UpdateReading(reading, vessel->solution.temperature, kIdle);
}

bool CTermometro::NoSample()
{
    return UpdateReading(reading, kIdle, kIdle);
}

// Rows grow downward, so a higher reading gives a smaller row: 25 °C gives 67 − trunc(12.5) = 55,
// and −10 °C gives 67 + 5 = 72, below the base.
int CTermometro::ColumnTop() const
{
    // Kept within a few screens below the base so that the conversion to int is defined.
    const double a = kColumnBase - std::trunc(0.5 * std::clamp(reading, -20000.0, 20000.0));
    return std::max(kColumnHighest, int(a));
}

std::string CTermometro::DisplayText() const
{
    return FormatNumberForReading("%.0f \u00BA" "C", reading);
}

void CTermometro::DrawDisplay(CDC& dc) const
{
    DisplayState keep(dc);
    const int a = ColumnTop();
    dc.SelectPen(CPen(kRed, 1));
    // Two neighbouring lines make the column two pixels wide.
    dc.MoveTo(left + 4, top + kColumnBase);
    dc.LineTo(left + 4, top + a);
    dc.MoveTo(left + 5, top + kColumnBase);
    dc.LineTo(left + 5, top + a);
    WriteText(dc, ThermometerText(), DisplayText());
}

CRect CTermometro::ReadingArea() const
{
    // The text, and the column, which runs below its base for a reading below zero.
    const int a = ColumnTop();
    // Right and bottom lie one past the last pixel drawn. The min and max keep the rectangle
    // upright below zero: at −10 °C it runs from row 67 to an edge at row 73.
    const CRect column(left + 4, top + std::min(a, kColumnBase), left + 6, top + std::max(a, kColumnBase) + 1);
    return TextArea(ThermometerText(), DisplayText()).Union(column);
}

// ---------------------------------------------------------------- CPhmetro

CPhmetro::CPhmetro() : CInstrumento(code::kPhmetro, KORVO_TR_NOOP("Equipo", "Phmitro"), 140, {2, 128}) {}

bool CPhmetro::Sample(CRecipiente* vessel, const PracticeTables& tables)
{
    if (!vessel)
        return NoSample();
    // The pH depends on the temperature as well as the liquid. A result that is not finite becomes
    // −1 and shows as dashes.
    return UpdateReading(reading, vessel->solution.liquid.PH(tables, vessel->solution.temperature), kIdle);
}

bool CPhmetro::NoSample()
{
    return UpdateReading(reading, kIdle, kIdle);
}

std::string CPhmetro::DisplayText() const
{
    // Zero is a valid pH; the idle value −1 falls through to the dashes.
    if (reading >= 0)
        return FormatNumberForReading("pH: %.2f", reading);
    return "pH: --.--";
}

void CPhmetro::DrawDisplay(CDC& dc) const
{
    WriteText(dc, PhMeterText(), DisplayText());
}

CRect CPhmetro::ReadingArea() const
{
    return TextArea(PhMeterText(), DisplayText());
}

// ---------------------------------------------------------------- CConductimetro

CConductimetro::CConductimetro() : CInstrumento(code::kConductimetro, KORVO_TR_NOOP("Equipo", "Conductimetro"), 177, {82, 128}) {}

bool CConductimetro::Sample(CRecipiente* vessel, const PracticeTables& tables)
{
    if (!vessel)
        return NoSample();
    return UpdateReading(reading, vessel->solution.liquid.IonConcentration(tables, vessel->solution.temperature), 0.0);
}

bool CConductimetro::NoSample()
{
    reading = 0.0;
    return true;
}

// For 0.001 mol/L the logarithm is 3 and the angle 77.13°, so dx is 4.45 and dy 19.50; truncated,
// the needle ends at (24 + 4, 37 − 19) = (28, 18). The sine is subtracted because rows grow
// downward.
CPoint CConductimetro::NeedleEnd() const
{
    double dx = -kNeedleLength;
    double dy = 0;
    // Zero has no logarithm to work with, so the needle keeps the default set above and points
    // left.
    if (reading > 0) {
        // Above 1 mol/L the logarithm is negative and the clamp holds the needle at 0°; at 1e-8
        // mol/L, 205.68° is held at 180°.
        const double degrees = std::clamp(kDegreesPerDecade * std::log10(1.0 / reading), 0.0, 180.0);
        const double angle = degrees * kRadiansPerDegree;
        dx = kNeedleLength * std::cos(angle);
        dy = kNeedleLength * std::sin(angle);
    }
    return {kNeedlePivot.x + int(std::trunc(dx)), kNeedlePivot.y - int(std::trunc(dy))};
}

void CConductimetro::DrawDisplay(CDC& dc) const
{
    DisplayState keep(dc);
    const CPoint end = NeedleEnd();
    dc.SelectPen(CPen(kRed, 1));
    dc.MoveTo(left + kNeedlePivot.x, top + kNeedlePivot.y);
    dc.LineTo(left + end.x, top + end.y);
}

// ---------------------------------------------------------------- CBalanza

CBalanza::CBalanza() : CInstrumento(code::kBalanza, KORVO_TR_NOOP("Equipo", "Balanza"), 176, {58, -5}) {}

bool CBalanza::Sample(CRecipiente* vessel, const PracticeTables& tables)
{
    if (!vessel)
        return NoSample();
    const CSeno& s = vessel->solution;
    // A closed vessel keeps its gas, and the balance weighs it; an open one has lost it.
    const double gas = s.closedToAir != 0 ? s.gas.mass : 0.0;
    return UpdateReading(reading, vessel->glassMass + s.liquid.mass + s.solid.mass + gas, 0.0);
}

bool CBalanza::NoSample()
{
    reading = 0.0;
    return true;
}

void CBalanza::BuildMenu(MenuModel& menu) const
{
    // Calls CEquipo directly, not CInstrumento, which would put the graph command ahead of the
    // tare.
    CEquipo::BuildMenu(menu);
    menu.AppendCommand(kCmdTare);
    menu.AppendCommand(kCmdGraph);
}

bool CBalanza::HandleCommand(int commandId)
{
    if (commandId != kCmdTare)
        return false;
    Tare();
    return true;
}

bool CBalanza::HandleCommand(int id, CommandContext& context)
{
    // The tare is tried first; CInstrumento then takes the graph command and hands the rest to
    // CEquipo.
    return HandleCommand(id) || CInstrumento::HandleCommand(id, context);
}

std::string CBalanza::DisplayText() const
{
    // With a tare of 50 g, a load of 62.5 g shows 12.5000, and an empty pan shows −50.0000.
    const double shown = reading - tare;
    return FormatNumberForReading("%.4f", std::isfinite(shown) ? shown : 0.0);
}

void CBalanza::DrawDisplay(CDC& dc) const
{
    DisplayState keep(dc);
    dc.SetTextColor(kGreen);
    WriteText(dc, BalanceText(), DisplayText());
}

CRect CBalanza::ReadingArea() const
{
    return TextArea(BalanceText(), DisplayText());
}

// ---------------------------------------------------------------- CAgitador

CAgitador::CAgitador() : CInstrumento(code::kAgitador, KORVO_TR_NOOP("Equipo", "Agitador"), 137, {2, 128}) {}

// From position 0 going right, the steps reach 1, 2 and 3; at 3 the rod turns, and the next three
// reach 2, 1 and 0, where it turns again. The eleventh turn, at step 33, makes strokes exceed 10
// and ends the stirring.
bool CAgitador::Tick(const PracticeTables& tables)
{
    if (stirPosition < 0 || stirredVessel == nullptr)
        return false;
    MoveBy(2 * stirDirection, 0);
    CSeno& s = stirredVessel->solution;
    // The same conditions as the interior's own dissolving step, with a larger step.
    if (s.liquid.volume != 0 && s.solid.volume != 0 && s.liquid.solvent != nullptr)
        s.solid.DissolveInto(tables, s.liquid, s.temperature, kDissolveStep);
    stirPosition += stirDirection;
    if (stirPosition < 1 || stirPosition > 2) {
        ++strokes;
        stirDirection = -stirDirection;
    }
    if (strokes > kMaxStrokes) {
        strokes = 0;
        // stirredVessel stays set, so Sample still recognises the vessel and does not start
        // another stirring in it.
        stirPosition = -1;
    }
    return true;
}

bool CAgitador::Sample(CRecipiente* vessel, const PracticeTables& tables)
{
    // The usual case while the rod stays put: the stirring under way, or already finished, is left
    // alone.
    if (vessel == stirredVessel)
        return false;
    if (!vessel)
        return NoSample();
    stirredVessel = vessel;
    stirPosition = 0;
    strokes = 0;
    // A stirring that ended turned the rod round an odd number of times; each new one
    // starts to the right, or it would end after its first step.
    stirDirection = 1;
    return true;
}

bool CAgitador::NoSample()
{
    stirPosition = -1;
    // Forgetting the vessel is what lets the rod stir again when it is put back into the same one.
    stirredVessel = nullptr;
    stirDirection = 1;
    strokes = 0;
    return false;
}

void CAgitador::ForgetPiece(const CEquipo* piece)
{
    // Compares addresses only and never reads through the pointer. The direction can stay, since
    // Sample resets it for the next vessel.
    if (piece != nullptr && piece == stirredVessel) {
        stirredVessel = nullptr;
        stirPosition = -1;
        strokes = 0;
    }
}

// ---------------------------------------------------------------- CTapaCalorimetro

CTapaCalorimetro::CTapaCalorimetro() : CInstrumento(code::kTapaCalorimetro, KORVO_TR_NOOP("Equipo", "Tapa calorímetro"), 182, {0, 0}) {}

void CTapaCalorimetro::ForgetPiece(const CEquipo* piece)
{
    // Without this the next Sample would read the temperature through a pointer to a piece that
    // has gone.
    if (piece != nullptr && piece == measuredVessel)
        measuredVessel = nullptr;
}

bool CTapaCalorimetro::Sample(CRecipiente* vessel, const PracticeTables& tables)
{
    // The lid reads its own calorimeter, not what its probe point happens to touch.
    if (measuredVessel == nullptr)
        return false;
    return UpdateReading(reading, measuredVessel->solution.temperature, kIdle);
}

bool CTapaCalorimetro::NoSample()
{
    return UpdateReading(reading, kIdle, kIdle);
}

std::string CTapaCalorimetro::DisplayText() const
{
    return FormatNumberForReading("%.0f \u00BA" "C", reading);
}

void CTapaCalorimetro::DrawDisplay(CDC& dc) const
{
    // In the bench's text colour.
    WriteText(dc, LidText(), DisplayText());
}

CRect CTapaCalorimetro::ReadingArea() const
{
    return TextArea(LidText(), DisplayText());
}


// ---------------------------------------------------------------- readings

std::optional<InstrumentReading> CTermometro::Reading() const
{
    return InstrumentReading{Quantity::Temperature, reading};
}

std::optional<InstrumentReading> CPhmetro::Reading() const
{
    // The outer optional says that this is a measuring instrument, the inner one whether it has a
    // value now.
    return InstrumentReading{Quantity::PH, reading >= 0 ? std::optional<double>(reading) : std::nullopt};
}

std::optional<InstrumentReading> CConductimetro::Reading() const
{
    return InstrumentReading{Quantity::Conductivity, reading};
}

std::optional<InstrumentReading> CBalanza::Reading() const
{
    // Less the tare, so a plot follows the number on the display and jumps when the balance is
    // tared.
    return InstrumentReading{Quantity::Mass, reading - tare};
}

std::optional<InstrumentReading> CTapaCalorimetro::Reading() const
{
    return InstrumentReading{Quantity::Temperature, reading};
}

// ---------------------------------------------------------------- state for the history

void CTermometro::StoreState(ByteWriter& w) const { w.WriteF64(reading); }
// In all these pairs, loading must read the same fields in the same order and width as storing
// wrote them.
void CTermometro::LoadState(ByteReader& r) { reading = r.ReadF64(); }
void CPhmetro::StoreState(ByteWriter& w) const { w.WriteF64(reading); }
void CPhmetro::LoadState(ByteReader& r) { reading = r.ReadF64(); }
void CConductimetro::StoreState(ByteWriter& w) const { w.WriteF64(reading); }
void CConductimetro::LoadState(ByteReader& r) { reading = r.ReadF64(); }
void CTapaCalorimetro::StoreState(ByteWriter& w) const { w.WriteF64(reading); }
void CTapaCalorimetro::LoadState(ByteReader& r) { reading = r.ReadF64(); }

void CBalanza::StoreState(ByteWriter& w) const
{
    w.WriteF64(reading);
    w.WriteF64(tare);
}

void CBalanza::LoadState(ByteReader& r)
{
    reading = r.ReadF64();
    tare = r.ReadF64();
}

// The vessel is not part of the state: loading leaves stirredVessel as it is, and Tick does
// nothing while that is null.
void CAgitador::StoreState(ByteWriter& w) const
{
    w.WriteI32(stirPosition);
    w.WriteI32(stirDirection);
    w.WriteI32(strokes);
}

void CAgitador::LoadState(ByteReader& r)
{
    stirPosition = r.ReadI32();
    stirDirection = r.ReadI32();
    strokes = r.ReadI32();
}

} // namespace korvo
