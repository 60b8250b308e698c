// The assemblies built on a carrier vessel: the ball flask with the distillation set or
// the reflux condenser, the 250 ml Erlenmeyer flask with the Buchner funnel or the glass
// delivery tube. The carriers' menus, movement and slots; the mounted parts' flows,
// drawing and how they find their carrier again after a bench file was read.
//
// Every part of an assembly is a piece of the bench list. A carrier names its parts in
// slots and a part names its carrier; both links are set together (by the bench's
// commands or by Relink) and cleared together when either piece leaves the bench
// (ForgetPiece).

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "equipment/Instruments.h"
#include "equipment/Vessels.h"
#include "model/CReacciones.h"
#include "platform/CDC.h"

namespace korvo {

namespace {

// Where the parts stand relative to their carrier's top-left corner.
constexpr CPoint kHeadOffset{0, -200};
constexpr CPoint kCondenserOffset{67, -45};
constexpr CPoint kTakeOffOffset{241, 20};
constexpr CPoint kRefluxOffset{0, -158};
constexpr CPoint kFunnelOffset{5, -25};
constexpr CPoint kTubeRightOffset{0, -25};
constexpr CPoint kTubeLeftOffset{-71, -25};

// The flows: the fraction passed on per step, and below which amount (mol) all of it goes.
constexpr double kHeadFraction = 0.5;
constexpr double kHeadAllBelow = 0.00001;
constexpr double kCondenserLimit = 0.001;  // mol of each substance condensed per step
constexpr double kRefluxLimit = 0.01;
constexpr double kCondensateFraction = 0.1;
constexpr double kCondensateAllBelow = 0.00001;
constexpr double kDropFraction = 0.5;
constexpr double kDropAllBelow = 0.0001;
constexpr double kFilterFraction = 0.6;
constexpr double kFilterAllBelow = 0.00001;

// The head's thermometer, relative to the piece.
constexpr int kColumnX = 40;
constexpr int kColumnBase = 78;
constexpr int kColumnHighest = 2;
constexpr CPoint kHeadTextAt{27, 1};
constexpr Colour kRed = MakeColour(255, 0, 0);
constexpr Colour kYellow = MakeColour(255, 255, 0);

// The first piece of `bench` of class T whose top-left corner is `part`'s less `offset`
// and that `free` accepts; null when there is none.
template <typename T, typename Accept>
T* FindCarrier(const BenchList& bench, const CEquipo& part, CPoint offset, Accept free)
{
    for (const auto& item : bench) {
        auto* carrier = dynamic_cast<T*>(item.get());
        if (carrier == nullptr || carrier == &part)
            continue;
        if (carrier->left + offset.x == part.left && carrier->top + offset.y == part.top && free(*carrier))
            return carrier;
    }
    return nullptr;
}

// Passes `fraction` of `phase` (all of it when it holds less than `allBelow` mol) to
// `target`, or loses it when there is no target.
void PassOn(const PracticeTables& tables, CFase& phase, CFase* target, double fraction, double allBelow)
{
    const double moles = phase.TotalMoles();
    phase.TransferFraction(tables, target, moles >= allBelow ? fraction : 1.0);
}

// A condenser's step: condense, then pass the condensate on. True when anything moved.
bool Condense(const PracticeTables& tables, CSeno& interior, CRecipiente* receiver, double limit)
{
    bool changed = false;
    if (interior.gas.TotalMoles() != 0)
        changed = interior.gas.CondenseLiquidsInto(tables, interior.liquid, limit);
    if (interior.liquid.TotalMoles() > 0) {
        PassOn(tables, interior.liquid, receiver ? &receiver->solution.liquid : nullptr, kCondensateFraction,
               kCondensateAllBelow);
        changed = true;
    }
    return changed;
}

// Moves a mounted part with its carrier, without asking it to move its carrier again.
void MovePart(CEquipo* part, int dx, int dy)
{
    if (part != nullptr)
        part->CEquipo::MoveBy(dx, dy);
}

} // namespace

// ---------------------------------------------------------------- carriers

void CMatrazBalon::BuildMenu(MenuModel& menu) const
{
    CRecipiente::BuildMenu(menu);
    if (headSlot == nullptr && refluxSlot == nullptr) {
        menu.AppendCommand(kCmdAttachHead);
        menu.AppendCommand(kCmdAttachReflux);
    }
    if (headSlot != nullptr && condenserSlot == nullptr)
        menu.AppendCommand(kCmdAttachCondenser);
    if (condenserSlot != nullptr && takeOffSlot == nullptr)
        menu.AppendCommand(kCmdAttachTakeOff);
    if (takeOffSlot != nullptr)
        menu.AppendCommand(kCmdRemoveDistillation);
    if (refluxSlot != nullptr)
        menu.AppendCommand(kCmdRemoveReflux);
}

void CMatrazBalon::MoveBy(int dx, int dy)
{
    CEquipo::MoveBy(dx, dy);
    MovePart(headSlot, dx, dy);
    MovePart(condenserSlot, dx, dy);
    MovePart(takeOffSlot, dx, dy);
    MovePart(refluxSlot, dx, dy);
}

void CMatrazBalon::ForgetPiece(const CEquipo* piece)
{
    CRecipiente::ForgetPiece(piece);
    if (piece == nullptr)
        return;
    if (piece == headSlot)
        headSlot = nullptr;
    if (piece == condenserSlot)
        condenserSlot = nullptr;
    if (piece == takeOffSlot)
        takeOffSlot = nullptr;
    if (piece == refluxSlot)
        refluxSlot = nullptr;
}

void CErlenmeyer250::BuildMenu(MenuModel& menu) const
{
    CRecipiente::BuildMenu(menu);
    if (filterSlot != nullptr) {
        menu.AppendCommand(kCmdRemoveFunnel);
    } else if (tubeSlot != nullptr) {
        menu.AppendCommand(kCmdRemoveTube);
    } else {
        menu.AppendCommand(kCmdAttachFunnel);
        menu.AppendCommand(kCmdAttachTube);
    }
}

void CErlenmeyer250::MoveBy(int dx, int dy)
{
    CEquipo::MoveBy(dx, dy);
    MovePart(filterSlot, dx, dy);
    MovePart(tubeSlot, dx, dy);
}

void CErlenmeyer250::ForgetPiece(const CEquipo* piece)
{
    CRecipiente::ForgetPiece(piece);
    if (piece == nullptr)
        return;
    if (piece == filterSlot)
        filterSlot = nullptr;
    if (piece == tubeSlot)
        tubeSlot = nullptr;
}

void CCalorimetro::BuildMenu(MenuModel& menu) const
{
    CRecipiente::BuildMenu(menu);
    menu.AppendCommand(lidSlot != nullptr ? kCmdUncoverCalorimeter : kCmdCoverCalorimeter);
}

void CCalorimetro::MoveBy(int dx, int dy)
{
    CEquipo::MoveBy(dx, dy);
    MovePart(lidSlot, dx, dy);
}

void CCalorimetro::ForgetPiece(const CEquipo* piece)
{
    CRecipiente::ForgetPiece(piece);
    if (piece != nullptr && piece == lidSlot)
        lidSlot = nullptr;
}

std::vector<CEquipo*> MountedParts(const CEquipo& carrier)
{
    std::vector<CEquipo*> parts;
    auto add = [&](CEquipo* p) {
        if (p != nullptr)
            parts.push_back(p);
    };
    if (auto* flask = dynamic_cast<const CMatrazBalon*>(&carrier)) {
        add(flask->headSlot);
        add(flask->condenserSlot);
        add(flask->takeOffSlot);
        add(flask->refluxSlot);
    } else if (auto* erlenmeyer = dynamic_cast<const CErlenmeyer250*>(&carrier)) {
        add(erlenmeyer->filterSlot);
        add(erlenmeyer->tubeSlot);
    } else if (auto* calorimeter = dynamic_cast<const CCalorimetro*>(&carrier)) {
        add(calorimeter->lidSlot);
    }
    return parts;
}

// ---------------------------------------------------------------- mounted parts

void CAccesorio::BuildMenu(MenuModel& menu) const
{
    if (carrier != nullptr) {
        menu.AppendCommand(kCmdProperties);
        return;
    }
    // Standing alone (its carrier was not found): it can be cleared away.
    CEquipo::BuildMenu(menu);
}

void CAccesorio::MoveBy(int dx, int dy)
{
    if (carrier != nullptr)
        carrier->MoveBy(dx, dy);
    else
        CEquipo::MoveBy(dx, dy);
}

// ---- distillation head

int CCabezaDestilacion::ColumnTop(double t)
{
    // Kept within a few screens of the base so that the conversion to int is defined.
    const double a = kColumnBase - std::trunc(0.25 * std::clamp(t, -20000.0, 20000.0));
    return std::max(kColumnHighest, int(a));
}

std::string CCabezaDestilacion::ReadingText(double t)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.0f \u00BA" "C", std::isfinite(t) ? t : 0.0);
    return buffer;
}

bool CCabezaDestilacion::Tick(const PracticeTables& tables)
{
    if (solution.gas.TotalMoles() != 0)
        PassOn(tables, solution.gas, outflowPartner ? &outflowPartner->solution.gas : nullptr, kHeadFraction,
               kHeadAllBelow);
    // The head's own picture changes only with its thermometer, which follows the flask.
    if (carrier == nullptr)
        return false;
    const double t = carrier->solution.temperature;
    return ReadingText(t) != shownText_ || ColumnTop(t) != shownColumn_;
}

void CCabezaDestilacion::Draw(CDC* dc, const PracticeTables& tables)
{
    CRecipiente::Draw(dc, tables);
    if (!dc || !picture || picture->IsNull() || carrier == nullptr)
        return;
    const double t = carrier->solution.temperature;
    shownText_ = ReadingText(t);
    shownColumn_ = ColumnTop(t);

    const CPen pen = dc->SelectPen(CPen(kRed, 1));
    dc->MoveTo(left + kColumnX, top + kColumnBase);
    dc->LineTo(left + kColumnX, top + shownColumn_);
    dc->SelectPen(pen);

    const CFont font = dc->SelectFont(CFont(QStringLiteral("Arial"), 12));
    const TextAlign align = dc->SetTextAlign({HAlign::Left, VAlign::Top});
    const BkMode mode = dc->SetBkMode(BkMode::Opaque);
    const Colour background = dc->SetBkColor(kYellow);
    dc->TextOut(left + kHeadTextAt.x, top + kHeadTextAt.y, shownText_.c_str());
    dc->SetBkColor(background);
    dc->SetBkMode(mode);
    dc->SetTextAlign(align);
    dc->SelectFont(font);
}

void CCabezaDestilacion::Relink(const BenchList& bench)
{
    if (carrier != nullptr)
        return;
    auto* flask = FindCarrier<CMatrazBalon>(bench, *this, kHeadOffset, [](const CMatrazBalon& f) {
        return f.headSlot == nullptr && f.refluxSlot == nullptr;
    });
    if (flask == nullptr)
        return;
    carrier = flask;
    flask->headSlot = this;
    flask->outflowPartner = this;
}

// ---- condenser

bool CCondensador::Tick(const PracticeTables& tables)
{
    return Condense(tables, solution, outflowPartner, kCondenserLimit);
}

void CCondensador::Relink(const BenchList& bench)
{
    if (carrier != nullptr)
        return;
    auto* flask = FindCarrier<CMatrazBalon>(bench, *this, kCondenserOffset, [](const CMatrazBalon& f) {
        return f.headSlot != nullptr && f.condenserSlot == nullptr;
    });
    if (flask == nullptr)
        return;
    carrier = flask;
    flask->condenserSlot = this;
    flask->headSlot->outflowPartner = this;
}

// ---- take-off elbow

bool CCodoDestilacion::Tick(const PracticeTables& tables)
{
    if (solution.liquid.TotalMoles() == 0) {
        // The last drop fell: it must disappear from the picture.
        const bool wasShown = dropShown != 0;
        dropShown = 0;
        return wasShown;
    }
    dropShown = dropShown != 0 ? 0 : 1;
    PassOn(tables, solution.liquid, outflowPartner ? &outflowPartner->solution.liquid : nullptr, kDropFraction,
           kDropAllBelow);
    return true;
}

void CCodoDestilacion::Draw(CDC* dc, const PracticeTables& tables)
{
    CRecipiente::Draw(dc, tables);
    if (!dc || !picture || picture->IsNull() || dropShown != 1)
        return;
    CRect drop = dropRect;
    drop.OffsetRect(left, top);
    dc->Ellipse(drop);
}

void CCodoDestilacion::Relink(const BenchList& bench)
{
    if (carrier != nullptr)
        return;
    auto* flask = FindCarrier<CMatrazBalon>(bench, *this, kTakeOffOffset, [](const CMatrazBalon& f) {
        return f.condenserSlot != nullptr && f.takeOffSlot == nullptr;
    });
    if (flask == nullptr)
        return;
    carrier = flask;
    flask->takeOffSlot = this;
    flask->condenserSlot->outflowPartner = this;
}

// ---- reflux condenser

bool CCondensadorReflujo::Tick(const PracticeTables& tables)
{
    return Condense(tables, solution, outflowPartner, kRefluxLimit);
}

void CCondensadorReflujo::Relink(const BenchList& bench)
{
    if (carrier != nullptr)
        return;
    auto* flask = FindCarrier<CMatrazBalon>(bench, *this, kRefluxOffset, [](const CMatrazBalon& f) {
        return f.headSlot == nullptr && f.refluxSlot == nullptr;
    });
    if (flask == nullptr)
        return;
    carrier = flask;
    outflowPartner = flask;
    flask->refluxSlot = this;
    flask->outflowPartner = this;
}

// ---- Buchner funnel

bool CFiltroBuchner::Tick(const PracticeTables& tables)
{
    // Without a flask under it nothing runs out.
    if (outflowPartner == nullptr || !(solution.liquid.TotalMoles() > 0))
        return false;
    PassOn(tables, solution.liquid, &outflowPartner->solution.liquid, kFilterFraction, kFilterAllBelow);
    return true;
}

void CFiltroBuchner::Relink(const BenchList& bench)
{
    if (carrier != nullptr)
        return;
    auto* flask = FindCarrier<CErlenmeyer250>(bench, *this, kFunnelOffset, [](const CErlenmeyer250& f) {
        return f.filterSlot == nullptr && f.tubeSlot == nullptr;
    });
    if (flask == nullptr)
        return;
    carrier = flask;
    outflowPartner = flask;
    flask->filterSlot = this;
}

// ---- glass delivery tube

bool CTuboVidrio::Tick(const PracticeTables& tables)
{
    bool changed = CRecipiente::Tick(tables);
    if (outflowPartner != nullptr)
        changed |= RunReactions(tables, outflowPartner->solution);
    return changed;
}

void CTuboVidrio::Relink(const BenchList& bench)
{
    if (carrier != nullptr)
        return;
    const CPoint offset = exitSide == kExitLeft ? kTubeLeftOffset : kTubeRightOffset;
    auto* flask = FindCarrier<CErlenmeyer250>(bench, *this, offset, [](const CErlenmeyer250& f) {
        return f.filterSlot == nullptr && f.tubeSlot == nullptr;
    });
    if (flask == nullptr)
        return;
    carrier = flask;
    flask->tubeSlot = this;
    flask->outflowPartner = this;
}

// ---- calorimeter lid (an instrument; its reading and display are with the instruments)

void CTapaCalorimetro::MoveBy(int dx, int dy)
{
    if (measuredVessel != nullptr)
        measuredVessel->MoveBy(dx, dy);
    else
        CEquipo::MoveBy(dx, dy);
}

void CTapaCalorimetro::Relink(const BenchList& bench)
{
    if (measuredVessel != nullptr)
        return;
    auto* calorimeter = FindCarrier<CCalorimetro>(bench, *this, CPoint(0, -7),
                                                  [](const CCalorimetro& c) { return c.lidSlot == nullptr; });
    if (calorimeter == nullptr)
        return;
    measuredVessel = calorimeter;
    calorimeter->lidSlot = this;
}

} // namespace korvo
