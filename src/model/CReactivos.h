#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "model/CContenido.h"

namespace korvo {

class PracticeTables;

// A reagent bottle: a name and a recipe of substances.
class CReactivos {
public:
    std::string name;
    std::vector<CContenido> contents;  // the recipe; only component and moles are used
    int32_t liquid = 0;    // 1 measured in mL into the liquid phase; 0 in g into the solid phase
    int32_t absolute = 0;  // 0: recipe per 1000 mL / 1000 g; 1: the recipe itself is the reference

    double RecipeMoles() const;
    double RecipeVolume(const PracticeTables& tables) const;
    double RecipeMass(const PracticeTables& tables) const;
    // Room in a vessel taken by `amount` (mL of a liquid reagent, g of a solid one).
    double RequestedVolume(const PracticeTables& tables, double amount) const;
    // Turns each recipe line's substance id into a position (after reading a template).
    void ResolveReferences(const PracticeTables& tables);
};

} // namespace korvo
