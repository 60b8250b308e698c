#pragma once
// A class's variants of one practice and their key. Every student gets the practice with
// the amount of each unknown line drawn inside its range; the draw depends only on the
// seed and the student's identifier, so the same seed gives every student the same
// sample again. The key ("clave.csv") lists, per student, the file made, the true amount
// of every unknown and the value, unit and tolerance every answer expects. No Qt.

#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/PracticeTables.h"
#include "practice/ClassList.h"

namespace korvo {

// The name of the key file written beside the variants.
inline constexpr std::string_view kKeyFileName = "clave.csv";

// A short fingerprint of a practice template's bytes (16 hexadecimal digits).
std::string PracticeFingerprint(std::span<const uint8_t> templateBytes);

// The amount drawn for line `line` of reagent `reagent` of the student `identifier`:
// inside the range, on a grid of about 100 000 steps across it, the same for the same
// arguments on every machine.
double DrawUnknown(const UnknownRange& range, uint64_t seed, std::string_view identifier, size_t reagent,
                   size_t line);

// The problems that stop variants of `tables` (template form): no unknown line at all, a
// range that is empty, reversed or not finite, an answer naming a reagent without an
// unknown line. Spanish messages.
std::vector<std::string> VariantProblems(const PracticeTables& tables);

// `tables` with every unknown line drawn for `student`, and marked as that student's.
PracticeTables DrawVariant(const PracticeTables& tables, const ClassStudent& student, uint64_t seed,
                           const std::string& fingerprint);

// A file name for the student's variant: "Apellidos Nombre.krv", without the characters no
// file system takes; a name already in `used` gets the identifier added. The name is
// added to `used` (compared without case).
std::string VariantFileName(const ClassStudent& student, std::set<std::string>& used);

struct KeyAnswer {
    std::string name;
    std::optional<double> expected;  // nothing: the practice gave no value for this student
    std::string unit;
    double tolerance = 0;
    bool relative = true;
};

struct KeyUnknown {
    std::string reagent;
    double amount = 0;
};

// The unknowns of a practice as the key lists them: the reagent and its drawn amount.
std::vector<KeyUnknown> UnknownsOf(const PracticeTables& tables);

struct KeyRow {
    std::string identifier;
    std::string surnames;
    std::string name;
    std::string file;
    std::string practice;   // the fingerprint of the template
    uint64_t seed = 0;
    std::vector<KeyUnknown> unknowns;
    std::vector<KeyAnswer> answers;
    std::string FullName() const;
};

// The key row of a drawn variant.
KeyRow MakeKeyRow(const PracticeTables& variant, const std::string& file, uint64_t seed);

// The key as text: UTF-8 with a byte-order mark, ';' between fields (what a spreadsheet in
// Spanish opens directly), '.' as decimal point, exact numbers.
// The first column is headed `identifierHeader` (the class list's own).
std::string WriteKey(const std::vector<KeyRow>& rows, const std::string& identifierHeader);

struct KeyRead {
    std::vector<KeyRow> rows;
    std::string identifierHeader = "Identificador";
    std::string error;  // Spanish, naming the line
};
// Reads a key written by WriteKey (and edited in a spreadsheet: ',' or ';', either
// encoding).
KeyRead ReadKey(std::span<const uint8_t> bytes);

// "2 %" for a relative tolerance, "0.005" for an absolute one; and back.
std::string ToleranceText(double tolerance, bool relative);
bool ParseToleranceText(std::string_view text, double& tolerance, bool& relative);

} // namespace korvo
