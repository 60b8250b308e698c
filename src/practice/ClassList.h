#pragma once
// Comma-separated files of a class: the class list a school exports (a header row, then a
// row per student with the identifier, the surname(s) and the name), and the small CSV
// reading and writing the class files share. No Qt.
//
// A class list comes as the school's software or a spreadsheet wrote it: UTF-8 (with or
// without its byte-order mark) or Windows-1252, fields separated by commas or semicolons,
// quoted where they hold the separator, a quote or a line break ("" is a quote inside
// quotes), lines ending in CR LF or LF. The columns are found by their header: the
// identifier (ID number, DNI, e-mail or user name, what the school's Moodle matches
// on), "Apellido(s)" (or the first and second surnames) and "Nombre"; other columns are
// ignored.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvo {

// A file that is no class list at all is refused before it is read further.
inline constexpr size_t kMaxClassListBytes = 4u * 1024 * 1024;

// A text file's bytes as UTF-8: a UTF-8 byte-order mark is dropped; bytes that are not
// valid UTF-8 are read as Windows-1252.
std::string DecodeTextFile(std::span<const uint8_t> bytes);

struct CsvRecord {
    size_t line = 0;  // the file line the record starts on (1: the first)
    std::vector<std::string> fields;
};

struct CsvParse {
    std::vector<CsvRecord> records;  // blank lines are left out
    std::string error;               // Spanish, naming the line; empty when read
};

// The separator of the file: ';' or ',' (or a tab), whichever the first line uses most
// outside quotes; ',' when it uses none.
char DetectSeparator(std::string_view text);

// Splits UTF-8 text into records.
CsvParse ParseCsv(std::string_view text, char separator);

// A field as CSV writes it: quoted when it holds the separator, a quote, a line break or
// leading or trailing spaces.
std::string CsvField(std::string_view value, char separator);
// A whole line, with CR LF at its end.
std::string CsvLine(const std::vector<std::string>& fields, char separator);

struct ClassStudent {
    std::string identifier;
    std::string surnames;
    std::string name;
    size_t line = 0;
    // "Nombre Apellidos", for files and messages.
    std::string FullName() const;
};

struct ClassList {
    std::vector<ClassStudent> students;
    std::string identifierHeader;  // the header of the identifier column, as the file has it
    std::string error;             // Spanish; when set, `students` is empty
};

// Reads a class list. Refused with a message naming the line: no header with an
// identifier and a name column, a row without identifier or name, a row with fewer
// fields than the header needs, an identifier that appears twice, a quote left open, no
// student at all.
ClassList ReadClassList(std::span<const uint8_t> bytes);

// A person's name reduced for comparison: lower case, without accents, words sorted, so
// that "Pérez García, Ana" and "ana perez garcia" compare equal.
std::string NameKey(std::string_view name);

} // namespace korvo
