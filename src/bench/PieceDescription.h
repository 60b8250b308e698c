#pragma once
// What a piece on the bench is and how it stands, in words: for a screen reader, for the
// key that reads the selected piece aloud, and for the notices of a change that matters.
//
//   name         the piece's name as the program shows it ("Vaso de presipitados 250 ml"),
//                with the user's label when it has one;
//   description  its state: a vessel's contents, volume, temperature and colour, whether
//                it boils, is full or boiled dry; an instrument's reading with its unit and the vessel
//                it reads; a heat source's level and what stands on it; what a mounted
//                part is mounted on;
//   condition    the few facts whose change is announced once (an indicator turned, a
//                liquid began to boil, a burette ran empty, a vessel filled up or
//                boiled dry).
//
// No window here: the accessibility of the bench window shows what these say.

#include <QString>
#include <QStringList>

#include "equipment/CEquipo.h"
#include "model/AmountUnit.h"

namespace korvo {

class CBenchList;
class PracticeTables;

// The families of pieces, each with its own accessible interface.
enum class PieceKind { Vessel, Burette, Pipette, MountedPart, Instrument, HeatSource };
PieceKind KindOf(const CEquipo& piece);

// "Vaso de presipitados 250 ml", or "Vaso de presipitados 250 ml, rótulo A".
QString PieceAccessibleName(const CEquipo& piece);

// The state of `piece` (a piece of `bench`) in one sentence.
QString PieceStateDescription(const CEquipo& piece, const PracticeTables& tables, const CBenchList& bench);

// A colour in a word, feminine (it describes a liquid, "la disolución"): "incolora",
// "roja", "rosa", "azul"…
QString ColourWord(Colour colour);

// What is announced when it changes.
struct PieceCondition {
    QString colour;        // the liquid's colour word; empty without liquid
    bool boiling = false;  // a vessel's liquid boils
    bool full = false;     // a vessel has no room left
    bool empty = false;    // a burette holds no liquid
    bool dry = false;      // a vessel's liquid boiled away (CRecipiente::boiledDry)
    bool operator==(const PieceCondition&) const = default;
};
PieceCondition ConditionOf(const CEquipo& piece, const PracticeTables& tables);

// The notices for `piece` going from `before` to `now`: "Vaso de presipitados 250 ml:
// ahora rosa", "…: empieza a hervir", "…: se vació", "…: está lleno", "…: se ha quedado
// seco". None when nothing
// that matters changed.
QStringList ChangeNotices(const CEquipo& piece, const PieceCondition& before, const PieceCondition& now);

} // namespace korvo
