#pragma once
// Grading a class's submissions against the key: each submission is matched to its
// student (by the identifier its variant carries, then by name), each answer scored
// against that student's own expected value within its tolerance, and the grades written
// as the CSV that Moodle's grade import takes. No Qt, no files: the caller reads the
// submissions and hands over what they hold.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "model/ClassWork.h"
#include "practice/ClassKey.h"

namespace korvo {

enum class AnswerVerdict { Right, Outside, WrongUnit, Missing, NotANumber, NoExpected };

struct AnswerGrade {
    std::string name;
    AnswerVerdict verdict = AnswerVerdict::Missing;
    std::string given;      // as typed, with its unit ("0.0834 mol/l"); empty when missing
    std::optional<double> value;
    std::optional<double> expected;
    std::string unit;       // the expected unit
};

struct StudentGrade {
    std::vector<AnswerGrade> answers;
    double grade = 0;  // 0-10, every answer weighing the same
    // "Concentración del problema: correcta. Acidez: fuera de la tolerancia."
    std::string Feedback() const;
};

// The grade of `work` against the key row of its student.
StudentGrade GradeAnswers(const KeyRow& row, const StudentWork& work);

// Short Spanish word for a verdict ("correcta", "fuera de la tolerancia", ...).
std::string VerdictText(AnswerVerdict verdict);

// What one file of the folder held.
struct Submission {
    std::string file;                       // as named in the folder (or in the ZIP)
    std::string error;                      // Spanish: the file did not read; skipped
    std::optional<StudentVariant> variant;  // the student and practice the file was drawn for
    StudentWork work;
    // The amount of each unknown in the file's own practice, to be the key's: a file drawn
    // with another seed than the key's is not graded against it.
    std::vector<KeyUnknown> unknowns;
};


struct GradedStudent {
    const KeyRow* row = nullptr;
    std::vector<size_t> submissions;      // indices into the submissions; 2 or more: duplicates
    bool matchedByName = false;
    std::optional<StudentGrade> grade;    // a single submission
};

struct RejectedSubmission {
    size_t submission = 0;
    std::string reason;  // Spanish
};

struct ClassGrading {
    std::vector<GradedStudent> students;      // in the key's order
    std::vector<RejectedSubmission> rejected; // did not read, or of another practice
    std::vector<size_t> unmatched;            // of this practice, but of no student of the key
    // Students with two or more submissions.
    std::vector<const GradedStudent*> Duplicates() const;
};

ClassGrading GradeClass(const KeyRead& key, const std::vector<Submission>& submissions);

// A grade as Moodle reads it: '.' as decimal point, at most two decimals ("10", "6.67").
std::string GradeText(double grade);

// The grades for Moodle's CSV import: the identifier column (headed as in the class
// list), "Calificación" (0-10; empty for a student without one submission) and
// "Comentarios" (which answers were right), one row per student of the key and no
// other, UTF-8, ','.
std::string MoodleGradesCsv(const ClassGrading& grading, const std::string& identifierHeader);

} // namespace korvo
