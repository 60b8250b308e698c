/*
 * Checks the content of a practice and gathers every problem found, each with the path of the
 * member at fault and a message in Spanish. CheckPracticeTemplate runs a Checker over the tables;
 * its passes over texts, reactions, reagents, substances and indicators append to one shared list
 * and carry on after a problem, so a single run reports them together. The reaction pass also
 * compares the atoms of both sides, counted by a small recursive formula parser that CountAtoms
 * offers to other callers too. The tables are only read.
 */
#include "PracticeCheck.h"

#include <cmath>
#include <cstdio>
#include <set>

#include "practice/Cp1252.h"

namespace korvo {

namespace {

std::string Quote(std::string_view s) { return "«" + std::string(s) + "»"; }

// Six significant digits at most, without trailing zeros: 0.5 prints as "0.5" and 1234567 as
// "1.23457e+06". This is for messages only.
std::string Num(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// The elements from H to Lr, 103 in all. A symbol outside this list makes CountAtoms give up on
// the whole formula, and Balance then skips the reaction instead of reporting it.
const char* const kElements[] = {
    "H",  "He", "Li", "Be", "B",  "C",  "N",  "O",  "F",  "Ne", "Na", "Mg", "Al", "Si", "P",  "S",  "Cl", "Ar",
    "K",  "Ca", "Sc", "Ti", "V",  "Cr", "Mn", "Fe", "Co", "Ni", "Cu", "Zn", "Ga", "Ge", "As", "Se", "Br", "Kr",
    "Rb", "Sr", "Y",  "Zr", "Nb", "Mo", "Tc", "Ru", "Rh", "Pd", "Ag", "Cd", "In", "Sn", "Sb", "Te", "I",  "Xe",
    "Cs", "Ba", "La", "Ce", "Pr", "Nd", "Pm", "Sm", "Eu", "Gd", "Tb", "Dy", "Ho", "Er", "Tm", "Yb", "Lu", "Hf",
    "Ta", "W",  "Re", "Os", "Ir", "Pt", "Au", "Hg", "Tl", "Pb", "Bi", "Po", "At", "Rn", "Fr", "Ra", "Ac", "Th",
    "Pa", "U",  "Np", "Pu", "Am", "Cm", "Bk", "Cf", "Es", "Fm", "Md", "No", "Lr"};

bool IsElement(std::string_view symbol)
{
    for (const char* e : kElements)
        if (symbol == e)
            return true;
    return false;
}

using Atoms = std::map<std::string, long long>;

// A multiplier: digits, capped so that no count can overflow.
bool Digits(std::string_view s, size_t& i, long long& value)
{
    // Fails without moving i when there is no digit here, so callers look for a digit first and
    // treat a failure as a refused number.
    if (i >= s.size() || s[i] < '0' || s[i] > '9')
        return false;
    value = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        value = value * 10 + (s[i] - '0');
        // Tested after each digit, so value never grows past 10000009 before the number is
        // refused. 1000000 itself is still accepted.
        if (value > 1000000)
            return false;
        ++i;
    }
    return true;
}

// A group of elements and bracketed groups, up to a closing bracket or the end.
bool Group(std::string_view s, size_t& i, Atoms& out, int depth)
{
    // The outermost call has depth 0, so brackets may nest eight deep. The limit bounds the
    // recursion on a text full of opening brackets.
    if (depth > 8)
        return false;
    bool any = false;
    while (i < s.size()) {
        const char c = s[i];
        // The closing bracket is left for the caller, which checks that it is of the kind it
        // opened. At the outermost level nobody consumes it, so CountAtoms sees that the piece was
        // not read to its end and refuses it.
        if (c == ')' || c == ']')
            break;
        Atoms inner;
        if (c == '(' || c == '[') {
            const char close = c == '(' ? ')' : ']';
            ++i;
            if (!Group(s, i, inner, depth + 1) || i >= s.size() || s[i] != close)
                return false;
            ++i;
        } else if (c >= 'A' && c <= 'Z') {
            // A lower-case letter always joins the capital before it: "Co" is read as cobalt,
            // while "CO" is carbon and then oxygen. There is no second try with the single letter
            // if the pair is not an element.
            size_t end = i + 1;
            if (end < s.size() && s[end] >= 'a' && s[end] <= 'z')
                ++end;
            const std::string symbol(s.substr(i, end - i));
            if (!IsElement(symbol))
                return false;
            inner[symbol] = 1;
            i = end;
        } else {
            return false;
        }
        // The count applies to the element or the whole bracket just read, and is 1 when absent.
        // In "Cu(NO3)2" the bracket yields N 1 and O 3, so n = 2 adds N 2 and O 6 to the Cu 1
        // already in out.
        long long n = 1;
        if (i < s.size() && s[i] >= '0' && s[i] <= '9' && !Digits(s, i, n))
            return false;
        for (const auto& [e, k] : inner)
            out[e] += k * n;
        any = true;
    }
    // False for an empty group, so "()" is refused, as is a piece with no element in it.
    return any;
}

// Lists only the elements whose counts differ, in alphabetical order, taking an element absent
// from one side as 0. For H2 + O2 giving one H2O it returns "O: 2 en los reactivos y 1 en los
// productos", since H matches.
std::string Sides(const Atoms& left, const Atoms& right)
{
    std::set<std::string> elements;
    for (const auto& [e, n] : left)
        elements.insert(e);
    for (const auto& [e, n] : right)
        elements.insert(e);
    std::string out;
    for (const std::string& e : elements) {
        const long long l = left.contains(e) ? left.at(e) : 0;
        const long long r = right.contains(e) ? right.at(e) : 0;
        if (l == r)
            continue;
        if (!out.empty())
            out += "; ";
        out += e + ": " + std::to_string(l) + " en los reactivos y " + std::to_string(r) + " en los productos";
    }
    return out;
}

// Holds the practice by reference, so the tables must outlive the checker. The helpers add at most
// one problem per call and return normally, which lets the passes go on to the next member.
class Checker {
public:
    explicit Checker(const PracticeTables& t) : t_(t) {}

    void Problem(std::string where, std::string message) { problems_.push_back({std::move(where), std::move(message)}); }

    void Positive(const std::string& where, double v, const char* what)
    {
        // Finiteness comes first because every ordered comparison with NaN is false: a NaN would
        // otherwise get past v <= 0 without a report.
        if (!std::isfinite(v))
            Problem(where, std::string(what) + " no es un número finito.");
        else if (v <= 0)
            Problem(where, std::string(what) + " debe ser mayor que 0 (es " + Num(v) + ").");
    }

    void NotNegative(const std::string& where, double v, const char* what)
    {
        if (!std::isfinite(v))
            Problem(where, std::string(what) + " no es un número finito.");
        else if (v < 0)
            Problem(where, std::string(what) + " no puede ser negativo (es " + Num(v) + ").");
    }

    void Finite(const std::string& where, double v, const char* what)
    {
        if (!std::isfinite(v))
            Problem(where, std::string(what) + " no es un número finito.");
    }

    // Both limits belong to the range. `meaning` spells out the valid codes for the message.
    void OneOf(const std::string& where, int32_t v, int32_t lo, int32_t hi, const std::string& meaning)
    {
        if (v < lo || v > hi)
            Problem(where, "valor " + std::to_string(v) + " no válido: " + meaning + ".");
    }

    void Text(const std::string& where, const std::string& text)
    {
        // A text fits the code page when converting it there and back gives the same bytes. This
        // also covers the empty text, which has nothing to lose.
        if (Cp1252ToUtf8(Utf8ToCp1252(text)) == text)
            return;
        // Name the first characters that do not fit.
        std::string bad;
        size_t i = 0, shown = 0;
        // Goes through the text one UTF-8 character at a time, taking the length from the lead
        // byte, and stops after three offenders. The subscript two, U+2082, starts with 0xE2, so
        // its three bytes are tested and quoted together. Any byte below 0xC0 counts as a
        // character of its own, and substr shortens a sequence cut off at the end.
        while (i < text.size() && shown < 3) {
            size_t len = 1;
            const unsigned char c = static_cast<unsigned char>(text[i]);
            if (c >= 0xF0)
                len = 4;
            else if (c >= 0xE0)
                len = 3;
            else if (c >= 0xC0)
                len = 2;
            const std::string ch = text.substr(i, len);
            if (Cp1252ToUtf8(Utf8ToCp1252(ch)) != ch) {
                bad += (bad.empty() ? "" : " ") + Quote(ch);
                ++shown;
            }
            i += len;
        }
        Problem(where, "tiene caracteres que no caben en la página de códigos del archivo (Windows-1252): " + bad +
                           ".");
    }

    void Colour(const std::string& where, korvo::Colour c)
    {
        if (c > 0xFFFFFF)
            Problem(where, "el color tiene bits por encima de 0xFFFFFF.");
    }

    // A substance identifier that must name a substance of the table.
    void Names(const std::string& where, int32_t id)
    {
        // A missing reference gets its own message, apart from an unknown one. FindSubstance
        // reports an unknown identifier by returning the substance count, one past the last
        // position.
        if (id == 0)
            Problem(where, "falta la sustancia.");
        else if (t_.FindSubstance(id) == t_.SubstanceCount())
            Problem(where, "no hay ninguna sustancia con el identificador " + std::to_string(id) + ".");
    }

    // Besides checking each row by itself, this fixes the first two places of the table: water at
    // 0 and molecular oxygen at 1, recognised by their exact formula text.
    void Substances()
    {
        const auto& s = t_.components;
        if (s.size() < 2)
            Problem("substances", "toda práctica empieza por el agua (H2O) y el oxígeno molecular (O2).");
        if (s.size() >= 1 && s[0].formula != "H2O")
            Problem("substances[0].formula", "la primera sustancia debe ser el agua, \"H2O\" (es " +
                                                 Quote(s[0].formula) + ").");
        if (s.size() >= 2 && s[1].formula != "O2")
            Problem("substances[1].formula", "la segunda sustancia debe ser el oxígeno molecular, \"O2\" (es " +
                                                 Quote(s[1].formula) + ").");
        for (size_t i = 0; i < s.size(); ++i) {
            const CComponentes& c = s[i];
            const std::string p = "substances[" + std::to_string(i) + "]";
            if (c.id <= 0)
                Problem(p + ".id", "el identificador debe ser mayor que 0 (0 quiere decir \"ninguna sustancia\").");
            else if (const int32_t first = t_.FindSubstance(c.id); first != int32_t(i))
                Problem(p + ".id", "identificador repetido: " + std::to_string(c.id) + " ya es el de substances[" +
                                       std::to_string(first) + "].");
            Text(p + ".name", c.name);
            Text(p + ".formula", c.formula);
            Text(p + ".formulaRtf", c.formulaRtf);
            Text(p + ".cation", c.cation);
            Text(p + ".anion", c.anion);
            if (c.formula.empty())
                Problem(p + ".formula", "falta la fórmula.");
            Positive(p + ".molarMass", c.molarMass, "la masa molar");
            Positive(p + ".density", c.density, "la densidad");
            NotNegative(p + ".specificHeat", c.specificHeat, "el calor específico");
            Colour(p + ".colour", c.colour);
            OneOf(p + ".roomState", c.roomState, 0, 2, "0 sólido, 1 líquido, 2 gas");
            // At most one problem comes out of this chain. Negative values other than exactly -1
            // are refused; -1 and positive values both mean that the substance dissociates, so
            // they go on to the last test, which wants at least one ion. With 0 the ion counts do
            // not matter here.
            if (!std::isfinite(c.dissociationK))
                Problem(p + ".dissociationK", "la constante de disociación no es un número finito.");
            else if (c.dissociationK < 0 && c.dissociationK != -1)
                Problem(p + ".dissociationK",
                        "la constante de disociación debe ser -1 (electrolito fuerte), 0 (no se disocia) o positiva.");
            else if (c.dissociationK != 0 && c.cationCount + c.anionCount <= 0)
                Problem(p + ".dissociationK", "una sustancia que se disocia necesita cationes o aniones.");
            Finite(p + ".meltingPoint", c.meltingPoint, "el punto de fusión");
            Finite(p + ".boilingPoint", c.boilingPoint, "el punto de ebullición");
            // Compared only when both are finite, since a bad value has been reported just above.
            // Equal points are accepted.
            if (std::isfinite(c.meltingPoint) && std::isfinite(c.boilingPoint) && c.meltingPoint > c.boilingPoint)
                Problem(p + ".meltingPoint", "el punto de fusión (" + Num(c.meltingPoint) +
                                                 " ºC) es mayor que el de ebullición (" + Num(c.boilingPoint) +
                                                 " ºC).");
            if (c.cationCount < 0)
                Problem(p + ".cationCount", "no puede ser negativo.");
            if (c.anionCount < 0)
                Problem(p + ".anionCount", "no puede ser negativo.");
            NotNegative(p + ".solubility1", c.solubility1, "la solubilidad");
            NotNegative(p + ".solubility2", c.solubility2, "la solubilidad");
            Finite(p + ".solubilityTemp1", c.solubilityTemp1, "la temperatura");
            Finite(p + ".solubilityTemp2", c.solubilityTemp2, "la temperatura");
            OneOf(p + ".texture", c.texture, 0, 6, "las texturas van de 0 (ninguna) a 6");
        }
    }

    void Reagents()
    {
        for (size_t i = 0; i < t_.reagents.size(); ++i) {
            const CReactivos& r = t_.reagents[i];
            const std::string p = "reagents[" + std::to_string(i) + "]";
            Text(p + ".name", r.name);
            if (r.name.empty())
                Problem(p + ".name", "el reactivo necesita un nombre.");
            OneOf(p + ".liquid", r.liquid, 0, 1, "1 líquido (en mililitros), 0 sólido (en gramos)");
            OneOf(p + ".absolute", r.absolute, 0, 1,
                  "0 la receta es por 1000 mL o 1000 g, 1 la receta misma es la referencia");
            if (r.contents.empty())
                Problem(p + ".lines", "el reactivo no tiene ninguna línea.");
            // The paths say "lines", the name used in the practice source, although the field is
            // called contents.
            for (size_t k = 0; k < r.contents.size(); ++k) {
                const CContenido& c = r.contents[k];
                const std::string lp = p + ".lines[" + std::to_string(k) + "]";
                Names(lp + ".component", c.component);
                Positive(lp + ".moles", c.moles, "la cantidad");
                NotNegative(lp + ".mass", c.mass, "la masa");
                NotNegative(lp + ".volume", c.volume, "el volumen");
                NotNegative(lp + ".anionMoles", c.anionMoles, "la cantidad de aniones");
                NotNegative(lp + ".cationMoles", c.cationMoles, "la cantidad de cationes");
                Text(lp + ".name", c.name);
            }
        }
    }

    void Reactions()
    {
        // Maps each identifier to the first reaction that uses it. emplace leaves an existing
        // entry alone, so a third reaction with the same identifier is also reported against the
        // first.
        std::map<int32_t, size_t> ids;
        for (size_t i = 0; i < t_.reactions.size(); ++i) {
            const CReacciones& x = t_.reactions[i];
            const std::string p = "reactions[" + std::to_string(i) + "]";
            if (auto [it, fresh] = ids.emplace(x.id, i); !fresh)
                Problem(p + ".id", "identificador repetido: " + std::to_string(x.id) + " ya es el de reactions[" +
                                       std::to_string(it->second) + "].");
            Text(p + ".name", x.name);
            Text(p + ".description", x.description);
            // Both sides go through the same slot checks; the last argument makes the first slot
            // compulsory for the reactants only.
            Side(p, "reactant", x.reactant, x.reactantCoef, x.reactantPhase, true);
            Side(p, "product", x.product, x.productCoef, x.productPhase, false);
            Finite(p + ".heat", x.heat, "el calor de reacción");
            Finite(p + ".minTemperature", x.minTemperature, "la temperatura mínima");
            NotNegative(p + ".maxExtent", x.maxExtent, "el avance máximo por paso");
            NotNegative(p + ".equilibriumK", x.equilibriumK, "la constante de equilibrio");
            // The sum is 0 when the three product slots are empty with coefficient 0, and an
            // equilibrium limit then has no product to work on.
            if (x.equilibrium != 0 && x.productCoef[0] + x.productCoef[1] + x.productCoef[2] == 0)
                Problem(p + ".equilibrium", "el límite de equilibrio necesita productos.");
            NotNegative(p + ".catalystExtent", x.catalystExtent, "el avance con catalizador");
            // The catalyst only acts with an extent above 0; without one the
            // field is carried and may hold anything.
            if (x.catalystExtent > 0)
                Names(p + ".catalyst", x.catalyst);
            // Comes after the two Side calls because it leaves silently on unknown substances and
            // on coefficients that are not positive, counting on them having been reported
            // already.
            Balance(p, x);
        }
    }

    // Checks three parallel arrays slot by slot. An identifier of 0 marks an empty slot, whose
    // coefficient must be 0 and whose phase is not looked at; a used slot needs a known substance,
    // a coefficient above 0 and a phase from 0 to 3.
    void Side(const std::string& p, const char* key, const std::array<int32_t, 3>& ids,
              const std::array<int32_t, 3>& coefs, const std::array<int32_t, 3>& phases, bool reactants)
    {
        const std::string side = p + "." + key;
        const std::string coefKey = side + "Coef";
        const std::string phaseKey = side + "Phase";
        for (size_t i = 0; i < 3; ++i) {
            const std::string at = "[" + std::to_string(i) + "]";
            if (ids[i] == 0) {
                if (reactants && i == 0)
                    Problem(side + at, "el primer reactivo no puede quedar vacío.");
                else if (coefs[i] != 0)
                    Problem(coefKey + at, "un hueco vacío lleva coeficiente 0.");
                continue;
            }
            Names(side + at, ids[i]);
            if (coefs[i] <= 0)
                Problem(coefKey + at, "el coeficiente debe ser mayor que 0 (es " + std::to_string(coefs[i]) + ").");
            OneOf(phaseKey + at, phases[i], 0, 3, "0 ionizado, 1 sólido, 2 líquido, 3 gas");
        }
    }

    // Where every substance of the reaction has a formula that can be counted,
    // the atoms of both sides must match.
    void Balance(const std::string& p, const CReacciones& x)
    {
        // Index 0 gathers the reactants and 1 the products, each atom count multiplied by the
        // coefficient of its slot. For 2 H2 + O2 giving 2 H2O both maps end as H 4 and O 2.
        Atoms sides[2];
        const std::array<int32_t, 3>* ids[2] = {&x.reactant, &x.product};
        const std::array<int32_t, 3>* coefs[2] = {&x.reactantCoef, &x.productCoef};
        for (int side = 0; side < 2; ++side) {
            for (size_t i = 0; i < 3; ++i) {
                if ((*ids[side])[i] == 0)
                    continue;
                // The slots hold identifiers, so each is first turned into a position; one that is
                // not in the table gives no substance and ends the check.
                const CComponentes* s = t_.Substance(t_.FindSubstance((*ids[side])[i]));
                if (!s || (*coefs[side])[i] <= 0)
                    return;  // reported above
                const auto atoms = CountAtoms(s->formula);
                if (!atoms)
                    return;  // not a formula that can be counted
                for (const auto& [e, n] : *atoms)
                    sides[side][e] += n * (*coefs[side])[i];
            }
        }
        // Comparing the maps covers the elements as well as their counts, so an element present on
        // one side only is a mismatch too.
        if (sides[0] != sides[1])
            Problem(p, "la reacción no está balanceada con sus coeficientes: " + Sides(sides[0], sides[1]) + ".");
    }

    void Indicators()
    {
        std::map<int32_t, size_t> ids;
        for (size_t i = 0; i < t_.indicators.size(); ++i) {
            const CIndicadores& ind = t_.indicators[i];
            const std::string p = "indicators[" + std::to_string(i) + "]";
            if (auto [it, fresh] = ids.emplace(ind.id, i); !fresh)
                Problem(p + ".id", "identificador repetido: " + std::to_string(ind.id) + " ya es el de indicators[" +
                                       std::to_string(it->second) + "].");
            Text(p + ".name", ind.name);
            Text(p + ".variable", ind.variable);
            // 0 is valid here and means that the indicator follows pH, so only other values are
            // looked up in the substance table.
            if (ind.component != 0)
                Names(p + ".component", ind.component);
            Colour(p + ".lowColour", ind.lowColour);
            Colour(p + ".highColour", ind.highColour);
            Finite(p + ".lowValue", ind.lowValue, "el valor inferior");
            Finite(p + ".highValue", ind.highValue, "el valor superior");
            // Equal limits are refused as well, since the range must have some width. The finite
            // tests avoid a second message about a value reported just above.
            if (std::isfinite(ind.lowValue) && std::isfinite(ind.highValue) && !(ind.lowValue < ind.highValue))
                Problem(p + ".highValue", "el valor superior (" + Num(ind.highValue) +
                                              ") debe ser mayor que el inferior (" + Num(ind.lowValue) + ").");
        }
    }

    void Texts()
    {
        Text("title", t_.title);
        if (t_.title.empty())
            Problem("title", "la práctica necesita un título.");
        Text("description", t_.description);
        Text("author", t_.author);
        Text("reservedText", t_.reservedText);
        const std::pair<const char*, const std::string*> notes[] = {
            {"notesTheory", &t_.notesTheory}, {"notesProcedure", &t_.notesProcedure}, {"notesResults", &t_.notesResults}};
        for (const auto& [key, text] : notes) {
            // A note that is not RTF gets only that message; its characters are checked once its
            // form is right.
            if (!LooksLikeRtf(*text))
                Problem(key, "las notas no son un documento RTF: deben empezar por \"{\\rtf\" y cerrar todas sus "
                             "llaves (o nombrar un archivo .rtf junto al fuente).");
            else
                Text(key, *text);
        }
        Finite("createdOn.days", t_.createdOn.days, "la fecha");
    }

    // Sets the order in which problems are listed. The passes do not depend on each other's
    // results: the references in reactions and reagents are looked up directly in the table. The
    // list is moved out at the end, so a Checker serves for one run.
    std::vector<SourceProblem> Run()
    {
        Texts();
        Reactions();
        Reagents();
        Substances();
        Indicators();
        return std::move(problems_);
    }

private:
    const PracticeTables& t_;
    std::vector<SourceProblem> problems_;
};

} // namespace

// Splits the formula into the parts of an adduct and adds up their atoms, each part multiplied by
// its leading number. "CuSO4·5H2O" gives Cu 1, S 1, O 4 from the first part and H 10, O 5 from the
// second, so O is 9 in the total. One part that cannot be read refuses the whole formula.
std::optional<std::map<std::string, long long>> CountAtoms(std::string_view formula)
{
    Atoms total;
    size_t i = 0;
    bool any = false;
    while (i < formula.size()) {
        // Parts of an adduct: separated by spaces, "·", "*" or ".", each with an optional leading count.
        if (formula[i] == ' ' || formula[i] == '*' || formula[i] == '.') {
            ++i;
            continue;
        }
        // The middle dot takes two bytes in UTF-8, so it is compared as a pair and skipped as a
        // pair.
        if (formula.substr(i, 2) == "\xC2\xB7") {
            i += 2;
            continue;
        }
        // The number must touch its part: in "5 H2O" the piece after the 5 is empty, Group returns
        // false and the formula is refused.
        long long n = 1;
        if (formula[i] >= '0' && formula[i] <= '9' && !Digits(formula, i, n))
            return std::nullopt;
        Atoms part;
        size_t end = i;
        while (end < formula.size() && formula[end] != ' ' && formula[end] != '*' && formula[end] != '.' &&
               formula.substr(end, 2) != "\xC2\xB7")
            ++end;
        const std::string_view piece = formula.substr(i, end - i);
        size_t k = 0;
        // Group may stop early at a closing bracket without a partner, as in "H2O)", so the piece
        // counts only if it was read to its end.
        if (!Group(piece, k, part, 0) || k != piece.size())
            return std::nullopt;
        for (const auto& [e, count] : part)
            total[e] += count * n;
        any = true;
        i = end;
    }
    // An empty formula, or one made only of separators, has no count; this keeps it apart from a
    // formula with an empty result.
    if (!any)
        return std::nullopt;
    return total;
}

bool LooksLikeRtf(std::string_view text)
{
    // rfind with position 0 can match only at the very start, which makes it a prefix test.
    if (text.rfind("{\\rtf", 0) != 0)
        return false;
    int depth = 0;
    size_t i = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        // The character after a backslash is skipped so that \{ and \} do not change the depth. In
        // "{\rtf1 a\}b}" only the first and last braces count, and the loop stops at the last one.
        if (c == '\\') {
            ++i;  // an escaped brace or backslash, or the first letter of a control word
            continue;
        }
        if (c == '{')
            ++depth;
        else if (c == '}' && --depth == 0)
            break;
        if (depth < 0)
            return false;
    }
    // The end was reached without closing the first group.
    if (i >= text.size())
        return false;
    // Only padding may follow the closing brace at i, and NUL bytes count as padding too. The set
    // is given with its length of 5 because it starts with a NUL, at which a plain C string would
    // end.
    return text.find_first_not_of(" \t\r\n", i + 1) == std::string_view::npos ||
           text.substr(i + 1).find_first_not_of(std::string_view("\0 \t\r\n", 5)) == std::string_view::npos;
}

std::vector<SourceProblem> CheckPracticeTemplate(const PracticeTables& practice)
{
    return Checker(practice).Run();
}

} // namespace korvo
