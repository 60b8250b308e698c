// Numbers as the program shows them: never a negative zero.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/NumberText.h"

namespace korvo {
namespace {

TEST(NumberText, AValueThatRoundsToZeroIsShownUnsigned)
{
    const struct {
        const char* format;
        double value;
        const char* shown;
    } cases[] = {
        {"%.2f", -0.0, "0.00"},
        {"%.2f", -0.004, "0.00"},
        {"%.2f", -0.005, "-0.01"},
        {"%.2f", -1.5, "-1.50"},
        {"%.2f", 0.004, "0.00"},
        {"Lectura: %.2f ml.", -1e-12, "Lectura: 0.00 ml."},
        {"%.0f \u00BA" "C", -0.4, "0 \u00BA" "C"},
        {"%.0f \u00BA" "C", -0.6, "-1 \u00BA" "C"},
        {"%.2e", -0.0, "0.00e+00"},
        {"%.2e", -1e-300, "-1.00e-300"},
        {"%.4f", -0.00001, "0.0000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.format << " " << c.value);
        EXPECT_EQ(FormatNumber(c.format, c.value), c.shown);
    }
    EXPECT_EQ(FormatNumber("%.2f", -std::numeric_limits<double>::infinity()), "-inf");
}

} // namespace
} // namespace korvo
