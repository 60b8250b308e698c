/*
 * Turns the class work of a practice and a student's bench answers into bytes and back. Each
 * writer is paired with a reader that takes the same fields in the same order, so a change to one
 * side must be matched in the other. The writers put out nothing when there is nothing to save.
 * The readers report bad data through the ByteReader, and their loops stop once it is no longer
 * Ok.
 */
#include "practice/ClassSections.h"

#include <string>

#include "model/Translate.h"

namespace korvo {

namespace {

// Smallest records, for the counts: an unknown line (two u32, two f64), an answer (three
// empty strings, f64, i32, f64, i32, f64), a given answer (three empty strings).
constexpr size_t kUnknownBytes = 24;
// Three one-byte empty strings, three f64 and two i32: 3 + 24 + 8 = 35.
constexpr size_t kAnswerBytes = 35;
constexpr size_t kGivenBytes = 3;

} // namespace

// Counts first and writes second, because the reader needs the number of unknown lines before the
// lines themselves.
void WriteClassPracticeSection(ByteWriter& w, const PracticeTables& t)
{
    uint32_t unknowns = 0;
    for (const CReactivos& r : t.reagents)
        for (const CContenido& c : r.contents)
            unknowns += c.unknown ? 1 : 0;
    // An untouched writer tells the caller that there is no class work.
    if (unknowns == 0 && t.answers.empty() && !t.variant)
        return;
    w.WriteU32(unknowns);
    for (size_t i = 0; i < t.reagents.size(); ++i)
        for (size_t k = 0; k < t.reagents[i].contents.size(); ++k)
            if (const auto& u = t.reagents[i].contents[k].unknown) {
                // An unknown line is stored by position: the first content line of the second
                // reagent is written as 1, 0 and then its range. The indices therefore hold only
                // while reagents and contents keep their order.
                w.WriteU32(uint32_t(i));
                w.WriteU32(uint32_t(k));
                w.WriteF64(u->min);
                w.WriteF64(u->max);
            }
    w.WriteU32(uint32_t(t.answers.size()));
    for (const PracticeAnswer& a : t.answers) {
        w.WriteString(a.name);
        w.WriteString(a.unit);
        w.WriteString(a.unknown);
        w.WriteF64(a.tolerance);
        w.WriteI32(a.relative);
        w.WriteF64(a.factor);
        w.WriteI32(a.value ? 1 : 0);
        // The value is written even when absent, as 0 behind a flag of 0, so the record keeps the
        // same fields and a real 0 still differs from no value.
        w.WriteF64(a.value.value_or(0));
    }
    w.WriteI32(t.variant ? 1 : 0);
    if (t.variant) {
        w.WriteString(t.variant->identifier);
        w.WriteString(t.variant->surnames);
        w.WriteString(t.variant->name);
        w.WriteString(t.variant->practice);
    }
}

// The reagents and their contents must already be in `t`, since the unknown ranges are attached to
// them by index. Ranges set before a failure stay in `t`, so the caller has to check the reader
// before using the tables.
void ReadClassPracticeSection(ByteReader& r, PracticeTables& t)
{
    const uint32_t unknowns = r.ReadCount(kUnknownBytes, KORVO_TR_NOOP("ByteReader", "muestras problema"));
    for (uint32_t n = 0; n < unknowns && r.Ok(); ++n) {
        const uint32_t reagent = r.ReadU32();
        const uint32_t line = r.ReadU32();
        UnknownRange range;
        range.min = r.ReadF64();
        range.max = r.ReadF64();
        if (!r.Ok())
            return;
        // The reagent index is tested first because the second test uses it to reach the contents.
        // With 2 reagents, an index of 2 is already refused.
        if (reagent >= t.reagents.size() || line >= t.reagents[reagent].contents.size()) {
            r.Fail(Arg(KORVO_TR("ByteReader", "una muestra problema se refiere a una línea de reactivo que no existe (%1, %2)"),
                       {std::to_string(reagent), std::to_string(line)}));
            return;
        }
        t.reagents[reagent].contents[line].unknown = range;
    }
    const uint32_t answers = r.ReadCount(kAnswerBytes, KORVO_TR_NOOP("ByteReader", "respuestas"));
    t.answers.clear();
    for (uint32_t n = 0; n < answers && r.Ok(); ++n) {
        PracticeAnswer a;
        a.name = r.ReadString();
        a.unit = r.ReadString();
        a.unknown = r.ReadString();
        a.tolerance = r.ReadF64();
        a.relative = r.ReadI32();
        a.factor = r.ReadF64();
        const int32_t hasValue = r.ReadI32();
        // Read whether or not the flag is set, to keep the reader in step with the next field.
        const double value = r.ReadF64();
        if (hasValue != 0)
            a.value = value;
        t.answers.push_back(std::move(a));
    }
    if (r.ReadI32() != 0) {
        StudentVariant v;
        v.identifier = r.ReadString();
        v.surnames = r.ReadString();
        v.name = r.ReadString();
        v.practice = r.ReadString();
        // The variant is stored only when all four strings were read, so a cut file can't leave a
        // half-filled student.
        if (r.Ok())
            t.variant = std::move(v);
    }
}

void WriteStudentWork(ByteWriter& w, const StudentWork& work)
{
    if (work.Empty())
        return;
    w.WriteString(work.student);
    w.WriteU32(uint32_t(work.answers.size()));
    for (const GivenAnswer& a : work.answers) {
        w.WriteString(a.name);
        w.WriteString(a.value);
        w.WriteString(a.unit);
    }
}

void ReadStudentWork(ByteReader& r, StudentWork& work)
{
    work = {};
    work.student = r.ReadString();
    const uint32_t count = r.ReadCount(kGivenBytes, KORVO_TR_NOOP("ByteReader", "respuestas"));
    for (uint32_t n = 0; n < count && r.Ok(); ++n) {
        GivenAnswer a;
        a.name = r.ReadString();
        a.value = r.ReadString();
        a.unit = r.ReadString();
        work.answers.push_back(std::move(a));
    }
    // A failure part way drops the name and the answers already read, so the result is either
    // complete or empty.
    if (!r.Ok())
        work = {};
}

} // namespace korvo
