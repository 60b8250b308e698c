#include "model/Heat.h"

#include "model/PracticeTables.h"

namespace korvo {

double VaporisationHeat(const PracticeTables& tables, int32_t component)
{
    const CComponentes* s = tables.Substance(component);
    if (!s)
        return 0;
    if (component == kWater)
        return kWaterLatentHeat * s->molarMass;
    // A liquid that boils below absolute zero is not a liquid the rule knows: nothing.
    const double kelvin = s->boilingPoint - kAbsoluteZero;
    return kelvin > 0 ? kTroutonEntropy * kelvin : 0.0;
}

double SoluteParticles(const CComponentes& substance)
{
    const int32_t ions = substance.cationCount + substance.anionCount;
    if (substance.dissociationK == -1 && substance.cationCount > 0 && substance.anionCount > 0)
        return double(ions);
    return 1;
}

} // namespace korvo
