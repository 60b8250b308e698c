#include "equipment/HeatSources.h"

#include "equipment/Pictures.h"
#include "platform/CDC.h"

namespace korvo {

CFuenteCalor::CFuenteCalor()
{
    category = int32_t(EquipmentCategory::HeatSource);
}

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
    DrawSelection(*dc);
}

bool CFuenteCalor::AdvanceFlame()
{
    return false;
}

CMechero::CMechero() : CFuenteCalor(code::kMechero, "Mechero Bunsen", 133)
{
    flame = LoadPicture(134);
    flameFrames = 4;
    flameOffset = CPoint(15, 0);
    if (flame)
        flameSize = CSize(flame->Width() / flameFrames, flame->Height() / 2);
    power = 5.0;
}

CParrilla::CParrilla() : CFuenteCalor(code::kParrilla, "Parrilla", 164)
{
    power = 5.0;
}

CBanoHielo::CBanoHielo() : CFuenteCalor(code::kBanoHielo, "Baño de hielo", 183)
{
    power = -20.0;
}

} // namespace korvo
