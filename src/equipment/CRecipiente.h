#pragma once
// CRecipiente: a vessel. It holds a vessel interior (three phases and a temperature),
// turns a volume into the picture row of its surface (LevelY), paints its contents inside
// its outline, takes water and reagents within its room, pours into other vessels and
// vents its gas at every simulation step.

#include <array>
#include <cstdint>
#include <list>
#include <memory>

#include "equipment/CEquipo.h"
#include "model/AmountUnit.h"
#include "model/CSeno.h"
#include "platform/CRgn.h"

namespace korvo {

// A point of a titration curve: volume delivered so far (mL) and the pH after that drop.
struct TitrationPoint {
    double volume = 0;
    double pH = 0;
};

// A boiling bubble: a 4 × 4 rectangle relative to (0, bottomRow), its rise per step and
// the side it sways to next.
struct Bubble {
    CRect rect;
    int speed = 1;
    int toggle = 0;
};

// A rising vapour particle: position relative to (0, surface row), a 3 × 1 rectangle
// (the part tested against the interior), rise per step and sprite frame 0..5.
struct VapourParticle {
    CPoint pos;
    CRect rect;
    int speed = 1;
    int frame = 0;
};

// The constants a concrete vessel's constructor sets.
struct VesselConstants {
    int32_t typeCode = 0;
    const char* displayName = "";
    int picture = 0;       // bitmap resource: three frames side by side
    double capacity = 0;   // mL
    double glassMass = 0;  // g
    int32_t bottomRow = 0;
    CRect labelArea;       // empty: no label
};

inline constexpr int kBubbleCount = 30;
inline constexpr int kVapourCount = 30;

class CRecipiente : public CEquipo {
public:
    // What the vessel keeps to paint one phase of its interior: made at the first Draw.
    struct PhaseDrawing {
        // width × height: white outside the phase, the phase's colour (and texture) inside;
        // shared by the vessels of one picture whose phases look alike.
        std::shared_ptr<const CBitmap> colourBitmap;
        // Whether colourBitmap was painted for this phase at least once.
        bool painted = false;
    };
    // The gas phase's drawing: the interior as a region, the bubbles and the vapour.
    struct GasDrawing {
        // Relative to the piece's top-left corner; shared by the vessels of one picture.
        std::shared_ptr<const CRgn> interiorRegion;
        std::array<Bubble, kBubbleCount> bubbles{};
        std::array<VapourParticle, kVapourCount> vapour{};
    };

    double capacity = 0;         // mL
    double deliveredVolume = 0;  // mL delivered so far in a titration (burettes)
    double glassMass = 0;        // g, the empty vessel on the balance
    int32_t bottomRow = 0;       // row down to which liquid and solid are painted
    CSeno solution;              // the vessel interior
    // Inverse of the interior shape (white inside, black outside), width × height; shared
    // by the vessels of one picture.
    std::shared_ptr<const CBitmap> interiorMask;
    // Newest point first.
    std::list<TitrationPoint> titrationPoints;
    // The vessel that receives what this one passes on (vented gas, condensate, drops,
    // pours). Not owned: it is another piece of the bench list; whoever sets it (the
    // assemblies, the simulation clock) clears it before that piece is destroyed.
    CRecipiente* outflowPartner = nullptr;
    // What arrived here and did not fit since the bench last looked (mL): it was spilled.
    // Not part of the vessel's record.
    double spilled = 0;
    // The liquid boiled away on a heat source and none came back since: the vessel is dry.
    // Kept for the bench's undo history (StoreState), not in the vessel's record.
    bool boiledDry = false;
    // Whether a heat source heated the vessel dry since the bench last looked. Not part
    // of the vessel's record.
    bool heatedDry = false;

    PhaseDrawing liquidDrawing;
    PhaseDrawing solidDrawing;
    GasDrawing gasDrawing;

    CRecipiente();
    ~CRecipiente() override;

    // ---- virtual operations added by the vessels
    // The row, from the top of the piece, of the surface of `volume` mL.
    virtual int LevelY(double volume) const;
    // One simulation step: the interior's step, then gas venting. True: repaint.
    virtual bool Tick(const PracticeTables& tables);

    void Store(ByteWriter& w) const override;
    void Load(ByteReader& r) override;
    void StoreState(ByteWriter& w) const override;
    void LoadState(ByteReader& r) override;
    void Draw(CDC* dc, const PracticeTables& tables) override;
    void BuildMenu(MenuModel& menu) const override;
    // "Propiedades" (asked of the user's window), "Eliminar contenido", "Agregar agua",
    // "Agregar reactivo", "Agregar indicador"; then the base's.
    bool HandleCommand(int id, CommandContext& context) override;
    // Clears outflowPartner when it is `piece`.
    void ForgetPiece(const CEquipo* piece) override
    {
        if (piece != nullptr && piece == outflowPartner)
            outflowPartner = nullptr;
    }

    // ---- contents
    // Liquid volume + half the solid volume.
    double OccupiedVolume() const;
    // capacity − occupied volume.
    double FreeRoom() const;
    // Adds `amount` of substance `component` into the phase of its room state. False,
    // without a message, when it does not fit or cannot be added.
    bool AddWater(const PracticeTables& tables, int32_t component, double amount, AmountUnit unit);
    // Adds `amount` of reagent `reagent` (mL of a liquid one, g of a solid one). When it
    // does not fit the user is told "La cantidad requerida no cabe en el equipo".
    bool AddReagent(const PracticeTables& tables, int32_t reagent, double amount);
    // Puts a dose of indicator `indicator` into the liquid (again and again: each dose
    // counts): false when the practice has no such indicator.
    bool AddIndicator(const PracticeTables& tables, int32_t indicator);
    // Room for water: at least 1 mL free, the least the water dialog offers.
    bool OffersWater() const { return FreeRoom() >= 1.0; }
    // Every way into a vessel keeps one rule: of what arrives, the vessel takes at most its
    // free room and the rest is spilled (lost, and counted in the receiver's `spilled`).
    //
    // Pours liquid into `target`: `amount` mL, or all of it when amount is not positive;
    // never more than this vessel holds.
    void PourLiquid(const PracticeTables& tables, CRecipiente& target, double amount);
    // Pours all the solid into `target`.
    void PourSolids(const PracticeTables& tables, CRecipiente& target);
    // Takes `fraction` of `from` (a liquid or solid phase that is not this vessel's) into
    // this vessel's phase of the same state (a gas takes no room: it always fits).
    void Receive(const PracticeTables& tables, CFase& from, double fraction);
    // Spills the liquid beyond the capacity that the vessel's own changes made (gas
    // bubbled in that condensed or reacted).
    void SpillExcess(const PracticeTables& tables);
    // Empties the interior and sets it back to 20 °C; the vessel is no longer dry.
    void EmptyContents();
    void ClearTitrationPoints();

protected:
    // A vessel of the catalogue: stands on the insertion point with its constants.
    explicit CRecipiente(const VesselConstants& constants);

    // The volume a level rule works with: `volume`, or the recorded volume for exactly 0.
    double LevelVolume(double volume) const;
    // A level computed by a rule, truncated toward zero (kept inside int range).
    static int Row(double y);
    // The base Tick's venting: passes part of the gas to the outflow partner or the air.
    bool VentGas(const PracticeTables& tables);
    // After a pour into a calorimeter it keeps its new temperature.
    static void AfterPour(CRecipiente& target);
    // Of `volume` mL arriving, the millilitres that fit the free room; the rest is counted
    // as spilled.
    double Admit(double volume);
    // Forgets what the first draw made (after the picture changed).
    void ResetDrawing();

private:
    // Makes what the phases are painted with from `art`, the picture painted now.
    void PrepareDrawing(const CBitmap& art);
    // Bubbles and vapour particles from fresh places.
    void RespawnGas();
    // The interior mask at the scale of the picture painted (the same as interiorMask at
    // 1×), which the phases are painted through; shared by the vessels of one picture.
    std::shared_ptr<const CBitmap> paintMask_;
    // OR the interior mask over rows from..to, then AND the phase's colour bitmap.
    void PaintBand(CDC& dc, const CBitmap& colour, int fromRow, int toRow, int fromCol, int toCol) const;
    void RefreshPhase(const PracticeTables& tables, CFase& phase, PhaseDrawing& drawing);
    // The liquid's surface: a line of `colour` along the interior's row `row`.
    void DrawSurfaceLine(CDC& dc, int row, Colour colour) const;
    // The solid lying in the liquid whose surface is on row `surfaceRow`: a flat layer at
    // the bottom (SettledVolume), with a line along its top.
    void DrawSettledSolid(CDC& dc, const PracticeTables& tables, int surfaceRow);
    // The dry solid: a pile with a rounded top.
    void DrawSolidPile(CDC& dc, const PracticeTables& tables);
    void DrawBubbles(CDC& dc);
    void DrawVapour(CDC& dc);
    void DrawLabel(CDC& dc) const;
    void RespawnBubble(Bubble& b) const;
    void RespawnParticle(VapourParticle& p) const;
};

// `piece` when it is a vessel (of the vessel category and class), else null. The vessel is
// the same piece, not owned.
CRecipiente* AsVessel(CEquipo* piece);
const CRecipiente* AsVessel(const CEquipo* piece);

// Bubble and particle motion, one step each.
void StepBubble(Bubble& b);
void StepParticle(VapourParticle& p);

} // namespace korvo
