#pragma once
// The content checks of a practice template: identifiers, references,
// physical values, indicator ranges, reaction balance, texts that the file's
// code page can hold and notes that are rich text. korvo-practice and the
// practice editor both check through here.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/PracticeTables.h"

namespace korvo {

// The table a problem is in; Document for the texts, notes, date and flags.
enum class PracticeSection { Document, Substances, Reagents, Reactions, Indicators, Answers };

// One problem of a practice and where it is: the record, the recipe line of a
// reagent, the member (named as the practice source names it: "molarMass",
// "reactantCoef", "createdOn.days") and the slot of a reaction's side.
struct PracticeProblem {
    PracticeSection section = PracticeSection::Document;
    int record = -1;    // position in its table; -1: the table (or the document) as a whole
    int line = -1;      // a reagent's recipe line; -1: the reagent itself
    std::string field;  // empty: the record as a whole
    int slot = -1;      // 0-2 for a reaction's reactant, product, coefficient and phase members
    std::string message;  // Spanish

    // The place as a path into the practice source: "reagents[2].lines[0].component",
    // "reactions[0].productPhase[1]", "title"; "" for the document as a whole.
    std::string Where() const;
    bool operator==(const PracticeProblem&) const = default;
};

// Every problem of a practice in template form (references are substance
// identifiers; 0 is an empty reaction slot or an indicator following pH).
// Empty when the practice is sound.
std::vector<PracticeProblem> CheckPracticeTemplate(const PracticeTables& practice);

// Atoms of each element in a formula such as "CuSO4", "Cu(NO3)2",
// "CuSO4 (H2O)5" or "CuSO4·5H2O"; nothing when the formula is not one that
// can be counted (unknown symbols, charges, stray characters).
std::optional<std::map<std::string, long long>> CountAtoms(std::string_view formula);

// Whether reaction `reaction` of the practice is balanced: nothing when it is
// (or cannot be counted: a formula that is not one, a slot that names no
// substance), else the elements that differ, e.g. "Cl: 1 en los reactivos y 2
// en los productos".
std::optional<std::string> ReactionImbalance(const PracticeTables& practice, const CReacciones& reaction);

// Whether `text` is a rich-text document: it opens with "{\rtf", its braces
// (other than escaped ones) balance and the closing brace of the first group
// is its last character apart from trailing white space.
bool LooksLikeRtf(std::string_view text);

} // namespace korvo
