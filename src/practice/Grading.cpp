/*
 * Turns a class key and a list of submissions into grades in two passes: GradeClass first sorts
 * the submissions into matched, rejected and unmatched, then calls GradeAnswers for the students
 * left with exactly one. MoodleGradesCsv works on that result and fills its comment column from
 * the verdicts through Feedback and VerdictText. The result holds pointers into the key and
 * indices into the submission list, so the key must outlive it and the list must keep its order.
 */
#include "practice/Grading.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "model/Translate.h"
#include "practice/ClassList.h"

namespace korvo {

std::string VerdictText(AnswerVerdict verdict)
{
    switch (verdict) {
    case AnswerVerdict::Right: return KORVO_TR("Grading", "correcta");
    case AnswerVerdict::Outside: return KORVO_TR("Grading", "fuera de la tolerancia");
    case AnswerVerdict::WrongUnit: return KORVO_TR("Grading", "unidad incorrecta");
    case AnswerVerdict::Missing: return KORVO_TR("Grading", "sin respuesta");
    case AnswerVerdict::NotANumber: return KORVO_TR("Grading", "no es un número");
    case AnswerVerdict::NoExpected: return KORVO_TR("Grading", "sin valor esperado en la clave");
    }
    // Reached only by a value outside the enumerators. Without a default case the compiler can
    // warn when a new verdict is left out of the switch.
    return {};
}

std::string StudentGrade::Feedback() const
{
    std::string out;
    for (const AnswerGrade& a : answers) {
        if (!out.empty())
            out += " ";
        out += Arg(KORVO_TR("Grading", "%1: %2."), {a.name, VerdictText(a.verdict)});
    }
    return out;
}

StudentGrade GradeAnswers(const KeyRow& row, const StudentWork& work)
{
    StudentGrade grade;
    size_t right = 0;
    for (const KeyAnswer& k : row.answers) {
        AnswerGrade a;
        a.name = k.name;
        a.expected = k.expected;
        a.unit = k.unit;
        const GivenAnswer* given = work.Find(k.name);
        if (given != nullptr && !given->value.empty())
            a.given = given->unit.empty() ? given->value : given->value + " " + given->unit;
        // Missing is tested first because the later tests dereference given; a value of nothing
        // but spaces and tabs counts as missing too. The next condition stores the parsed number
        // in a.value as it tests it, so the verdicts after NotANumber keep the number as well.
        if (given == nullptr || given->value.find_first_not_of(" \t") == std::string::npos) {
            a.verdict = AnswerVerdict::Missing;
        } else if (!(a.value = ParseAnswerNumber(given->value))) {
            a.verdict = AnswerVerdict::NotANumber;
        } else if (!k.expected) {
            a.verdict = AnswerVerdict::NoExpected;
        } else if (!SameUnit(given->unit, k.unit)) {
            // The unit is compared before the number, so a figure that agrees with the key still
            // gets this verdict when its unit does not.
            a.verdict = AnswerVerdict::WrongUnit;
        } else if (WithinTolerance(*a.value, *k.expected, k.tolerance, k.relative)) {
            a.verdict = AnswerVerdict::Right;
            ++right;
        } else {
            a.verdict = AnswerVerdict::Outside;
        }
        grade.answers.push_back(std::move(a));
    }
    // Two right answers out of three give 10 * 2 / 3 = 6.666..., left unrounded here; GradeText
    // makes it 6.67. The test for an empty row avoids a division by zero.
    grade.grade = row.answers.empty() ? 0 : 10.0 * double(right) / double(row.answers.size());
    return grade;
}

std::vector<const GradedStudent*> ClassGrading::Duplicates() const
{
    // The pointers lead into students, so they hold only while that vector is neither changed nor
    // destroyed.
    std::vector<const GradedStudent*> out;
    for (const GradedStudent& s : students)
        if (s.submissions.size() > 1)
            out.push_back(&s);
    return out;
}

namespace {

// Whether the samples of a submission are the ones the key has for its student (as
// written in the key, to its last digit; a reagent the key does not list is not compared).
bool SameSamples(const KeyRow& row, const std::vector<KeyUnknown>& file)
{
    // The permitted gap is relative above 1 and absolute below it: an amount of 250 may differ by
    // 2.5e-10, one of 0.05 by 1e-12. A reagent of the key that the file lacks finds no pair and
    // does not count against it.
    for (const KeyUnknown& k : row.unknowns)
        for (const KeyUnknown& f : file)
            if (f.reagent == k.reagent && std::fabs(f.amount - k.amount) > 1e-12 * std::max(1.0, std::fabs(k.amount)))
                return false;
    return true;
}

} // namespace

ClassGrading GradeClass(const KeyRead& key, const std::vector<Submission>& submissions)
{
    ClassGrading grading;
    std::map<std::string, size_t> byId, byName;
    std::map<std::string, int> nameCount;
    // students gets one entry per key row in the same order, so an index into key.rows also serves
    // for grading.students. emplace keeps the first row when an identifier or name repeats, and
    // nameCount records how often a name occurs.
    for (size_t i = 0; i < key.rows.size(); ++i) {
        grading.students.push_back({&key.rows[i], {}, false, std::nullopt});
        byId.emplace(key.rows[i].identifier, i);
        const std::string name = NameKey(key.rows[i].FullName());
        byName.emplace(name, i);
        ++nameCount[name];
    }
    for (size_t s = 0; s < submissions.size(); ++s) {
        const Submission& sub = submissions[s];
        if (!sub.error.empty()) {
            grading.rejected.push_back({s, sub.error});
            continue;
        }
        if (!sub.variant) {
            grading.rejected.push_back({s, KORVO_TR("Grading", "no es una entrega de una variante de esta práctica "
                                                               "(el archivo no se preparó para ningún alumno).")});
            continue;
        }
        std::optional<size_t> row;
        bool byNameMatch = false;
        if (auto it = byId.find(sub.variant->identifier); it != byId.end()) {
            row = it->second;
        } else {
            // By name: the name typed in the laboratory, then the name the variant was made for.
            for (const std::string& name : {sub.work.student, sub.variant->name + " " + sub.variant->surnames}) {
                // A name shared by two rows cannot tell which student is meant, so it matches
                // neither. The count is read after the find has succeeded, so operator[] adds no
                // entry.
                const std::string k = NameKey(name);
                if (auto it2 = byName.find(k); !k.empty() && it2 != byName.end() && nameCount[k] == 1) {
                    row = it2->second;
                    byNameMatch = true;
                    break;
                }
            }
        }
        // Without a row, the file is unmatched if some row of the key has its practice, and
        // rejected if none does.
        if (!row) {
            bool samePractice = false;
            for (const KeyRow& r : key.rows)
                samePractice = samePractice || r.practice == sub.variant->practice;
            if (samePractice)
                grading.unmatched.push_back(s);
            else
                grading.rejected.push_back({s, KORVO_TR("Grading", "es de otra práctica.")});
            continue;
        }
        if (key.rows[*row].practice != sub.variant->practice) {
            grading.rejected.push_back({s, KORVO_TR("Grading", "es de otra práctica.")});
            continue;
        }
        if (!SameSamples(key.rows[*row], sub.unknowns)) {
            grading.rejected.push_back({s, KORVO_TR("Grading", "su muestra problema no es la que la clave tiene para "
                                                               "ese alumno (¿una clave de otra semilla?).")});
            continue;
        }
        grading.students[*row].submissions.push_back(s);
        grading.students[*row].matchedByName = grading.students[*row].matchedByName || byNameMatch;
    }
    // Runs after the loop above because the number of submissions per student is final only then.
    // A student with none, or with several, keeps an empty grade, which the CSV writes as blank
    // cells.
    for (GradedStudent& g : grading.students)
        if (g.submissions.size() == 1)
            g.grade = GradeAnswers(*g.row, submissions[g.submissions.front()].work);
    return grading;
}

std::string GradeText(double grade)
{
    char buf[32];
    // 10 prints as "10.00", loses its zeros and then the point, and ends as "10"; 7.5 ends as
    // "7.5". The trimming of zeros stops at the decimal point, so the zero of 10 itself stays.
    std::snprintf(buf, sizeof buf, "%.2f", std::round(grade * 100) / 100);
    std::string s = buf;
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.')
        s.pop_back();
    return s;
}

std::string MoodleGradesCsv(const ClassGrading& grading, const std::string& identifierHeader)
{
    constexpr char sep = ',';
    std::string out = CsvLine({identifierHeader.empty() ? KORVO_TR("Grading", "Identificador") : identifierHeader,
                               KORVO_TR("Grading", "Calificación"), KORVO_TR("Grading", "Comentarios")},
                              sep);
    for (const GradedStudent& s : grading.students) {
        if (s.grade)
            out += CsvLine({s.row->identifier, GradeText(s.grade->grade), s.grade->Feedback()}, sep);
        else
            out += CsvLine({s.row->identifier, "", ""}, sep);
    }
    return out;
}

} // namespace korvo
