#pragma once
// The vessels of the catalogue: glassware that stands alone, burettes and pipettes, and
// the parts mounted on a carrier flask (distillation head, condenser, take-off elbow,
// Buchner funnel, glass delivery tube, reflux condenser). Each constructor stands the
// piece on the insertion point and sets its constants; each class has its level rule.

#include <cstdint>

#include "equipment/CRecipiente.h"

namespace korvo {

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

// Carrier of the Buchner funnel or the glass delivery tube.
class CErlenmeyer250 : public CRecipiente {
public:
    CErlenmeyer250();
    int LevelY(double volume) const override;
};

// Carrier of the distillation and reflux assemblies.
class CMatrazBalon : public CRecipiente {
public:
    CMatrazBalon();
    int LevelY(double volume) const override;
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

// Its contents are never painted (row 0, bottom row 0). Carrier of the lid.
class CCalorimetro : public CRecipiente {
public:
    CCalorimetro();
    int LevelY(double volume) const override;
};

// The gas-reaction flask: closed to the air, keeps its gas, shows a lever that rises
// while it holds gas.
class CMatrazGases : public CRecipiente {
public:
    CMatrazGases();
    int LevelY(double volume) const override;
    // Only the interior's step: the gas is never vented.
    bool Tick(const PracticeTables& tables) override;
    void Draw(CDC* dc, const PracticeTables& tables) override;
};

// ---- burettes and pipettes

// Burettes: the source of a titration; the surface rises from row 220 as they empty.
class CBureta : public CRecipiente {
public:
    void BuildMenu(MenuModel& menu) const override;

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

protected:
    using CRecipiente::CRecipiente;
    // Whether the vessel below holds enough liquid to fill from.
    virtual bool CanFillFrom(const CRecipiente& below) const = 0;
};

class CPipetaGraduada : public CPipeta {
public:
    CPipetaGraduada();
    int LevelY(double volume) const override;

protected:
    bool CanFillFrom(const CRecipiente& below) const override;
};

class CPipetaVolumetrica : public CPipeta {
public:
    CPipetaVolumetrica();
    int LevelY(double volume) const override;

protected:
    bool CanFillFrom(const CRecipiente& below) const override;
};

// ---- parts mounted on a carrier

// A vessel mounted on a carrier vessel; its menu is the single entry "Propiedades".
class CAccesorio : public CRecipiente {
public:
    // The vessel this part is mounted on. Not owned: the carrier is another piece of the
    // bench list and destroys its mounted parts; null while unattached.
    CRecipiente* carrier = nullptr;

    void BuildMenu(MenuModel& menu) const override;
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

class CCabezaDestilacion : public CAccesorio {
public:
    CCabezaDestilacion();
    int LevelY(double volume) const override;
};

class CCondensador : public CAccesorio {
public:
    CCondensador();
    int LevelY(double volume) const override;
};

class CCodoDestilacion : public CAccesorio {
public:
    int32_t dropShown = 0;
    CRect dropRect{43, 83, 49, 92};  // the drop, relative to the piece

    CCodoDestilacion();
    int LevelY(double volume) const override;
};

// Keeps the base level rule: its width for every volume.
class CFiltroBuchner : public CAccesorio {
public:
    CFiltroBuchner();
};

// The glass delivery tube; its exit side chooses its picture and probe point.
class CTuboVidrio : public CAccesorio {
public:
    static constexpr int32_t kExitRight = 0;
    static constexpr int32_t kExitLeft = 1;

    int32_t exitSide = kExitRight;

    explicit CTuboVidrio(int32_t side = kExitRight);
    int LevelY(double volume) const override;
    // The vessel record, then the exit side as an i32.
    void Store(ByteWriter& w) const override;
    // Takes the picture and probe point of the stored side, at the stored corner.
    void Load(ByteReader& r) override;

private:
    void ApplySide(int32_t side);
};

class CCondensadorReflujo : public CAccesorio {
public:
    CCondensadorReflujo();
    int LevelY(double volume) const override;
};

} // namespace korvo
