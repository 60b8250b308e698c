#include "model/NumberText.h"

#include <cmath>
#include <cstdio>

namespace korvo {

namespace {

std::string Print(const char* format, double value)
{
    char buffer[128];
    const int n = std::snprintf(buffer, sizeof buffer, format, value);
    return n < 0 ? std::string() : std::string(buffer);
}

} // namespace

std::string FormatNumber(const char* format, double value)
{
    // A negative value shows as zero exactly when its magnitude does.
    if (std::signbit(value) && !std::isnan(value)) {
        const std::string zero = Print(format, 0.0);
        if (Print(format, -value) == zero)
            return zero;
    }
    return Print(format, value);
}

} // namespace korvo
