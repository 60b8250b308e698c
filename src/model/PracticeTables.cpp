/*
 * Looks substances up by id, builds the tables the program starts with, and turns day counts from
 * 1899-12-30 into calendar dates and the local clock into such counts. Startup fills a fresh set
 * of tables through one helper and stamps it with the date its caller passes in. The two date
 * functions share the epoch but keep no state, and both work in wall-clock time.
 */
#include "model/PracticeTables.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace korvo {

int32_t PracticeTables::FindSubstance(int32_t id) const
{
    // Scans from the front, so the first of several equal ids wins. A miss gives one past the last
    // position, which Substance() turns into null; an empty table gives 0, with the same result.
    for (size_t i = 0; i < components.size(); ++i)
        if (components[i].id == id)
            return int32_t(i);
    return SubstanceCount();
}

namespace {

CComponentes MakeSubstance(const char* name, const char* formula, double molarMass, double density,
                           double specificHeat, Colour colour, int32_t roomState, double k,
                           double melting, double boiling, const char* cation, const char* anion,
                           double sol1, double sol2, int32_t texture)
{
    CComponentes s;
    // All startup substances share id 0, so FindSubstance(0) finds the first of them and any other
    // id gives the count, 3.
    s.id = 0;
    s.name = name;
    s.formula = formula;
    s.molarMass = molarMass;
    s.density = density;
    s.specificHeat = specificHeat;
    s.colour = colour;
    s.roomState = roomState;
    s.dissociationK = k;
    s.meltingPoint = melting;
    s.boilingPoint = boiling;
    s.cation = cation;
    s.cationCount = 1;
    s.anion = anion;
    s.anionCount = 1;
    s.cationCharge = 1;
    s.anionCharge = -1;
    s.solubility1 = sol1;
    s.solubility2 = sol2;
    s.solubilityTemp1 = 0;
    s.solubilityTemp2 = 100;
    s.texture = texture;
    // Comes after both solubility points (at 0 and 100 °C) have been filled in.
    s.UpdateSolubilityLine();
    return s;
}

} // namespace

PracticeTables PracticeTables::Startup(OleDate now)
{
    PracticeTables t;
    // Pushed first because water has to sit at position kWater, 0.
    t.components.push_back(MakeSubstance("Agua", "H2O", 18, 1, 1, 0xFEFEFE, 1, 1e-14, 0, 100,
                                         "H+", "OH-", 100, 100, 0));
    t.components.push_back(MakeSubstance("Hidroxido de sodio", "NaOH", 40, 2.163, 31.8, 0x00FF00, 0, -1,
                                         800.4, 1413, "Na+", "OH-", 37.5, 39.8, 2));
    t.components.push_back(MakeSubstance("Sulfato de cobre", "CuSO2", 159.63, 3.606, 1, 0xFF0000, 0, -1,
                                         800.4, 1413, "Cu", "SO4-2", 14.3, 75.4, 1));
    t.title = "Nueva";
    t.createdOn = now;
    t.speedAdjustable = 1;
    t.propertiesAllowed = 1;
    return t;
}

std::optional<CalendarTime> OleDateCalendar(double days)
{
    // NaN would pass both range comparisons, hence the separate finite test. The bounds also keep
    // the cast to long and the calendar year in range.
    if (!std::isfinite(days) || days < -600000 || days > 3000000)
        return std::nullopt;
    // Floor, not truncation, keeps the time of day positive before the epoch: -1.25 becomes day -2
    // plus 0.75, that is 1899-12-28 18:00.
    const double whole = std::floor(days);
    long seconds = std::lround((days - whole) * 86400.0);
    long dayCount = long(whole);
    // Rounding can reach a full day: 0.999999 of a day is 86399.91 seconds, rounded to 86400.
    // Without the carry the hour would be 24.
    if (seconds >= 86400) {
        seconds -= 86400;
        ++dayCount;
    }
    using namespace std::chrono;
    const sys_days epoch = sys_days{year{1899} / December / 30};
    const year_month_day ymd{epoch + std::chrono::days(dayCount)};
    CalendarTime t;
    t.year = int(ymd.year());
    t.month = unsigned(ymd.month());
    t.day = unsigned(ymd.day());
    t.hour = int(seconds / 3600);
    t.minute = int(seconds / 60 % 60);
    t.second = int(seconds % 60);
    return t;
}

OleDate OleDateNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#if defined(_WIN32)
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    // Days from 1899-12-30 to the local calendar date, plus the time of day.
    const std::chrono::year_month_day ymd{std::chrono::year{local.tm_year + 1900},
                                          std::chrono::month{unsigned(local.tm_mon + 1)},
                                          std::chrono::day{unsigned(local.tm_mday)}};
    const std::chrono::year_month_day epoch{std::chrono::year{1899}, std::chrono::month{12}, std::chrono::day{30}};
    // Subtracting calendar dates counts whole days, so daylight saving changes do not disturb it.
    // The time of day is added below; 18:00 adds 0.75.
    const auto days = (std::chrono::sys_days{ymd} - std::chrono::sys_days{epoch}).count();
    OleDate d;
    d.days = double(days) + (local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec) / 86400.0;
    return d;
}

} // namespace korvo
