#pragma once
// The vessels of the catalogue: glassware that stands alone, burettes and pipettes, and
// the parts mounted on a carrier flask (distillation head, condenser, take-off elbow,
// Buchner funnel, glass delivery tube, reflux condenser). Each constructor stands the
// piece on the insertion point and sets its constants; each class has its level rule.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "equipment/CRecipiente.h"

namespace korvo {

class BenchUi;
class CCabezaDestilacion;
class CCondensador;
class CCodoDestilacion;
class CCondensadorReflujo;
class CFiltroBuchner;
class CTuboVidrio;
class CTapaCalorimetro;

// ---- glassware standing alone

class CVaso100 : public CRecipiente {
public:
    CVaso100();
    int LevelY(double volume) const override;
};

class CVaso250 : public CRecipiente {
public:
    CVaso250();
    int LevelY(double volume) const override;
};

class CVaso600 : public CRecipiente {
public:
    CVaso600();
    int LevelY(double volume) const override;
};

class CErlenmeyer100 : public CRecipiente {
public:
    CErlenmeyer100();
    int LevelY(double volume) const override;
};

// Carrier of the Buchner funnel or the glass delivery tube (one of the two at a time).
// The slots name the mounted part, or are null; the parts are pieces of the bench list
// and are removed from it together with the flask.
class CErlenmeyer250 : public CRecipiente {
public:
    CFiltroBuchner* filterSlot = nullptr;
    CTuboVidrio* tubeSlot = nullptr;

    CErlenmeyer250();
    int LevelY(double volume) const override;
    // The vessel menu, then "Eliminar Embudo", "Eliminar tubo de desprendimiento", or
    // "Embudo Buchner" and "Tubo de desprendimiento" when nothing is mounted.
    void BuildMenu(MenuModel& menu) const override;
    // Mounts or removes the funnel or the tube (the user chooses the tube's exit side and
    // confirms throwing away a precipitate); then the vessel's commands.
    bool HandleCommand(int id, CommandContext& context) override;
    // The flask and its mounted part move together.
    void MoveBy(int dx, int dy) override;
    void ForgetPiece(const CEquipo* piece) override;

    // Nothing is mounted: a funnel or a tube may be.
    bool Free() const { return filterSlot == nullptr && tubeSlot == nullptr; }
    // Sets the slot and the part's links together (mounting, and Relink after reading).
    void LinkFunnel(CFiltroBuchner& funnel);
    void LinkTube(CTuboVidrio& tube);
};

// Carrier of the distillation set (head, then condenser, then take-off elbow) or of the
// reflux condenser. The slots name the mounted parts, or are null; the parts are pieces
// of the bench list and are removed from it together with the flask.
class CMatrazBalon : public CRecipiente {
public:
    CCabezaDestilacion* headSlot = nullptr;
    CCondensador* condenserSlot = nullptr;
    CCodoDestilacion* takeOffSlot = nullptr;
    CCondensadorReflujo* refluxSlot = nullptr;

    CMatrazBalon();
    int LevelY(double volume) const override;
    // The vessel menu, then what may be mounted or removed next; with the take-off
    // mounted, "Gráfica de destilación".
    void BuildMenu(MenuModel& menu) const override;
    // Mounts the next part of the distillation set or the reflux condenser, or removes
    // them; opens the distillation curve; then the vessel's commands.
    bool HandleCommand(int id, CommandContext& context) override;
    // The flask and every mounted part move together.
    void MoveBy(int dx, int dy) override;
    void ForgetPiece(const CEquipo* piece) override;

    // What may be mounted now: the head or the reflux condenser on a bare flask, the
    // condenser on the head, the take-off on the condenser.
    bool Bare() const { return headSlot == nullptr && refluxSlot == nullptr; }
    bool TakesCondenser() const { return headSlot != nullptr && condenserSlot == nullptr; }
    bool TakesTakeOff() const { return condenserSlot != nullptr && takeOffSlot == nullptr; }
    // Set the slot and the links of the flow together (mounting, and Relink after
    // reading). Each requires what the matching test above says.
    void LinkHead(CCabezaDestilacion& head);
    void LinkCondenser(CCondensador& condenser);
    void LinkTakeOff(CCodoDestilacion& elbow);
    void LinkReflux(CCondensadorReflujo& reflux);
};

class CProbeta10 : public CRecipiente {
public:
    CProbeta10();
    int LevelY(double volume) const override;
};

class CProbeta100 : public CRecipiente {
public:
    CProbeta100();
    int LevelY(double volume) const override;
};

class CTuboEnsaye : public CRecipiente {
public:
    CTuboEnsaye();
    int LevelY(double volume) const override;
};

class CVidrioReloj : public CRecipiente {
public:
    CVidrioReloj();
    int LevelY(double volume) const override;
};

class CCrisol : public CRecipiente {
public:
    CCrisol();
    int LevelY(double volume) const override;
};

// Its contents are never painted (row 0, bottom row 0). Carrier of the lid, a piece of
// the bench list removed together with the calorimeter.
class CCalorimetro : public CRecipiente {
public:
    CTapaCalorimetro* lidSlot = nullptr;

    CCalorimetro();
    int LevelY(double volume) const override;
    // The vessel menu, then "Destapar Calorímetro" or "Tapar Calorímetro".
    void BuildMenu(MenuModel& menu) const override;
    // Puts the lid on or takes it off; then the vessel's commands.
    bool HandleCommand(int id, CommandContext& context) override;
    // Sets the slot and the lid's link together (covering, and Relink after reading).
    void LinkLid(CTapaCalorimetro& lid);
    // The calorimeter and its lid move together.
    void MoveBy(int dx, int dy) override;
    void ForgetPiece(const CEquipo* piece) override;
};

// The parts mounted on `carrier` (a ball flask, a 250 ml Erlenmeyer flask or a
// calorimeter; none for any other piece), in the order they were mounted. Not owned:
// they are pieces of the bench list.
std::vector<CEquipo*> MountedParts(const CEquipo& carrier);

// The gas-reaction flask: closed to the air, keeps its gas, shows a lever that rises
// while it holds gas.
class CMatrazGases : public CRecipiente {
public:
    CMatrazGases();
    int LevelY(double volume) const override;
    // The interior's step; its gas is kept, up to the pressure its stopper holds
    // (kReliefPressure): what lies beyond leaves to the outflow partner or the air.
    bool Tick(const PracticeTables& tables) override;
    void Draw(CDC* dc, const PracticeTables& tables) override;
};

// ---- burettes and pipettes

// The volume of one titration drop (mL).
inline constexpr double kDropVolume = 0.05;

// One titration drop of `drop` mL from `burette` into `receiver`: the pour (limited by what
// the burette holds; what the receiver has no room for is spilled), the receiver's step so
// that the drop mixes and reacts at once, then the burette's delivered volume grows by what
// really left it and a point (delivered volume, pH of the receiver's liquid) goes to the
// front of its curve. When the burette is empty nothing is recorded and the answer is false.
bool PourDrop(const PracticeTables& tables, CRecipiente& burette, CRecipiente& receiver, double drop);

// Burettes: the source of a titration; the surface rises from row 220 as they empty.
class CBureta : public CRecipiente {
public:
    // The vessel menu, then "Titular".
    void BuildMenu(MenuModel& menu) const override;
    // "Titular": the user's window opens the titration over the vessel below (FindReceiver).
    bool HandleCommand(int id, CommandContext& context) override;

    // The first vessel of `bench`, head to tail, other than `burette`, whose top band
    // (5 pixels above and below its top edge) meets the burette's bottom band. Null when
    // there is none. Pieces that are not vessels are passed over.
    static CRecipiente* FindReceiver(const BenchList& bench, const CEquipo& burette);

    // How far (pixels, up or down) the tip may be from a vessel's top for the burette to be
    // stood on that vessel.
    static constexpr int kTipReach = 30;
    // The vessel of `bench` (other than the burette) whose opening is under the burette's
    // tip: the tip's column (the middle of the burette) within the vessel's left..right and
    // the tip's row (its bottom) within kTipReach of the vessel's top; the nearest one, the
    // first of the list head to tail among equals. Null when there is none.
    static CRecipiente* VesselUnderTip(const BenchList& bench, const CEquipo& burette);

protected:
    using CRecipiente::CRecipiente;
};

class CBureta10 : public CBureta {
public:
    CBureta10();
    int LevelY(double volume) const override;
};

class CBureta50 : public CBureta {
public:
    CBureta50();
    int LevelY(double volume) const override;
};

// Pipettes: fill from and empty into the vessel below (their outflow partner).
class CPipeta : public CRecipiente {
public:
    // "Propiedades", "Eliminar"; then, below a vessel, "Vaciar en" while holding liquid,
    // otherwise "Llenar desde" when the vessel below holds enough.
    void BuildMenu(MenuModel& menu) const override;
    // "Vaciar en" pours into the vessel below, "Llenar desde" fills from it: the volume
    // that VolumeToMove gives.
    bool HandleCommand(int id, CommandContext& context) override;

protected:
    using CRecipiente::CRecipiente;
    // Whether the vessel below holds enough liquid to fill from.
    virtual bool CanFillFrom(const CRecipiente& below) const = 0;
    // The volume to move (mL) when emptying (`filling` false) or filling; nothing when the
    // user cancelled.
    virtual std::optional<double> VolumeToMove(bool filling, BenchUi& ui) const = 0;
};

class CPipetaGraduada : public CPipeta {
public:
    CPipetaGraduada();
    int LevelY(double volume) const override;

protected:
    bool CanFillFrom(const CRecipiente& below) const override;
    // The user says how much: up to what it holds when emptying, up to its capacity when
    // filling.
    std::optional<double> VolumeToMove(bool filling, BenchUi& ui) const override;
};

class CPipetaVolumetrica : public CPipeta {
public:
    static constexpr double kVolume = 10.0;  // mL, its one mark

    CPipetaVolumetrica();
    int LevelY(double volume) const override;

protected:
    bool CanFillFrom(const CRecipiente& below) const override;
    // Always exactly 10 mL.
    std::optional<double> VolumeToMove(bool filling, BenchUi& ui) const override { return kVolume; }
};

// ---- parts mounted on a carrier

// A vessel mounted on a carrier vessel. While mounted its menu is the single entry
// "Propiedades" (it leaves the bench with its carrier) and moving it moves the whole
// assembly. A part whose carrier was not found after loading stands alone: it moves by
// itself and offers "Eliminar" so that it can be cleared away.
class CAccesorio : public CRecipiente {
public:
    // The vessel this part is mounted on. Not owned: the carrier is another piece of the
    // bench list and destroys its mounted parts; null while unattached.
    CRecipiente* carrier = nullptr;

    void BuildMenu(MenuModel& menu) const override;
    void MoveBy(int dx, int dy) override;
    // Clears carrier (and outflowPartner) when it is `piece`.
    void ForgetPiece(const CEquipo* piece) override
    {
        CRecipiente::ForgetPiece(piece);
        if (piece != nullptr && piece == carrier)
            carrier = nullptr;
    }

protected:
    using CRecipiente::CRecipiente;
};

// The distillation head: passes the flask's vapour on to the condenser and carries a
// thermometer that reads the flask's temperature.
class CCabezaDestilacion : public CAccesorio {
public:
    CCabezaDestilacion();
    int LevelY(double volume) const override;
    // Passes its gas to the condenser (to the air without one). True only when the
    // thermometer's reading (column or text) has to be painted again.
    bool Tick(const PracticeTables& tables) override;
    void Draw(CDC* dc, const PracticeTables& tables) override;
    // The piece's area and the thermometer's reading, as shown and as it reads now.
    CRect PaintArea() const override;
    // Mounts on the first free ball flask standing 200 pixels below it.
    void Relink(const BenchList& bench) override;

    // The thermometer, relative to the piece: the column's top row for temperature t and
    // the text shown. No thermometer without a carrier.
    static int ColumnTop(double t);
    static std::string ReadingText(double t);

private:
    // What the thermometer paints for temperature t, in bench coordinates.
    CRect ReadingArea(double t) const;

    std::string shownText_;
    int shownColumn_ = 0;
};

// Condenses the vapour it receives into its liquid and passes that liquid on.
class CCondensador : public CAccesorio {
public:
    CCondensador();
    int LevelY(double volume) const override;
    // Condenses (at most 0.001 mol of each substance that is liquid at room temperature),
    // then passes 0.1 of its liquid to the take-off (to the air without one). True when
    // its contents changed.
    bool Tick(const PracticeTables& tables) override;
    // Mounts on the first ball flask with a head and no condenser that stands where this
    // condenser fits on its head.
    void Relink(const BenchList& bench) override;
};

// The take-off elbow: drips the distillate into the vessel below it.
class CCodoDestilacion : public CAccesorio {
public:
    int32_t dropShown = 0;
    CRect dropRect{43, 83, 49, 92};  // the drop, relative to the piece

    CCodoDestilacion();
    int LevelY(double volume) const override;
    // While liquid runs through, the drop blinks and half of the liquid falls into the
    // vessel below (the outflow partner; to the air when there is none).
    bool Tick(const PracticeTables& tables) override;
    void Draw(CDC* dc, const PracticeTables& tables) override;
    // The piece's area and the drop below it.
    CRect PaintArea() const override;
    // Mounts on the first ball flask with a condenser and no take-off that stands where
    // this elbow fits on its condenser.
    void Relink(const BenchList& bench) override;
};

// Keeps the base level rule: its width for every volume. Lets the liquid run into the
// flask and keeps the solid (the precipitate).
class CFiltroBuchner : public CAccesorio {
public:
    CFiltroBuchner();
    // 0.6 of its liquid runs into the flask (all of it once little is left).
    bool Tick(const PracticeTables& tables) override;
    // Mounts on the first free 250 ml Erlenmeyer flask it stands on.
    void Relink(const BenchList& bench) override;
};

// The glass delivery tube; its exit side chooses its picture and probe point.
class CTuboVidrio : public CAccesorio {
public:
    static constexpr int32_t kExitRight = 0;
    static constexpr int32_t kExitLeft = 1;

    int32_t exitSide = kExitRight;

    explicit CTuboVidrio(int32_t side = kExitRight);
    int LevelY(double volume) const override;
    // The vessel step (its gas goes where its end dips, or to the air), then the reactions
    // of that vessel run once more so that the gas bubbled in reacts at once.
    bool Tick(const PracticeTables& tables) override;
    // Mounts on the first free 250 ml Erlenmeyer flask it stands on (for its exit side).
    void Relink(const BenchList& bench) override;
    // The vessel record, then the exit side as an i32.
    void Store(ByteWriter& w) const override;
    // Takes the picture and probe point of the stored side, at the stored corner.
    void Load(ByteReader& r) override;

private:
    void ApplySide(int32_t side);
};

// Condenses the flask's vapour and lets the condensate run back into the flask; what it
// does not condense stays in its own gas phase.
class CCondensadorReflujo : public CAccesorio {
public:
    CCondensadorReflujo();
    int LevelY(double volume) const override;
    // Condenses at most 0.01 mol of each substance liquid at room temperature, then
    // returns 0.1 of its liquid to the flask. True when its contents changed.
    bool Tick(const PracticeTables& tables) override;
    // Mounts on the first free ball flask standing 158 pixels below it.
    void Relink(const BenchList& bench) override;
};

} // namespace korvo
