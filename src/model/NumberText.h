#pragma once
// Numbers as the program shows them: one value through a printf format ("%.2f", "%.0f ºC",
// "%.2e"), never as a negative zero, and always with a decimal point whatever the C
// library's locale. A value whose magnitude the format rounds away is shown as 0 ("0.00",
// not "-0.00").

#include <string>

namespace korvo {

// `format` holds exactly one conversion of a double.
std::string FormatNumber(const char* format, double value);

// The same number for the user to read: with the decimal separator of the user's language
// (DisplayDecimalSeparator in model/Translate.h). Never for a file.
std::string FormatNumberForReading(const char* format, double value);

} // namespace korvo
