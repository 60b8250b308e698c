#pragma once
// Heat sources: the Bunsen burner, the hot plate and the ice bath. They do nothing by
// themselves: at every simulation step the clock advances their flame and hands the vessel
// standing on a source (inside it, for the ice bath) the source's `power`.

#include <cstdint>
#include <limits>
#include <memory>

#include "equipment/CEquipo.h"

namespace korvo {

class CFuenteCalor : public CEquipo {
public:
    // Strip of flame frames side by side, each frame's image over its mask; null for
    // sources without a flame. Owned by the source.
    std::unique_ptr<CBitmap> flame;
    int32_t flameFrames = 0;
    int32_t flameFrame = 0;          // frame shown now, 0 <= flameFrame < flameFrames
    CPoint flameOffset;              // flame's corner, relative to the piece's corner
    CSize flameSize;                 // one frame
    double power = 0;                // cal per step handed to the vessel; negative cools
    // The hottest (°C) the source brings the glass of a vessel on it: its heat warms the
    // vessel up to this and no further (a dry or empty vessel settles there).
    double hottest = std::numeric_limits<double>::infinity();

    CFuenteCalor();

    // Masked picture, the flame's current frame, then the selection frame.
    void Draw(CDC* dc, const PracticeTables& tables) override;
    // One step of the flame animation: the next frame, after the last the first again;
    // while the source heats a vessel, the next phase of its heat shimmer too. False when
    // nothing moved; true otherwise (the picture changed).
    bool AdvanceFlame();

    // Whether the source heats a vessel standing on it now (the simulation says so every
    // step; not kept in files). A hot plate shows it as a shimmer over its top.
    void SetHeating(bool heating) { heating_ = heating; }
    bool Heating() const { return heating_; }
    int32_t ShimmerPhase() const { return shimmerPhase_; }

protected:
    // Construction: name, picture, placement and type code.
    CFuenteCalor(int32_t typeCode, const char* displayName, int picture);

private:
    bool heating_ = false;
    int32_t shimmerPhase_ = 0;
};

// The Bunsen burner: a four-frame flame, always 5 cal per step, through a gauze at 600 °C.
class CMechero : public CFuenteCalor {
public:
    CMechero();
};

// The hot plate: off or one of five levels, shown as red bars on its front. Its surface
// reaches 100 °C a level.
class CParrilla : public CFuenteCalor {
public:
    static constexpr int32_t kMaxLevel = 5;

    int32_t level = 2;             // lit bars, 0..5
    CRect firstBar{7, 29, 24, 31}; // relative to the piece; bar i is 21 × i further right

    CParrilla();

    // Base drawing, then one red bar per level; while it heats a vessel, its top glows
    // and the air over it shimmers.
    void Draw(CDC* dc, const PracticeTables& tables) override;
    // The bounds and the shimmer over the top.
    CRect PaintArea() const override;
    // How high the shimmer rises over the top.
    static constexpr int kShimmerHeight = 7;
    // "Eliminar", separator, "Apagar", "Nivel 1" ... "Nivel 5".
    void BuildMenu(MenuModel& menu) const override;

    // Level 0 (off) to 5 with its power (0, 2, 5, 10, 15, 20 cal per step); a level
    // outside 0..5 is ignored.
    void SetLevel(int32_t newLevel);
    // Carries out "Apagar" and "Nivel 1" ... "Nivel 5"; false for any other command.
    bool HandleCommand(int commandId);
    // The levels above, then the base's commands.
    bool HandleCommand(int id, CommandContext& context) override;
    // The level, for the history.
    void StoreState(ByteWriter& w) const override;
    void LoadState(ByteReader& r) override;
    // The power of a level (0 for a level outside 0..5).
    static double PowerOfLevel(int32_t level);

private:
    void DrawShimmer(CDC& dc) const;
};

// The ice bath: cools the vessel standing inside it by 20 cal per step.
class CBanoHielo : public CFuenteCalor {
public:
    CBanoHielo();
};

} // namespace korvo
