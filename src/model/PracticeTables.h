#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/CComponentes.h"
#include "model/ClassWork.h"
#include "model/CIndicadores.h"
#include "model/CReacciones.h"
#include "model/CReactivos.h"

namespace korvo {

// A date as the practice files store it: a status (0 = valid) and days since
// 1899-12-30 00:00, the fraction being the time of day.
struct OleDate {
    uint32_t status = 0;
    double days = 0;
    bool operator==(const OleDate&) const = default;
};

// Fixed substance positions that every practice honours.
inline constexpr int32_t kWater = 0;
inline constexpr int32_t kOxygen = 1;

// The practice data the application holds: the four tables, the texts and the
// flags. Replaced as a whole whenever a practice file is read.
class PracticeTables {
public:
    std::vector<CComponentes> components;
    std::vector<CReactivos> reagents;
    std::vector<CReacciones> reactions;
    std::vector<CIndicadores> indicators;

    std::string title;
    std::string description;
    std::string notesTheory;
    std::string notesProcedure;
    std::string notesResults;
    std::string author;
    std::string reservedText;
    OleDate createdOn;
    int32_t speedAdjustable = 1;
    int32_t propertiesAllowed = 1;

    // The results the student hands in (empty: a practice without answers).
    std::vector<PracticeAnswer> answers;
    // Set in a file drawn for one student of a class.
    std::optional<StudentVariant> variant;

    // Sections of a file's extension block that this program does not know (written by a
    // later one), kept so that saving the practice again keeps them.
    struct ForeignSection {
        std::string tag;
        std::vector<uint8_t> payload;
    };
    std::vector<ForeignSection> foreignSections;

    int32_t SubstanceCount() const { return int32_t(components.size()); }
    // The substance at a position, or null for "no substance" and any position
    // outside the table. Every use of a stored reference goes through here.
    const CComponentes* Substance(int32_t position) const
    {
        return position >= 0 && position < SubstanceCount() ? &components[size_t(position)] : nullptr;
    }
    const CIndicadores* Indicator(int32_t position) const
    {
        return position >= 0 && position < int32_t(indicators.size()) ? &indicators[size_t(position)] : nullptr;
    }
    // Position of the first substance whose id equals `id`, or SubstanceCount().
    int32_t FindSubstance(int32_t id) const;

    // The tables before any practice is loaded: three substances, title "Nueva".
    static PracticeTables Startup(OleDate now);
};

// Days since 1899-12-30 for the current local time.
OleDate OleDateNow();

// The calendar date and the time of day, to the nearest second, that `days` since
// 1899-12-30 stand for (no time zone: the wall-clock time the file holds).
struct CalendarTime {
    int year = 0;
    unsigned month = 0, day = 0;
    int hour = 0, minute = 0, second = 0;
};
// Nothing when `days` is not finite or lies beyond some 1600 years before the epoch
// or 8000 after it.
std::optional<CalendarTime> OleDateCalendar(double days);

} // namespace korvo
