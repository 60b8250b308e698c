#pragma once
// Instruments: pieces that act on a vessel through their probe point (thermometer, pH
// meter, conductivity meter, balance, stirring rod, calorimeter lid). At every simulation
// step the clock calls Tick, then Sample with the vessel that contains the probe point,
// or NoSample when there is none. The measuring instruments copy one quantity of that
// vessel into their reading and show it; the stirring rod shakes and speeds up dissolving.
//
// Readings are not stored in bench files: after loading they start from their idle value.

#include <cstdint>
#include <optional>
#include <string>

#include "equipment/CEquipo.h"

namespace korvo {

class CRecipiente;

// What a measuring instrument reads.
enum class Quantity { Temperature, PH, Conductivity, Mass };

// A measuring instrument's reading as it shows it: the thermometers in °C, the pH meter
// (nothing while it reads no liquid), the conductivity meter in mol/L of ions, the balance
// in g less its tare.
struct InstrumentReading {
    Quantity quantity = Quantity::Temperature;
    std::optional<double> value;
};

class CInstrumento : public CEquipo {
public:
    CInstrumento();

    // The reading of a measuring instrument; nothing for the stirring rod.
    virtual std::optional<InstrumentReading> Reading() const { return std::nullopt; }
    // "Eliminar", separator; then "Gráfica" for a measuring instrument.
    void BuildMenu(MenuModel& menu) const override;
    // "Gráfica": the user's plot window of this instrument; then the base's commands.
    bool HandleCommand(int id, CommandContext& context) override;

    // ---- virtual operations added by the instruments; true: repaint
    // One step of the instrument itself.
    virtual bool Tick(const PracticeTables& tables);
    // No vessel contains the probe point this step.
    virtual bool NoSample();
    // `vessel` contains the probe point this step (null only for the calorimeter lid).
    // Not owned: another piece of the bench list, used only during the call (the stirring
    // rod keeps it, see CAgitador).
    virtual bool Sample(CRecipiente* vessel, const PracticeTables& tables);

    // Masked picture, the instrument's display, then the selection frame.
    void Draw(CDC* dc, const PracticeTables& tables) override;
    // The piece's area and its reading's text, as shown and as it reads now.
    CRect PaintArea() const override;

protected:
    // Construction: name, picture, placement, probe offset and type code.
    CInstrumento(int32_t typeCode, const char* displayName, int picture, CPoint probe);
    // What the instrument shows over its picture; nothing in the base.
    virtual void DrawDisplay(CDC& dc) const;
    // The rectangle (bench coordinates) that the reading's text covers now; empty in the
    // base and for the instruments that write none.
    virtual CRect ReadingArea() const { return {}; }
    // Stores a new reading: false when it equals `reading` exactly. A value that is not
    // finite is taken as `idle`.
    static bool UpdateReading(double& reading, double value, double idle);
};

// The thermometer: a mercury column and "%.0f ºC".
class CTermometro : public CInstrumento {
public:
    std::optional<InstrumentReading> Reading() const override;
    void StoreState(ByteWriter& w) const override;
    void LoadState(ByteReader& r) override;
    static constexpr double kIdle = 20.0;
    double reading = kIdle;  // °C

    CTermometro();
    bool Sample(CRecipiente* vessel, const PracticeTables& tables) override;
    bool NoSample() override;
    // The row the mercury column reaches, relative to the top: 67 − trunc(reading / 2),
    // at least 12.
    int ColumnTop() const;
    std::string DisplayText() const;

protected:
    void DrawDisplay(CDC& dc) const override;
    CRect ReadingArea() const override;
};

// The pH meter: "pH: %.2f", or "pH: --.--" without a reading.
class CPhmetro : public CInstrumento {
public:
    std::optional<InstrumentReading> Reading() const override;
    void StoreState(ByteWriter& w) const override;
    void LoadState(ByteReader& r) override;
    static constexpr double kIdle = -1.0;
    double reading = kIdle;  // negative: no reading

    CPhmetro();
    bool Sample(CRecipiente* vessel, const PracticeTables& tables) override;
    bool NoSample() override;
    std::string DisplayText() const;

protected:
    void DrawDisplay(CDC& dc) const override;
    CRect ReadingArea() const override;
};

// The conductivity meter: a needle that turns 25.71° counter-clockwise per decade below
// 1 mol/L of ions, from pointing right (1 mol/L or more) to pointing left (1e-7 or less).
class CConductimetro : public CInstrumento {
public:
    std::optional<InstrumentReading> Reading() const override;
    void StoreState(ByteWriter& w) const override;
    void LoadState(ByteReader& r) override;
    static constexpr CPoint kNeedlePivot{24, 37};
    double reading = 0.0;  // ion concentration, mol/L

    CConductimetro();
    bool Sample(CRecipiente* vessel, const PracticeTables& tables) override;
    bool NoSample() override;
    // Where the needle ends, relative to the top-left corner.
    CPoint NeedleEnd() const;

protected:
    void DrawDisplay(CDC& dc) const override;
};

// The balance: weighs the vessel on its pan (glass, liquid and solid) and shows the mass
// less the tare, green on its display.
class CBalanza : public CInstrumento {
public:
    std::optional<InstrumentReading> Reading() const override;
    void StoreState(ByteWriter& w) const override;
    void LoadState(ByteReader& r) override;
    double reading = 0.0;  // g on the pan
    double tare = 0.0;     // g subtracted from the display

    CBalanza();
    bool Sample(CRecipiente* vessel, const PracticeTables& tables) override;
    bool NoSample() override;
    // "Eliminar", separator, "Tarar", "Gráfica".
    void BuildMenu(MenuModel& menu) const override;
    // "Tarar": the display shows 0 for what is on the pan now.
    void Tare() { tare = reading; }
    // Carries out "Tarar"; false for any other command.
    bool HandleCommand(int commandId);
    // "Tarar", then the instrument's commands.
    bool HandleCommand(int id, CommandContext& context) override;
    // "%.4f" of reading − tare.
    std::string DisplayText() const;

protected:
    void DrawDisplay(CDC& dc) const override;
    CRect ReadingArea() const override;
};

// The glass stirring rod: put into a vessel it stirs for 33 steps (the rod moves 2 pixels
// sideways per step, three steps each way, eleven reversals) and each step dissolves a
// further 0.02 mol of every solid that can dissolve. It stirs again only after it was out
// of every vessel for a step or was put into another vessel.
class CAgitador : public CInstrumento {
public:
    void StoreState(ByteWriter& w) const override;
    void LoadState(ByteReader& r) override;
    static constexpr double kDissolveStep = 0.02;  // mol per substance and stirring step
    static constexpr int kMaxStrokes = 10;

    int32_t stirPosition = -1;  // position in the current stroke; -1: not stirring
    int32_t stirDirection = 1;  // +1 or -1
    int32_t strokes = 0;        // reversals in the current stirring
    // The vessel the rod was last put into. Not owned: another piece of the bench list;
    // the bench list clears it (ForgetPiece) before that piece is destroyed.
    CRecipiente* stirredVessel = nullptr;

    CAgitador();
    bool Tick(const PracticeTables& tables) override;
    bool Sample(CRecipiente* vessel, const PracticeTables& tables) override;
    bool NoSample() override;
    void ForgetPiece(const CEquipo* piece) override;
};

// The calorimeter's lid, mounted on a calorimeter.
class CTapaCalorimetro : public CInstrumento {
public:
    std::optional<InstrumentReading> Reading() const override;
    void StoreState(ByteWriter& w) const override;
    void LoadState(ByteReader& r) override;
    // The calorimeter the lid sits on. Not owned: it is the carrier and destroys the lid;
    // cleared (ForgetPiece) when that piece leaves the bench list first.
    CRecipiente* measuredVessel = nullptr;
    static constexpr double kIdle = 20.0;
    double reading = kIdle;  // °C
    CTapaCalorimetro();
    void ForgetPiece(const CEquipo* piece) override;
    // Reads its calorimeter, whatever vessel is given. False without one.
    bool Sample(CRecipiente* vessel, const PracticeTables& tables) override;
    bool NoSample() override;
    // Moving the lid moves its calorimeter with it (and so the lid).
    void MoveBy(int dx, int dy) override;
    // Sits on the first calorimeter without a lid that stands 7 pixels below it.
    void Relink(const BenchList& bench) override;
    std::string DisplayText() const;

protected:
    void DrawDisplay(CDC& dc) const override;
    CRect ReadingArea() const override;
};

} // namespace korvo
