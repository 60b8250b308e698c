#include "model/NumberText.h"

#include "model/Translate.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace korvo {

namespace {

// The number alone through its conversion `spec` ("%.2f"), with a decimal point: printf
// writes the C library's, which the GUI framework takes from the environment (a comma on
// many Spanish-speaking systems).
std::string Number(const std::string& spec, double value)
{
    const int n = std::snprintf(nullptr, 0, spec.c_str(), value);
    if (n <= 0)
        return {};
    std::string text(std::size_t(n) + 1, '\0');
    std::snprintf(text.data(), text.size(), spec.c_str(), value);
    text.resize(std::size_t(n));
    const char* point = std::localeconv()->decimal_point;
    if (point != nullptr && *point != '\0' && std::strcmp(point, ".") != 0)
        if (const std::size_t at = text.find(point); at != std::string::npos)
            text.replace(at, std::strlen(point), ".");
    return text;
}

// The format's text before and after its one conversion ("%%" being a percent sign), and
// the number between them with a decimal point.
struct FormattedParts {
    std::string before, number, after;
};

FormattedParts FormatParts(const char* format, double value)
{
    FormattedParts parts;
    std::string spec;
    std::string* text = &parts.before;
    for (const char* c = format; *c != '\0'; ++c) {
        if (c[0] == '%' && c[1] == '%') {
            text->push_back('%');
            ++c;
        } else if (c[0] == '%' && text == &parts.before) {
            // '%', its flags, width and precision, then its letter.
            const char* letter = c + 1 + std::strcspn(c + 1, "aAeEfFgG");
            if (*letter == '\0')
                break;
            spec.assign(c, letter + 1);
            c = letter;
            text = &parts.after;
        } else {
            text->push_back(*c);
        }
    }
    parts.number = Number(spec, value);
    // A negative value shows as zero exactly when its magnitude does.
    if (std::signbit(value) && !std::isnan(value)) {
        std::string zero = Number(spec, 0.0);
        if (Number(spec, -value) == zero)
            parts.number = std::move(zero);
    }
    return parts;
}

} // namespace

std::string FormatNumber(const char* format, double value)
{
    FormattedParts parts = FormatParts(format, value);
    return parts.before + parts.number + parts.after;
}

std::string FormatNumberForReading(const char* format, double value)
{
    FormattedParts parts = FormatParts(format, value);
    if (const std::size_t at = parts.number.find('.'); at != std::string::npos)
        parts.number[at] = DisplayDecimalSeparator();
    return parts.before + parts.number + parts.after;
}

} // namespace korvo
