#include "equipment/Instruments.h"

#include "platform/CDC.h"

namespace korvo {

CInstrumento::CInstrumento()
{
    category = int32_t(EquipmentCategory::Instrument);
}

CInstrumento::CInstrumento(int32_t code, const char* name, int pictureId, CPoint probe) : CInstrumento()
{
    displayName = name;
    LoadPictureAndPlace(pictureId, false);
    probeOffset = probe;
    typeCode = code;
}

bool CInstrumento::Tick()
{
    return false;
}

bool CInstrumento::NoSample()
{
    return false;
}

bool CInstrumento::Sample(CRecipiente* vessel)
{
    return false;
}

void CInstrumento::Draw(CDC* dc, const PracticeTables& tables)
{
    if (!picture || picture->IsNull() || !dc)
        return;
    DrawPicture(*dc);
    DrawSelection(*dc);
}

CTermometro::CTermometro() : CInstrumento(code::kTermometro, "Termometro", 135, {5, 78}) {}

CPhmetro::CPhmetro() : CInstrumento(code::kPhmetro, "Phmitro", 140, {2, 128}) {}

CConductimetro::CConductimetro() : CInstrumento(code::kConductimetro, "Conductimetro", 177, {82, 128}) {}

CBalanza::CBalanza() : CInstrumento(code::kBalanza, "Balanza", 176, {58, -5}) {}

CAgitador::CAgitador() : CInstrumento(code::kAgitador, "Agitador", 137, {2, 128}) {}

CTapaCalorimetro::CTapaCalorimetro() : CInstrumento(code::kTapaCalorimetro, "Tapa calorímetro", 182, {0, 0}) {}

} // namespace korvo
