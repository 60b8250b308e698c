#include "model/CContenido.h"

#include <cmath>

#include "model/PracticeTables.h"

namespace korvo {

CComponentes::MassVolume CContenido::Add(const PracticeTables& tables, double amount, AmountUnit unit)
{
    const CComponentes* s = tables.Substance(component);
    if (!s)
        return {};
    const double n = s->ToMoles(amount, unit);
    moles += n;
    const CComponentes::MassVolume mv = s->MassAndVolume(n);
    mass += mv.mass;
    volume += mv.volume;
    return mv;
}

CComponentes::MassVolume CContenido::Remove(const PracticeTables& tables, double amount, AmountUnit unit)
{
    const CComponentes* s = tables.Substance(component);
    if (!s)
        return {};
    const double n = s->ToMoles(amount, unit);
    const double before = moles;
    moles -= n;
    // What a removal of (nearly) all of it leaves is rounding, not matter: none is left.
    if (before > 0 && moles > 0 && moles <= before * kRoundingResidue)
        moles = 0;
    const CComponentes::MassVolume mv = s->MassAndVolume(n);
    if (moles <= 0) {
        mass = 0;
        volume = 0;
    } else {
        mass -= mv.mass;
        volume -= mv.volume;
    }
    return mv;
}

void CContenido::Dissociate(const PracticeTables& tables, double solventVolume)
{
    const CComponentes* s = tables.Substance(component);
    if (!s)
        return;
    // A substance given by its stepwise constants alone ionises, for the reactions that take
    // its ionised amount, as its first step says.
    const double k = s->dissociationK == 0 && !s->dissociationConstants.empty() ? s->dissociationConstants.front()
                                                                                 : s->dissociationK;
    if (k == 0 || solventVolume <= 0)
        return;

    double f = 0;
    if (moles <= 0) {
        // Nothing left (a removal took it all, or more): no ions. Keeps
        // negative or NaN ion amounts out of the pH and conductivity.
        f = 0;
    } else if (k == -1) {
        f = moles;  // strong electrolyte: complete dissociation
    } else {
        const double litres = solventVolume * 0.001;
        if (component == kWater) {
            f = litres * 1e-7;
        } else {
            const int32_t ions = s->cationCount + s->anionCount;
            const double base = k * moles / litres;
            // A weak electrolyte without ions, or with a negative constant
            // other than -1, has no defined degree of dissociation: it is
            // taken as not dissociated.
            if (ions > 0 && base > 0)
                f = litres * std::pow(base, 1.0 / ions);
            // An approximation at or above the amount itself means the
            // formula does not hold: treated as not dissociated.
            if (!(f < moles))
                f = 0;
        }
    }
    anionMoles = f * s->anionCount;
    cationMoles = f * s->cationCount;
}

double CContenido::IonMoles(const PracticeTables& tables, std::string_view ion) const
{
    const CComponentes* s = tables.Substance(component);
    if (!s)
        return 0;
    if (ion == s->cation)  // the cation wins when both texts match
        return cationMoles;
    if (ion == s->anion)
        return anionMoles;
    return 0;
}

} // namespace korvo
