#include "model/CComponentes.h"

namespace korvo {

void CComponentes::UpdateSolubilityLine()
{
    const double d = solubilityTemp2 - solubilityTemp1;
    if (d != 0) {
        solubilitySlope = (solubility2 - solubility1) / d;
        solubilityIntercept = solubility1 - solubilitySlope * solubilityTemp1;
    } else {
        solubilitySlope = 0;
        solubilityIntercept = 0;
    }
}

double CComponentes::ToMoles(double amount, AmountUnit unit) const
{
    // A substance without a molar mass has no defined amount; add nothing
    // rather than an infinite number of moles.
    switch (unit) {
    case AmountUnit::Grams:
        return molarMass != 0 ? amount / molarMass : 0.0;
    case AmountUnit::Millilitres:
        return molarMass != 0 ? amount * density / molarMass : 0.0;
    case AmountUnit::Moles:
        return amount;
    }
    return 0.0;  // any other unit code converts to nothing
}

CComponentes::MassVolume CComponentes::MassAndVolume(double moles) const
{
    MassVolume r;
    r.mass = moles * molarMass;
    r.volume = density > 0 ? r.mass / density : 0.0;
    return r;
}

double CComponentes::SolubleMoles(double waterVolume, double temperature) const
{
    if (!Soluble() || molarMass == 0)
        return 0.0;
    // Flat above the upper point; extended without bound below the lower one.
    const double solubility = temperature >= solubilityTemp2
                                  ? solubility2
                                  : temperature * solubilitySlope + solubilityIntercept;
    return solubility * waterVolume * 0.01 / molarMass;
}

double CComponentes::TemperatureRatio(double temperature) const
{
    // The offset is 273.6, as the evaporation rule has always used.
    const double denominator = boilingPoint + 273.6;
    return denominator != 0 ? (temperature + 273.6) / denominator : 1.0;
}

} // namespace korvo
