// The vessels' constants and level rule, asked of the program's own vessel
// classes, so that the pictures are drawn and checked against exactly what
// the vessels compute. Each vessel is built once over a blank picture of the
// catalogue size: the generator never reads the pictures it is making.
#include <map>
#include <memory>

#include "ArtworkCatalogue.h"
#include "equipment/CRecipiente.h"
#include "equipment/CreateEquipment.h"
#include "equipment/Pictures.h"

namespace korvo::artwork {

namespace {

// The program's vessel of a type code, or null when the code names no vessel
// picture of the catalogue.
const CRecipiente* Vessel(int typeCode) {
  // Owned here for the life of the program.
  static std::map<int, std::unique_ptr<CEquipo>> vessels;
  auto found = vessels.find(typeCode);
  if (found == vessels.end()) {
    std::unique_ptr<CEquipo> piece;
    for (const PictureInfo& info : kPictures)
      if (info.layout == Layout::Vessel && info.typeCode == typeCode) {
        SetPictureOverride(info.number, CBitmap(info.width, info.height));
        piece = CreateEquipment(typeCode);
        break;
      }
    found = vessels.emplace(typeCode, std::move(piece)).first;
  }
  return dynamic_cast<const CRecipiente*>(found->second.get());
}

}  // namespace

int LevelRow(int typeCode, double c) {
  const CRecipiente* v = Vessel(typeCode);
  return v ? v->LevelY(c) : 0;
}

double Capacity(int typeCode) {
  const CRecipiente* v = Vessel(typeCode);
  return v ? v->capacity : 0;
}

int BottomRow(int typeCode) {
  const CRecipiente* v = Vessel(typeCode);
  return v ? v->bottomRow : 0;
}

LabelRect Label(int typeCode) {
  const CRecipiente* v = Vessel(typeCode);
  if (!v) return {};
  return {v->labelArea.left, v->labelArea.top, v->labelArea.right, v->labelArea.bottom};
}

}  // namespace korvo::artwork
