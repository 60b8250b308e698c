// The equipment pictures: resource number, size and layout, and the vessel
// constants that the pictures have to agree with (the row of the liquid's
// bottom, the label patch and the rule that turns a volume into a row), which
// are the program's own (VesselRules.cpp). Shared by the generator, the
// contact sheet and the picture check.
#pragma once

#include <array>

namespace korvo::artwork {

enum class Layout {
  Vessel,   // three frames side by side, each image over mask
  Single,   // one image over its mask
  Strip,    // several image-over-mask frames side by side (flame, vapour)
  Texture,  // plain black-on-white tile
};

struct LabelRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool Empty() const { return right <= left || bottom <= top; }
};

struct PictureInfo {
  int number;
  int width;   // picture width in pixels
  int height;  // picture height in pixels
  Layout layout;
  int frames;         // frames side by side (Vessel 3, Single 1, Strip n)
  int typeCode;       // equipment type code, 0 for sprites and textures
  bool closedBottom;  // vessels whose liquid rests on the bottom of the interior
  const char* name;
};

inline constexpr std::array<PictureInfo, 41> kPictures{{
    // Vessels.
    {152, 234, 184, Layout::Vessel, 3, 1, true, "Vaso 100 ml"},
    {130, 258, 204, Layout::Vessel, 3, 2, true, "Vaso 250 ml"},
    {153, 339, 198, Layout::Vessel, 3, 3, true, "Vaso 600 ml"},
    {154, 225, 218, Layout::Vessel, 3, 4, true, "Erlenmeyer 100 ml"},
    {155, 249, 250, Layout::Vessel, 3, 5, true, "Erlenmeyer 250 ml"},
    {148, 240, 220, Layout::Vessel, 3, 6, true, "Matraz de balon"},
    {156, 108, 236, Layout::Vessel, 3, 7, true, "Probeta 10 ml"},
    {157, 126, 422, Layout::Vessel, 3, 8, true, "Probeta 100 ml"},
    {163, 75, 204, Layout::Vessel, 3, 9, true, "Tubo de ensaye"},
    {179, 225, 60, Layout::Vessel, 3, 10, true, "Vidrio de reloj"},
    {180, 264, 100, Layout::Vessel, 3, 11, true, "Capsula de porcelana"},
    {181, 165, 196, Layout::Vessel, 3, 12, false, "Calorimetro"},
    {184, 240, 270, Layout::Vessel, 3, 13, true, "Reactor de gases"},
    {158, 90, 500, Layout::Vessel, 3, 20, true, "Bureta 10 ml"},
    {141, 90, 500, Layout::Vessel, 3, 21, true, "Bureta 50 ml"},
    {161, 51, 352, Layout::Vessel, 3, 22, true, "Pipeta graduada"},
    {160, 39, 362, Layout::Vessel, 3, 23, true, "Pipeta volumetrica"},
    {149, 249, 434, Layout::Vessel, 3, 30, false, "Cabeza de destilacion"},
    {150, 570, 182, Layout::Vessel, 3, 31, false, "Condensador"},
    {151, 198, 166, Layout::Vessel, 3, 32, false, "Codo (take off)"},
    {159, 168, 116, Layout::Vessel, 3, 33, false, "Filtro Buchner"},
    {178, 462, 240, Layout::Vessel, 3, 34, false, "Tubo de vidrio (derecha)"},
    {185, 462, 240, Layout::Vessel, 3, 34, false, "Tubo de vidrio (izquierda)"},
    {189, 252, 350, Layout::Vessel, 3, 36, false, "Condensador de reflujo"},
    // Instruments.
    {182, 55, 32, Layout::Single, 1, 35, false, "Tapa calorimetro"},
    {137, 4, 260, Layout::Single, 1, 42, false, "Agitador"},
    {135, 28, 164, Layout::Single, 1, 43, false, "Termometro"},
    {140, 92, 260, Layout::Single, 1, 44, false, "pH-metro"},
    {176, 117, 78, Layout::Single, 1, 45, false, "Balanza"},
    {177, 85, 260, Layout::Single, 1, 46, false, "Conductimetro"},
    // Heat sources.
    {133, 48, 160, Layout::Single, 1, 40, false, "Mechero Bunsen"},
    {134, 56, 30, Layout::Strip, 4, 0, false, "Llama (4 cuadros)"},
    {164, 117, 78, Layout::Single, 1, 41, false, "Parrilla"},
    {183, 120, 104, Layout::Single, 1, 47, false, "Bano de hielo"},
    // Vapour sprites and texture tiles.
    {136, 18, 8, Layout::Strip, 6, 0, false, "Vapor (6 cuadros)"},
    {501, 8, 8, Layout::Texture, 1, 0, false, "Textura 1"},
    {502, 9, 8, Layout::Texture, 1, 0, false, "Textura 2"},
    {503, 8, 8, Layout::Texture, 1, 0, false, "Textura 3"},
    {504, 8, 8, Layout::Texture, 1, 0, false, "Textura 4"},
    {505, 8, 8, Layout::Texture, 1, 0, false, "Textura 5"},
    {506, 12, 12, Layout::Texture, 1, 0, false, "Textura 6"},
}};

inline const PictureInfo* FindPicture(int number) {
  for (const auto& p : kPictures)
    if (p.number == number) return &p;
  return nullptr;
}

// The vessels' constants, asked of the program's vessel of the given type
// code; for a code that is not a vessel picture: 0, 0, 0 and an empty label.
// Row of the liquid surface for a volume of c ml (graduation marks are drawn
// on these rows).
int LevelRow(int typeCode, double c);
// Nominal capacity in ml.
double Capacity(int typeCode);
// Row down to which contents are painted.
int BottomRow(int typeCode);
// Label patch, piece coordinates (edges included).
LabelRect Label(int typeCode);

}  // namespace korvo::artwork
