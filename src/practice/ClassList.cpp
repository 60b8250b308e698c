/*
 * Reads class lists exported by school systems and supplies the text and CSV helpers the class key
 * shares. DecodeTextFile settles the encoding, DetectSeparator looks at the first line, and
 * ParseCsv splits the text into records that remember their line. ReadClassList then recognises
 * columns by their headers and builds the students, stopping at the first faulty row with an error
 * and no students. CsvField and CsvLine write the form that ParseCsv reads. NameKey reduces a name
 * to a form that ignores case, common accents and word order.
 */
#include "practice/ClassList.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>

#include "model/Translate.h"
#include "practice/Cp1252.h"

namespace korvo {

namespace {

// DecodeTextFile relies on this to tell UTF-8 from Windows-1252, so it must be strict: a
// Windows-1252 "Á" (0xC1) before a plain letter looks like a lead byte but lacks its continuation
// and is refused.
bool ValidUtf8(std::string_view s)
{
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        size_t n = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            n = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            n = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            n = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text: the last byte read below is at i + n.
        if (i + n >= s.size())
            return false;
        for (size_t k = 1; k <= n; ++k) {
            const unsigned char d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        // Overlong forms, surrogates and values beyond Unicode are not UTF-8.
        if ((n == 1 && cp < 0x80) || (n == 2 && cp < 0x800) || (n == 3 && cp < 0x10000) || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += n + 1;
    }
    return true;
}

// The separators counted on the first line, outside quotes.
size_t CountOutsideQuotes(std::string_view line, char c)
{
    size_t count = 0;
    bool quoted = false;
    for (char ch : line) {
        if (ch == '"')
            quoted = !quoted;
        else if (ch == c && !quoted)
            ++count;
    }
    return count;
}

std::string Trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return std::string(s);
}

// Code points U+00C0-U+00FF without their accent, lower case ('\0': keep as it is).
constexpr std::array<char, 64> kLatin1Base = {
    'a', 'a', 'a', 'a', 'a', 'a', 'a', 'c', 'e', 'e', 'e', 'e', 'i', 'i', 'i', 'i',  // C0-CF
    'd', 'n', 'o', 'o', 'o', 'o', 'o', 0,   'o', 'u', 'u', 'u', 'u', 'y', 0,   's',  // D0-DF
    'a', 'a', 'a', 'a', 'a', 'a', 'a', 'c', 'e', 'e', 'e', 'e', 'i', 'i', 'i', 'i',  // E0-EF
    'd', 'n', 'o', 'o', 'o', 'o', 'o', 0,   'o', 'u', 'u', 'u', 'u', 'y', 0,   'y',  // F0-FF
};

// Declared ahead because HeaderKey needs it; the body stands below, in the same unnamed namespace.
std::string Flatten(std::string_view name);

// A header reduced for recognising it: lower case ASCII letters and digits only.
std::string HeaderKey(std::string_view header)
{
    // Flatten turns "Número de ID" into "numero de id", and dropping the spaces gives
    // "numerodeid". Likewise "1.º apellido" ends as "1apellido", as the bytes of "º" are neither
    // letters nor digits.
    std::string out;
    for (char c : Flatten(header))
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            out.push_back(c);
    return out;
}

enum class Column { Other, Identifier, Surnames, FirstSurname, SecondSurname, Name };

// What a header names, and for identifiers how much it is preferred (lower: first).
Column Classify(std::string_view header, int& rank)
{
    const std::string k = HeaderKey(header);
    // The headers of the schools' exports and of Moodle's in Spanish, English, Catalan,
    // Galician and Basque.
    static const std::string_view ids[] = {
        "identificador", "numerodeid", "numeroid", "idnumber", "idzenbakia", "id", "dni", "nif", "nie", "nia",
        "expediente", "matricula", "numerodeexpediente"};
    static const std::string_view mails[] = {
        "direcciondecorreo", "correo", "correoelectronico", "email", "emailaddress", "mail", "adrecaelectronica",
        "correuelectronic", "enderezodecorreo", "enderezoelectronico", "helbideelektronikoa", "usuario",
        "nombredeusuario", "username", "nomdusuari", "nomdeusuari", "nomedeusuario", "erabiltzaileizena"};
    for (size_t i = 0; i < std::size(ids); ++i)
        if (k == ids[i]) {
            // Identifier columns rank 0 to 12 by their place in the list, and mail or user name
            // columns from 100, so a mail address serves only when no column of the first kind is
            // there.
            rank = int(i);
            return Column::Identifier;
        }
    for (size_t i = 0; i < std::size(mails); ++i)
        if (k == mails[i]) {
            rank = 100 + int(i);
            return Column::Identifier;
        }
    const auto any = [&k](std::initializer_list<std::string_view> names) {
        return std::find(names.begin(), names.end(), k) != names.end();
    };
    if (any({"apellidos", "apellido", "surname", "surnames", "lastname", "cognoms", "cognom", "apelidos", "abizenak",
             "abizena"}))
        return Column::Surnames;
    if (any({"primerapellido", "apellido1", "1apellido", "primercognom", "primeiroapelido", "lehenabizena"}))
        return Column::FirstSurname;
    if (any({"segundoapellido", "apellido2", "2apellido", "segoncognom", "segundoapelido", "bigarrenabizena"}))
        return Column::SecondSurname;
    if (any({"nombre", "nombres", "name", "firstname", "nom", "nome", "izena"}))
        return Column::Name;
    return Column::Other;
}

// "línea N: message", the message a pattern with %1, %2... for `args`.
std::string AtLine(size_t line, const char* message, std::initializer_list<std::string_view> args = {})
{
    // The inner Arg fills the message's own %1 and %2, and the outer one then puts the line number
    // in front. Filled with 3 and 5, the message for a short row reads "línea 4: la fila tiene 3
    // campos y hacen falta 5." The message is looked up in the "ClassList" context, so callers
    // mark it there with KORVO_TR_NOOP.
    return Arg(KORVO_TR("ClassList", "línea %1: %2"), {std::to_string(line), Arg(Translate("ClassList", message), args)});
}

} // namespace

std::string DecodeTextFile(std::span<const uint8_t> bytes)
{
    std::string_view s(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (s.starts_with("\xEF\xBB\xBF"))
        s.remove_prefix(3);
    // Plain ASCII passes as UTF-8, and both readings of it are the same. Bytes that fail the test
    // are taken as Windows-1252.
    if (ValidUtf8(s))
        return std::string(s);
    return Cp1252ToUtf8(s);
}

char DetectSeparator(std::string_view text)
{
    const size_t end = text.find_first_of("\r\n");
    const std::string_view first = text.substr(0, end);
    const size_t semicolons = CountOutsideQuotes(first, ';');
    const size_t commas = CountOutsideQuotes(first, ',');
    const size_t tabs = CountOutsideQuotes(first, '\t');
    // Judged from the first line alone. Tabs must outnumber both others, and a tie or a line
    // without separators gives the comma: "a;b,c" is split at commas.
    if (tabs > semicolons && tabs > commas)
        return '\t';
    return semicolons > commas ? ';' : ',';
}

CsvParse ParseCsv(std::string_view text, char separator)
{
    CsvParse out;
    size_t line = 1;
    size_t i = 0;
    while (i < text.size()) {
        CsvRecord record;
        record.line = line;
        std::string field;
        // Tells a blank line from a record of empty fields: a quote or a separator sets it, so
        // ";;" is kept and an empty line is skipped.
        bool anything = false;
        for (;;) {
            // One field.
            field.clear();
            if (i < text.size() && text[i] == '"') {
                // Kept because line moves on inside a quoted field, and an unclosed quote would
                // otherwise be reported at the end of the text.
                const size_t openedOn = line;
                ++i;
                for (;;) {
                    if (i >= text.size()) {
                        out.records.clear();
                        out.error = AtLine(openedOn, KORVO_TR_NOOP("ClassList", "unas comillas abiertas no se cierran."));
                        return out;
                    }
                    const char c = text[i++];
                    if (c == '"') {
                        // Two quotes inside a quoted field stand for one, so only a single quote
                        // closes it.
                        if (i < text.size() && text[i] == '"') {
                            field.push_back('"');
                            ++i;
                            continue;
                        }
                        break;
                    }
                    if (c == '\n')
                        ++line;
                    field.push_back(c);
                }
                // Spaces after the closing quote are tolerated; anything else is not CSV.
                while (i < text.size() && (text[i] == ' ' || text[i] == '\t') && text[i] != separator)
                    ++i;
                if (i < text.size() && text[i] != separator && text[i] != '\r' && text[i] != '\n') {
                    out.records.clear();
                    out.error = AtLine(line, KORVO_TR_NOOP("ClassList", "hay texto después de unas comillas de cierre."));
                    return out;
                }
                anything = true;
            } else {
                while (i < text.size() && text[i] != separator && text[i] != '\r' && text[i] != '\n')
                    field.push_back(text[i++]);
                // Only unquoted text is trimmed; spaces inside quotes are kept.
                field = Trimmed(field);
                anything = anything || !field.empty();
            }
            record.fields.push_back(field);
            if (i < text.size() && text[i] == separator) {
                ++i;
                // Goes round again even at the end of the text, so "a;" gives two fields, the
                // second empty.
                anything = true;
                continue;
            }
            break;
        }
        // The end of the record.
        if (i < text.size() && text[i] == '\r')
            ++i;
        if (i < text.size() && text[i] == '\n')
            ++i;
        // Counted for blank lines too, so record.line agrees with the line an editor shows.
        ++line;
        if (anything)
            out.records.push_back(std::move(record));
    }
    return out;
}

std::string CsvField(std::string_view value, char separator)
{
    // Outer spaces need quotes because ParseCsv trims unquoted fields. The separator counts as
    // well: "a;b" is quoted for ';' and left bare for ','.
    const bool quote = value.find_first_of(std::string("\"\r\n") + separator) != std::string_view::npos ||
                       (!value.empty() && (value.front() == ' ' || value.back() == ' '));
    if (!quote)
        return std::string(value);
    std::string out = "\"";
    for (char c : value) {
        if (c == '"')
            out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
    return out;
}

std::string CsvLine(const std::vector<std::string>& fields, char separator)
{
    std::string out;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out.push_back(separator);
        out += CsvField(fields[i], separator);
    }
    out += "\r\n";
    return out;
}

std::string ClassStudent::FullName() const
{
    if (surnames.empty())
        return name;
    if (name.empty())
        return surnames;
    return name + " " + surnames;
}

ClassList ReadClassList(std::span<const uint8_t> bytes)
{
    ClassList list;
    auto fail = [&](std::string message) {
        list.students.clear();
        list.error = std::move(message);
        return list;
    };
    if (bytes.size() > kMaxClassListBytes)
        return fail(KORVO_TR("ClassList", "el archivo es demasiado grande para ser una lista de clase."));
    const std::string text = DecodeTextFile(bytes);
    if (text.find('\0') != std::string::npos)
        return fail(KORVO_TR("ClassList", "no es un archivo de texto (contiene bytes nulos)."));
    const CsvParse csv = ParseCsv(text, DetectSeparator(text));
    if (!csv.error.empty())
        return fail(csv.error);
    if (csv.records.empty())
        return fail(KORVO_TR("ClassList", "el archivo está vacío: falta la fila de encabezados."));

    const CsvRecord& header = csv.records.front();
    // -1 marks a column not found; idRank starts above every rank Classify gives, so the first
    // identifier column is taken.
    int idColumn = -1, idRank = 1000, surnames = -1, first = -1, second = -1, name = -1;
    for (size_t c = 0; c < header.fields.size(); ++c) {
        int rank = 0;
        switch (Classify(header.fields[c], rank)) {
        case Column::Identifier:
            if (rank < idRank) {
                idRank = rank;
                idColumn = int(c);
            }
            break;
        case Column::Surnames: if (surnames < 0) surnames = int(c); break;
        case Column::FirstSurname: if (first < 0) first = int(c); break;
        case Column::SecondSurname: if (second < 0) second = int(c); break;
        case Column::Name: if (name < 0) name = int(c); break;
        case Column::Other: break;
        }
    }
    if (idColumn < 0)
        return fail(AtLine(header.line, KORVO_TR_NOOP("ClassList", "falta la columna del identificador (por ejemplo "
                                                                   "«Número de ID», «DNI» o «Dirección de correo») en "
                                                                   "la fila de encabezados.")));
    if (name < 0)
        return fail(AtLine(header.line, KORVO_TR_NOOP("ClassList", "falta la columna «Nombre» en la fila de encabezados.")));
    list.identifierHeader = header.fields[size_t(idColumn)];
    // Rows must reach the furthest column in use; columns not found are -1 and do not count. With
    // the name at 0, surnames at 1 and identifier at 4, a row needs 5 fields, and missing fields
    // after those are accepted.
    const int needed = std::max({idColumn, surnames, first, second, name}) + 1;

    std::set<std::string> seen;
    for (size_t r = 1; r < csv.records.size(); ++r) {
        const CsvRecord& row = csv.records[r];
        if (int(row.fields.size()) < needed)
            return fail(AtLine(row.line, KORVO_TR_NOOP("ClassList", "la fila tiene %1 campos y hacen falta %2."),
                               {std::to_string(row.fields.size()), std::to_string(needed)}));
        // Indexing without a check relies on the length test above.
        auto field = [&](int c) { return c < 0 ? std::string() : Trimmed(row.fields[size_t(c)]); };
        ClassStudent s;
        s.line = row.line;
        s.identifier = field(idColumn);
        s.name = field(name);
        // A single surnames column wins over the split pair. Trimming the joined pair removes the
        // space left when one of the two is empty.
        s.surnames = surnames >= 0 ? field(surnames) : Trimmed(field(first) + " " + field(second));
        if (s.identifier.empty())
            return fail(AtLine(row.line, KORVO_TR_NOOP("ClassList", "falta el identificador del alumno.")));
        if (s.name.empty() && s.surnames.empty())
            return fail(AtLine(row.line, KORVO_TR_NOOP("ClassList", "falta el nombre del alumno.")));
        // A quoted field can carry line breaks and other control characters. Refusing them also
        // keeps out 0x1F, the byte DrawUnknown puts between the pieces it hashes.
        for (char c : s.identifier)
            if (static_cast<unsigned char>(c) < 0x20)
                return fail(AtLine(row.line, KORVO_TR_NOOP("ClassList", "el identificador tiene caracteres de control.")));
        // Compared byte by byte, so "A1" and "a1" are two students. A repeat would give both the
        // same sample, since the draws depend on the identifier.
        if (!seen.insert(s.identifier).second)
            return fail(AtLine(row.line, KORVO_TR_NOOP("ClassList", "el identificador «%1» ya está en otra fila."),
                               {s.identifier}));
        list.students.push_back(std::move(s));
    }
    if (list.students.empty())
        return fail(KORVO_TR("ClassList", "la lista no tiene ningún alumno (solo la fila de encabezados)."));
    return list;
}

namespace {

// Lower case without accents, punctuation as spaces.
std::string Flatten(std::string_view name)
{
    std::string flat;
    for (size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (c < 0x80) {
            // Punctuation becomes a space, so "Pérez-Ruiz" counts as two words.
            flat.push_back(std::isalnum(c) ? char(std::tolower(c)) : ' ');
            continue;
        }
        // 0xC3 leads the two-byte forms of U+00C0 to U+00FF, and the second byte minus 0x80 is the
        // place in the table: "é" is C3 A9, place 41, which holds 'e'.
        if ((c == 0xC3) && i + 1 < name.size()) {
            const unsigned char d = static_cast<unsigned char>(name[i + 1]);
            if (d >= 0x80 && d <= 0xBF) {
                const char base = kLatin1Base[d - 0x80];
                ++i;
                if (base != 0) {
                    flat.push_back(base);
                    continue;
                }
                // Characters without a base letter in the table, such as "×", part words as
                // punctuation does.
                flat.push_back(' ');
                continue;
            }
        }
        // Other letters keep their bytes, so their case and accents still count in NameKey.
        flat.push_back(char(c));
    }
    return flat;
}

} // namespace

// Makes "García López, Ana" and "Ana García López" equal: both become "ana garcia lopez". A name
// of nothing but ASCII punctuation gives an empty key.
std::string NameKey(std::string_view name)
{
    const std::string flat = Flatten(name);
    // Words sorted, one space between them.
    std::vector<std::string> words;
    size_t p = 0;
    while (p < flat.size()) {
        while (p < flat.size() && flat[p] == ' ')
            ++p;
        size_t e = p;
        while (e < flat.size() && flat[e] != ' ')
            ++e;
        // Trailing spaces leave an empty word, which is skipped.
        if (e > p)
            words.emplace_back(flat.substr(p, e - p));
        p = e;
    }
    std::sort(words.begin(), words.end());
    std::string out;
    for (const std::string& w : words) {
        if (!out.empty())
            out.push_back(' ');
        out += w;
    }
    return out;
}

} // namespace korvo
