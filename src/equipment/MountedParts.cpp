// The assemblies built on a carrier vessel: the ball flask with the distillation set or
// the reflux condenser, the 250 ml Erlenmeyer flask with the Buchner funnel or the glass
// delivery tube. The carriers' menus, movement and slots; the mounted parts' flows,
// drawing and how they find their carrier again after a bench file was read.
//
// Every part of an assembly is a piece of the bench list. A carrier names its parts in
// slots and a part names its carrier; both links are set together by the carrier's Link
// functions, which its menu commands and the parts' Relink both use, and cleared together
// when either piece leaves the bench (ForgetPiece). A part stands at a fixed offset from
// its carrier's top-left corner: mounting puts it there, and Relink looks for a carrier
// there.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "equipment/BenchCommands.h"
#include "equipment/Instruments.h"
#include "equipment/Vessels.h"
#include "model/CReacciones.h"
#include "model/NumberText.h"
#include "model/PracticeTables.h"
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
constexpr CPoint kLidOffset{0, -7};

const char* const kFilterQuestion =
    KORVO_TR_NOOP("MountedParts", "El filtro tiene un presipitado, ¿Desea eliminarlo de cualquier forma?");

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
constexpr Colour kRed = MakeColour(255, 0, 0);
constexpr Colour kYellow = MakeColour(255, 255, 0);

// The head's reading: on its yellow patch, ending left of the thermometer's stem so that
// it leaves the numbers of the scale, right of the stem, in sight.
TextSpot HeadText() { return {CFont(QStringLiteral("Arial"), 12), {36, 1}, {HAlign::Right, VAlign::Top}}; }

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
// `receiver`, within its room, or loses it when there is no receiver.
void PassOn(const PracticeTables& tables, CFase& phase, CRecipiente* receiver, double fraction, double allBelow)
{
    const double share = phase.TotalMoles() >= allBelow ? fraction : 1.0;
    if (receiver != nullptr)
        receiver->Receive(tables, phase, share);
    else
        phase.TransferFraction(tables, nullptr, share);
}

// A condenser's step: condense, then pass the condensate on. True when anything moved.
bool Condense(const PracticeTables& tables, CSeno& interior, CRecipiente* receiver, double limit)
{
    bool changed = false;
    if (interior.gas.TotalMoles() != 0)
        changed = interior.gas.CondenseLiquidsInto(tables, interior.liquid, limit);
    if (interior.liquid.TotalMoles() > 0) {
        PassOn(tables, interior.liquid, receiver, kCondensateFraction, kCondensateAllBelow);
        changed = true;
    }
    return changed;
}

// A new part of class T, added at the tail of the bench (drawn in front of its carrier)
// with its top-left corner at `offset` from the carrier's. Owned by the bench.
template <typename T, typename... Args>
T& MountPart(CommandContext& context, const CEquipo& carrier, CPoint offset, Args&&... args)
{
    auto* part = static_cast<T*>(context.AddPart(std::make_unique<T>(std::forward<Args>(args)...)));
    part->MoveTo(carrier.left + offset.x, carrier.top + offset.y);
    return *part;
}

// Takes a mounted part (null: nothing) off the bench; the bench clears every slot and
// link that named it.
void Unmount(CommandContext& context, CEquipo* part)
{
    if (part != nullptr)
        context.RemovePiece(*part);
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
    if (takeOffSlot != nullptr)
        menu.AppendCommand(kCmdDistillationGraph);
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

void CMatrazBalon::LinkHead(CCabezaDestilacion& head)
{
    headSlot = &head;
    outflowPartner = &head;
    head.carrier = this;
}

void CMatrazBalon::LinkCondenser(CCondensador& condenser)
{
    condenserSlot = &condenser;
    headSlot->outflowPartner = &condenser;
    condenser.carrier = this;
}

void CMatrazBalon::LinkTakeOff(CCodoDestilacion& elbow)
{
    takeOffSlot = &elbow;
    condenserSlot->outflowPartner = &elbow;
    elbow.carrier = this;
}

void CMatrazBalon::LinkReflux(CCondensadorReflujo& reflux)
{
    refluxSlot = &reflux;
    outflowPartner = &reflux;
    reflux.carrier = this;
    reflux.outflowPartner = this;
}

bool CMatrazBalon::HandleCommand(int id, CommandContext& context)
{
    switch (id) {
    case kCmdAttachHead:
        if (!Bare())
            return true;
        LinkHead(MountPart<CCabezaDestilacion>(context, *this, kHeadOffset));
        return true;
    case kCmdAttachCondenser:
        if (!TakesCondenser())
            return true;
        LinkCondenser(MountPart<CCondensador>(context, *this, kCondenserOffset));
        return true;
    case kCmdAttachTakeOff:
        if (!TakesTakeOff())
            return true;
        LinkTakeOff(MountPart<CCodoDestilacion>(context, *this, kTakeOffOffset));
        return true;
    case kCmdAttachReflux:
        if (!Bare())
            return true;
        LinkReflux(MountPart<CCondensadorReflujo>(context, *this, kRefluxOffset));
        return true;
    case kCmdRemoveDistillation: {
        // The clock stands still while the set comes apart.
        BusyGuard busy(context.BusyFlag());
        Unmount(context, takeOffSlot);
        Unmount(context, condenserSlot);
        Unmount(context, headSlot);
        outflowPartner = nullptr;
        return true;
    }
    case kCmdRemoveReflux: {
        BusyGuard busy(context.BusyFlag());
        Unmount(context, refluxSlot);
        outflowPartner = nullptr;
        return true;
    }
    case kCmdDistillationGraph:
        if (takeOffSlot != nullptr)
            context.Ui().OpenPlot(*this);
        return true;
    default:
        return CRecipiente::HandleCommand(id, context);
    }
}

void CErlenmeyer250::LinkFunnel(CFiltroBuchner& funnel)
{
    filterSlot = &funnel;
    funnel.carrier = this;
    funnel.outflowPartner = this;
}

void CErlenmeyer250::LinkTube(CTuboVidrio& tube)
{
    tubeSlot = &tube;
    outflowPartner = &tube;
    tube.carrier = this;
}

bool CErlenmeyer250::HandleCommand(int id, CommandContext& context)
{
    switch (id) {
    case kCmdAttachFunnel:
        if (!Free())
            return true;
        LinkFunnel(MountPart<CFiltroBuchner>(context, *this, kFunnelOffset));
        return true;
    case kCmdRemoveFunnel: {
        CFiltroBuchner* funnel = filterSlot;
        if (funnel == nullptr)
            return true;
        if (funnel->solution.solid.TotalMoles() > 0) {
            const std::weak_ptr<const void> life = Life();
            bool yes;
            {
                // The clock waits while the question is open.
                BusyGuard busy(context.BusyFlag());
                yes = context.Ui().AskYesNo(Translate("MountedParts", kFilterQuestion));
            }
            // The flask may have gone, or lost its funnel, while the question was open.
            if (!yes || life.expired() || filterSlot != funnel)
                return true;
        }
        BusyGuard busy(context.BusyFlag());
        Unmount(context, funnel);
        return true;
    }
    case kCmdAttachTube: {
        if (!Free())
            return true;
        const std::weak_ptr<const void> life = Life();
        int side;
        {
            BusyGuard busy(context.BusyFlag());
            side = context.Ui().AskExitSide();
        }
        // The tube is made however the dialog was closed, unless the flask went meanwhile
        // or got another part.
        if (life.expired() || !Free())
            return true;
        const bool leftSide = side == CTuboVidrio::kExitLeft;
        LinkTube(MountPart<CTuboVidrio>(context, *this, leftSide ? kTubeLeftOffset : kTubeRightOffset,
                                        leftSide ? CTuboVidrio::kExitLeft : CTuboVidrio::kExitRight));
        return true;
    }
    case kCmdRemoveTube: {
        BusyGuard busy(context.BusyFlag());
        Unmount(context, tubeSlot);
        outflowPartner = nullptr;
        return true;
    }
    default:
        return CRecipiente::HandleCommand(id, context);
    }
}

void CCalorimetro::LinkLid(CTapaCalorimetro& lid)
{
    lidSlot = &lid;
    lid.measuredVessel = this;
}

bool CCalorimetro::HandleCommand(int id, CommandContext& context)
{
    switch (id) {
    case kCmdCoverCalorimeter: {
        if (lidSlot != nullptr)
            return true;
        CTapaCalorimetro& lid = MountPart<CTapaCalorimetro>(context, *this, kLidOffset);
        LinkLid(lid);
        // It shows the calorimeter's temperature at once.
        lid.Sample(nullptr, context.Tables());
        return true;
    }
    case kCmdUncoverCalorimeter: {
        BusyGuard busy(context.BusyFlag());
        Unmount(context, lidSlot);
        return true;
    }
    default:
        return CRecipiente::HandleCommand(id, context);
    }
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
    return FormatNumberForReading("%.0f \u00BA" "C", std::isfinite(t) ? t : 0.0);
}

bool CCabezaDestilacion::Tick(const PracticeTables& tables)
{
    if (solution.gas.TotalMoles() != 0)
        PassOn(tables, solution.gas, outflowPartner, kHeadFraction, kHeadAllBelow);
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

    const BkMode mode = dc->SetBkMode(BkMode::Opaque);
    const Colour background = dc->SetBkColor(kYellow);
    WriteText(*dc, HeadText(), shownText_);
    shownBeyond = shownBeyond.Union(ReadingArea(carrier->solution.temperature).Offset(-left, -top));
    dc->SetBkColor(background);
    dc->SetBkMode(mode);
}

CRect CCabezaDestilacion::ReadingArea(double t) const
{
    // The text, and the column, which runs below its base for a reading below zero.
    const int a = ColumnTop(t);
    const CRect column(left + kColumnX, top + std::min(a, kColumnBase), left + kColumnX + 1,
                       top + std::max(a, kColumnBase) + 1);
    return TextArea(HeadText(), ReadingText(t)).Union(column);
}

CRect CCabezaDestilacion::PaintArea() const
{
    CRect area = CAccesorio::PaintArea();
    if (carrier != nullptr)
        area = area.Union(ReadingArea(carrier->solution.temperature));
    return area;
}

void CCabezaDestilacion::Relink(const BenchList& bench)
{
    if (carrier != nullptr)
        return;
    auto* flask = FindCarrier<CMatrazBalon>(bench, *this, kHeadOffset, [](const CMatrazBalon& f) { return f.Bare(); });
    if (flask != nullptr)
        flask->LinkHead(*this);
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
    auto* flask = FindCarrier<CMatrazBalon>(bench, *this, kCondenserOffset,
                                            [](const CMatrazBalon& f) { return f.TakesCondenser(); });
    if (flask != nullptr)
        flask->LinkCondenser(*this);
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
    PassOn(tables, solution.liquid, outflowPartner, kDropFraction, kDropAllBelow);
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

CRect CCodoDestilacion::PaintArea() const
{
    // The drop hangs below the elbow's picture.
    return CAccesorio::PaintArea().Union(dropRect.Offset(left, top));
}

void CCodoDestilacion::Relink(const BenchList& bench)
{
    if (carrier != nullptr)
        return;
    auto* flask = FindCarrier<CMatrazBalon>(bench, *this, kTakeOffOffset,
                                            [](const CMatrazBalon& f) { return f.TakesTakeOff(); });
    if (flask != nullptr)
        flask->LinkTakeOff(*this);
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
    auto* flask = FindCarrier<CMatrazBalon>(bench, *this, kRefluxOffset, [](const CMatrazBalon& f) { return f.Bare(); });
    if (flask != nullptr)
        flask->LinkReflux(*this);
}

// ---- Buchner funnel

bool CFiltroBuchner::Tick(const PracticeTables& tables)
{
    // Without a flask under it nothing runs out.
    if (outflowPartner == nullptr || !(solution.liquid.TotalMoles() > 0))
        return false;
    PassOn(tables, solution.liquid, outflowPartner, kFilterFraction, kFilterAllBelow);
    return true;
}

void CFiltroBuchner::Relink(const BenchList& bench)
{
    if (carrier != nullptr)
        return;
    auto* flask = FindCarrier<CErlenmeyer250>(bench, *this, kFunnelOffset, [](const CErlenmeyer250& f) { return f.Free(); });
    if (flask != nullptr)
        flask->LinkFunnel(*this);
}

// ---- glass delivery tube

bool CTuboVidrio::Tick(const PracticeTables& tables)
{
    bool changed = CRecipiente::Tick(tables);
    if (outflowPartner != nullptr) {
        changed |= RunReactions(tables, outflowPartner->solution);
        // What the gas made in the vessel it bubbles into takes room there too.
        outflowPartner->SpillExcess(tables);
    }
    return changed;
}

void CTuboVidrio::Relink(const BenchList& bench)
{
    if (carrier != nullptr)
        return;
    const CPoint offset = exitSide == kExitLeft ? kTubeLeftOffset : kTubeRightOffset;
    auto* flask = FindCarrier<CErlenmeyer250>(bench, *this, offset, [](const CErlenmeyer250& f) { return f.Free(); });
    if (flask != nullptr)
        flask->LinkTube(*this);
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
    auto* calorimeter =
        FindCarrier<CCalorimetro>(bench, *this, kLidOffset, [](const CCalorimetro& c) { return c.lidSlot == nullptr; });
    if (calorimeter != nullptr)
        calorimeter->LinkLid(*this);
}

} // namespace korvo
