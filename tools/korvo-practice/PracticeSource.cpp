/*
 * Turns the JSON text of a practice into tables and, when nothing is wrong with it, into the bytes
 * of a template. One reader object goes through the parsed document and adds each fault of form to
 * a shared problem list instead of stopping, so a single run reports as many as it can. Table rows
 * start from default values, and a member that is absent or malformed generally leaves its default
 * in place. References are read as plain identifiers. Line names and stated formulas are settled
 * last, because both need the finished substance table. Building then adds the content checks and
 * writes bytes only if the combined problem list is empty.
 */
#include "PracticeSource.h"

#include "model/Translate.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <set>

#include "BuiltinPractices.h"
#include "Json.h"
#include "NotesText.h"
#include "practice/FileIO.h"
#include "practice/PracticeCheck.h"
#include "practice/SourceDefaults.h"
#include "practice/PracticeFile.h"

namespace korvo {

namespace {

// Notes pages of a few hundred kilobytes are already far more than a practice needs.
constexpr uintmax_t kMaxNotesFileBytes = 16u * 1024 * 1024;

std::string Quote(std::string_view s) { return "«" + std::string(s) + "»"; }

// Builds the path shown with a problem. Members of the root have an empty parent path and get no
// leading dot: "title", but "createdOn.text".
std::string Member(const std::string& path, std::string_view key)
{
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

// Indexes count from 0, as in JSON, so the third reagent is "reagents[2]".
std::string Item(const std::string& path, size_t index) { return path + "[" + std::to_string(index) + "]"; }

// A reference whose formula the source states, checked once every substance is known.
struct StatedFormula {
    // Path of the "formula" member itself, so a mismatch points at the formula and not at the
    // identifier beside it.
    std::string where;
    // Identifier given by the same object; it is 0 if "id" was missing or malformed.
    int32_t id;
    std::string formula;
};

// Typed access to the members of JSON objects. Most methods write through an output reference and
// touch it only on success, so callers set the defaults first and need not test for failure. The
// reader carries two things across the document: the problem list and the formulas stated by
// references, which are compared only once CheckStatedFormulas runs.
class SourceReader {
public:
    SourceReader(const SourceOptions& options, std::vector<SourceProblem>& problems)
        : options_(options), problems_(problems)
    {
    }

    // Only records the problem. Reading goes on, so callers must leave a usable value behind or
    // skip the element themselves.
    void Problem(const std::string& where, std::string message) { problems_.push_back({where, std::move(message)}); }

    // Reports members of `o` that are not in `known`.
    void OnlyKnown(const Json& o, const std::string& path, std::initializer_list<const char*> known)
    {
        // Names are compared exactly, including case. A member that is listed but never read is
        // accepted in silence, which is how the extra members of a dump get through.
        for (const auto& [key, value] : o.items()) {
            bool found = false;
            for (const char* k : known)
                found = found || key == k;
            if (!found)
                Problem(Member(path, key), KORVO_TR("PracticeSource", "campo desconocido."));
        }
    }

    // Returns a pointer into `o`, valid while the parsed document lives unchanged. A member that
    // is present with the value null counts as found; each caller decides what null means. A
    // missing optional member gives nullptr without a problem.
    const Json* Find(const Json& o, const std::string& path, const char* key, bool required)
    {
        const auto it = o.find(key);
        if (it == o.end()) {
            if (required)
                Problem(Member(path, key), KORVO_TR("PracticeSource", "falta este campo."));
            return nullptr;
        }
        return &*it;
    }

    // Accepts integers in the int32_t range and also floating-point numbers with a whole value:
    // 3.0 and 1e3 are read as 3 and 1000, while 3.5 is refused. On failure it reports, returns
    // false and leaves `out` as it was.
    bool IntValue(const Json& v, const std::string& where, int32_t& out)
    {
        double d = 0;
        if (v.is_number_integer()) {
            // The parser keeps non-negative integers as unsigned, and these are compared as
            // uint64_t. Going through int64_t first would turn a value above its maximum into a
            // negative number, which could then pass as in range.
            if (v.is_number_unsigned() ? v.get<uint64_t>() > uint64_t(std::numeric_limits<int32_t>::max())
                                       : (v.get<int64_t>() < std::numeric_limits<int32_t>::min() ||
                                          v.get<int64_t>() > std::numeric_limits<int32_t>::max())) {
                Problem(where, KORVO_TR("PracticeSource", "el número entero está fuera del intervalo permitido."));
                return false;
            }
            out = int32_t(v.get<int64_t>());
            return true;
        }
        // The comma expression loads `d` before the tests that use it. Finiteness and magnitude
        // are tested before the cast below, since converting a double that int32_t cannot hold is
        // undefined behaviour.
        if (v.is_number_float() && (d = v.get<double>(), std::isfinite(d)) && d == std::floor(d) &&
            std::fabs(d) <= 2147483647.0) {
            out = int32_t(d);
            return true;
        }
        Problem(where, KORVO_TR("PracticeSource", "debe ser un número entero."));
        return false;
    }

    // If the member is absent or malformed, `out` keeps the value the caller gave it, which is how
    // optional members get their defaults.
    void Int(const Json& o, const std::string& path, const char* key, int32_t& out, bool required)
    {
        if (const Json* v = Find(o, path, key, required))
            IntValue(*v, Member(path, key), out);
    }

    // Integers are accepted as well, so 18 is read as 18.0. Null is not the same as leaving the
    // member out: null stores NaN, while an absent member keeps the default.
    void Double(const Json& o, const std::string& path, const char* key, double& out, bool required)
    {
        const Json* v = Find(o, path, key, required);
        if (!v)
            return;
        if (v->is_number())
            out = v->get<double>();
        else if (v->is_null())
            out = std::numeric_limits<double>::quiet_NaN();  // a dump's form of a value that is not finite
        else
            Problem(Member(path, key), KORVO_TR("PracticeSource", "debe ser un número."));
    }

    // Numbers are not converted to text: a name written as 12 without quotes is a problem.
    void Text(const Json& o, const std::string& path, const char* key, std::string& out, bool required)
    {
        const Json* v = Find(o, path, key, required);
        if (!v)
            return;
        if (v->is_string())
            out = v->get<std::string>();
        else
            Problem(Member(path, key), KORVO_TR("PracticeSource", "debe ser un texto entre comillas."));
    }

    void ColourField(const Json& o, const std::string& path, const char* key, Colour& out, bool required)
    {
        const Json* v = Find(o, path, key, required);
        if (!v)
            return;
        const std::string where = Member(path, key);
        // The plain number form: 16711680 is 0xFF0000, the same colour as the text "0xFF0000",
        // which is blue because blue is the high byte.
        if (v->is_number_integer() && v->get<int64_t>() >= 0 && v->get<int64_t>() <= 0xFFFFFF) {
            out = Colour(v->get<int64_t>());
            return;
        }
        if (v->is_string()) {
            const std::string s = v->get<std::string>();
            // Requires at least one character after the prefix, so a bare "0x" is refused.
            const bool prefixed = s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X');
            // Eight characters are the prefix and six digits, which keeps the value within
            // 0xFFFFFF. Because only hexadecimal digits can follow the prefix, and there is at
            // least one, std::stoul below has no reason to throw. Shorter forms work too: "0xFF"
            // is 255, pure red.
            if (prefixed && s.size() <= 8 && s.find_first_not_of("0123456789abcdefABCDEF", 2) == std::string::npos) {
                out = Colour(std::stoul(s.substr(2), nullptr, 16));
                return;
            }
        }
        Problem(where, KORVO_TR("PracticeSource", "debe ser un color \"0xBBGGRR\" (azul, verde, rojo en hexadecimal), p. ej. \"0xFEFEFE\"."));
    }

    // A substance reference: null (none), an identifier, or an object with
    // "id" (and the "position" and "formula" that a dump adds).
    int32_t Reference(const Json& v, const std::string& where)
    {
        // 0 is the value for "no substance", and it is also what the failing branches below
        // return. Only the problem list tells the two apart.
        if (v.is_null())
            return 0;
        if (v.is_number()) {
            int32_t id = 0;
            IntValue(v, where, id);
            return id;
        }
        if (!v.is_object()) {
            Problem(where, KORVO_TR("PracticeSource", "debe ser el identificador de una sustancia, un objeto con \"id\" o null."));
            return 0;
        }
        // "position" is allowed because a dump writes it, but it is not read: the identifier alone
        // decides which substance is meant.
        OnlyKnown(v, where, {"id", "position", "formula"});
        int32_t id = 0;
        Int(v, where, "id", id, true);
        // The formula can only be stored here, not compared, because reactions and reagents are
        // read before the substances. Null is accepted without a record, since a dump writes it
        // for "no substance".
        if (const auto it = v.find("formula"); it != v.end()) {
            if (it->is_string())
                stated_.push_back({Member(where, "formula"), id, it->get<std::string>()});
            else if (!it->is_null())
                Problem(Member(where, "formula"), KORVO_TR("PracticeSource", "debe ser un texto o null."));
        }
        return id;
    }

    void ReferenceField(const Json& o, const std::string& path, const char* key, int32_t& out, bool required)
    {
        if (const Json* v = Find(o, path, key, required))
            out = Reference(*v, Member(path, key));
    }

    // nullptr covers both an absent member and one that is not a list. The second case has already
    // been reported, so callers simply skip the loop.
    const Json* Array(const Json& o, const std::string& path, const char* key, bool required)
    {
        const Json* v = Find(o, path, key, required);
        if (v && !v->is_array()) {
            Problem(Member(path, key), KORVO_TR("PracticeSource", "debe ser una lista entre corchetes."));
            return nullptr;
        }
        return v;
    }

    // Up to three values of a reaction side; missing ones stay 0 (empty slots).
    template <typename F>
    void Three(const Json& o, const std::string& path, const char* key, F each)
    {
        // The list itself is required, even if it is empty. Only its elements may be left out.
        const Json* a = Array(o, path, key, true);
        if (!a)
            return;
        // Too many elements are reported, but the first three are still read. The bound in the
        // loop keeps the index inside the three-element arrays that the callers fill.
        if (a->size() > 3)
            Problem(Member(path, key), KORVO_TR("PracticeSource", "una reacción tiene a lo sumo tres reactivos y tres productos."));
        for (size_t i = 0; i < a->size() && i < 3; ++i)
            each(i, (*a)[i], Item(Member(path, key), i));
    }

    void Ints3(const Json& o, const std::string& path, const char* key, std::array<int32_t, 3>& out)
    {
        // An element that is not an integer leaves its slot unchanged, and the elements after it
        // keep their own positions.
        Three(o, path, key, [&](size_t i, const Json& v, const std::string& where) { IntValue(v, where, out[i]); });
    }

    void Refs3(const Json& o, const std::string& path, const char* key, std::array<int32_t, 3>& out)
    {
        // Unlike the integer form, this assigns every element it visits, so a null or malformed
        // reference sets its slot to 0.
        Three(o, path, key, [&](size_t i, const Json& v, const std::string& where) { out[i] = Reference(v, where); });
    }

    // Inline rich text, or the name of an .rtf file in the notes folder.
    void Notes(const Json& o, const char* key, std::string& out)
    {
        std::string value;
        // Text returns nothing, so a longer problem list is the sign that it failed. Without this
        // test an empty `value` would be stored as if the source had given it.
        const size_t before = problems_.size();
        Text(o, "", key, value, true);
        if (problems_.size() != before || !o.contains(key))
            return;
        // Text that starts like an RTF document is inline whatever its ending. Otherwise only the
        // endings ".rtf" and ".RTF" mark a file name, so "teoria.rtf" is opened, while
        // "teoria.Rtf" is taken as the text itself.
        if (value.rfind("{\\rtf", 0) == 0 || value.size() < 4 ||
            !(value.ends_with(".rtf") || value.ends_with(".RTF"))) {
            out = value;  // inline; whether it is rich text is checked with the content
            return;
        }
        // Tested before any path is built, so a reader without a notes folder does not touch the
        // disk.
        if (!options_.notesFolder) {
            Problem(key, KORVO_TR("PracticeSource", "aquí no se leen archivos de notas: escriba el documento RTF en el campo."));
            return;
        }
        const std::filesystem::path path = *options_.notesFolder / std::filesystem::path(value);
        // A missing file gets its own message with the path, while other failures pass on the text
        // from the file reader. In both cases `out` keeps its earlier content.
        const FileBytes file = ReadWholeFile(path, kMaxNotesFileBytes);
        if (file.status == FileBytes::Status::Missing)
            Problem(key, Arg(KORVO_TR("PracticeSource", "no existe el archivo de notas %1."), {Quote(path.string())}));
        else if (file.status == FileBytes::Status::Failed)
            Problem(key, file.error);
        else
            out = NotesFileToText(file.bytes);
    }

    // Takes a date as plain text or as the object a dump writes. The object form can also carry a
    // status and the exact day count, which the text form cannot express.
    void Date(const Json& o, OleDate& out)
    {
        const Json* v = Find(o, "", "createdOn", true);
        if (!v)
            return;
        std::string text;
        if (v->is_object()) {
            OnlyKnown(*v, "createdOn", {"status", "days", "text"});
            int32_t status = 0;
            Int(*v, "createdOn", "status", status, false);
            // The status is read as a signed integer and stored as unsigned, so negative values
            // wrap to the upper half of the range. In the object form, leaving it out sets it to
            // 0.
            out.status = uint32_t(status);
            // The day count wins over "text", which is then not even looked at. It carries the
            // stored double itself, whereas the text only goes down to whole seconds.
            if (v->contains("days")) {
                Double(*v, "createdOn", "days", out.days, false);
                return;
            }
            Text(*v, "createdOn", "text", text, true);
        } else if (v->is_string()) {
            text = v->get<std::string>();
        } else {
            Problem("createdOn", KORVO_TR("PracticeSource", "debe ser una fecha \"AAAA-MM-DD\" o \"AAAA-MM-DD hh:mm:ss\"."));
            return;
        }
        if (auto days = ParseDate(text))
            out.days = *days;
        else
            Problem(v->is_object() ? "createdOn.text" : "createdOn",
                    Arg(KORVO_TR("PracticeSource", "la fecha %1 no tiene la forma \"AAAA-MM-DD\" o \"AAAA-MM-DD hh:mm:ss\"."), {Quote(text)}));
    }

    // Returns the days since 1899-12-30 with the time of day as a fraction, or nothing if the text
    // is not exactly one of the two forms or names a date or time that does not exist.
    static std::optional<double> ParseDate(const std::string& text)
    {
        int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, used = 0;
        // `used` is set after the date and set again after the time, so it holds the length of the
        // longest form that matched. The %n conversions are not counted in `n`.
        const int n = std::sscanf(text.c_str(), "%4d-%2d-%2d%n %2d:%2d:%2d%n", &y, &mo, &d, &used, &h, &mi, &s, &used);
        // 3 is a date alone and 6 a date with its time; 4 or 5 means the time broke off. The
        // length test refuses anything left over: "2024-03-05x" gives n = 3 and used = 10, but the
        // text has 11 characters.
        if ((n != 3 && n != 6) || size_t(used) != text.size())
            return std::nullopt;
        using namespace std::chrono;
        const year_month_day ymd{year{y}, month{unsigned(mo)}, day{unsigned(d)}};
        // ok() knows month lengths and leap years, so 2023-02-29 is refused. The sign tests are
        // needed because %2d also accepts a value such as "-1".
        if (!ymd.ok() || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0)
            return std::nullopt;
        // 1899-12-30 is day 0. For "1900-01-01 18:00:00" the difference is 2 days and the time is
        // 64800 / 86400, so the result is 2.75.
        const auto days = (sys_days{ymd} - sys_days{year{1899} / December / 30}).count();
        return double(days) + (h * 3600 + mi * 60 + s) / 86400.0;
    }

    // After reading: the formulas that references state must be those of
    // the substances they name.
    void CheckStatedFormulas(const PracticeTables& t)
    {
        // An identifier that matches no substance is passed over here, as there is no formula to
        // compare with. The comparison is exact, character by character.
        for (const StatedFormula& f : stated_) {
            const CComponentes* s = t.Substance(t.FindSubstance(f.id));
            if (s && s->formula != f.formula)
                Problem(f.where, Arg(KORVO_TR("PracticeSource", "la sustancia %1 es %2, no %3."),
                                     {std::to_string(f.id), Quote(s->formula), Quote(f.formula)}));
        }
    }

private:
    // Held by reference, like the problem list below, so both must outlive the reader.
    const SourceOptions& options_;
    std::vector<SourceProblem>& problems_;
    // Filled by Reference in reading order, whichever table the reference came from.
    std::vector<StatedFormula> stated_;
};

// Reads one row of the substance table; `p` is its path, such as "substances[4]", and prefixes
// every problem. Members read as optional keep the value from NewSubstance when the source leaves
// them out.
CComponentes ReadSubstance(SourceReader& r, const Json& o, const std::string& p)
{
    CComponentes s = NewSubstance();
    // "position", "solubilitySlope" and "solubilityIntercept" are accepted so that a dump can be
    // read back, but their values are not used.
    r.OnlyKnown(o, p, {"position", "id", "name", "formulaRtf", "formula", "molarMass", "density", "specificHeat",
                       "colour", "roomState", "dissociationK", "meltingPoint", "boilingPoint", "cation",
                       "cationCount", "anion", "anionCount", "cationCharge", "anionCharge", "solubility1",
                       "solubility2", "solubilityTemp1", "solubilityTemp2", "solubilitySlope",
                       "solubilityIntercept", "texture", "dissociationConstants", "solubilityProduct"});
    r.Int(o, p, "id", s.id, true);
    r.Text(o, p, "name", s.name, true);
    r.Text(o, p, "formula", s.formula, true);
    // The rich form is derived only when the source does not give one, so a dump keeps its own
    // exactly. The formula must already have been read at this point.
    if (o.contains("formulaRtf"))
        r.Text(o, p, "formulaRtf", s.formulaRtf, false);
    else
        s.formulaRtf = FormulaRtf(s.formula);
    r.Double(o, p, "molarMass", s.molarMass, true);
    r.Double(o, p, "density", s.density, true);
    r.Double(o, p, "specificHeat", s.specificHeat, false);
    r.ColourField(o, p, "colour", s.colour, false);
    r.Int(o, p, "roomState", s.roomState, true);
    r.Double(o, p, "dissociationK", s.dissociationK, false);
    r.Double(o, p, "meltingPoint", s.meltingPoint, true);
    r.Double(o, p, "boilingPoint", s.boilingPoint, true);
    r.Text(o, p, "cation", s.cation, false);
    r.Int(o, p, "cationCount", s.cationCount, false);
    r.Text(o, p, "anion", s.anion, false);
    r.Int(o, p, "anionCount", s.anionCount, false);
    r.Int(o, p, "cationCharge", s.cationCharge, false);
    r.Int(o, p, "anionCharge", s.anionCharge, false);
    r.Double(o, p, "solubility1", s.solubility1, false);
    r.Double(o, p, "solubility2", s.solubility2, false);
    r.Double(o, p, "solubilityTemp1", s.solubilityTemp1, false);
    r.Double(o, p, "solubilityTemp2", s.solubilityTemp2, false);
    r.Int(o, p, "texture", s.texture, false);
    if (const Json* a = r.Array(o, p, "dissociationConstants", false)) {
        // An absent list is fine, but an empty one is reported. With more than three constants the
        // first three are still read.
        if (a->empty() || a->size() > 3)
            r.Problem(Member(p, "dissociationConstants"), KORVO_TR("PracticeSource", "debe tener de una a tres constantes sucesivas."));
        for (size_t i = 0; i < a->size() && i < 3; ++i) {
            // Null is not taken as NaN here, unlike in Double: each constant must be a number.
            if ((*a)[i].is_number())
                s.dissociationConstants.push_back((*a)[i].get<double>());
            else
                r.Problem(Item(Member(p, "dissociationConstants"), i), KORVO_TR("PracticeSource", "debe ser un número."));
        }
    }
    r.Double(o, p, "solubilityProduct", s.solubilityProduct, false);
    // The line through the two solubility points is derived, never taken from the source.
    s.UpdateSolubilityLine();
    return s;
}

// Reads one row of the reaction table. The lists for substance, coefficient and phase are
// parallel: element i of each describes the same slot. All six must be present, although each may
// hold fewer than three elements.
CReacciones ReadReaction(SourceReader& r, const Json& o, const std::string& p)
{
    CReacciones x = NewReaction();
    r.OnlyKnown(o, p, {"position", "id", "name", "description", "reactant", "reactantCoef", "product",
                       "productCoef", "heat", "reservedFlag", "needsTemperature", "minTemperature", "unlimited",
                       "maxExtent", "equilibrium", "equilibriumK", "reactantPhase", "productPhase", "catalyst",
                       "catalystExtent", "activationEnergy"});
    r.Int(o, p, "id", x.id, true);
    r.Text(o, p, "name", x.name, true);
    r.Text(o, p, "description", x.description, false);
    r.Refs3(o, p, "reactant", x.reactant);
    r.Ints3(o, p, "reactantCoef", x.reactantCoef);
    r.Refs3(o, p, "product", x.product);
    r.Ints3(o, p, "productCoef", x.productCoef);
    r.Double(o, p, "heat", x.heat, false);
    r.Int(o, p, "reservedFlag", x.reservedFlag, false);
    r.Int(o, p, "needsTemperature", x.needsTemperature, false);
    r.Double(o, p, "minTemperature", x.minTemperature, false);
    r.Int(o, p, "unlimited", x.unlimited, false);
    r.Double(o, p, "maxExtent", x.maxExtent, false);
    r.Int(o, p, "equilibrium", x.equilibrium, false);
    r.Double(o, p, "equilibriumK", x.equilibriumK, false);
    r.Ints3(o, p, "reactantPhase", x.reactantPhase);
    r.Ints3(o, p, "productPhase", x.productPhase);
    r.ReferenceField(o, p, "catalyst", x.catalyst, false);
    r.Double(o, p, "catalystExtent", x.catalystExtent, false);
    r.Double(o, p, "activationEnergy", x.activationEnergy, false);
    return x;
}

// Reads one reagent and its recipe lines. Lines without a name are left as they are here, because
// the substances are not known yet; ReadPracticeSource fills those names in afterwards.
CReactivos ReadReagent(SourceReader& r, const Json& o, const std::string& p)
{
    CReactivos reagent;
    r.OnlyKnown(o, p, {"position", "name", "liquid", "absolute", "lines"});
    r.Text(o, p, "name", reagent.name, true);
    r.Int(o, p, "liquid", reagent.liquid, true);
    r.Int(o, p, "absolute", reagent.absolute, false);
    if (const Json* lines = r.Array(o, p, "lines", true)) {
        for (size_t k = 0; k < lines->size(); ++k) {
            const std::string lp = Item(Member(p, "lines"), k);
            const Json& l = (*lines)[k];
            CContenido c;
            if (!l.is_object()) {
                r.Problem(lp, KORVO_TR("PracticeSource", "cada línea debe ser un objeto con \"component\" y \"moles\"."));
                // An empty line takes the place of the malformed one. Positions in `contents` must
                // match those in the source, both for the paths of later problems and for the pass
                // that fills in names by index.
                reagent.contents.push_back(c);
                continue;
            }
            r.OnlyKnown(l, lp, {"component", "dissolved", "moles", "mass", "volume", "anionMoles", "cationMoles",
                                "name", "unknown"});
            r.ReferenceField(l, lp, "component", c.component, true);
            r.Int(l, lp, "dissolved", c.dissolved, false);
            r.Double(l, lp, "moles", c.moles, true);
            r.Double(l, lp, "mass", c.mass, false);
            r.Double(l, lp, "volume", c.volume, false);
            r.Double(l, lp, "anionMoles", c.anionMoles, false);
            r.Double(l, lp, "cationMoles", c.cationMoles, false);
            r.Text(l, lp, "name", c.name, false);
            // The range is set only if the source has the member. Both limits are required once it
            // is there.
            if (const Json* u = r.Find(l, lp, "unknown", false)) {
                const std::string up = Member(lp, "unknown");
                if (!u->is_object()) {
                    r.Problem(up, "debe ser un objeto con \"min\" y \"max\".");
                } else {
                    r.OnlyKnown(*u, up, {"min", "max"});
                    UnknownRange range;
                    r.Double(*u, up, "min", range.min, true);
                    r.Double(*u, up, "max", range.max, true);
                    c.unknown = range;
                }
            }
            reagent.contents.push_back(c);
        }
    }
    return reagent;
}

// Reads one expected answer. Its name, unit and tolerance are required; the other members are
// optional.
PracticeAnswer ReadAnswer(SourceReader& r, const Json& o, const std::string& p)
{
    PracticeAnswer a;
    r.OnlyKnown(o, p, {"name", "unit", "tolerance", "relative", "unknown", "factor", "value"});
    r.Text(o, p, "name", a.name, true);
    r.Text(o, p, "unit", a.unit, true);
    r.Double(o, p, "tolerance", a.tolerance, true);
    r.Int(o, p, "relative", a.relative, false);
    r.Text(o, p, "unknown", a.unknown, false);
    r.Double(o, p, "factor", a.factor, false);
    // Tested separately so that an absent value stays distinct from a value of 0. Null counts as
    // present and is stored as NaN.
    if (o.contains("value")) {
        double v = 0;
        r.Double(o, p, "value", v, false);
        a.value = v;
    }
    return a;
}

// Reads one indicator, which follows either the pH or the amount of a substance; component 0
// stands for pH.
CIndicadores ReadIndicator(SourceReader& r, const Json& o, const std::string& p)
{
    CIndicadores ind = NewIndicator();
    r.OnlyKnown(o, p, {"position", "id", "name", "component", "variable", "lowColour", "lowValue", "highColour",
                       "highValue"});
    r.Int(o, p, "id", ind.id, true);
    r.Text(o, p, "name", ind.name, true);
    if (const Json* c = r.Find(o, p, "component", true)) {
        // "pH" is the only text accepted. Everything else goes through Reference, so null also
        // ends up as 0 and therefore as pH.
        if (c->is_string() && c->get<std::string>() == "pH")
            ind.component = 0;
        else if (c->is_string())
            r.Problem(Member(p, "component"), KORVO_TR("PracticeSource", "debe ser \"pH\" o una referencia a una sustancia."));
        else
            ind.component = r.Reference(*c, Member(p, "component"));
    }
    // The default depends on the component, so it is set after the component is read and before
    // "variable", which replaces it if the source gives one.
    ind.variable = ind.component == 0 ? "pH" : "";
    r.Text(o, p, "variable", ind.variable, false);
    r.ColourField(o, p, "lowColour", ind.lowColour, true);
    r.Double(o, p, "lowValue", ind.lowValue, true);
    r.ColourField(o, p, "highColour", ind.highColour, true);
    r.Double(o, p, "highValue", ind.highValue, true);
    return ind;
}

// Reads each element of the array `key` with `read`; elements that are not objects are reported.
template <typename T, typename F>
std::vector<T> Table(SourceReader& r, const Json& root, const char* key, bool required, F read)
{
    std::vector<T> out;
    if (const Json* a = r.Array(root, "", key, required)) {
        for (size_t i = 0; i < a->size(); ++i) {
            const std::string p = Item(key, i);
            if (!(*a)[i].is_object()) {
                r.Problem(p, KORVO_TR("PracticeSource", "debe ser un objeto entre llaves."));
                // A default row keeps the later rows at their source index, so "substances[3]"
                // still names the same element in the content checks.
                out.emplace_back();
                continue;
            }
            out.push_back(read((*a)[i], p));
        }
    }
    return out;
}

// Line and column of a byte offset, for the message of a JSON syntax error.
std::string Position(std::string_view text, size_t offset)
{
    size_t line = 1, column = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            // The byte after the line break is the first of its line.
            column = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so "ñ"
            // takes two bytes but one column.
            ++column;
        }
    }
    return Arg(KORVO_TR("PracticeSource", "línea %1, columna %2"), {std::to_string(line), std::to_string(column)});
}

} // namespace

std::string ProblemText(const SourceProblem& problem)
{
    return problem.where.empty() ? problem.message : problem.where + ": " + problem.message;
}

// Keeps the order of the checks and turns each location into its text path, the same form the
// reader uses, so that the two kinds of problem can be compared by path.
std::vector<SourceProblem> SourceProblems(const std::vector<PracticeProblem>& problems)
{
    std::vector<SourceProblem> out;
    out.reserve(problems.size());
    for (const PracticeProblem& p : problems)
        out.push_back({p.Where(), p.message});
    return out;
}

SourceRead ReadPracticeSource(std::string_view jsonText, const SourceOptions& options)
{
    SourceRead result;
    Json root;
    try {
        root = Json::parse(jsonText.begin(), jsonText.end());
    } catch (const nlohmann::json::parse_error& e) {
        // The parser counts bytes from 1 and uses 0 when it has no position, while Position
        // expects an offset from 0.
        const size_t at = e.byte == 0 ? 0 : e.byte - 1;
        result.problems.push_back({"", Arg(KORVO_TR("PracticeSource", "no es JSON válido (%1)."), {Position(jsonText, at)})});
        return result;
    } catch (const nlohmann::json::exception&) {
        // The one other refusal of the parser: a number beyond what a double holds.
        result.problems.push_back({"", KORVO_TR("PracticeSource", "no es JSON válido (hay un número demasiado grande).")});
        return result;
    }
    // `practice` stays empty on this return as on the ones above, which tells the caller that
    // there is nothing to check.
    if (!root.is_object()) {
        result.problems.push_back({"", KORVO_TR("PracticeSource", "el documento debe ser un objeto JSON entre llaves.")});
        return result;
    }

    // The reader writes straight into the result, so its problems need no copying at the end.
    SourceReader r(options, result.problems);
    PracticeTables t;
    // Both flags are on unless the source says otherwise; they must be set before the optional
    // reads further down.
    t.speedAdjustable = 1;
    t.propertiesAllowed = 1;
    // "kind", "fileSize", "ignoredTrailingBytes", "equipment", "work" and "notebookBytes" are
    // allowed but not read, so their content does not reach the template.
    r.OnlyKnown(root, "", {"kind", "fileSize", "ignoredTrailingBytes", "equipment", "title", "description",
                           "reactions", "reagents", "substances", "indicators", "notesTheory", "notesProcedure",
                           "notesResults", "author", "reservedText", "createdOn", "speedAdjustable",
                           "propertiesAllowed", "answers", "variant", "work", "notebookBytes"});
    r.Text(root, "", "title", t.title, true);
    r.Text(root, "", "description", t.description, false);
    t.reactions = Table<CReacciones>(r, root, "reactions", false,
                                     [&](const Json& o, const std::string& p) { return ReadReaction(r, o, p); });
    t.reagents = Table<CReactivos>(r, root, "reagents", false, [&](const Json& o, const std::string& p) {
        return ReadReagent(r, o, p);
    });
    // The only table that is required. Reading it after the reactions and reagents does no harm,
    // because references stay identifiers until they are looked up.
    t.components = Table<CComponentes>(r, root, "substances", true,
                                       [&](const Json& o, const std::string& p) { return ReadSubstance(r, o, p); });
    t.indicators = Table<CIndicadores>(r, root, "indicators", false,
                                       [&](const Json& o, const std::string& p) { return ReadIndicator(r, o, p); });
    r.Notes(root, "notesTheory", t.notesTheory);
    r.Notes(root, "notesProcedure", t.notesProcedure);
    r.Notes(root, "notesResults", t.notesResults);
    r.Text(root, "", "author", t.author, false);
    r.Text(root, "", "reservedText", t.reservedText, false);
    r.Date(root, t.createdOn);
    r.Int(root, "", "speedAdjustable", t.speedAdjustable, false);
    r.Int(root, "", "propertiesAllowed", t.propertiesAllowed, false);
    t.answers = Table<PracticeAnswer>(r, root, "answers", false,
                                      [&](const Json& o, const std::string& p) { return ReadAnswer(r, o, p); });
    if (const Json* v = r.Find(root, "", "variant", false)) {
        if (!v->is_object()) {
            r.Problem("variant", "debe ser un objeto con \"identifier\", \"surnames\", \"name\" y \"practice\".");
        } else {
            r.OnlyKnown(*v, "variant", {"identifier", "surnames", "name", "practice"});
            StudentVariant sv;
            r.Text(*v, "variant", "identifier", sv.identifier, true);
            r.Text(*v, "variant", "surnames", sv.surnames, false);
            r.Text(*v, "variant", "name", sv.name, false);
            r.Text(*v, "variant", "practice", sv.practice, false);
            // Stored even if one of its members was malformed; the problem already recorded keeps
            // the template from being written.
            t.variant = sv;
        }
    }

    // A recipe line without a name takes the name of its substance, as the
    // program's own practices do.
    if (const Json* reagents = r.Find(root, "", "reagents", false); reagents && reagents->is_array()) {
        // The tables no longer show whether a name was given, so the JSON is walked again beside
        // them. The indexes agree because malformed rows and lines left a default element behind.
        for (size_t i = 0; i < t.reagents.size() && i < reagents->size(); ++i) {
            const Json& lines = (*reagents)[i].is_object() ? (*reagents)[i].value("lines", Json::array()) : Json();
            for (size_t k = 0; k < t.reagents[i].contents.size(); ++k) {
                CContenido& c = t.reagents[i].contents[k];
                // Tests for presence, not content: a name given as an empty text is left as the
                // source has it.
                const bool named = lines.is_array() && k < lines.size() && lines[k].is_object() &&
                                   lines[k].contains("name");
                if (!named)
                    if (const CComponentes* s = t.Substance(t.FindSubstance(c.component)))
                        c.name = s->name;
            }
        }
    }
    r.CheckStatedFormulas(t);
    // Handed over even when there are problems, so that the content can still be checked. `t` must
    // not be used after this move, which is why the formulas are compared first.
    result.practice = std::move(t);
    return result;
}

PracticeBuild BuildPracticeFromSource(std::string_view jsonText, const SourceOptions& options)
{
    PracticeBuild build;
    SourceRead read = ReadPracticeSource(jsonText, options);
    build.problems = std::move(read.problems);
    if (read.practice) {
        // Runs even after problems of form, so the writer of a source sees both kinds together.
        std::vector<SourceProblem> content = SourceProblems(CheckPracticeTemplate(*read.practice));
        // A member already reported as malformed is not reported again for its content.
        std::set<std::string> reported;
        // Paths are compared whole. If "substances[0].density" was not a number, a complaint about
        // the default left there is dropped, but a problem at "reagents[1]" does not hide one at
        // "reagents[1].lines[0]".
        for (const SourceProblem& p : build.problems)
            reported.insert(p.where);
        for (SourceProblem& p : content)
            if (!reported.contains(p.where))
                build.problems.push_back(std::move(p));
    }
    // The list now holds problems of form and of content, so one of either kind leaves `bytes`
    // empty.
    if (build.problems.empty() && read.practice)
        build.bytes = WriteTemplate(*read.practice);
    return build;
}

SourceOptions OptionsBeside(const std::filesystem::path& source)
{
    SourceOptions options;
    // A bare name such as "practica.json" has an empty parent path, so the current folder is named
    // explicitly.
    options.notesFolder = source.has_parent_path() ? source.parent_path() : std::filesystem::path(".");
    return options;
}

// Sets exactly one kind of outcome per call: an error text, a list of problems or the bytes.
// Callers have to look at all three members to know which one they got.
PracticeFileBytes ReadPracticeBytes(const std::filesystem::path& path,
                                    const std::function<bool(const std::vector<uint8_t>&)>& isSource,
                                    uintmax_t maxBytes, const std::string& savedBenchRefusal)
{
    PracticeFileBytes result;
    FileBytes file = ReadWholeFile(path, maxBytes);
    if (file.status == FileBytes::Status::Missing) {
        result.error = Arg(KORVO_TR("korvo-practice", "no existe el archivo «%1»."), {path.string()});
        return result;
    }
    if (file.status == FileBytes::Status::Failed) {
        result.error = file.error;
        return result;
    }
    // `isSource` decides first. The file kind is examined only for the rest, and only to turn away
    // a saved bench; any other content is returned unchanged, without being checked as a template
    // here.
    if (!isSource(file.bytes)) {
        if (DetectPracticeFileKind(file.bytes) == PracticeFileKind::SavedBench)
            result.error = Arg(savedBenchRefusal, {path.string()});
        else
            result.bytes = std::move(file.bytes);
        return result;
    }
    // A view of the file's own buffer, not a copy, so `file` must stay untouched until the build
    // has finished.
    const std::string_view text(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
    PracticeBuild build = BuildPracticeFromSource(text, OptionsBeside(path));
    if (build.problems.empty())
        result.bytes = std::move(build.bytes);
    else
        result.problems = std::move(build.problems);
    return result;
}

} // namespace korvo
