/*
 * Turns the volume in a vessel into the picture row where its surface is painted, and moves liquid
 * between vessels. A constructor passes the piece's constants to its base class; most level rules
 * then subtract a scaled volume from a bottom row, since rows count downwards. Burettes look for a
 * receiver by comparing bounds, and PourDrop moves and records the liquid, while pipettes work on
 * outflowPartner, which may be null. The gas flask adds pressure relief to its step and a lever to
 * its picture. The glass tube keeps its side, picture and probe point in agreement, also after
 * loading.
 */
#include "equipment/Vessels.h"

#include <cmath>
#include <cstdlib>

#include "equipment/BenchCommands.h"
#include "equipment/Pictures.h"
#include "model/PracticeTables.h"
#include "model/Translate.h"
#include "platform/CDC.h"
#include "practice/ByteReader.h"
#include "practice/ByteWriter.h"

namespace korvo {

// In every level rule c is the volume asked for, or the recorded volume when that is
// exactly 0 (LevelVolume); the capacity tests look at the volume itself.

// ---------------------------------------------------------------- beakers

CVaso100::CVaso100()
    : CRecipiente({code::kVaso100, KORVO_TR_NOOP("Equipo", "Vaso de presipitados 100 ml"), 152, 100, 65, 88, {26, 64, 43, 75}})
{
}

int CVaso100::LevelY(double v) const
{
    if (v > capacity)
        return 0;
    // A full beaker gives 88 - (0.75 × 100 - 1) = 14; the other beakers differ only in scale and
    // bottom row.
    return Row(bottomRow - (0.75 * LevelVolume(v) - 1));
}

CVaso250::CVaso250()
    : CRecipiente({code::kVaso250, KORVO_TR_NOOP("Equipo", "Vaso de presipitados 250 ml"), 130, 250, 75, 97, {26, 66, 44, 77}})
{
}

int CVaso250::LevelY(double v) const
{
    if (v > capacity)
        return 0;
    return Row(bottomRow - (0.34 * LevelVolume(v) - 1));
}

CVaso600::CVaso600()
    : CRecipiente({code::kVaso600, KORVO_TR_NOOP("Equipo", "Vaso de presipitados 600 ml"), 153, 600, 95, 94, {26, 65, 43, 76}})
{
}

int CVaso600::LevelY(double v) const
{
    if (v > capacity)
        return 0;
    return Row(bottomRow - (0.135 * LevelVolume(v) - 1));
}

// ---------------------------------------------------------------- flasks

CErlenmeyer100::CErlenmeyer100()
    : CRecipiente({code::kErlenmeyer100, KORVO_TR_NOOP("Equipo", "Matraz Erlenmeyer 100 ml"), 154, 100, 50, 103, {20, 69, 37, 79}})
{
}

int CErlenmeyer100::LevelY(double v) const
{
    // The flask narrows upwards, so each 25 mL band rises faster than the one below it, from 0.16
    // to 1.12 rows per mL. For 60 mL the third band gives 88 - 0.76 × 10 = 80.4. The band is
    // chosen by c, so the recorded volume picks it when v is 0.
    const double c = LevelVolume(v);
    if (c <= 25)
        return Row(103 - 0.16 * c);
    if (c <= 50)
        return Row(100 - 0.52 * (c - 25));
    if (c <= 75)
        return Row(88 - 0.76 * (c - 50));
    if (c <= 100)
        return Row(70 - 1.12 * (c - 75));
    return 5;
}

CErlenmeyer250::CErlenmeyer250()
    : CRecipiente({code::kErlenmeyer250, KORVO_TR_NOOP("Equipo", "Matraz Erlenmeyer 250 ml"), 155, 250, 75, 119, {17, 90, 34, 100}})
{
}

int CErlenmeyer250::LevelY(double v) const
{
    // The same scheme with bands of 50 mL: 230 mL falls in the last one and gives 71 - 0.56 × 30 =
    // 54.2.
    const double c = LevelVolume(v);
    if (c <= 50)
        return Row(119 - 0.08 * c);
    if (c <= 100)
        return Row(116 - 0.2 * (c - 50));
    if (c <= 150)
        return Row(107 - 0.32 * (c - 100));
    if (c <= 200)
        return Row(92 - 0.44 * (c - 150));
    if (c <= 250)
        return Row(71 - 0.56 * (c - 200));
    return 5;
}

CMatrazBalon::CMatrazBalon()
    : CRecipiente({code::kMatrazBalon, KORVO_TR_NOOP("Equipo", "Matraz de balón 250 ml"), 148, 250, 75, 105, {46, 75, 63, 86}})
{
}

int CMatrazBalon::LevelY(double v) const
{
    // Exactly full already gives row 0 here, while the beakers use their formula up to and
    // including the capacity.
    if (v >= capacity)
        return 0;
    return Row(bottomRow - (0.404 * LevelVolume(v) - 1));
}

CMatrazGases::CMatrazGases()
    : CRecipiente({code::kMatrazGases, KORVO_TR_NOOP("Equipo", "Matraz para reacciones entre gases"), 184, 300, 90, 130, {}})
{
    solution.closedToAir = 1;
}

int CMatrazGases::LevelY(double v) const
{
    if (v >= capacity)
        return 0;
    return Row(bottomRow - (0.356 * LevelVolume(v) - 1));
}

bool CMatrazGases::Tick(const PracticeTables& tables)
{
    // The step comes first because the headspace must be taken from the volumes it leaves: 100 mL
    // of liquid and 20 mL of solid in this 300 mL flask leave 180 mL for gas.
    const bool changed = solution.Step(tables);
    // The flask keeps its gas up to the pressure its stopper holds; beyond it the lever
    // lifts and lets the excess out.
    const double headspace = capacity - solution.liquid.volume - solution.solid.volume;
    // The relief stands to the left of || so that it runs on every tick; with changed first, a
    // step that changed something would skip it.
    return solution.RelievePressure(tables, headspace, outflowPartner ? &outflowPartner->solution.gas : nullptr) ||
           changed;
}

void CMatrazGases::Draw(CDC* dc, const PracticeTables& tables)
{
    // The vessel is painted first so that the lever lies on top of it.
    CRecipiente::Draw(dc, tables);
    if (!dc || !picture || picture->IsNull())
        return;
    // The lever: up while the flask holds gas, down otherwise.
    const CPen previous = dc->SelectPen(CPen(0x0000FF, 3));
    dc->MoveTo(left + 59, top + 8);
    if (solution.gas.TotalMoles() > 0)
        dc->LineTo(left + 63, top + 4);
    else
        dc->LineTo(left + 55, top + 13);
    // Puts the earlier pen back, or later drawing on this dc would go on with the lever's pen.
    dc->SelectPen(previous);
}

// ---------------------------------------------------------------- cylinders, tube, dishes

CProbeta10::CProbeta10() : CRecipiente({code::kProbeta10, KORVO_TR_NOOP("Equipo", "Probeta 10 ml"), 156, 10, 25, 113, {}}) {}

int CProbeta10::LevelY(double v) const
{
    if (v > capacity)
        return 0;
    return Row(bottomRow - (10 * LevelVolume(v) - 1));
}

CProbeta100::CProbeta100() : CRecipiente({code::kProbeta100, KORVO_TR_NOOP("Equipo", "Probeta 100 ml"), 157, 100, 50, 206, {}}) {}

int CProbeta100::LevelY(double v) const
{
    if (v > capacity)
        return 0;
    return Row(bottomRow - (2 * LevelVolume(v) - 1));
}

CTuboEnsaye::CTuboEnsaye()
    : CRecipiente({code::kTuboEnsaye, KORVO_TR_NOOP("Equipo", "Tubo de ensaye de 50 ml"), 163, 50, 15, 97, {5, 51, 18, 62}})
{
}

int CTuboEnsaye::LevelY(double v) const
{
    return Row(bottomRow - (1.84 * LevelVolume(v) - 1));
}

CVidrioReloj::CVidrioReloj() : CRecipiente({code::kVidrioReloj, KORVO_TR_NOOP("Equipo", "Vidrio de relog 50 ml"), 179, 50, 15, 22, {}}) {}

int CVidrioReloj::LevelY(double v) const
{
    if (v > capacity)
        return 0;
    return Row(bottomRow - (0.42 * LevelVolume(v) - 1));
}

CCrisol::CCrisol() : CRecipiente({code::kCrisol, KORVO_TR_NOOP("Equipo", "Crisol de porcelana"), 180, 100, 25, 31, {}}) {}

int CCrisol::LevelY(double v) const
{
    if (v > capacity)
        return 0;
    // Counts from row 27 and not from bottomRow, which is 31: 50 mL gives 27 - (26 - 1) = 2.
    return Row(27 - (0.52 * LevelVolume(v) - 1));
}

CCalorimetro::CCalorimetro() : CRecipiente({code::kCalorimetro, KORVO_TR_NOOP("Equipo", "Calorimetro"), 181, 500, 75, 0, {}}) {}

int CCalorimetro::LevelY(double v) const
{
    return 0;
}

// ---------------------------------------------------------------- burettes

void CBureta::BuildMenu(MenuModel& menu) const
{
    CRecipiente::BuildMenu(menu);
    menu.AppendCommand(kCmdTitrate);
}

bool CBureta::HandleCommand(int id, CommandContext& context)
{
    if (id != kCmdTitrate)
        return CRecipiente::HandleCommand(id, context);
    // FindReceiver may answer null, and that is passed on as it is; the command counts as handled
    // either way.
    context.Ui().OpenTitration(*this, FindReceiver(context.Pieces(), *this));
    return true;
}

CRecipiente* CBureta::FindReceiver(const BenchList& bench, const CEquipo& burette)
{
    const CRect& b = burette.bounds;
    // With the burette's bottom at 300 this band covers 295 to 305, so a vessel whose top is at
    // 304 (band 299 to 309) meets it if they also overlap sideways. The first match in the list
    // wins, even when a later vessel is closer.
    const CRect bottomBand(b.left, b.bottom - 5, b.right, b.bottom + 5);
    for (const auto& piece : bench) {
        if (piece.get() == &burette)
            continue;
        CRecipiente* vessel = AsVessel(piece.get());
        if (vessel == nullptr)
            continue;
        const CRect& r = vessel->bounds;
        if (CRect(r.left, r.top - 5, r.right, r.top + 5).Intersects(bottomBand))
            return vessel;
    }
    return nullptr;
}

CRecipiente* CBureta::VesselUnderTip(const BenchList& bench, const CEquipo& burette)
{
    const CRect& b = burette.bounds;
    const int tipX = (b.left + b.right) / 2;
    CRecipiente* nearest = nullptr;
    // Starting one past the reach lets the strict comparison below accept a distance of 30 and
    // refuse 31. The same comparison keeps the earlier vessel when two are equally near.
    int nearestDistance = kTipReach + 1;
    for (const auto& piece : bench) {
        CRecipiente* vessel = AsVessel(piece.get());
        if (vessel == nullptr || vessel == &burette)
            continue;
        const CRect& r = vessel->bounds;
        const int distance = std::abs(b.bottom - r.top);
        if (tipX >= r.left && tipX < r.right && distance < nearestDistance) {
            nearest = vessel;
            nearestDistance = distance;
        }
    }
    return nearest;
}

bool PourDrop(const PracticeTables& tables, CRecipiente& burette, CRecipiente& receiver, double drop)
{
    // What was poured is measured from the burette's own volume, because the pour may give less
    // than asked: with 0.03 mL left, a 0.05 mL drop counts as 0.03.
    const double before = burette.solution.liquid.volume;
    burette.PourLiquid(tables, receiver, drop);
    double poured = before - burette.solution.liquid.volume;
    // Written as a negation so that a NaN difference also ends here, before the receiver steps or
    // a point is recorded.
    if (!(poured > 0))
        return false;
    // Rounding of the volumes must not turn a whole drop into 0.04999…
    if (std::abs(poured - drop) < 1e-9)
        poured = drop;
    // The receiver must step before its pH is read below, or the point would show the liquid
    // before the drop had reacted.
    receiver.Tick(tables);
    burette.deliveredVolume += poured;
    // The point uses the total that includes this drop: after 1.00 mL, a 0.05 mL drop is plotted
    // at 1.05.
    burette.titrationPoints.push_front({burette.deliveredVolume, receiver.solution.liquid.PH(tables, receiver.solution.temperature)});
    return true;
}

CBureta10::CBureta10() : CBureta({code::kBureta10, KORVO_TR_NOOP("Equipo", "Bureta de 10 ml"), 158, 10, 15, 220, {8, 7, 20, 16}}) {}

int CBureta10::LevelY(double v) const
{
    // A full burette has its surface at 220 - 20 × 10 = 20, and the surface sinks towards row 220
    // as the liquid runs out.
    return Row(220 - 20 * LevelVolume(v));
}

CBureta50::CBureta50() : CBureta({code::kBureta50, KORVO_TR_NOOP("Equipo", "Bureta de 50 ml"), 141, 50, 25, 247, {8, 7, 20, 16}}) {}

int CBureta50::LevelY(double v) const
{
    // Counts from row 220, not from bottomRow (247), so 50 mL gives row 20 as in the smaller
    // burette.
    return Row(220 - 4 * LevelVolume(v));
}

// ---------------------------------------------------------------- pipettes

void CPipeta::BuildMenu(MenuModel& menu) const
{
    // Calls the CEquipo menu directly, which passes over whatever CRecipiente would add.
    CEquipo::BuildMenu(menu);
    if (!outflowPartner)
        return;
    // Any liquid left inside offers only emptying, so a partly filled pipette cannot be topped up
    // from the menu.
    if (solution.liquid.volume != 0)
        menu.AppendCommand(kCmdEmptyInto);
    else if (CanFillFrom(*outflowPartner))
        menu.AppendCommand(kCmdFillFrom);
}

bool CPipeta::HandleCommand(int id, CommandContext& context)
{
    if (id != kCmdEmptyInto && id != kCmdFillFrom)
        return CRecipiente::HandleCommand(id, context);
    if (outflowPartner == nullptr)
        return true;
    const bool filling = id == kCmdFillFrom;
    // The graduated pipette asks, and the clock runs on meanwhile: the pipette may have
    // gone or moved away from the vessel below by the answer.
    const std::weak_ptr<const void> life = Life();
    const std::optional<double> volume = VolumeToMove(filling, context.Ui());
    // The life test must come before outflowPartner is read, since that member is gone if the
    // pipette is. The partner is read afresh, so the liquid moves to or from the vessel that is
    // below at the time of the answer.
    if (!volume || life.expired() || outflowPartner == nullptr)
        return true;
    if (filling)
        outflowPartner->PourLiquid(context.Tables(), *this, *volume);
    else
        PourLiquid(context.Tables(), *outflowPartner, *volume);
    return true;
}

CPipetaGraduada::CPipetaGraduada()
    : CPipeta({code::kPipetaGraduada, KORVO_TR_NOOP("Equipo", "Pipeta graduada 10 ml"), 161, 10, 5, 174, {}})
{
}

int CPipetaGraduada::LevelY(double v) const
{
    // The first millilitre takes 20 rows and the others 15 each: 10 mL gives 154 - 15 × 9 = 19.
    // The limit of 10.1 keeps a volume slightly over 10 at the top; beyond it the row falls back
    // to the bottom.
    const double c = LevelVolume(v);
    if (c <= 1)
        return Row(bottomRow - 20 * c);
    if (c <= 10.1)
        return Row(154 - 15 * (c - 1));
    return bottomRow;
}

bool CPipetaGraduada::CanFillFrom(const CRecipiente& below) const
{
    return below.solution.liquid.volume != 0;
}

std::optional<double> CPipetaGraduada::VolumeToMove(bool filling, BenchUi& ui) const
{
    return ui.AskVolume(filling ? capacity : solution.liquid.volume);
}

CPipetaVolumetrica::CPipetaVolumetrica()
    : CPipeta({code::kPipetaVolumetrica, KORVO_TR_NOOP("Equipo", "Pipeta volumetrica 10 ml"), 160, 10, 5, 179, {}})
{
}

int CPipetaVolumetrica::LevelY(double v) const
{
    // The middle band is the wide part of the pipette, where 8.5 mL take only about 50 rows; the
    // stem above it rises 38 rows per mL, so 10 mL gives 46 - 38 × 0.5 = 27.
    const double c = LevelVolume(v);
    if (c <= 1)
        return Row(bottomRow - 96 * c);
    if (c <= 9.5)
        return Row(96 - 5.8823 * (c - 1));
    if (c <= 10.1)
        return Row(46 - 38 * (c - 9.5));
    return bottomRow;
}

bool CPipetaVolumetrica::CanFillFrom(const CRecipiente& below) const
{
    // VolumeToMove always asks for 10 mL, so filling is offered only when the vessel below holds
    // that much; 9.9 mL is not enough.
    return below.solution.liquid.volume >= 10;
}

// ---------------------------------------------------------------- mounted parts

CCabezaDestilacion::CCabezaDestilacion()
    : CAccesorio({code::kCabezaDestilacion, KORVO_TR_NOOP("Equipo", "Cabeza de destilación"), 149, 10, 15, 188, {}})
{
}

int CCabezaDestilacion::LevelY(double v) const
{
    return 134;
}

CCondensador::CCondensador() : CAccesorio({code::kCondensador, KORVO_TR_NOOP("Equipo", "Condensador"), 150, 10, 25, 76, {}}) {}

int CCondensador::LevelY(double v) const
{
    return Row(bottomRow - (10 * LevelVolume(v) - 1));
}

CCodoDestilacion::CCodoDestilacion() : CAccesorio({code::kCodoDestilacion, KORVO_TR_NOOP("Equipo", "Take Off"), 151, 10, 10, 65, {}}) {}

int CCodoDestilacion::LevelY(double v) const
{
    return 52;
}

CFiltroBuchner::CFiltroBuchner() : CAccesorio({code::kFiltroBuchner, KORVO_TR_NOOP("Equipo", "Filtro Buchner"), 159, 80, 50, 0, {}}) {}

namespace {

constexpr int kTubePictureRight = 178;
constexpr int kTubePictureLeft = 185;

} // namespace

// The picture number has to be chosen in the base initializer, because ApplySide runs afterwards
// and does not touch the picture.
CTuboVidrio::CTuboVidrio(int32_t side)
    : CAccesorio({code::kTuboVidrio, KORVO_TR_NOOP("Equipo", "Tubo de vidrio"), side == kExitLeft ? kTubePictureLeft : kTubePictureRight,
                  10, 15, 22, {}})
{
    ApplySide(side);
}

void CTuboVidrio::ApplySide(int32_t side)
{
    // Any value other than kExitLeft becomes kExitRight, so an unexpected number from a record
    // still gives a valid side.
    exitSide = side == kExitLeft ? kExitLeft : kExitRight;
    probeOffset = exitSide == kExitLeft ? CPoint(3, 117) : CPoint(150, 117);
    bottomRow = 22;
}

int CTuboVidrio::LevelY(double v) const
{
    return 1;
}

void CTuboVidrio::Store(ByteWriter& w) const
{
    CRecipiente::Store(w);
    w.WriteI32(exitSide);
}

void CTuboVidrio::Load(ByteReader& r)
{
    // Reads in the order Store wrote: the vessel record, then the side. If either fails, the side
    // and picture stay unchanged here.
    CRecipiente::Load(r);
    const int32_t side = r.ReadI32();
    if (!r.Ok())
        return;
    ApplySide(side);
    // The picture of the stored side, at the stored corner.
    pictureId = exitSide == kExitLeft ? kTubePictureLeft : kTubePictureRight;
    picture = LoadPicture(pictureId);
    // The piece is a third of the picture's width and half its height; without a picture both are
    // 0. They are set before UpdateBounds so that the new size is in place when it runs.
    width = picture ? picture->Width() / 3 : 0;
    height = picture ? picture->Height() / 2 : 0;
    UpdateBounds();
    ResetDrawing();
}

CCondensadorReflujo::CCondensadorReflujo()
    : CAccesorio({code::kCondensadorReflujo, KORVO_TR_NOOP("Equipo", "Condensador de reflujo"), 189, 30, 45, 154, {}})
{
}

int CCondensadorReflujo::LevelY(double v) const
{
    // A full 30 mL gives 154 - (132 - 1) = 23.
    return Row(bottomRow - (4.4 * LevelVolume(v) - 1));
}

} // namespace korvo
