#pragma once
// The factory of the bench files: a piece of the class that a type code names.

#include <cstdint>
#include <memory>

#include "equipment/CEquipo.h"

namespace korvo {

// A new piece of the class of `typeCode`, standing on the insertion point; null for a
// code that names no class. The glass tube is made with its exit to the right.
std::unique_ptr<CEquipo> CreateEquipment(int32_t typeCode);

} // namespace korvo
