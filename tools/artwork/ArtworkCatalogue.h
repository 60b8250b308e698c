// The equipment pictures: resource number, size, layout and the vessel
// constants that the pictures have to agree with (the row of the liquid's
// bottom, the label patch and the rule that turns a volume into a row).
// Shared by the generator, the contact sheet and the picture check.
#pragma once

#include <array>
#include <cmath>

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
  int bottomRow;      // vessels: row down to which contents are painted
  bool closedBottom;  // vessels whose liquid rests on the bottom of the interior
  LabelRect label;    // vessels: label patch, piece coordinates
  const char* name;
};

inline constexpr std::array<PictureInfo, 41> kPictures{{
    // Vessels.
    {152, 234, 184, Layout::Vessel, 3, 1, 88, true, {26, 64, 43, 75}, "Vaso 100 ml"},
    {130, 258, 204, Layout::Vessel, 3, 2, 97, true, {26, 66, 44, 77}, "Vaso 250 ml"},
    {153, 339, 198, Layout::Vessel, 3, 3, 94, true, {26, 65, 43, 76}, "Vaso 600 ml"},
    {154, 225, 218, Layout::Vessel, 3, 4, 103, true, {20, 69, 37, 79}, "Erlenmeyer 100 ml"},
    {155, 249, 250, Layout::Vessel, 3, 5, 119, true, {17, 90, 34, 100}, "Erlenmeyer 250 ml"},
    {148, 240, 220, Layout::Vessel, 3, 6, 105, true, {46, 75, 63, 86}, "Matraz de balon"},
    {156, 108, 236, Layout::Vessel, 3, 7, 113, true, {}, "Probeta 10 ml"},
    {157, 126, 422, Layout::Vessel, 3, 8, 206, true, {}, "Probeta 100 ml"},
    {163, 75, 204, Layout::Vessel, 3, 9, 97, true, {5, 51, 18, 62}, "Tubo de ensaye"},
    {179, 225, 60, Layout::Vessel, 3, 10, 22, true, {}, "Vidrio de reloj"},
    {180, 264, 100, Layout::Vessel, 3, 11, 31, true, {}, "Capsula de porcelana"},
    {181, 165, 196, Layout::Vessel, 3, 12, 0, false, {}, "Calorimetro"},
    {184, 240, 270, Layout::Vessel, 3, 13, 130, true, {}, "Reactor de gases"},
    {158, 90, 500, Layout::Vessel, 3, 20, 220, true, {8, 7, 20, 16}, "Bureta 10 ml"},
    {141, 90, 500, Layout::Vessel, 3, 21, 247, true, {8, 7, 20, 16}, "Bureta 50 ml"},
    {161, 51, 352, Layout::Vessel, 3, 22, 174, true, {}, "Pipeta graduada"},
    {160, 39, 362, Layout::Vessel, 3, 23, 179, true, {}, "Pipeta volumetrica"},
    {149, 249, 434, Layout::Vessel, 3, 30, 188, false, {}, "Cabeza de destilacion"},
    {150, 570, 182, Layout::Vessel, 3, 31, 76, false, {}, "Condensador"},
    {151, 198, 166, Layout::Vessel, 3, 32, 65, false, {}, "Codo (take off)"},
    {159, 168, 116, Layout::Vessel, 3, 33, 0, false, {}, "Filtro Buchner"},
    {178, 462, 240, Layout::Vessel, 3, 34, 22, false, {}, "Tubo de vidrio (derecha)"},
    {185, 462, 240, Layout::Vessel, 3, 34, 22, false, {}, "Tubo de vidrio (izquierda)"},
    {189, 252, 350, Layout::Vessel, 3, 36, 154, false, {}, "Condensador de reflujo"},
    // Instruments.
    {182, 55, 32, Layout::Single, 1, 35, 0, false, {}, "Tapa calorimetro"},
    {137, 4, 260, Layout::Single, 1, 42, 0, false, {}, "Agitador"},
    {135, 28, 164, Layout::Single, 1, 43, 0, false, {}, "Termometro"},
    {140, 92, 260, Layout::Single, 1, 44, 0, false, {}, "pH-metro"},
    {176, 117, 78, Layout::Single, 1, 45, 0, false, {}, "Balanza"},
    {177, 85, 260, Layout::Single, 1, 46, 0, false, {}, "Conductimetro"},
    // Heat sources.
    {133, 48, 160, Layout::Single, 1, 40, 0, false, {}, "Mechero Bunsen"},
    {134, 56, 30, Layout::Strip, 4, 0, 0, false, {}, "Llama (4 cuadros)"},
    {164, 117, 78, Layout::Single, 1, 41, 0, false, {}, "Parrilla"},
    {183, 120, 104, Layout::Single, 1, 47, 0, false, {}, "Bano de hielo"},
    // Vapour sprites and texture tiles.
    {136, 18, 8, Layout::Strip, 6, 0, 0, false, {}, "Vapor (6 cuadros)"},
    {501, 8, 8, Layout::Texture, 1, 0, 0, false, {}, "Textura 1"},
    {502, 9, 8, Layout::Texture, 1, 0, 0, false, {}, "Textura 2"},
    {503, 8, 8, Layout::Texture, 1, 0, 0, false, {}, "Textura 3"},
    {504, 8, 8, Layout::Texture, 1, 0, 0, false, {}, "Textura 4"},
    {505, 8, 8, Layout::Texture, 1, 0, 0, false, {}, "Textura 5"},
    {506, 12, 12, Layout::Texture, 1, 0, 0, false, {}, "Textura 6"},
}};

inline const PictureInfo* FindPicture(int number) {
  for (const auto& p : kPictures)
    if (p.number == number) return &p;
  return nullptr;
}

// Row of the liquid surface for a volume of c ml in the vessel with the given
// type code (the rule the vessels use when they paint their contents; the
// result is truncated toward zero). Graduation marks are drawn on these rows.
inline int LevelRow(int typeCode, double c) {
  auto T = [](double v) { return static_cast<int>(v); };
  switch (typeCode) {
    case 1: return c > 100 ? 0 : T(88 - (0.75 * c - 1));
    case 2: return c > 250 ? 0 : T(97 - (0.34 * c - 1));
    case 3: return c > 600 ? 0 : T(94 - (0.135 * c - 1));
    case 4:
      if (c <= 25) return T(103 - 0.16 * c);
      if (c <= 50) return T(100 - 0.52 * (c - 25));
      if (c <= 75) return T(88 - 0.76 * (c - 50));
      if (c <= 100) return T(70 - 1.12 * (c - 75));
      return 5;
    case 5:
      if (c <= 50) return T(119 - 0.08 * c);
      if (c <= 100) return T(116 - 0.2 * (c - 50));
      if (c <= 150) return T(107 - 0.32 * (c - 100));
      if (c <= 200) return T(92 - 0.44 * (c - 150));
      if (c <= 250) return T(71 - 0.56 * (c - 200));
      return 5;
    case 6: return c >= 250 ? 0 : T(105 - (0.404 * c - 1));
    case 7: return c > 10 ? 0 : T(113 - (10 * c - 1));
    case 8: return c > 100 ? 0 : T(206 - (2 * c - 1));
    case 9: return T(97 - (1.84 * c - 1));
    case 10: return c > 50 ? 0 : T(22 - (0.42 * c - 1));
    case 11: return c > 100 ? 0 : T(27 - (0.52 * c - 1));
    case 12: return 0;
    case 13: return c >= 300 ? 0 : T(130 - (0.356 * c - 1));
    case 20: return T(220 - 20 * c);
    case 21: return T(220 - 4 * c);
    case 22:
      if (c <= 1) return T(174 - 20 * c);
      if (c <= 10.1) return T(154 - 15 * (c - 1));
      return 174;
    case 23:
      if (c <= 1) return T(179 - 96 * c);
      if (c <= 9.5) return T(96 - 5.8823 * (c - 1));
      if (c <= 10.1) return T(46 - 38 * (c - 9.5));
      return 179;
    case 30: return 134;
    case 31: return T(76 - (10 * c - 1));
    case 32: return 52;
    case 33: return 56;
    case 34: return 1;
    case 36: return T(154 - (4.4 * c - 1));
    default: return 0;
  }
}

}  // namespace korvo::artwork

namespace korvo::artwork {

// Nominal capacity in ml of the vessel with the given type code.
inline double Capacity(int typeCode) {
  switch (typeCode) {
    case 1: return 100; case 2: return 250; case 3: return 600;
    case 4: return 100; case 5: return 250; case 6: return 250;
    case 7: return 10; case 8: return 100; case 9: return 50;
    case 10: return 50; case 11: return 100; case 12: return 500;
    case 13: return 300; case 20: return 10; case 21: return 50;
    case 22: return 10; case 23: return 10; case 30: return 10;
    case 31: return 10; case 32: return 10; case 33: return 80;
    case 34: return 10; case 36: return 30;
    default: return 0;
  }
}

}  // namespace korvo::artwork
