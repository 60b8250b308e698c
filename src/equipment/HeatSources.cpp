#include "equipment/HeatSources.h"

#include <algorithm>

#include "equipment/Pictures.h"
#include "model/Translate.h"
#include "platform/CDC.h"
#include "practice/ByteReader.h"
#include "practice/ByteWriter.h"

namespace korvo {

namespace {

// Power of the hot plate by level, cal per step.
constexpr double kLevelPower[CParrilla::kMaxLevel + 1] = {0.0, 2.0, 5.0, 10.0, 15.0, 20.0};
// The hot plate's surface by level, °C: 100 °C a level, 500 °C at the top one, about what
// a laboratory hot plate's plate reaches; switched off it is at room temperature. Glass
// standing on it gets no hotter.
constexpr double kLevelSurface[CParrilla::kMaxLevel + 1] = {20.0, 100.0, 200.0, 300.0, 400.0, 500.0};
// The burner heats through its wire gauze, which glows dull red at about 600 °C: the
// hottest it brings the glass above it (well below the glass's softening, 820 °C).
constexpr double kGauzeTemperature = 600.0;
// The ice bath holds what stands in it no warmer than melting ice.
constexpr double kIceTemperature = 0.0;
constexpr int kBarSpacing = 21;
constexpr Colour kBarColour = MakeColour(255, 0, 0);

} // namespace

CFuenteCalor::CFuenteCalor()
{
    category = int32_t(EquipmentCategory::HeatSource);
}

// Delegates first, so the category is set before the picture is loaded and placed.
CFuenteCalor::CFuenteCalor(int32_t code, const char* name, int pictureId) : CFuenteCalor()
{
    displayName = name;
    LoadPictureAndPlace(pictureId, false);
    typeCode = code;
}

void CFuenteCalor::Draw(CDC* dc, const PracticeTables& tables)
{
    if (!picture || picture->IsNull() || !dc)
        return;
    DrawPicture(*dc);
    // A frame outside the strip is skipped, since its number becomes a source column below.
    if (flame && !flame->IsNull() && flameFrames > 0 && flameFrame >= 0 && flameFrame < flameFrames) {
        const int x = left + flameOffset.x;
        const int y = top + flameOffset.y;
        const int w = flameSize.cx;
        const int h = flameSize.cy;
        // The strip of the surface's scale when it matches the flame's own.
        const CBitmap& strip = PictureToPaint(kFlameStrip, *flame, dc->Scale());
        // The strip's lower row is the mask and its upper row the flame; frame 2 starts at column
        // 2 * w. The AND must come before the OR, or the mask would cut into the flame just
        // painted.
        dc->BitBlt(x, y, w, h, strip, flameFrame * w, h, RasterOp::SrcAnd);
        dc->BitBlt(x, y, w, h, strip, flameFrame * w, 0, RasterOp::SrcPaint);
    }
    DrawSelection(*dc);
}

bool CFuenteCalor::AdvanceFlame()
{
    bool moved = false;
    if (heating_ || shimmerPhase_ != 0) {
        // Back to rest once the heating stops, so that the shimmer is gone from the picture.
        shimmerPhase_ = heating_ ? (shimmerPhase_ + 1) % 8 : 0;
        moved = true;
    }
    if (!flame || flameFrames <= 0)
        return moved;
    ++flameFrame;
    if (flameFrame >= flameFrames)
        flameFrame = 0;
    return true;
}

CMechero::CMechero() : CFuenteCalor(code::kMechero, KORVO_TR_NOOP("Equipo", "Mechero Bunsen"), 133)
{
    flame = LoadPicture(kFlameStrip);
    flameFrames = 4;
    flameOffset = CPoint(15, 0);
    if (flame)
        flameSize = CSize(flame->Width() / flameFrames, flame->Height() / 2);
    power = 5.0;
    hottest = kGauzeTemperature;
}

CParrilla::CParrilla() : CFuenteCalor(code::kParrilla, KORVO_TR_NOOP("Equipo", "Parrilla"), 164)
{
    power = PowerOfLevel(level);
    hottest = kLevelSurface[level];
}

void CParrilla::Draw(CDC* dc, const PracticeTables& tables)
{
    if (!picture || picture->IsNull() || !dc)
        return;
    CFuenteCalor::Draw(dc, tables);
    for (int i = 0; i < level && i < kMaxLevel; ++i)
        dc->FillSolidRect(firstBar.Offset(left + kBarSpacing * i, top), kBarColour);
    if (Heating() && level > 0)
        DrawShimmer(*dc);
}

void CParrilla::DrawShimmer(CDC& dc) const
{
    // The hot top: a glow along the surface, deeper red at higher levels.
    const int glow = 120 + 27 * std::min(level, kMaxLevel);
    dc.FillSolidRect(CRect(left + 3, top, left + width - 3, top + 2), MakeColour(glow, 70, 30));
    // Over it, thin wavy strokes of warm air that drift up with the phase: three rows, each
    // a broken line whose waves move sideways, fainter the higher they are.
    static constexpr Colour kAir[3] = {MakeColour(255, 150, 60), MakeColour(255, 185, 120), MakeColour(255, 215, 175)};
    const CPen before = dc.GetPen();
    for (int row = 0; row < 3; ++row) {
        const int y = top - 2 - row * 2 - (ShimmerPhase() / 4 + row) % 2;
        dc.SelectPen(CPen(kAir[row], 1));
        for (int x = left + 6 + (ShimmerPhase() + 3 * row) % 6; x + 4 < left + width - 6; x += 12) {
            const int lift = (x / 6 + ShimmerPhase() + row) % 2;
            dc.MoveTo(x, y - lift);
            dc.LineTo(x + 3, y + lift - 1);
            dc.LineTo(x + 5, y - lift);
        }
    }
    dc.SelectPen(before);
}

CRect CParrilla::PaintArea() const
{
    CRect area = CFuenteCalor::PaintArea();
    return area.Union(CRect(left, top - kShimmerHeight - 1, left + width, top));
}

void CParrilla::BuildMenu(MenuModel& menu) const
{
    CFuenteCalor::BuildMenu(menu);
    menu.AppendCommand(kCmdHotPlateOff);
    menu.AppendCommand(kCmdLevel1);
    menu.AppendCommand(kCmdLevel2);
    menu.AppendCommand(kCmdLevel3);
    menu.AppendCommand(kCmdLevel4);
    menu.AppendCommand(kCmdLevel5);
}

double CParrilla::PowerOfLevel(int32_t lvl)
{
    if (lvl < 0 || lvl > kMaxLevel)
        return 0.0;
    return kLevelPower[lvl];
}

void CParrilla::SetLevel(int32_t newLevel)
{
    if (newLevel < 0 || newLevel > kMaxLevel)
        return;
    level = newLevel;
    power = PowerOfLevel(newLevel);
    hottest = kLevelSurface[newLevel];
}

bool CParrilla::HandleCommand(int commandId)
{
    switch (commandId) {
    case kCmdHotPlateOff: SetLevel(0); return true;
    case kCmdLevel1: SetLevel(1); return true;
    case kCmdLevel2: SetLevel(2); return true;
    case kCmdLevel3: SetLevel(3); return true;
    case kCmdLevel4: SetLevel(4); return true;
    case kCmdLevel5: SetLevel(5); return true;
    default: return false;
    }
}

bool CParrilla::HandleCommand(int id, CommandContext& context)
{
    // The base is asked only about commands that aren't heat levels.
    return HandleCommand(id) || CFuenteCalor::HandleCommand(id, context);
}

void CParrilla::StoreState(ByteWriter& w) const { w.WriteI32(level); }

// Power isn't stored but worked out again from the level.
void CParrilla::LoadState(ByteReader& r) { SetLevel(r.ReadI32()); }

CBanoHielo::CBanoHielo() : CFuenteCalor(code::kBanoHielo, KORVO_TR_NOOP("Equipo", "Baño de hielo"), 183)
{
    power = -20.0;
    hottest = kIceTemperature;
}

} // namespace korvo
