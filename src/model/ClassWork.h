#pragma once
// A class's work with one practice: unknown samples whose amount is drawn for each
// student, the answers the student must hand in, which student a practice file was drawn
// for, and what a student typed. Plain data and the few rules every part of the program
// shares (the expected value of an answer, whether a unit and a value are right).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvo {

class PracticeTables;

// A recipe line that is a student's unknown: every variant draws the line's `moles`
// inside [min, max] (mol per 1000 ml or 1000 g, as the line itself).
struct UnknownRange {
    double min = 0;
    double max = 0;
    bool operator==(const UnknownRange&) const = default;
};

// A result the student hands in: a name ("Concentración del problema"), its unit
// ("mol/l") and the tolerance within which it is right. The expected value is the drawn
// amount of the unknown line of reagent `unknown` times `factor`, or the fixed `value`.
struct PracticeAnswer {
    std::string name;
    std::string unit;
    double tolerance = 0;   // percent of the expected value when relative, else in `unit`
    int32_t relative = 1;
    std::string unknown;    // the reagent's name; empty with a fixed value
    double factor = 1;
    std::optional<double> value;
    bool operator==(const PracticeAnswer&) const = default;
};

// The student a practice file was drawn for, and the practice it was drawn from (a
// fingerprint of the teacher's template, so a file of another practice is told apart).
struct StudentVariant {
    std::string identifier;
    std::string surnames;
    std::string name;
    std::string practice;
    bool operator==(const StudentVariant&) const = default;
};

// One answer as the student typed it: the number as text (kept as typed) and the unit.
struct GivenAnswer {
    std::string name;
    std::string value;
    std::string unit;
    bool operator==(const GivenAnswer&) const = default;
};

// What the student at the bench adds to it: the name, asked once, and the answers.
struct StudentWork {
    std::string student;
    std::vector<GivenAnswer> answers;
    bool Empty() const { return student.empty() && answers.empty(); }
    const GivenAnswer* Find(std::string_view answerName) const;
    bool operator==(const StudentWork&) const = default;
};

// The unknown line of the reagent named `reagent`: its moles, or nothing when the
// practice has no such reagent or it has no unknown line.
std::optional<double> UnknownAmount(const PracticeTables& tables, std::string_view reagent);

// The value `answer` expects in the practice `tables` (a variant's): the fixed value, or
// the unknown's amount times the factor. Nothing when the answer names no unknown.
std::optional<double> ExpectedValue(const PracticeTables& tables, const PracticeAnswer& answer);

// A number as a student types it: spaces around it, a decimal comma or point, an
// exponent. Nothing for anything else (and for values that are not finite).
std::optional<double> ParseAnswerNumber(std::string_view text);

// Whether two units are the same unit as people write it: case, spaces, parentheses and
// the "·" or "." between symbols do not matter ("mol/L" is "mol/l", "% (m/v)" is "%m/v").
bool SameUnit(std::string_view a, std::string_view b);

// Whether `given` is within the tolerance of `expected` (percent of it when relative).
// The bounds are inclusive, allowing for rounding of the last printed digit.
bool WithinTolerance(double given, double expected, double tolerance, bool relative);

// The shortest text that reads back as exactly `value` ("0.0834", "12").
std::string ExactNumberText(double value);

} // namespace korvo
