#include "equipment/CRecipiente.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "equipment/BenchCommands.h"
#include "equipment/PaintPhase.h"
#include "equipment/Pictures.h"
#include "equipment/VesselRecord.h"
#include "model/CIndicadores.h"
#include "model/PracticeTables.h"
#include "platform/CDC.h"
#include "platform/MessageBox.h"
#include "platform/Random.h"
#include "practice/ByteReader.h"
#include "practice/ByteWriter.h"

namespace korvo {

namespace {

// Random numbers of the bubbles and particles: r × k lies in 0..1; kSingle is k held in
// single precision, which the speeds and sides are computed with.
constexpr double k = 1.0 / kRandMax;
constexpr float kSingle = float(k);

// Gas venting: half the gas per step, all of it once less than this is left.
constexpr double kVentAllBelow = 0.001;

// Bubbles of a gas evolving from the contents, for `moles` evolved in a step: 1 from
// 1e-7 mol, 10 more for every tenfold, all 30 from 1e-4 mol a step.
int EvolvingGasBubbles(double moles)
{
    if (!(moles >= 1e-7))
        return 0;
    const double n = 1 + 10 * (std::log10(moles) + 7);
    return n >= kBubbleCount ? kBubbleCount : std::max(1, int(n));
}

} // namespace

CRecipiente::CRecipiente()
{
    category = int32_t(EquipmentCategory::Vessel);
}

CRecipiente::CRecipiente(const VesselConstants& constants) : CRecipiente()
{
    displayName = constants.displayName;
    LoadPictureAndPlace(constants.picture, true);
    labelArea = constants.labelArea;
    capacity = constants.capacity;
    glassMass = constants.glassMass;
    bottomRow = constants.bottomRow;
    typeCode = constants.typeCode;
}

CRecipiente::~CRecipiente()
{
    ClearTitrationPoints();
}

// ---------------------------------------------------------------- level

double CRecipiente::LevelVolume(double volume) const
{
    return volume == 0 ? solution.recordedVolume : volume;
}

int CRecipiente::Row(double y)
{
    // A volume that is not a number shows no surface; huge values stay far off the piece.
    if (std::isnan(y))
        return 0;
    return int(std::clamp(y, -1.0e6, 1.0e6));
}

int CRecipiente::LevelY(double volume) const
{
    // Vessels without a rule of their own: the piece's width for every volume.
    return width;
}

// ---------------------------------------------------------------- simulation

bool CRecipiente::Tick(const PracticeTables& tables)
{
    // 1. The interior's simulation step; what it made beyond the capacity spills.
    const bool changed = solution.Step(tables);
    SpillExcess(tables);
    // 2. Gas leaves through the outflow partner, or into the air.
    if (VentGas(tables))
        return true;
    // 3.
    return changed;
}

bool CRecipiente::VentGas(const PracticeTables& tables)
{
    const double gasMoles = solution.gas.TotalMoles();
    if (!(gasMoles > 0))
        return false;
    const double fraction = gasMoles >= kVentAllBelow ? 0.5 : 1.0;
    solution.gas.TransferFraction(tables, outflowPartner ? &outflowPartner->solution.gas : nullptr, fraction);
    return true;
}

// ---------------------------------------------------------------- contents

double CRecipiente::OccupiedVolume() const
{
    return solution.liquid.volume + 0.5 * solution.solid.volume;
}

double CRecipiente::FreeRoom() const
{
    return capacity - OccupiedVolume();
}

bool CRecipiente::AddWater(const PracticeTables& tables, int32_t component, double amount, AmountUnit unit)
{
    const CComponentes* substance = tables.Substance(component);
    if (!substance || !std::isfinite(amount) || amount < 0)
        return false;
    const double n = substance->ToMoles(amount, unit);
    const double v = substance->MassAndVolume(n).volume;
    if (!std::isfinite(n) || !std::isfinite(v))
        return false;
    // The amount must fit beside what the vessel already holds.
    if (v + solution.recordedVolume > capacity || v > FreeRoom())
        return false;
    return solution.AddByRoomState(tables, component, n, AmountUnit::Moles);
}

bool CRecipiente::AddReagent(const PracticeTables& tables, int32_t reagent, double amount)
{
    if (reagent < 0 || reagent >= int32_t(tables.reagents.size()) || !std::isfinite(amount) || amount < 0)
        return false;
    const CReactivos& bottle = tables.reagents[size_t(reagent)];
    const double need = bottle.RequestedVolume(tables, amount);
    if (need > FreeRoom()) {
        MessageBox(QCoreApplication::translate("CRecipiente", "La cantidad requerida no cabe en el equipo"), QString(), MsgButtons::Ok,
                   MsgIcon::Information);
        return false;
    }
    if (bottle.liquid != 0) {
        const double reference = bottle.RecipeVolume(tables);
        if (!(reference > 0))
            return false;  // a recipe without volume cannot be scaled
        solution.liquid.AddRecipe(tables, reagent, amount / reference);
    } else {
        const double reference = bottle.RecipeMass(tables);
        if (!(reference > 0))
            return false;
        solution.solid.AddRecipe(tables, reagent, amount / reference);
    }
    return true;
}

bool CRecipiente::AddIndicator(const PracticeTables& tables, int32_t indicator)
{
    if (tables.Indicator(indicator) == nullptr)
        return false;
    // Every dose counts in the colour, the same indicator again included.
    solution.liquid.AddIndicator(indicator);
    return true;
}

double CRecipiente::Admit(double volume)
{
    if (!(volume > 0))
        return 0;
    const double fits = std::max(0.0, FreeRoom());
    if (volume <= fits)
        return volume;
    spilled += volume - fits;
    return fits;
}

namespace {

// Loses `volume` mL of `phase` (spilled on the bench).
void Lose(const PracticeTables& tables, CFase& phase, double volume)
{
    if (volume > 0 && phase.volume > 0)
        phase.TransferFraction(tables, nullptr, std::min(volume / phase.volume, 1.0));
}

} // namespace

void CRecipiente::PourLiquid(const PracticeTables& tables, CRecipiente& target, double amount)
{
    const double held = solution.liquid.volume;
    if (&target == this || !(held > 0))
        return;
    // 1. As much as asked, never more than this vessel holds; all of it without an amount.
    const double q = amount > 0 ? std::min(amount, held) : held;
    // 2. The target takes what fits; the rest leaves this vessel and is lost.
    const double fits = target.Admit(q);
    solution.PourLiquid(tables, target.solution, fits);
    Lose(tables, solution.liquid, q - fits);
    // 3.
    if (fits > 0)
        AfterPour(target);
}

void CRecipiente::PourSolids(const PracticeTables& tables, CRecipiente& target)
{
    const double a = solution.solid.volume;
    if (&target == this || !(a > 0))
        return;
    const double fits = target.Admit(a);
    solution.PourSolids(tables, target.solution, fits);
    Lose(tables, solution.solid, a - fits);
    if (fits > 0)
        AfterPour(target);
}

void CRecipiente::Receive(const PracticeTables& tables, CFase& from, double fraction)
{
    fraction = std::min(fraction, 1.0);
    if (!(fraction > 0))
        return;
    CFase& into = from.state == kSolid ? solution.solid : from.state == kGas ? solution.gas : solution.liquid;
    if (&from == &into)
        return;
    const double moving = fraction * from.volume;
    const double fits = into.state == kGas ? moving : Admit(moving);
    if (fits >= moving) {
        from.TransferFraction(tables, &into, fraction);
        return;
    }
    const double taken = fraction * fits / moving;
    from.TransferFraction(tables, &into, taken);
    // The rest of the fraction, as a share of what is left in `from`.
    from.TransferFraction(tables, nullptr, (fraction - taken) / (1 - taken));
}

void CRecipiente::SpillExcess(const PracticeTables& tables)
{
    const double excess = -FreeRoom();
    if (!(excess > 0) || !(solution.liquid.volume > 0))
        return;
    const double lost = std::min(excess, solution.liquid.volume);
    Lose(tables, solution.liquid, lost);
    spilled += lost;
}

void CRecipiente::AfterPour(CRecipiente& target)
{
    // A calorimeter holds its new temperature instead of drifting back to the room's.
    if (target.typeCode == code::kCalorimetro)
        target.solution.ambientTemperature = target.solution.temperature;
}

void CRecipiente::EmptyContents()
{
    solution.Reset();
    boiledDry = false;
}

void CRecipiente::ClearTitrationPoints()
{
    titrationPoints.clear();
    deliveredVolume = 0;
}

// ---------------------------------------------------------------- menu

CRecipiente* AsVessel(CEquipo* piece)
{
    return piece != nullptr && piece->GetCategory() == EquipmentCategory::Vessel ? dynamic_cast<CRecipiente*>(piece)
                                                                                  : nullptr;
}

const CRecipiente* AsVessel(const CEquipo* piece) { return AsVessel(const_cast<CEquipo*>(piece)); }

bool CRecipiente::HandleCommand(int id, CommandContext& context)
{
    const PracticeTables& tables = context.Tables();
    switch (id) {
    case kCmdProperties:
        context.Ui().RequestProperties(*this);
        return true;
    case kCmdEmptyContents:
        EmptyContents();
        return true;
    case kCmdAddWater: {
        if (!OffersWater())
            return true;
        // The clock runs on while the dialog is open.
        const std::weak_ptr<const void> life = Life();
        const std::optional<double> volume = context.Ui().AskWater(*this);
        if (volume && !life.expired())
            AddWater(tables, kWater, *volume, AmountUnit::Millilitres);
        return true;
    }
    case kCmdAddReagent: {
        const std::weak_ptr<const void> life = Life();
        const auto choice = context.Ui().AskReagent(*this);
        if (choice && !life.expired())
            AddReagent(tables, choice->reagent, choice->amount);
        return true;
    }
    case kCmdAddIndicator: {
        const std::weak_ptr<const void> life = Life();
        const std::optional<int32_t> indicator = context.Ui().AskIndicator(*this);
        if (indicator && !life.expired())
            AddIndicator(tables, *indicator);
        return true;
    }
    default:
        return CEquipo::HandleCommand(id, context);
    }
}

void CRecipiente::BuildMenu(MenuModel& menu) const
{
    CEquipo::BuildMenu(menu);
    menu.AppendCommand(kCmdEmptyContents);
    menu.AppendSeparator();
    if (typeCode <= code::kLastFillable) {
        menu.AppendCommand(kCmdAddWater);
        menu.AppendCommand(kCmdAddReagent);
        menu.AppendCommand(kCmdAddIndicator);
        menu.AppendSeparator();
    }
}

// ---------------------------------------------------------------- file

void CRecipiente::Store(ByteWriter& w) const
{
    CEquipo::Store(w);
    WriteInterior(w, solution);
}

void CRecipiente::Load(ByteReader& r)
{
    CEquipo::Load(r);
    ReadInterior(r, solution);
}

void CRecipiente::StoreState(ByteWriter& w) const { w.WriteU8(boiledDry ? 1 : 0); }

void CRecipiente::LoadState(ByteReader& r) { boiledDry = r.ReadU8() != 0; }

// ---------------------------------------------------------------- drawing

void CRecipiente::Draw(CDC* dc, const PracticeTables& tables)
{
    // 1.
    if (!picture || picture->IsNull() || !dc)
        return;
    // The picture of the surface's scale; geometry stays with the 1× picture.
    const CBitmap& m = Art(*dc);

    // 2. The piece.
    DrawPicture(*dc);
    shownBeyond = CRect();

    // 3. What the first draw makes.
    PrepareDrawing(m);

    const CFase& liquid = solution.liquid;
    const CFase& solid = solution.solid;

    // 4. The liquid, from its surface (above the solid) down to the bottom row.
    if (liquid.volume > 0) {
        const int y = LevelY(solid.volume + liquid.volume);
        RefreshPhase(tables, solution.liquid, liquidDrawing);
        PaintBand(*dc, *liquidDrawing.colourBitmap, y, bottomRow, 0, width);
        DrawSurfaceLine(*dc, y, SurfaceLineColour(solution.liquid.colourCache));
        // 5. The solid settled in it.
        if (solid.TotalMoles() > 0)
            DrawSettledSolid(*dc, tables, y);
    } else if (solid.TotalMoles() > 0) {
        // 5. The solid on its own.
        DrawSolidPile(*dc, tables);
    }

    // 6. Boiling bubbles.
    DrawBubbles(*dc);

    // 7. Vapour.
    DrawVapour(*dc);

    // 8. The glass overlay over the contents.
    animateParticles = 0;
    dc->BitBlt(left, top, width, height, m, 2 * width, 0, RasterOp::SrcAnd);

    // 9. The label.
    DrawLabel(*dc);

    // 10.
    DrawSelection(*dc);
}

namespace {

// Frame 1's top half of `art`: the interior shape, not pure white inside the vessel; at
// the picture's own scale.
CBitmap InteriorShape(const CBitmap& art, int width, int height)
{
    const double scale = art.Scale();
    CBitmap shape(int(std::lround(width * scale)), int(std::lround(height * scale)));
    shape.SetScale(scale);
    CDC copy(shape);
    copy.BitBlt(0, 0, width, height, art, width, 0, RasterOp::SrcCopy);
    return shape;
}

bool IsOutside(uint32_t pixel) { return (pixel & 0xFFFFFFu) == 0xFFFFFFu; }

// The inverse of a shape: white inside the vessel, black outside. (Any pixel that is not
// pure white counts as inside, whatever its shade in the artwork.)
std::shared_ptr<const CBitmap> InverseOf(const CBitmap& shape)
{
    const int w = shape.Width();
    const int h = shape.Height();
    auto mask = std::make_shared<CBitmap>(w, h, kWhite);
    mask->SetScale(shape.Scale());
    const uint32_t black = ColourToPixel(kBlack);
    const uint32_t white = ColourToPixel(kWhite);
    for (int y = 0; y < h; ++y) {
        const uint32_t* from = shape.ScanLine(y);
        uint32_t* to = mask->ScanLine(y);
        for (int x = 0; x < w; ++x)
            to[x] = IsOutside(from[x]) ? black : white;
    }
    return mask;
}

// The interior as a region: in every row, each run of inside pixels that starts after
// column 0 and is ended by an outside pixel.
std::shared_ptr<const CRgn> InteriorRegion(const CBitmap& shape)
{
    auto region = std::make_shared<CRgn>();
    const int w = shape.Width();
    for (int y = 0; y < shape.Height(); ++y) {
        const uint32_t* line = shape.ScanLine(y);
        int runStart = -1;
        for (int x = 0; x < w; ++x) {
            const bool inside = !IsOutside(line[x]);
            if (inside && runStart < 0 && x > 0 && IsOutside(line[x - 1]))
                runStart = x;
            else if (!inside && runStart >= 0) {
                region->AddRect(CRect(runStart, y, x, y + 1));
                runStart = -1;
            }
        }
    }
    return region;
}

// What every vessel of one picture shares: made once per picture and size, not once per
// vessel (an opened bench, an undo or a redo makes all its vessels anew).
struct InteriorGeometry {
    std::shared_ptr<const CRgn> region;
    std::shared_ptr<const CBitmap> mask;
};
struct InteriorPaint {
    std::shared_ptr<const CBitmap> mask;
};

template <class Value>
class PictureCache {
public:
    template <class Make>
    const Value& Get(const CBitmap& picture, int width, int height, Make make)
    {
        const Key key{picture.Image().cacheKey(), width, height};
        auto it = entries_.find(key);
        if (it != entries_.end())
            return it->second;
        // Pictures are few; a cache that grows past them (pictures made and dropped, as
        // tests do) starts again.
        if (entries_.size() >= kMaxEntries)
            entries_.clear();
        return entries_.emplace(key, make()).first->second;
    }

private:
    static constexpr size_t kMaxEntries = 512;
    using Key = std::tuple<qint64, int, int>;
    std::map<Key, Value> entries_;
};

const InteriorGeometry& GeometryOf(const CBitmap& picture, int width, int height)
{
    static PictureCache<InteriorGeometry> cache;
    return cache.Get(picture, width, height, [&] {
        const CBitmap shape = InteriorShape(picture, width, height);
        return InteriorGeometry{InteriorRegion(shape), InverseOf(shape)};
    });
}

const InteriorPaint& PaintOf(const CBitmap& art, int width, int height)
{
    static PictureCache<InteriorPaint> cache;
    return cache.Get(art, width, height, [&] { return InteriorPaint{InverseOf(InteriorShape(art, width, height))}; });
}

// The interior behind `mask` painted with `ink`: one picture for every vessel of that
// mask whose phase has that ink.
std::shared_ptr<const CBitmap> PaintedInterior(const std::shared_ptr<const CBitmap>& mask, const PhaseInk& ink)
{
    using Key = std::pair<qint64, PhaseInk>;
    static std::map<Key, std::shared_ptr<const CBitmap>> cache;
    Key key{mask->Image().cacheKey(), ink};
    if (auto it = cache.find(key); it != cache.end())
        return it->second;
    // Colours are many over a session (a titration goes through them); what the vessels
    // no longer use is dropped when the cache fills.
    constexpr size_t kMaxEntries = 256;
    if (cache.size() >= kMaxEntries)
        cache.clear();
    // The interior shape again (not pure white inside), then its pixels recoloured.
    auto painted = std::make_shared<CBitmap>(mask->Width(), mask->Height());
    painted->SetScale(mask->Scale());
    {
        const int w = mask->Width();
        for (int y = 0; y < mask->Height(); ++y) {
            const uint32_t* from = mask->ScanLine(y);
            uint32_t* to = painted->ScanLine(y);
            for (int x = 0; x < w; ++x)
                to[x] = ~from[x] | 0xFF000000u;
        }
    }
    PaintWithInk(ink, *painted);
    cache.emplace(std::move(key), painted);
    return painted;
}

} // namespace

void CRecipiente::PrepareDrawing(const CBitmap& art)
{
    // Painted for another scale (the window went to another screen): made again.
    if (paintMask_ && paintMask_->Scale() != art.Scale()) {
        liquidDrawing = PhaseDrawing{};
        solidDrawing = PhaseDrawing{};
        paintMask_.reset();
    }
    if (gasDrawing.interiorRegion && interiorMask && paintMask_)
        return;
    // The geometry (the gas region, the interior mask) from the 1× picture.
    if (!gasDrawing.interiorRegion || !interiorMask) {
        const InteriorGeometry& geometry = GeometryOf(*picture, width, height);
        if (!gasDrawing.interiorRegion) {
            gasDrawing.interiorRegion = geometry.region;
            RespawnGas();
        }
        if (!interiorMask)
            interiorMask = geometry.mask;
    }
    // What the phases are painted through, at the picture's scale.
    if (!paintMask_)
        paintMask_ = PaintOf(art, width, height).mask;
}

void CRecipiente::ResetDrawing()
{
    liquidDrawing = PhaseDrawing{};
    solidDrawing = PhaseDrawing{};
    gasDrawing.interiorRegion.reset();
    interiorMask.reset();
    paintMask_.reset();
}

void CRecipiente::RespawnGas()
{
    // Every bubble and particle starts from a fresh place.
    for (Bubble& b : gasDrawing.bubbles)
        RespawnBubble(b);
    for (VapourParticle& p : gasDrawing.vapour) {
        p.frame = 0;
        RespawnParticle(p);
    }
}

void CRecipiente::RefreshPhase(const PracticeTables& tables, CFase& phase, PhaseDrawing& drawing)
{
    if (drawing.colourBitmap && drawing.painted && !NeedsRepaint(tables, phase))
        return;
    drawing.colourBitmap = PaintedInterior(paintMask_, TakePhaseInk(tables, phase));
    drawing.painted = true;
}

void CRecipiente::PaintBand(CDC& dc, const CBitmap& colour, int fromRow, int toRow, int fromCol, int toCol) const
{
    // A band whose top lies at or below its bottom shows nothing.
    if (toRow <= fromRow || toCol <= fromCol)
        return;
    const int w = toCol - fromCol;
    const int h = toRow - fromRow;
    // Inside the vessel the OR whitens and the AND leaves the phase's colour; outside,
    // both leave the bench as it is.
    dc.BitBlt2(left + fromCol, top + fromRow, w, h, *paintMask_, fromCol, fromRow, RasterOp::SrcPaint, colour, fromCol,
               fromRow, RasterOp::SrcAnd);
}

void CRecipiente::DrawSurfaceLine(CDC& dc, int row, Colour colour) const
{
    // Only a surface that lies on the liquid's band: a full or overfull vessel (row 0) and
    // the parts whose liquid fills them show none.
    if (row <= 0 || row >= bottomRow || row >= interiorMask->Height())
        return;
    const uint32_t* line = interiorMask->ScanLine(row);
    const uint32_t inside = ColourToPixel(kWhite);
    for (int x = 0; x < width;) {
        if (line[x] != inside) {
            ++x;
            continue;
        }
        const int start = x;
        while (x < width && line[x] == inside)
            ++x;
        dc.FillSolidRect(left + start, top + row, x - start, 1, colour);
    }
}

void CRecipiente::DrawSettledSolid(CDC& dc, const PracticeTables& tables, int surfaceRow)
{
    const CFase& solid = solution.solid;
    if (solid.mass > 0 && solid.mass < kLeastSeenSolid)
        return;
    // The level rules turn volumes into rows; a volume of 0 would ask for the recorded one.
    const double apparent = SettledVolume(tables, solid, solution.liquid.volume);
    int top = apparent > 0 ? LevelY(apparent) : bottomRow;
    top = std::min(top, bottomRow - kSettledMinRows);
    top = std::max(top, surfaceRow + 1);  // under the liquid's surface line
    if (top >= bottomRow)
        return;
    RefreshPhase(tables, solution.solid, solidDrawing);
    PaintBand(dc, *solidDrawing.colourBitmap, top, bottomRow, 0, width);
    DrawSurfaceLine(dc, top, SettledLineColour(solution.solid.colourCache));
}

void CRecipiente::DrawSolidPile(CDC& dc, const PracticeTables& tables)
{
    // The band up to the solid's level, and the two strips that round the top of the pile.
    const int y = LevelY(solution.solid.volume);
    RefreshPhase(tables, solution.solid, solidDrawing);
    const CBitmap& colour = *solidDrawing.colourBitmap;
    PaintBand(dc, colour, y, bottomRow, 0, width);
    const int c = (width - 4) / 2;
    const int l = (width - c) / 2;
    PaintBand(dc, colour, y - 2, y, l, l + c);
    const int c2 = c - 10 <= 10 ? 10 : c - 10;
    const int l2 = (width - c2) / 2;
    PaintBand(dc, colour, y - 4, y - 2, l2, l2 + c2);
}

void CRecipiente::DrawBubbles(CDC& dc)
{
    // A boiling liquid bubbles, and so does one out of which a gas evolves.
    const int intensity =
        std::min(std::max(solution.boilIntensity, EvolvingGasBubbles(solution.gasEvolved)), kBubbleCount);
    if (intensity <= 0 || !(solution.liquid.volume > 0))
        return;
    const int s = LevelY(0.5 * solution.solid.volume + solution.liquid.volume);
    const int t = s - bottomRow;
    const CRgn& region = *gasDrawing.interiorRegion;
    for (int i = 0; i < intensity; ++i) {
        Bubble& b = gasDrawing.bubbles[size_t(i)];
        if (b.rect.bottom < t) {
            // It rose above the surface.
            RespawnBubble(b);
            continue;
        }
        const CRect r = b.rect.Offset(0, bottomRow);
        if (region.RectInRegion(r))
            dc.Ellipse(r.Offset(left, top));
        if (animateParticles == 1)
            StepBubble(b);
    }
}

void CRecipiente::DrawVapour(CDC& dc)
{
    if (!(solution.gas.TotalMoles() > 0))
        return;
    const int s = LevelY(0.5 * solution.solid.volume + solution.liquid.volume);
    const int u = LevelY(capacity + 10);
    const int d = u - s;
    const CRgn& region = *gasDrawing.interiorRegion;
    const CBitmap* sprite = SharedPicture(kVapourSprite, dc.Scale());
    for (VapourParticle& p : gasDrawing.vapour) {
        if (p.pos.y <= d) {
            // It rose to the top.
            RespawnParticle(p);
            continue;
        }
        const CRect r = p.rect.Offset(0, s);
        if (sprite && region.RectInRegion(r))
            dc.MaskedBlt(left + r.left, top + r.top, 3, 4, *sprite, 3 * p.frame, 0, 3 * p.frame, 4);
        if (animateParticles == 1)
            StepParticle(p);
    }
}

void CRecipiente::DrawLabel(CDC& dc) const
{
    if (labelArea.IsRectEmpty())
        return;
    const CRect area(labelArea.left, labelArea.top, labelArea.right + 1, labelArea.bottom + 1);
    dc.FillSolidRect(area.Offset(left, top), kWhite);
    // In the surface's current font, text colour and background mode (the bench's label font).
    if (!label.empty()) {
        dc.TextOut(left + labelArea.left + 1, top + labelArea.top - 2, label);
        shownBeyond = TextArea({dc.GetFont(), {labelArea.left + 1, labelArea.top - 2}, {}}, label).Offset(-left, -top);
    }
}

void CRecipiente::RespawnBubble(Bubble& b) const
{
    const int cx = int(Rand() * k * (width - 8) + 4);
    b.rect = CRect(cx - 2, -6, cx + 2, -2);
    b.speed = 1 + int(2 * Rand() * kSingle);
    b.toggle = int(2 * Rand() * kSingle);
}

void CRecipiente::RespawnParticle(VapourParticle& p) const
{
    p.pos.x = int(Rand() * k * (width - 8) + 4);
    p.pos.y = -13;
    p.rect = CRect(p.pos.x, p.pos.y + 1, p.pos.x + 3, p.pos.y + 2);
    p.speed = 1 + int(10 * Rand() * kSingle);
}

void StepBubble(Bubble& b)
{
    if (b.toggle != 0) {
        b.toggle = 0;
        b.rect.OffsetRect(1, 0);
    } else {
        b.toggle = 1;
        b.rect.OffsetRect(-1, 0);
    }
    b.rect.OffsetRect(0, -b.speed);
}

void StepParticle(VapourParticle& p)
{
    p.pos.y -= p.speed;
    p.rect.OffsetRect(0, -p.speed);
    p.frame = p.frame == 5 ? 0 : p.frame + 1;
}

} // namespace korvo
