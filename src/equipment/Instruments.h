#pragma once
// Instruments: pieces that act on a vessel through their probe point (thermometer, pH
// meter, conductivity meter, balance, stirring rod, calorimeter lid). At every simulation
// step the clock calls Tick, then Sample with the vessel that contains the probe point,
// or NoSample when there is none.

#include <cstdint>

#include "equipment/CEquipo.h"

namespace korvo {

class CRecipiente;

class CInstrumento : public CEquipo {
public:
    CInstrumento();

    // ---- virtual operations added by the instruments; true: repaint
    virtual bool Tick();
    virtual bool NoSample();
    // `vessel` contains the probe point this step (null only for the calorimeter lid).
    // Not owned.
    virtual bool Sample(CRecipiente* vessel);

    // Masked picture, then the selection frame.
    void Draw(CDC* dc, const PracticeTables& tables) override;

protected:
    // Construction: name, picture, placement, probe offset and type code.
    CInstrumento(int32_t typeCode, const char* displayName, int picture, CPoint probe);
};

class CTermometro : public CInstrumento {
public:
    double reading = 20.0;  // °C
    CTermometro();
};

class CPhmetro : public CInstrumento {
public:
    double reading = -1.0;  // negative: no reading
    CPhmetro();
};

class CConductimetro : public CInstrumento {
public:
    double reading = 0.0;  // ion concentration, mol/L
    CConductimetro();
};

class CBalanza : public CInstrumento {
public:
    double reading = 0.0;  // g on the pan
    double tare = 0.0;     // g subtracted from the display
    CBalanza();
};

class CAgitador : public CInstrumento {
public:
    int32_t stirPosition = -1;  // -1: not stirring
    int32_t stirDirection = 1;
    int32_t strokes = 0;
    // The vessel the rod was last put into. Not owned: another piece of the bench list.
    CRecipiente* stirredVessel = nullptr;
    CAgitador();
};

// The calorimeter's lid, mounted on a calorimeter.
class CTapaCalorimetro : public CInstrumento {
public:
    // The calorimeter the lid sits on. Not owned: it is the carrier and destroys the lid.
    CRecipiente* measuredVessel = nullptr;
    double reading = 20.0;  // °C
    CTapaCalorimetro();
};

} // namespace korvo
