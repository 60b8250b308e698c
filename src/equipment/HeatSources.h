#pragma once
// Heat sources: the Bunsen burner, the hot plate and the ice bath. The simulation clock
// hands the vessel on (or in) a source the source's `power` at every step.

#include <cstdint>
#include <memory>

#include "equipment/CEquipo.h"

namespace korvo {

class CFuenteCalor : public CEquipo {
public:
    std::unique_ptr<CBitmap> flame;  // strip of frames, each image over mask; null: no flame
    int32_t flameFrames = 0;
    int32_t flameFrame = 0;          // frame shown now
    CPoint flameOffset;              // flame's corner, relative to the piece's corner
    CSize flameSize;                 // one frame
    double power = 0;                // cal per step handed to the vessel; negative cools

    CFuenteCalor();

    // Masked picture, then the selection frame.
    void Draw(CDC* dc, const PracticeTables& tables) override;
    // One step of the flame animation; true when the picture changed.
    bool AdvanceFlame();

protected:
    // Construction: name, picture, placement and type code.
    CFuenteCalor(int32_t typeCode, const char* displayName, int picture);
};

class CMechero : public CFuenteCalor {
public:
    CMechero();
};

class CParrilla : public CFuenteCalor {
public:
    int32_t level = 2;             // lit bars, 0..5
    CRect firstBar{7, 29, 24, 31}; // relative to the piece

    CParrilla();
};

class CBanoHielo : public CFuenteCalor {
public:
    CBanoHielo();
};

} // namespace korvo
