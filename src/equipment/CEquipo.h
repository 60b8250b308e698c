#pragma once
// CEquipo: the base of every piece that stands on the laboratory bench (vessels, heat
// sources, instruments). A piece has a picture, a place on the bench, a type code that
// names its class in bench files, a context menu and a drawing.
//
// Pictures hold an image above its mask (white where the bench shows through, black on
// the piece). Heat sources and instruments have one such frame; vessels have three side
// by side: the piece, its interior shape and its glass overlay.

#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "equipment/Menu.h"
#include "model/Translate.h"
#include "platform/CBitmap.h"
#include "platform/CDC.h"
#include "platform/Geometry.h"

namespace korvo {

class ByteReader;
class ByteWriter;
class CEquipo;
class CommandContext;
class PracticeTables;

enum class EquipmentCategory : int32_t {
    Vessel = 0,
    HeatSource = 1,
    Instrument = 2,
};

// The font of the users' labels on the bench (the bench selects it before drawing).
CFont BenchLabelFont();

// Where a piece writes a text: the font, the reference point relative to the piece's
// top-left corner, and how the text lies on that point.
struct TextSpot {
    CFont font;
    CPoint at;
    TextAlign align;
};

// The bench list: every piece on the bench, owned by the list; the head is drawn first,
// the tail on top.
using BenchList = std::list<std::unique_ptr<CEquipo>>;

// Type codes written to bench files before each piece.
namespace code {
inline constexpr int32_t kVaso100 = 1;
inline constexpr int32_t kVaso250 = 2;
inline constexpr int32_t kVaso600 = 3;
inline constexpr int32_t kErlenmeyer100 = 4;
inline constexpr int32_t kErlenmeyer250 = 5;
inline constexpr int32_t kMatrazBalon = 6;
inline constexpr int32_t kProbeta10 = 7;
inline constexpr int32_t kProbeta100 = 8;
inline constexpr int32_t kTuboEnsaye = 9;
inline constexpr int32_t kVidrioReloj = 10;
inline constexpr int32_t kCrisol = 11;
inline constexpr int32_t kCalorimetro = 12;
inline constexpr int32_t kMatrazGases = 13;
inline constexpr int32_t kBureta10 = 20;
inline constexpr int32_t kBureta50 = 21;
inline constexpr int32_t kPipetaGraduada = 22;
inline constexpr int32_t kPipetaVolumetrica = 23;
inline constexpr int32_t kCabezaDestilacion = 30;
inline constexpr int32_t kCondensador = 31;
inline constexpr int32_t kCodoDestilacion = 32;
inline constexpr int32_t kFiltroBuchner = 33;
inline constexpr int32_t kTuboVidrio = 34;
inline constexpr int32_t kTapaCalorimetro = 35;
inline constexpr int32_t kCondensadorReflujo = 36;
inline constexpr int32_t kMechero = 40;
inline constexpr int32_t kParrilla = 41;
inline constexpr int32_t kAgitador = 42;
inline constexpr int32_t kTermometro = 43;
inline constexpr int32_t kPhmetro = 44;
inline constexpr int32_t kBalanza = 45;
inline constexpr int32_t kConductimetro = 46;
inline constexpr int32_t kBanoHielo = 47;
// The last code of the pieces that may be filled with water, reagents and indicators.
inline constexpr int32_t kLastFillable = 13;
} // namespace code

class CEquipo {
public:
    std::unique_ptr<CBitmap> picture;  // the artwork at 1×; null only when it could not be loaded
    int pictureId = 0;                 // its picture number (the set for the screen is found by it)
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t typeCode = 0;
    int32_t selected = 0;              // 1 while the piece is the bench's selection
    CRect bounds;                      // always (left, top, left + width, top + height)
    std::string label;                 // the user's label (UTF-8)
    CRect labelArea;                   // relative to (left, top); empty: no label
    int32_t category = 0;              // an EquipmentCategory value
    std::string displayName;           // Spanish name (translated by GetDisplayName)
    int32_t animateParticles = 0;      // vessels: the next Draw advances bubbles and vapour
    CPoint probeOffset;                // (left, top) + probeOffset touches a vessel

    // Stands at the insertion point; the concrete class loads its picture and places itself.
    CEquipo();
    virtual ~CEquipo();
    CEquipo(const CEquipo&) = delete;
    CEquipo& operator=(const CEquipo&) = delete;

    // ---- virtual operations, in this order
    // The piece's record in a bench file: left and top as two i32; categories append theirs.
    virtual void Store(ByteWriter& w) const;
    // Reads the record written by Store; bounds follow the stored corner. A failed read
    // is left in the reader.
    virtual void Load(ByteReader& r);
    // Paints the piece on the surface (nothing when dc is null or there is no picture).
    // `tables` give the colours of the contents.
    virtual void Draw(CDC* dc, const PracticeTables& tables);
    // Everything the piece paints, in bench coordinates, the selection frame aside: its
    // bounds, its label's text, and whatever it paints past its bounds (readings, drops)
    // both as last drawn and as it would be drawn now. Repainting this area leaves no
    // stale pixel of the piece behind.
    virtual CRect PaintArea() const;
    // Appends the piece's context-menu entries.
    virtual void BuildMenu(MenuModel& menu) const;
    // Moves the piece by (dx, dy).
    virtual void MoveBy(int dx, int dy);
    // Called once for every piece after a bench file was read; attachments find their
    // carrier in the list here. The base does nothing.
    virtual void Relink(const BenchList& bench);
    // `piece` is leaving the bench and will be destroyed: drop every pointer to it. Called
    // by the bench list on every remaining piece; the base holds none. `piece` is not
    // owned and must not be used: it is only compared with the pointers held.
    virtual void ForgetPiece(const CEquipo* piece) {}
    // Carries out context command `id`, one that BuildMenu lists, on this piece: what each
    // entry of a piece's menu does is written in its own class. What lies beyond the piece
    // (the other pieces, mounting and removing, questions to the user) comes from
    // `context`. True when the command is one of the piece's, whether or not the user went
    // ahead with it (a dialog may be cancelled); false for any other. The base: "Eliminar"
    // (the piece is destroyed: nothing may touch it afterwards) and "Propiedades" of a
    // vessel.
    virtual bool HandleCommand(int id, CommandContext& context);
    // What the piece holds beyond its record in a bench file (a hot plate's level, a
    // balance's tare, the readings shown), for the bench's undo history only, never for
    // files: StoreState writes it after every record, LoadState reads it back onto the
    // piece that record made. The base holds none.
    virtual void StoreState(ByteWriter& w) const {}
    virtual void LoadState(ByteReader& r) {}

    // ---- non-virtual operations
    void MoveTo(int x, int y);
    // The point lies inside bounds (right and bottom edges excluded).
    bool HitTest(CPoint p) const { return bounds.PtInRect(p); }
    EquipmentCategory GetCategory() const { return EquipmentCategory(category); }
    // The name in the user's language, the properties dialog's title.
    std::string GetDisplayName() const { return Translate("Equipo", displayName.c_str()); }
    // (left, top) + probeOffset.
    CPoint ProbePoint() const { return {left + probeOffset.x, top + probeOffset.y}; }
    void UpdateBounds() { bounds = CRect(left, top, left + width, top + height); }
    // Expires when the piece is destroyed. A command that waited for the user (a modal
    // question, during which the clock runs on) checks it before touching the piece again.
    std::weak_ptr<const void> Life() const { return life_; }

private:
    std::shared_ptr<const int> life_ = std::make_shared<const int>(0);

protected:
    // Construction, steps 2 to 4: loads picture number `id`, takes the piece's size
    // from it (a third of its width for the three frames of a vessel, half its height) and
    // stands the piece with the middle of its bottom edge on the insertion point.
    void LoadPictureAndPlace(int id, bool threeFrames);
    // The piece's picture for painting on `dc`: the set of its scale when there is one of
    // the same logical size, else the 1× picture. Owned by the piece or the picture cache.
    const CBitmap& Art(const CDC& dc) const;
    // Masked drawing of the piece (frame 0): AND the mask, then OR the image.
    void DrawPicture(CDC& dc) const;
    // The dotted frame around bounds, 2 pixels out, while the piece is selected.
    void DrawSelection(CDC& dc) const;
    // The rectangle, in bench coordinates, that `text` covers when written at `spot`.
    CRect TextArea(const TextSpot& spot, const std::string& text) const;
    // Writes `text` at `spot` in the surface's text colour and background mode; the
    // surface's font and alignment are put back.
    void WriteText(CDC& dc, const TextSpot& spot, const std::string& text) const;

    // What the last Draw painted past the bounds and the label, relative to the piece's
    // top-left corner (empty: nothing). Kept by the classes that paint there, so that
    // PaintArea covers it after their state changed.
    mutable CRect shownBeyond;
};

} // namespace korvo
