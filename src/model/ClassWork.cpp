/*
 * Works out the value an answer should have and supplies the separate checks for a typed one. The
 * expected value is either fixed or a reagent's unknown amount scaled by a factor; typed text
 * becomes a number or nothing, and units are compared by spelling, with no conversion. No state is
 * kept between calls, and a missing or unreadable value comes back as an empty optional, not as
 * zero.
 */
#include "model/ClassWork.h"

#include <charconv>
#include <cmath>
#include <string>

#include "model/PracticeTables.h"

namespace korvo {

// The first of several equal names wins. The pointer goes into `answers`, so changing that vector
// can invalidate it.
const GivenAnswer* StudentWork::Find(std::string_view answerName) const
{
    for (const GivenAnswer& a : answers)
        if (a.name == answerName)
            return &a;
    return nullptr;
}

std::optional<double> UnknownAmount(const PracticeTables& tables, std::string_view reagent)
{
    for (const CReactivos& r : tables.reagents) {
        if (r.name != reagent)
            continue;
        // A reagent of this name without an unknown line does not end the search; a later one of
        // the same name can still supply it.
        for (const CContenido& line : r.contents)
            if (line.unknown)
                return line.moles;
    }
    return std::nullopt;
}

std::optional<double> ExpectedValue(const PracticeTables& tables, const PracticeAnswer& answer)
{
    // A fixed value takes precedence even when an unknown is named too.
    if (answer.value)
        return answer.value;
    if (answer.unknown.empty())
        return std::nullopt;
    const std::optional<double> amount = UnknownAmount(tables, answer.unknown);
    if (!amount)
        return std::nullopt;
    return *amount * answer.factor;
}

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && IsSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

std::string UnitKey(std::string_view unit)
{
    std::string out;
    for (size_t i = 0; i < unit.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(unit[i]);
        if (IsSpace(char(c)) || c == '.' || c == '*' || c == '(' || c == ')')
            continue;
        // The middle dot (U+00B7, C2 B7 in UTF-8) between symbols.
        if (c == 0xC2 && i + 1 < unit.size() && static_cast<unsigned char>(unit[i + 1]) == 0xB7) {
            ++i;
            continue;
        }
        out.push_back(c < 0x80 ? char(std::tolower(c)) : char(c));
    }
    return out;
}

} // namespace

std::optional<double> ParseAnswerNumber(std::string_view text)
{
    text = Trim(text);
    if (text.empty() || text.size() > 64)
        return std::nullopt;
    std::string s(text);
    // from_chars reads only a decimal point and no leading plus. "1,5" gives 1.5, while "1,234.5"
    // becomes "1.234.5" and is refused below because text remains after the number.
    for (char& c : s)
        if (c == ',')
            c = '.';
    if (s.front() == '+')
        s.erase(0, 1);
    double value = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), value);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool SameUnit(std::string_view a, std::string_view b)
{
    return UnitKey(a) == UnitKey(b);
}

bool WithinTolerance(double given, double expected, double tolerance, bool relative)
{
    if (!std::isfinite(given) || !std::isfinite(expected))
        return false;
    // 5 percent of 0.08 allows 0.004; an expected 0 with a relative tolerance accepts only 0.
    const double allowed = relative ? std::fabs(expected) * tolerance / 100.0 : std::fabs(tolerance);
    // A hair more than the tolerance, so that a value exactly at the bound, written in
    // decimal, is not lost to the binary form of either number.
    return std::fabs(given - expected) <= allowed * (1 + 1e-9) + 1e-12 * std::fabs(expected);
}

std::string ExactNumberText(double value)
{
    // The shortest form of a double takes at most 24 characters, so the conversion cannot run out
    // of room.
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

} // namespace korvo
