/*
 * Checks the tables of a practice and returns a list of problems, each with a place and a Spanish
 * message, instead of stopping at the first. CheckPracticeTemplate builds a Checker, whose Run
 * goes table by table; the table methods pass single values to small helpers that add to one
 * shared list. The balance check goes through ReactionImbalance, which parses the formulas with
 * CountAtoms, multiplies by the coefficients and compares both sides. Places are built with At and
 * Field and turned into a readable path by PracticeProblem::Where.
 */
#include "practice/PracticeCheck.h"

#include <cmath>
#include <set>

#include "model/NumberText.h"
#include "model/Translate.h"
#include "practice/Cp1252.h"

namespace korvo {

namespace {

std::string Quote(std::string_view s) { return "«" + std::string(s) + "»"; }

// A value as the teacher wrote it, in the editor's cell or in the JSON source: with a
// decimal point whatever the C library's locale or the user's language (the editor's
// window program takes a decimal comma from a Spanish environment).
std::string Num(double v) { return FormatNumber("%g", v); }

// Hydrogen to lawrencium, in order of atomic number. A symbol that is not here makes the whole
// formula uncountable, and a reaction that uses it then gets no balance check.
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
    if (i >= s.size() || s[i] < '0' || s[i] > '9')
        return false;
    value = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        value = value * 10 + (s[i] - '0');
        if (value > 1000000)
            return false;
        ++i;
    }
    return true;
}

// A group of elements and bracketed groups, up to a closing bracket or the end.
bool Group(std::string_view s, size_t& i, Atoms& out, int depth)
{
    // The top level has depth 0, so eight nested brackets are accepted and the ninth is refused.
    // This bounds the recursion whatever the text holds.
    if (depth > 8)
        return false;
    bool any = false;
    while (i < s.size()) {
        const char c = s[i];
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
            // Takes a lowercase letter whenever one follows, so "Co" is cobalt while "CO" is
            // carbon and oxygen. There is no second try with the single letter: "Hx" is refused
            // rather than read as H.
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
        // No number means 1. The digit is tested here before calling Digits so that a missing
        // number can be told from one that is too large, which fails the formula.
        long long n = 1;
        if (i < s.size() && s[i] >= '0' && s[i] <= '9' && !Digits(s, i, n))
            return false;
        // Adds instead of assigning because an element may come up several times: "CH3COOH" ends
        // with C 2, H 4 and O 2.
        for (const auto& [e, k] : inner)
            out[e] += k * n;
        any = true;
    }
    // False for an empty group, so "()" is not a formula.
    return any;
}

// Names the elements whose counts differ, in alphabetical order because they pass through a set.
// For H2 + O2 giving one H2O, H is 2 on both sides and is skipped, and the text says that O is 2
// in the reactants and 1 in the products.
std::string Sides(const Atoms& left, const Atoms& right)
{
    std::set<std::string> elements;
    for (const auto& [e, n] : left)
        elements.insert(e);
    for (const auto& [e, n] : right)
        elements.insert(e);
    std::string out;
    for (const std::string& e : elements) {
        // An element found on one side alone counts as 0 on the other, so it is listed as well.
        const long long l = left.contains(e) ? left.at(e) : 0;
        const long long r = right.contains(e) ? right.at(e) : 0;
        if (l == r)
            continue;
        if (!out.empty())
            out += "; ";
        out += Arg(KORVO_TR("PracticeCheck", "%1: %2 en los reactivos y %3 en los productos"),
                   {e, std::to_string(l), std::to_string(r)});
    }
    return out;
}

using Place = PracticeProblem;

// A record of -1 means the table as a whole, or the document, and a slot of -1 means that the
// field is not an array; Where leaves out both.
Place At(PracticeSection section, int record, std::string field = {}, int slot = -1)
{
    Place p;
    p.section = section;
    p.record = record;
    p.field = std::move(field);
    p.slot = slot;
    return p;
}

// Takes the place by value and returns the changed copy, so one base place can serve for the many
// fields of a record. Section, record and line are kept, while the slot goes back to -1 unless one
// is given.
Place Field(Place p, std::string field, int slot = -1)
{
    p.field = std::move(field);
    p.slot = slot;
    return p;
}

Place Doc(std::string field) { return At(PracticeSection::Document, -1, std::move(field)); }

// Where every substance of the reaction has a formula that can be counted:
// the atoms of both sides.
std::optional<std::pair<Atoms, Atoms>> CountSides(const PracticeTables& t, const CReacciones& x)
{
    // Index 0 is the reactants and index 1 the products, in the sums as in the two pointer arrays,
    // so a single loop handles both sides.
    Atoms sides[2];
    const std::array<int32_t, 3>* ids[2] = {&x.reactant, &x.product};
    const std::array<int32_t, 3>* coefs[2] = {&x.reactantCoef, &x.productCoef};
    for (int side = 0; side < 2; ++side) {
        for (size_t i = 0; i < 3; ++i) {
            // Identifier 0 marks an empty slot, which adds no atoms.
            if ((*ids[side])[i] == 0)
                continue;
            const CComponentes* s = t.Substance(t.FindSubstance((*ids[side])[i]));
            // An unknown substance or a coefficient that is not positive is already a problem
            // raised by Side; a balance worked out from it would add a misleading second message.
            if (!s || (*coefs[side])[i] <= 0)
                return std::nullopt;  // reported on its own
            const auto atoms = CountAtoms(s->formula);
            if (!atoms)
                return std::nullopt;  // not a formula that can be counted
            // The count in the formula times the coefficient: 2 H2 + O2 giving 2 H2O comes to H 4
            // and O 2 on both sides.
            for (const auto& [e, n] : *atoms)
                sides[side][e] += n * (*coefs[side])[i];
        }
    }
    return std::make_pair(sides[0], sides[1]);
}

// Collects the problems of one set of tables. The checks read the tables without changing them and
// add to problems_, so a bad value does not keep the later ones from being looked at. Run moves
// the list out, so a Checker is meant for a single run.
class Checker {
public:
    explicit Checker(const PracticeTables& t) : t_(t) {}

    void Problem(Place where, std::string message)
    {
        where.message = std::move(message);
        problems_.push_back(std::move(where));
    }

    // The text in what is the Spanish source, marked with KORVO_TR_NOOP by the caller and
    // translated here, when the message is built.
    void Positive(const Place& where, double v, const char* what)
    {
        // Tested first because a NaN compares false with everything and would pass the v <= 0 test
        // unnoticed.
        if (!std::isfinite(v))
            Problem(where, Arg(KORVO_TR("PracticeCheck", "%1 no es un número finito."), {Translate("PracticeCheck", what)}));
        else if (v <= 0)
            Problem(where, Arg(KORVO_TR("PracticeCheck", "%1 debe ser mayor que 0 (es %2)."),
                               {Translate("PracticeCheck", what), Num(v)}));
    }

    // `what` names the value with its article ("la masa", "el volumen"); the adjective agrees.
    void NotNegative(const Place& where, double v, const char* what)
    {
        // Looks at the Spanish source and not at its translation, so the choice does not depend on
        // the user's language: "la masa" takes "negativa", "el volumen" takes "negativo".
        const bool feminine = std::string_view(what).starts_with("la ");
        if (!std::isfinite(v))
            Problem(where, Arg(KORVO_TR("PracticeCheck", "%1 no es un número finito."), {Translate("PracticeCheck", what)}));
        else if (v < 0)
            Problem(where, Arg(feminine ? KORVO_TR("PracticeCheck", "%1 no puede ser negativa (es %2).")
                                        : KORVO_TR("PracticeCheck", "%1 no puede ser negativo (es %2)."),
                               {Translate("PracticeCheck", what), Num(v)}));
    }

    // For values where a negative number is legitimate, such as a melting point or a heat of
    // reaction.
    void Finite(const Place& where, double v, const char* what)
    {
        if (!std::isfinite(v))
            Problem(where, Arg(KORVO_TR("PracticeCheck", "%1 no es un número finito."), {Translate("PracticeCheck", what)}));
    }

    // Both ends of the range are valid. The text in meaning lists the accepted values for the
    // message, so it has to be changed together with lo and hi.
    void OneOf(const Place& where, int32_t v, int32_t lo, int32_t hi, const char* meaning)
    {
        if (v < lo || v > hi)
            Problem(where, Arg(KORVO_TR("PracticeCheck", "valor %1 no válido: %2."),
                               {std::to_string(v), Translate("PracticeCheck", meaning)}));
    }

    void Text(const Place& where, const std::string& text)
    {
        // A text fits the code page if it comes back unchanged from a round trip through it.
        // Comparing the whole text first spares the search below in the usual case.
        if (Cp1252ToUtf8(Utf8ToCp1252(text)) == text)
            return;
        // Name the first characters that do not fit.
        std::string bad;
        // Walks the text one UTF-8 character at a time, with the length taken from the lead byte:
        // "Ω" is CE A9, so 0xCE gives 2. Any other byte counts as one, so the loop moves forward
        // even over malformed text, and substr cuts a sequence that is broken off at the end. It
        // stops after three characters to keep the message short.
        size_t i = 0, shown = 0;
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
        Problem(where, Arg(KORVO_TR("PracticeCheck",
                                    "tiene caracteres que no caben en la página de códigos del archivo (Windows-1252): %1."),
                           {bad}));
    }

    // The type needs its namespace here because inside the class the plain name Colour is this
    // method.
    void Colour(const Place& where, korvo::Colour c)
    {
        if (c > 0xFFFFFF)
            Problem(where, KORVO_TR("PracticeCheck", "el color tiene bits por encima de 0xFFFFFF."));
    }

    // A substance identifier that must name a substance of the table.
    void Names(const Place& where, int32_t id)
    {
        // Identifier 0 stands for no substance, so it gets its own message. For the rest,
        // FindSubstance returns the number of substances when it finds none.
        if (id == 0)
            Problem(where, KORVO_TR("PracticeCheck", "falta la sustancia."));
        else if (t_.FindSubstance(id) == t_.SubstanceCount())
            Problem(where, Arg(KORVO_TR("PracticeCheck", "no hay ninguna sustancia con el identificador %1."), {std::to_string(id)}));
    }

    void Substances()
    {
        const auto& s = t_.components;
        // Does not return on a short table: the two tests that follow check the size themselves,
        // so a table with one substance is still told whether that one is water.
        if (s.size() < 2)
            Problem(At(PracticeSection::Substances, -1),
                    KORVO_TR("PracticeCheck", "toda práctica empieza por el agua (H2O) y el oxígeno molecular (O2)."));
        if (s.size() >= 1 && s[0].formula != "H2O")
            Problem(At(PracticeSection::Substances, 0, "formula"),
                    Arg(KORVO_TR("PracticeCheck", "la primera sustancia debe ser el agua, \"H2O\" (es %1)."), {Quote(s[0].formula)}));
        if (s.size() >= 2 && s[1].formula != "O2")
            Problem(At(PracticeSection::Substances, 1, "formula"),
                    Arg(KORVO_TR("PracticeCheck", "la segunda sustancia debe ser el oxígeno molecular, \"O2\" (es %1)."), {Quote(s[1].formula)}));
        for (size_t i = 0; i < s.size(); ++i) {
            const CComponentes& c = s[i];
            const Place p = At(PracticeSection::Substances, int(i));
            // A repeat is seen when the lookup by identifier leads to another entry. If substances
            // 2 and 5 share one and the lookup gives 2, the problem is put on 5 and names
            // substances[2]; entry 2 gets none.
            if (c.id <= 0)
                Problem(Field(p, "id"), KORVO_TR("PracticeCheck", "el identificador debe ser mayor que 0 (0 quiere decir \"ninguna sustancia\")."));
            else if (const int32_t first = t_.FindSubstance(c.id); first != int32_t(i))
                Problem(Field(p, "id"), Arg(KORVO_TR("PracticeCheck", "identificador repetido: %1 ya es el de %2."),
                                            {std::to_string(c.id), "substances[" + std::to_string(first) + "]"}));
            Text(Field(p, "name"), c.name);
            Text(Field(p, "formula"), c.formula);
            Text(Field(p, "formulaRtf"), c.formulaRtf);
            Text(Field(p, "cation"), c.cation);
            Text(Field(p, "anion"), c.anion);
            if (c.formula.empty())
                Problem(Field(p, "formula"), KORVO_TR("PracticeCheck", "falta la fórmula."));
            Positive(Field(p, "molarMass"), c.molarMass, KORVO_TR_NOOP("PracticeCheck", "la masa molar"));
            Positive(Field(p, "density"), c.density, KORVO_TR_NOOP("PracticeCheck", "la densidad"));
            NotNegative(Field(p, "specificHeat"), c.specificHeat, KORVO_TR_NOOP("PracticeCheck", "el calor específico"));
            Colour(Field(p, "colour"), c.colour);
            OneOf(Field(p, "roomState"), c.roomState, 0, 2, KORVO_TR_NOOP("PracticeCheck", "0 sólido, 1 líquido, 2 gas"));
            // Accepts -1, 0 and positive values; something like -0.5 is refused. The last branch
            // is for the values that mean dissociation, which makes no sense without ions to form.
            // As the tests are chained, the field gets one message at most.
            if (!std::isfinite(c.dissociationK))
                Problem(Field(p, "dissociationK"), KORVO_TR("PracticeCheck", "la constante de disociación no es un número finito."));
            else if (c.dissociationK < 0 && c.dissociationK != -1)
                Problem(Field(p, "dissociationK"),
                        KORVO_TR("PracticeCheck", "la constante de disociación debe ser -1 (electrolito fuerte), 0 (no se disocia) o positiva."));
            else if (c.dissociationK != 0 && c.cationCount + c.anionCount <= 0)
                Problem(Field(p, "dissociationK"), KORVO_TR("PracticeCheck", "una sustancia que se disocia necesita cationes o aniones."));
            Finite(Field(p, "meltingPoint"), c.meltingPoint, KORVO_TR_NOOP("PracticeCheck", "el punto de fusión"));
            Finite(Field(p, "boilingPoint"), c.boilingPoint, KORVO_TR_NOOP("PracticeCheck", "el punto de ebullición"));
            // Compared when both are finite, since the two calls above have reported the others.
            // Equal temperatures are accepted.
            if (std::isfinite(c.meltingPoint) && std::isfinite(c.boilingPoint) && c.meltingPoint > c.boilingPoint)
                Problem(Field(p, "meltingPoint"),
                        Arg(KORVO_TR("PracticeCheck", "el punto de fusión (%1 ºC) es mayor que el de ebullición (%2 ºC)."),
                            {Num(c.meltingPoint), Num(c.boilingPoint)}));
            if (c.cationCount < 0)
                Problem(Field(p, "cationCount"), KORVO_TR("PracticeCheck", "no puede ser negativo."));
            if (c.anionCount < 0)
                Problem(Field(p, "anionCount"), KORVO_TR("PracticeCheck", "no puede ser negativo."));
            NotNegative(Field(p, "solubility1"), c.solubility1, KORVO_TR_NOOP("PracticeCheck", "la solubilidad"));
            NotNegative(Field(p, "solubility2"), c.solubility2, KORVO_TR_NOOP("PracticeCheck", "la solubilidad"));
            Finite(Field(p, "solubilityTemp1"), c.solubilityTemp1, KORVO_TR_NOOP("PracticeCheck", "la temperatura"));
            Finite(Field(p, "solubilityTemp2"), c.solubilityTemp2, KORVO_TR_NOOP("PracticeCheck", "la temperatura"));
            OneOf(Field(p, "texture"), c.texture, 0, 6, KORVO_TR_NOOP("PracticeCheck", "las texturas van de 0 (ninguna) a 6"));
            StepwiseConstants(p, c);
            // A value of 0 means there is no solubility product, and then the ions are not looked
            // at. A positive one needs the names and the counts of both ions.
            if (!std::isfinite(c.solubilityProduct) || c.solubilityProduct < 0)
                Problem(Field(p, "solubilityProduct"),
                        KORVO_TR("PracticeCheck", "el producto de solubilidad debe ser 0 (no tiene) o positivo."));
            else if (c.solubilityProduct > 0 && (c.cation.empty() || c.anion.empty() || c.cationCount <= 0 ||
                                                 c.anionCount <= 0))
                Problem(Field(p, "solubilityProduct"),
                        KORVO_TR("PracticeCheck", "una sal poco soluble necesita su catión y su anión."));
        }
    }

    // Stepwise constants: one to three, each -1 (a strong step, only before the weak
    // ones) or positive and not above the one before; one per H+ of an acid or OH- of a base.
    void StepwiseConstants(const Place& p, const CComponentes& c)
    {
        // An empty list is valid and means that the substance has no stepwise constants.
        const std::vector<double>& k = c.dissociationConstants;
        if (k.empty())
            return;
        const Place where = Field(p, "dissociationConstants");
        if (k.size() > 3) {
            Problem(where, KORVO_TR("PracticeCheck", "debe tener de una a tres constantes sucesivas."));
            return;
        }
        const bool acid = c.cation == "H+";
        const bool base = c.anion == "OH-";
        if (!acid && !base) {
            Problem(where, KORVO_TR("PracticeCheck",
                                    "solo un ácido (catión \"H+\") o una base (anión \"OH-\") tiene constantes sucesivas."));
            return;
        }
        // A substance with both "H+" and "OH-", such as water, is taken as an acid, so its cations
        // are the ones counted.
        const int32_t count = acid ? c.cationCount : c.anionCount;
        // With three H+ and two constants this reports the mismatch and goes on, so the values
        // themselves are checked too.
        if (int32_t(k.size()) != count)
            Problem(where, Arg(KORVO_TR("PracticeCheck",
                                        "hay %1 constantes y %2 %3 en la fórmula: debe haber una por cada uno."),
                               {std::to_string(k.size()), std::to_string(count), acid ? "H+" : "OH-"}));
        // The list -1, 0.012 passes: a strong step and then a weak one. 0.012, -1 fails because
        // the strong step comes second, and 1e-5, 1e-3 fails because the constants rise. A step
        // after -1 is not compared with it, since -1 is a mark and not a size. Each constant gets
        // one message at most, with its position as the slot.
        for (size_t i = 0; i < k.size(); ++i) {
            const Place item = Field(p, "dissociationConstants", int(i));
            if (!std::isfinite(k[i]) || (k[i] <= 0 && k[i] != -1))
                Problem(item, KORVO_TR("PracticeCheck", "cada constante debe ser positiva o -1 (paso fuerte)."));
            else if (i > 0 && k[i] == -1 && k[i - 1] != -1)
                Problem(item, KORVO_TR("PracticeCheck", "un paso fuerte (-1) solo puede ir antes de los débiles."));
            else if (i > 0 && k[i - 1] > 0 && k[i] > k[i - 1])
                Problem(item, KORVO_TR("PracticeCheck", "cada constante sucesiva debe ser menor o igual que la anterior."));
        }
    }

    void Reagents()
    {
        for (size_t i = 0; i < t_.reagents.size(); ++i) {
            const CReactivos& r = t_.reagents[i];
            const Place p = At(PracticeSection::Reagents, int(i));
            Text(Field(p, "name"), r.name);
            if (r.name.empty())
                Problem(Field(p, "name"), KORVO_TR("PracticeCheck", "el reactivo necesita un nombre."));
            OneOf(Field(p, "liquid"), r.liquid, 0, 1, KORVO_TR_NOOP("PracticeCheck", "1 líquido (en mililitros), 0 sólido (en gramos)"));
            OneOf(Field(p, "absolute"), r.absolute, 0, 1,
                  KORVO_TR_NOOP("PracticeCheck", "0 la receta es por 1000 ml o 1000 g, 1 la receta misma es la referencia"));
            if (r.contents.empty())
                Problem(Field(p, "lines"), KORVO_TR("PracticeCheck", "el reactivo no tiene ninguna línea."));
            for (size_t k = 0; k < r.contents.size(); ++k) {
                const CContenido& c = r.contents[k];
                // The copy carries the line number, so the path reads like
                // reagents[2].lines[0].moles.
                Place lp = p;
                lp.line = int(k);
                Names(Field(lp, "component"), c.component);
                Positive(Field(lp, "moles"), c.moles, KORVO_TR_NOOP("PracticeCheck", "la cantidad"));
                NotNegative(Field(lp, "mass"), c.mass, KORVO_TR_NOOP("PracticeCheck", "la masa"));
                NotNegative(Field(lp, "volume"), c.volume, KORVO_TR_NOOP("PracticeCheck", "el volumen"));
                NotNegative(Field(lp, "anionMoles"), c.anionMoles, KORVO_TR_NOOP("PracticeCheck", "la cantidad de aniones"));
                NotNegative(Field(lp, "cationMoles"), c.cationMoles, KORVO_TR_NOOP("PracticeCheck", "la cantidad de cationes"));
                Text(Field(lp, "name"), c.name);
                if (c.unknown) {
                    // Field replaces the whole field name instead of extending it, which is why
                    // the two limits below spell out "unknown.min" and "unknown.max".
                    const Place up = Field(lp, "unknown");
                    Positive(Field(up, "unknown.min"), c.unknown->min, KORVO_TR_NOOP("PracticeCheck", "el mínimo del intervalo"));
                    Positive(Field(up, "unknown.max"), c.unknown->max, KORVO_TR_NOOP("PracticeCheck", "el máximo del intervalo"));
                    // Equal limits are refused as well, since they leave no interval. Limits that
                    // are not finite have been reported by the two calls above.
                    if (std::isfinite(c.unknown->min) && std::isfinite(c.unknown->max) &&
                        !(c.unknown->max > c.unknown->min))
                        Problem(up, KORVO_TR("PracticeCheck", "el máximo del intervalo debe ser mayor que el mínimo."));
                }
            }
            // An answer refers to its unknown by the name of the reagent alone, so a second such
            // line would leave open which amount is meant.
            size_t unknownLines = 0;
            for (const CContenido& c : r.contents)
                unknownLines += c.unknown ? 1 : 0;
            if (unknownLines > 1)
                Problem(Field(p, "lines"),
                        KORVO_TR("PracticeCheck", "un reactivo tiene a lo sumo una línea con muestra problema (\"unknown\")."));
        }
    }

    // The answers the student hands in: named once each, with a unit, a tolerance that
    // is not negative, and a value to compare with (a fixed one, or an unknown's).
    void Answers()
    {
        // GradeAnswers looks up what the student gave by name, so two answers with one name could
        // not be told apart. Empty names are reported but not entered, so they do not count as
        // repeats of each other.
        std::map<std::string, size_t> names;
        for (size_t i = 0; i < t_.answers.size(); ++i) {
            const PracticeAnswer& a = t_.answers[i];
            const Place p = At(PracticeSection::Answers, int(i));
            Text(Field(p, "name"), a.name);
            Text(Field(p, "unit"), a.unit);
            if (a.name.empty())
                Problem(Field(p, "name"), KORVO_TR("PracticeCheck", "la respuesta necesita un nombre."));
            else if (!names.emplace(a.name, i).second)
                Problem(Field(p, "name"), Arg(KORVO_TR("PracticeCheck", "ya hay otra respuesta con el nombre «%1»."), {a.name}));
            if (a.unit.empty())
                Problem(Field(p, "unit"), KORVO_TR("PracticeCheck", "la respuesta necesita su unidad (p. ej. «mol/L»)."));
            NotNegative(Field(p, "tolerance"), a.tolerance, KORVO_TR_NOOP("PracticeCheck", "la tolerancia"));
            OneOf(Field(p, "relative"), a.relative, 0, 1,
                  KORVO_TR_NOOP("PracticeCheck", "1 tolerancia en %, 0 en la unidad de la respuesta"));
            // A fixed value is enough by itself: factor and unknown are then not checked, whatever
            // they hold.
            if (a.value) {
                if (!std::isfinite(*a.value))
                    Problem(Field(p, "value"), KORVO_TR("PracticeCheck", "el valor no es un número finito."));
                continue;
            }
            if (!std::isfinite(a.factor) || a.factor == 0)
                Problem(Field(p, "factor"), KORVO_TR("PracticeCheck", "el factor debe ser un número distinto de 0."));
            if (a.unknown.empty()) {
                Problem(Field(p, "unknown"), KORVO_TR("PracticeCheck", "la respuesta necesita un valor fijo (\"value\") o "
                                                                          "el nombre del reactivo problema (\"unknown\")."));
                continue;
            }
            // The name must match exactly. The two flags separate a reagent that does not exist
            // from one that exists but has no line with an unknown, because the teacher has to
            // correct different things.
            bool found = false, withUnknown = false;
            for (const CReactivos& r : t_.reagents)
                if (r.name == a.unknown) {
                    found = true;
                    for (const CContenido& c : r.contents)
                        withUnknown = withUnknown || c.unknown.has_value();
                }
            if (!found)
                Problem(Field(p, "unknown"), Arg(KORVO_TR("PracticeCheck", "no hay ningún reactivo llamado «%1»."), {a.unknown}));
            else if (!withUnknown)
                Problem(Field(p, "unknown"),
                        Arg(KORVO_TR("PracticeCheck", "el reactivo «%1» no tiene ninguna línea con muestra problema (\"unknown\")."),
                            {a.unknown}));
        }
    }

    void Reactions()
    {
        std::map<int32_t, size_t> ids;
        for (size_t i = 0; i < t_.reactions.size(); ++i) {
            const CReacciones& x = t_.reactions[i];
            const Place p = At(PracticeSection::Reactions, int(i));
            // emplace leaves the first holder of the identifier in the map and returns it, so the
            // message can name the earlier reaction.
            if (auto [it, fresh] = ids.emplace(x.id, i); !fresh)
                Problem(Field(p, "id"), Arg(KORVO_TR("PracticeCheck", "identificador repetido: %1 ya es el de %2."),
                                            {std::to_string(x.id), "reactions[" + std::to_string(it->second) + "]"}));
            Text(Field(p, "name"), x.name);
            Text(Field(p, "description"), x.description);
            // The last argument makes the first reactant compulsory. The product side has no such
            // demand, so three empty product slots pass here.
            Side(p, "reactant", x.reactant, x.reactantCoef, x.reactantPhase, true);
            Side(p, "product", x.product, x.productCoef, x.productPhase, false);
            Finite(Field(p, "heat"), x.heat, KORVO_TR_NOOP("PracticeCheck", "el calor de reacción"));
            Finite(Field(p, "minTemperature"), x.minTemperature, KORVO_TR_NOOP("PracticeCheck", "la temperatura mínima"));
            NotNegative(Field(p, "maxExtent"), x.maxExtent, KORVO_TR_NOOP("PracticeCheck", "el avance máximo por paso"));
            NotNegative(Field(p, "equilibriumK"), x.equilibriumK, KORVO_TR_NOOP("PracticeCheck", "la constante de equilibrio"));
            if (x.equilibrium != 0 && x.productCoef[0] + x.productCoef[1] + x.productCoef[2] == 0)
                Problem(Field(p, "equilibrium"), KORVO_TR("PracticeCheck", "el límite de equilibrio necesita productos."));
            NotNegative(Field(p, "catalystExtent"), x.catalystExtent, KORVO_TR_NOOP("PracticeCheck", "el avance con catalizador"));
            NotNegative(Field(p, "activationEnergy"), x.activationEnergy,
                        KORVO_TR_NOOP("PracticeCheck", "la energía de activación"));
            // The catalyst only acts with an extent above 0; without one the
            // field is carried and may hold anything.
            if (x.catalystExtent > 0)
                Names(Field(p, "catalyst"), x.catalyst);
            // The problem goes on the reaction as a whole because no single field is at fault. A
            // reaction with no products is reported here when its reactants can be counted, since
            // their atoms face an empty side.
            if (const auto imbalance = ReactionImbalance(t_, x))
                Problem(p, Arg(KORVO_TR("PracticeCheck", "la reacción no está balanceada con sus coeficientes: %1."), {*imbalance}));
        }
    }

    // Checks the three slots of one side. The key is the field name of the identifiers, and adding
    // "Coef" or "Phase" gives the parallel arrays, so a path reads like
    // reactions[0].reactantCoef[1].
    void Side(const Place& p, const std::string& key, const std::array<int32_t, 3>& ids,
              const std::array<int32_t, 3>& coefs, const std::array<int32_t, 3>& phases, bool reactants)
    {
        for (int i = 0; i < 3; ++i) {
            // In an empty slot the coefficient must be 0 and the phase is not looked at. An empty
            // first reactant gets just the message about the missing substance, whatever its
            // coefficient.
            if (ids[size_t(i)] == 0) {
                if (reactants && i == 0)
                    Problem(Field(p, key, i), KORVO_TR("PracticeCheck", "el primer reactivo no puede quedar vacío."));
                else if (coefs[size_t(i)] != 0)
                    Problem(Field(p, key + "Coef", i), KORVO_TR("PracticeCheck", "un hueco vacío lleva coeficiente 0."));
                continue;
            }
            Names(Field(p, key, i), ids[size_t(i)]);
            if (coefs[size_t(i)] <= 0)
                Problem(Field(p, key + "Coef", i),
                        Arg(KORVO_TR("PracticeCheck", "el coeficiente debe ser mayor que 0 (es %1)."), {std::to_string(coefs[size_t(i)])}));
            OneOf(Field(p, key + "Phase", i), phases[size_t(i)], 0, 3, KORVO_TR_NOOP("PracticeCheck", "0 ionizado, 1 sólido, 2 líquido, 3 gas"));
        }
    }

    void Indicators()
    {
        std::map<int32_t, size_t> ids;
        for (size_t i = 0; i < t_.indicators.size(); ++i) {
            const CIndicadores& ind = t_.indicators[i];
            const Place p = At(PracticeSection::Indicators, int(i));
            if (auto [it, fresh] = ids.emplace(ind.id, i); !fresh)
                Problem(Field(p, "id"), Arg(KORVO_TR("PracticeCheck", "identificador repetido: %1 ya es el de %2."),
                                            {std::to_string(ind.id), "indicators[" + std::to_string(it->second) + "]"}));
            Text(Field(p, "name"), ind.name);
            Text(Field(p, "variable"), ind.variable);
            // Unlike in a reagent line, 0 is accepted here, so an indicator may go without a
            // substance.
            if (ind.component != 0)
                Names(Field(p, "component"), ind.component);
            Colour(Field(p, "lowColour"), ind.lowColour);
            Colour(Field(p, "highColour"), ind.highColour);
            Finite(Field(p, "lowValue"), ind.lowValue, KORVO_TR_NOOP("PracticeCheck", "el valor inferior"));
            Finite(Field(p, "highValue"), ind.highValue, KORVO_TR_NOOP("PracticeCheck", "el valor superior"));
            // Written as a negated "less than" so that equal limits are refused too; the two must
            // leave a range between them.
            if (std::isfinite(ind.lowValue) && std::isfinite(ind.highValue) && !(ind.lowValue < ind.highValue))
                Problem(Field(p, "highValue"),
                        Arg(KORVO_TR("PracticeCheck", "el valor superior (%1) debe ser mayor que el inferior (%2)."),
                            {Num(ind.highValue), Num(ind.lowValue)}));
        }
    }

    void Texts()
    {
        Text(Doc("title"), t_.title);
        if (t_.title.empty())
            Problem(Doc("title"), KORVO_TR("PracticeCheck", "la práctica necesita un título."));
        Text(Doc("description"), t_.description);
        Text(Doc("author"), t_.author);
        Text(Doc("reservedText"), t_.reservedText);
        const std::pair<const char*, const std::string*> notes[] = {
            {"notesTheory", &t_.notesTheory}, {"notesProcedure", &t_.notesProcedure}, {"notesResults", &t_.notesResults}};
        for (const auto& [key, text] : notes) {
            // Empty notes fail this test as well, so the three documents are compulsory. The code
            // page is checked only for notes that pass it.
            if (!LooksLikeRtf(*text))
                Problem(Doc(key), KORVO_TR("PracticeCheck", "las notas no son un documento RTF: deben empezar por \"{\\rtf\" y "
                                                      "cerrar todas sus llaves (o nombrar un archivo .rtf junto al fuente)."));
            else
                Text(Doc(key), *text);
        }
        Finite(Doc("createdOn.days"), t_.createdOn.days, KORVO_TR_NOOP("PracticeCheck", "la fecha"));
    }

    // The order of the calls sets the order of the problems in the list. No check relies on the
    // result of another: where a substance has to be looked up, the tables are read directly.
    std::vector<PracticeProblem> Run()
    {
        Texts();
        Reactions();
        Reagents();
        Substances();
        Indicators();
        Answers();
        // A member is not moved implicitly on return, so without std::move the list would be
        // copied.
        return std::move(problems_);
    }

private:
    // A reference and not a copy, so the tables must outlive the Checker.
    const PracticeTables& t_;
    std::vector<PracticeProblem> problems_;
};

} // namespace

// Handles the adduct separators and the leading counts, and leaves the rest to Group. "CuSO4·5H2O"
// splits into CuSO4 and 5 times H2O, which gives Cu 1, S 1, O 4 + 5 = 9 and H 10. A character that
// neither knows, such as the sign in "Na+", makes the result empty.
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
        // The middle dot takes two bytes in UTF-8, so it cannot be tested as a single character
        // like the other separators.
        if (formula.substr(i, 2) == "\xC2\xB7") {
            i += 2;
            continue;
        }
        // The count has to touch its part: in "5 H2O" the part after the 5 is empty, Group returns
        // false and the formula is refused. The same happens with "0.5H2O", because the point is a
        // separator.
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
        // Group stops at a closing bracket that it did not open, so the piece has to be used up to
        // its end; this is what refuses "OH)2".
        if (!Group(piece, k, part, 0) || k != piece.size())
            return std::nullopt;
        for (const auto& [e, count] : part)
            total[e] += count * n;
        any = true;
        i = end;
    }
    // An empty text or one made of separators has no atoms to count, which is not the same as a
    // formula with a count of zero.
    if (!any)
        return std::nullopt;
    return total;
}

bool LooksLikeRtf(std::string_view text)
{
    if (text.rfind("{\\rtf", 0) != 0)
        return false;
    // Follows the brace depth up to the brace that closes the first group, and leaves i on it.
    int depth = 0;
    size_t i = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\') {
            // Skipping one character keeps \{ and \} out of the depth.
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
    // The text ended with a group still open. A backslash as the last character takes i one past
    // the size, hence >= and not ==.
    if (i >= text.size())
        return false;
    // After the closing brace, blanks, line ends and zero bytes are accepted, and other text is
    // not. The length 5 is needed because the list starts with a zero byte, where a plain C string
    // would end.
    return text.find_first_not_of(" \t\r\n", i + 1) == std::string_view::npos ||
           text.substr(i + 1).find_first_not_of(std::string_view("\0 \t\r\n", 5)) == std::string_view::npos;
}

std::vector<PracticeProblem> CheckPracticeTemplate(const PracticeTables& practice)
{
    return Checker(practice).Run();
}

std::optional<std::string> ReactionImbalance(const PracticeTables& practice, const CReacciones& reaction)
{
    const auto sides = CountSides(practice, reaction);
    // An empty result covers two cases, a balanced reaction and one that cannot be counted, and
    // the caller cannot tell them apart.
    if (!sides || sides->first == sides->second)
        return std::nullopt;
    return Sides(sides->first, sides->second);
}

// Builds paths such as reagents[2].lines[0].moles or reactions[0].product[1]. Parts that are
// negative or empty are left out, and a field of the document stands alone, as in title, with no
// dot before it.
std::string PracticeProblem::Where() const
{
    // Indexed by the numeric value of the section, so the order here must follow the enumerators
    // of PracticeSection, with the document first as the empty name.
    static const char* const kTables[] = {"", "substances", "reagents", "reactions", "indicators", "answers"};
    std::string out = kTables[int(section)];
    if (record >= 0)
        out += "[" + std::to_string(record) + "]";
    if (line >= 0)
        out += ".lines[" + std::to_string(line) + "]";
    if (!field.empty())
        out += (out.empty() ? "" : ".") + field;
    if (slot >= 0)
        out += "[" + std::to_string(slot) + "]";
    return out;
}

} // namespace korvo
