/*
 * Turns a numeric type code into a new bench piece through one flat switch, with a case per
 * concrete class. Nothing is cached or shared: two calls with the same code give two separate
 * pieces, and the caller owns each through the returned pointer. The code alone picks the class,
 * so any other state of a piece has to be set after it is made.
 */
#include "equipment/CreateEquipment.h"

#include "equipment/HeatSources.h"
#include "equipment/Instruments.h"
#include "equipment/Vessels.h"

namespace korvo {

// A new class needs its own case here, or its code yields null. Pair each code with the class
// whose constructor records that same code, as CMechero does with kMechero; otherwise the piece
// would carry another code than the one asked for.
std::unique_ptr<CEquipo> CreateEquipment(int32_t typeCode)
{
    switch (typeCode) {
    case code::kVaso100: return std::make_unique<CVaso100>();
    case code::kVaso250: return std::make_unique<CVaso250>();
    case code::kVaso600: return std::make_unique<CVaso600>();
    case code::kErlenmeyer100: return std::make_unique<CErlenmeyer100>();
    case code::kErlenmeyer250: return std::make_unique<CErlenmeyer250>();
    case code::kMatrazBalon: return std::make_unique<CMatrazBalon>();
    case code::kProbeta10: return std::make_unique<CProbeta10>();
    case code::kProbeta100: return std::make_unique<CProbeta100>();
    case code::kTuboEnsaye: return std::make_unique<CTuboEnsaye>();
    case code::kVidrioReloj: return std::make_unique<CVidrioReloj>();
    case code::kCrisol: return std::make_unique<CCrisol>();
    case code::kCalorimetro: return std::make_unique<CCalorimetro>();
    case code::kMatrazGases: return std::make_unique<CMatrazGases>();
    case code::kBureta10: return std::make_unique<CBureta10>();
    case code::kBureta50: return std::make_unique<CBureta50>();
    case code::kPipetaGraduada: return std::make_unique<CPipetaGraduada>();
    case code::kPipetaVolumetrica: return std::make_unique<CPipetaVolumetrica>();
    case code::kCabezaDestilacion: return std::make_unique<CCabezaDestilacion>();
    case code::kCondensador: return std::make_unique<CCondensador>();
    case code::kCodoDestilacion: return std::make_unique<CCodoDestilacion>();
    case code::kFiltroBuchner: return std::make_unique<CFiltroBuchner>();
    // The type code doesn't tell which side the exit is on, so a fixed one is passed.
    case code::kTuboVidrio: return std::make_unique<CTuboVidrio>(CTuboVidrio::kExitRight);
    case code::kTapaCalorimetro: return std::make_unique<CTapaCalorimetro>();
    case code::kCondensadorReflujo: return std::make_unique<CCondensadorReflujo>();
    case code::kMechero: return std::make_unique<CMechero>();
    case code::kParrilla: return std::make_unique<CParrilla>();
    case code::kAgitador: return std::make_unique<CAgitador>();
    case code::kTermometro: return std::make_unique<CTermometro>();
    case code::kPhmetro: return std::make_unique<CPhmetro>();
    case code::kBalanza: return std::make_unique<CBalanza>();
    case code::kConductimetro: return std::make_unique<CConductimetro>();
    case code::kBanoHielo: return std::make_unique<CBanoHielo>();
    // An unknown code raises no error, so callers must test the pointer before using it.
    default: return nullptr;
    }
}

} // namespace korvo
