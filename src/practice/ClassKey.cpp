/*
 * Turns one practice into a variant for each student and keeps the expected answers in a CSV key.
 * A template is checked with VariantProblems, then DrawVariant copies it and fills each unknown
 * line from a hash of seed, identifier and line position, with no random state kept between calls.
 * MakeKeyRow takes amounts and expected values from the drawn copy, and WriteKey prints the rows.
 * ReadKey parses that text back, tolerating a spreadsheet's changes of separator and decimal
 * comma, and yields either complete rows or an error and no rows.
 */
#include "practice/ClassKey.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "model/Translate.h"

namespace korvo {

namespace {

constexpr uint64_t kFnvOffset = 0xcbf29ce484222325ull;
constexpr uint64_t kFnvPrime = 0x100000001b3ull;

// FNV-1a: the byte is mixed in before the multiplication. Passing the previous result as h chains
// several pieces into one hash. Another order or constant would change the fingerprints and the
// draws of existing seeds.
uint64_t Fnv(uint64_t h, std::span<const uint8_t> bytes)
{
    for (uint8_t b : bytes) {
        h ^= b;
        h *= kFnvPrime;
    }
    return h;
}

uint64_t Fnv(uint64_t h, std::string_view s)
{
    return Fnv(h, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(s.data()), s.size()));
}

// Advances state and returns a scrambled copy of it, which spreads the hash's bits over the whole
// word before the draw takes the top ones.
uint64_t SplitMix(uint64_t& state)
{
    uint64_t z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// WriteKey builds the key's headers from these texts and ReadKey finds the columns by them, so
// changing one makes keys already written unreadable or drops their data.
const std::string kSurnames = "Apellidos";
const std::string kName = "Nombre";
const std::string kFile = "Archivo";
const std::string kPractice = "Práctica";
const std::string kSeed = "Semilla";
const std::string kUnknownPrefix = "Problema: ";
const std::string kExpectedPrefix = "Esperado: ";
const std::string kUnitPrefix = "Unidad: ";
const std::string kTolerancePrefix = "Tolerancia: ";

// The whole text must be one finite number. A decimal comma is taken as a point, so "0,005" gives
// 0.005, while "1,234.5" becomes "1.234.5" and is refused because parsing stops at the second
// point.
std::optional<double> ParseNumber(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    std::string s(text);
    std::replace(s.begin(), s.end(), ',', '.');
    double v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// A key's seed: the integer it was written as, exact to 64 bits; a spreadsheet's "1.5E+08"
// as its value; 0 for what is no whole number a seed can be (negative, too large, text).
uint64_t ParseSeedText(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    // Tried as an integer first because a double holds every whole number exactly only up to 2^53.
    // "1.5E+08" stops at the point here and goes on to ParseNumber, which gives 150000000.
    uint64_t seed = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (!text.empty() && r.ec == std::errc() && r.ptr == text.data() + text.size())
        return seed;
    const std::optional<double> v = ParseNumber(text);
    // 2^64 itself and beyond do not convert.
    return v && *v >= 0 && *v < 0x1p64 ? uint64_t(*v) : 0;
}

} // namespace

std::string PracticeFingerprint(std::span<const uint8_t> templateBytes)
{
    static const char* hex = "0123456789abcdef";
    uint64_t h = Fnv(kFnvOffset, templateBytes);
    std::string out(16, '0');
    // Filled from the last digit, so a small hash keeps its leading zeros: 0xab gives fourteen
    // zeros and then "ab".
    for (int i = 15; i >= 0; --i, h >>= 4)
        out[size_t(i)] = hex[h & 15];
    return out;
}

double DrawUnknown(const UnknownRange& range, uint64_t seed, std::string_view identifier, size_t reagent,
                   size_t line)
{
    uint64_t h = kFnvOffset;
    // The separators keep neighbouring pieces apart: without them seed 1 with identifier "23" and
    // seed 12 with identifier "3" would hash alike.
    h = Fnv(h, std::to_string(seed));
    h = Fnv(h, std::string_view("\x1f", 1));
    h = Fnv(h, identifier);
    h = Fnv(h, std::string_view("\x1f", 1));
    h = Fnv(h, std::to_string(reagent) + ":" + std::to_string(line));
    uint64_t state = h;
    // The top 53 bits fit a double's mantissa exactly, so u never reaches 1.
    const double u = double(SplitMix(state) >> 11) * 0x1.0p-53;  // [0, 1)
    const double width = range.max - range.min;
    // An empty or reversed range, or a NaN width, yields min; log10 below needs a positive width.
    if (!(width > 0))
        return range.min;
    // A grid of decimal steps, some 10^5 across the range, so the key prints short
    // numbers that read back exactly.
    const int exponent = int(std::floor(std::log10(width))) - 5;
    // A width of 0.5 has exponent -6: a step of 0.000001, some 500 000 steps and six decimals in
    // the text.
    const double step = std::pow(10.0, exponent);
    const double steps = std::floor(width / step);
    double value = range.min + std::round(u * steps) * step;
    // The nearest double to the decimal number, by way of its text.
    // Room for the digits of any finite double (some 310 before or after the point).
    char buf[512];
    const int decimals = std::max(0, -exponent);
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    value = std::strtod(buf, nullptr);
    // A min with more digits than the grid can be rounded to just below itself, so the result is
    // brought back into the range.
    return std::clamp(value, range.min, range.max);
}

std::vector<std::string> VariantProblems(const PracticeTables& tables)
{
    std::vector<std::string> problems;
    bool any = false;
    for (const CReactivos& r : tables.reagents)
        for (const CContenido& line : r.contents)
            if (line.unknown) {
                any = true;
                const UnknownRange& u = *line.unknown;
                if (!std::isfinite(u.min) || !std::isfinite(u.max) || !(u.min > 0) || !(u.max > u.min))
                    problems.push_back(Arg(KORVO_TR("ClassKey", "el intervalo de la muestra problema de «%1» debe ir "
                                                                "de un número positivo a otro mayor."),
                                           {r.name}));
            }
    if (!any)
        problems.push_back(KORVO_TR("ClassKey", "la práctica no tiene ninguna muestra problema (una línea de reactivo "
                                                "con \"unknown\"): todas las variantes serían iguales."));
    // An answer with a value of its own needs no unknown; the others must name a reagent for which
    // UnknownAmount finds one.
    for (const PracticeAnswer& a : tables.answers)
        if (!a.value && !UnknownAmount(tables, a.unknown))
            problems.push_back(Arg(KORVO_TR("ClassKey", "la respuesta «%1» se refiere a «%2», que no es un reactivo con "
                                                        "muestra problema."),
                                   {a.name, a.unknown}));
    return problems;
}

PracticeTables DrawVariant(const PracticeTables& tables, const ClassStudent& student, uint64_t seed,
                           const std::string& fingerprint)
{
    PracticeTables variant = tables;
    for (size_t r = 0; r < variant.reagents.size(); ++r)
        for (size_t l = 0; l < variant.reagents[r].contents.size(); ++l) {
            CContenido& line = variant.reagents[r].contents[l];
            // The positions r and l enter the hash, so reordering reagents or lines in a template
            // changes the draws for the same seed. The range stays beside the drawn amount, and
            // UnknownsOf looks for it.
            if (line.unknown)
                line.moles = DrawUnknown(*line.unknown, seed, student.identifier, r, l);
        }
    variant.variant = StudentVariant{student.identifier, student.surnames, student.name, fingerprint};
    return variant;
}

// Pass the same set for the whole class, since it is what keeps the names apart. Two students
// "García Ana" with identifiers 7 and 8 get "García Ana.krv" and "García Ana (8).krv"; if that is
// taken too, a number from 2 up is tried.
std::string VariantFileName(const ClassStudent& student, std::set<std::string>& used)
{
    auto clean = [](std::string_view text) {
        std::string out;
        for (char c : text) {
            // Unsigned, so that the bytes of accented letters, negative where char is signed, do
            // not count as control characters.
            const unsigned char u = static_cast<unsigned char>(c);
            if (u < 0x20 || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos)
                out.push_back('_');
            else
                out.push_back(c);
        }
        // No name of dots only, none starting with a dot or ending in a dot or a space.
        while (!out.empty() && (out.front() == '.' || out.front() == ' '))
            out.erase(0, 1);
        while (!out.empty() && (out.back() == '.' || out.back() == ' '))
            out.pop_back();
        return out;
    };
    std::string base = clean(student.surnames.empty() ? student.name : student.surnames + " " + student.name);
    if (base.empty())
        base = "alumno";
    if (base.size() > 150)
        base.resize(150);
    auto lower = [](std::string s) {
        for (char& c : s)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    std::string name = base + ".krv";
    // The identifier is cleaned as well, since it may hold a slash or another refused character.
    if (used.contains(lower(name)) || lower(name) == lower(std::string(kKeyFileName)))
        name = base + " (" + clean(student.identifier).substr(0, 60) + ").krv";
    for (int n = 2; used.contains(lower(name)); ++n)
        name = base + " " + std::to_string(n) + ".krv";
    used.insert(lower(name));
    return name;
}

std::string KeyRow::FullName() const
{
    ClassStudent s;
    s.surnames = surnames;
    s.name = name;
    return s.FullName();
}

std::vector<KeyUnknown> UnknownsOf(const PracticeTables& tables)
{
    std::vector<KeyUnknown> out;
    for (const CReactivos& r : tables.reagents)
        for (const CContenido& line : r.contents)
            if (line.unknown) {
                out.push_back({r.name, line.moles});
                break;
            }
    return out;
}

// Takes a drawn variant, not the template: the amounts and expected values are read from its
// tables. Without a student's mark the identity fields stay empty.
KeyRow MakeKeyRow(const PracticeTables& variant, const std::string& file, uint64_t seed)
{
    KeyRow row;
    if (variant.variant) {
        row.identifier = variant.variant->identifier;
        row.surnames = variant.variant->surnames;
        row.name = variant.variant->name;
        row.practice = variant.variant->practice;
    }
    row.file = file;
    row.seed = seed;
    row.unknowns = UnknownsOf(variant);
    for (const PracticeAnswer& a : variant.answers)
        row.answers.push_back({a.name, ExpectedValue(variant, a), a.unit, a.tolerance, a.relative != 0});
    return row;
}

std::string ToleranceText(double tolerance, bool relative)
{
    return relative ? ExactNumberText(tolerance) + " %" : ExactNumberText(tolerance);
}

// Reads "2 %" as 2 and relative: the number stays a percentage and is not divided by 100. Empty
// text and negative numbers are refused. On failure tolerance keeps its old value, but relative
// has already been set.
bool ParseToleranceText(std::string_view text, double& tolerance, bool& relative)
{
    relative = false;
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (!text.empty() && text.back() == '%') {
        relative = true;
        text.remove_suffix(1);
    }
    const std::optional<double> v = ParseNumber(text);
    if (!v || *v < 0)
        return false;
    tolerance = *v;
    return true;
}

std::string WriteKey(const std::vector<KeyRow>& rows, const std::string& identifierHeader)
{
    constexpr char sep = ';';
    std::vector<std::string> header = {identifierHeader.empty() ? "Identificador" : identifierHeader, kSurnames,
                                       kName, kFile, kPractice, kSeed};
    // The first row alone decides the columns, so the other rows must hold the same unknowns and
    // answers in the same order, or their fields end up under the wrong headers.
    if (!rows.empty()) {
        for (const KeyUnknown& u : rows.front().unknowns)
            header.push_back(kUnknownPrefix + u.reagent);
        for (const KeyAnswer& a : rows.front().answers) {
            header.push_back(kExpectedPrefix + a.name);
            header.push_back(kUnitPrefix + a.name);
            header.push_back(kTolerancePrefix + a.name);
        }
    }
    std::string out = "\xEF\xBB\xBF" + CsvLine(header, sep);
    for (const KeyRow& row : rows) {
        std::vector<std::string> f = {row.identifier, row.surnames, row.name, row.file, row.practice,
                                      std::to_string(row.seed)};
        for (const KeyUnknown& u : row.unknowns)
            f.push_back(ExactNumberText(u.amount));
        for (const KeyAnswer& a : row.answers) {
            // An empty field stands for no expected value, and ReadKey turns it back into nothing
            // rather than 0.
            f.push_back(a.expected ? ExactNumberText(*a.expected) : "");
            f.push_back(a.unit);
            f.push_back(ToleranceText(a.tolerance, a.relative));
        }
        out += CsvLine(f, sep);
    }
    return out;
}

KeyRead ReadKey(std::span<const uint8_t> bytes)
{
    KeyRead key;
    // Drops the rows read so far, so a caller never gets half a key.
    auto fail = [&](std::string message) {
        key.rows.clear();
        key.error = std::move(message);
        return key;
    };
    if (bytes.size() > kMaxClassListBytes * 4)
        return fail(KORVO_TR("ClassKey", "el archivo es demasiado grande para ser una clave."));
    const std::string text = DecodeTextFile(bytes);
    const CsvParse csv = ParseCsv(text, DetectSeparator(text));
    if (!csv.error.empty())
        return fail(csv.error);
    if (csv.records.empty())
        return fail(KORVO_TR("ClassKey", "la clave está vacía."));
    const std::vector<std::string>& header = csv.records.front().fields;
    std::map<std::string, size_t> column;
    for (size_t c = 0; c < header.size(); ++c)
        column.emplace(header[c], c);
    // The file and seed columns are not demanded; without them a row keeps an empty file name and
    // seed 0.
    for (const std::string& needed : {kSurnames, kName, kPractice})
        if (!column.contains(needed))
            return fail(Arg(KORVO_TR("ClassKey", "línea 1: falta la columna «%1»; ¿es la clave.csv que escribió variants?"),
                            {needed}));
    key.identifierHeader = header.empty() ? "Identificador" : header[0];
    // The answers, in the order of their "Esperado:" columns, and the unknowns.
    std::vector<std::string> answerNames, unknownNames;
    for (const std::string& h : header) {
        if (h.starts_with(kExpectedPrefix))
            answerNames.push_back(h.substr(kExpectedPrefix.size()));
        if (h.starts_with(kUnknownPrefix))
            unknownNames.push_back(h.substr(kUnknownPrefix.size()));
    }
    // Checked once here because field() below uses at(), which throws for a missing column.
    for (const std::string& a : answerNames)
        for (const std::string& p : {kUnitPrefix, kTolerancePrefix})
            if (!column.contains(p + a))
                return fail(Arg(KORVO_TR("ClassKey", "línea 1: falta la columna «%1»."), {p + a}));
    if (answerNames.empty())
        return fail(KORVO_TR("ClassKey", "línea 1: la clave no tiene ninguna columna «Esperado: …»: la práctica no pide "
                                         "respuestas."));

    std::set<std::string> seen;
    for (size_t r = 1; r < csv.records.size(); ++r) {
        const CsvRecord& rec = csv.records[r];
        const std::string line = std::to_string(rec.line);
        auto field = [&](const std::string& name) -> std::string {
            // A row shorter than the header gives empty texts for its missing fields.
            const size_t c = column.at(name);
            return c < rec.fields.size() ? rec.fields[c] : std::string();
        };
        KeyRow row;
        // The identifier is the first column whatever its header says, since WriteKey lets the
        // class list name it.
        row.identifier = rec.fields.empty() ? std::string() : rec.fields[0];
        if (row.identifier.empty())
            return fail(Arg(KORVO_TR("ClassKey", "línea %1: falta el identificador del alumno."), {line}));
        if (!seen.insert(row.identifier).second)
            return fail(Arg(KORVO_TR("ClassKey", "línea %1: el identificador «%2» ya está en otra fila."),
                            {line, row.identifier}));
        row.surnames = field(kSurnames);
        row.name = field(kName);
        row.practice = field(kPractice);
        if (column.contains(kFile))
            row.file = field(kFile);
        if (column.contains(kSeed))
            row.seed = ParseSeedText(field(kSeed));
        // An unreadable amount becomes 0 without an error, unlike an unreadable expected value
        // below.
        for (const std::string& u : unknownNames)
            row.unknowns.push_back({u, ParseNumber(field(kUnknownPrefix + u)).value_or(0)});
        for (const std::string& a : answerNames) {
            KeyAnswer answer;
            answer.name = a;
            const std::string expected = field(kExpectedPrefix + a);
            if (!expected.empty()) {
                answer.expected = ParseNumber(expected);
                if (!answer.expected)
                    return fail(Arg(KORVO_TR("ClassKey", "línea %1: «%2» no es un número («%3»)."),
                                    {line, expected, kExpectedPrefix + a}));
            }
            answer.unit = field(kUnitPrefix + a);
            if (!ParseToleranceText(field(kTolerancePrefix + a), answer.tolerance, answer.relative))
                return fail(Arg(KORVO_TR("ClassKey", "línea %1: «%2» no es una tolerancia (p. ej. «2 %» o «0.005»)."),
                                {line, field(kTolerancePrefix + a)}));
            row.answers.push_back(std::move(answer));
        }
        key.rows.push_back(std::move(row));
    }
    if (key.rows.empty())
        return fail(KORVO_TR("ClassKey", "la clave no tiene ningún alumno."));
    return key;
}

} // namespace korvo
