// Numbers as the program shows them: never a negative zero, always a decimal point.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "model/NumberText.h"
#include "model/Translate.h"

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
        {"%.1f %%", -12.34, "-12.3 %"},
        {"Vol=%.2f, pH", 1234.5, "Vol=1234.50, pH"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.format << " " << c.value);
        EXPECT_EQ(FormatNumber(c.format, c.value), c.shown);
    }
    // Infinity prints no digits at all, so a rule that drops the minus when no nonzero digit
    // appears must still leave this one alone.
    EXPECT_EQ(FormatNumber("%.2f", -std::numeric_limits<double>::infinity()), "-inf");
}

// A window program's C library writes the decimal separator of the user's environment;
// the numbers it shows keep a decimal point all the same, and the format's own commas stay.
TEST(NumberText, ADecimalPointWhateverTheLocale)
{
    // A null locale only queries the current one. The result is copied because a later setlocale
    // call may overwrite the string it points to.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    bool decimalComma = false;
    // Locale names differ between systems, so several spellings are tried. One that is accepted
    // but has no decimal comma stays set until the next try or the restore below.
    for (const char* name : {"es_ES.UTF-8", "es_ES.utf8", "de_DE.UTF-8", "fr_FR.UTF-8", "es_ES", "de_DE"})
        if (std::setlocale(LC_NUMERIC, name) != nullptr && std::strcmp(std::localeconv()->decimal_point, ",") == 0) {
            decimalComma = true;
            break;
        }
    // GTEST_SKIP returns from the test, so the locale has to be restored before it.
    if (!decimalComma) {
        std::setlocale(LC_NUMERIC, previous.c_str());
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    EXPECT_EQ(FormatNumber("Vol=%.2f, pH", 1.5), "Vol=1.50, pH");
    EXPECT_EQ(FormatNumber("%.2e", 12345.0), "1.23e+04");
    EXPECT_EQ(FormatNumber("%.2f", -0.001), "0.00");
    // The locale belongs to the whole process. The checks above are EXPECT, not ASSERT, so a
    // failure still reaches this restore.
    std::setlocale(LC_NUMERIC, previous.c_str());
}

// Numbers for reading take the reader's decimal separator; the text around them and the
// numbers for files keep their points.
TEST(NumberText, ReadingUsesTheLanguagesSeparatorOnlyInTheNumber)
{
    // This setting outlasts the call and would change later tests, so the point is put back at the
    // end.
    SetDisplayDecimalSeparator(',');
    EXPECT_EQ(FormatNumberForReading("%.2f ml.", 12.5), "12,50 ml.");
    // The sign rule holds here too: -0.04 becomes 0,0, and the point of "Vol." is left alone.
    EXPECT_EQ(FormatNumberForReading("Vol. %.1f", -0.04), "Vol. 0,0");
    EXPECT_EQ(FormatNumberForReading("%.2e", 1500.0), "1,50e+03");
    EXPECT_EQ(FormatNumberForReading("%.0f \u00BA" "C", 21.4), "21 \u00BA" "C");
    EXPECT_EQ(FormatNumber("%.2f", 12.5), "12.50");
    SetDisplayDecimalSeparator('.');
    EXPECT_EQ(FormatNumberForReading("%.2f", 12.5), "12.50");
}

TEST(Translate, PlaceholdersAreFilledWhereverTheTranslationPutsThem)
{
    const struct {
        const char* pattern;
        std::vector<std::string_view> args;
        const char* filled;
    } cases[] = {
        {"%1 de %2", {"uno", "dos"}, "uno de dos"},
        {"%2 from %1", {"uno", "dos"}, "dos from uno"},
        {"%1%1", {"a"}, "aa"},
        {"100 %", {}, "100 %"},
        {"%3 sin argumento", {"a"}, "%3 sin argumento"},
        {"%1", {"%2"}, "%2"},  // an argument is not read again
        {"al final %", {"x"}, "al final %"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        // Each braced list has a fixed length, so every argument count in the table needs its own
        // branch. A row with three arguments would fall into the last branch and be filled with
        // none.
        std::string filled;
        if (c.args.size() == 2)
            filled = Arg(c.pattern, {c.args[0], c.args[1]});
        else if (c.args.size() == 1)
            filled = Arg(c.pattern, {c.args[0]});
        else
            filled = Arg(c.pattern, {});
        EXPECT_EQ(filled, c.filled);
    }
}

TEST(Translate, TextsStaySpanishUntilAFunctionIsInstalled)
{
    EXPECT_EQ(KORVO_TR("Prueba", "Vaso de precipitados"), "Vaso de precipitados");
    SetTranslateFunction([](const char* context, const char* text) {
        return std::string(context) + ":" + text;
    });
    EXPECT_EQ(KORVO_TR("Prueba", "Probeta"), "Prueba:Probeta");
    // The NOOP form yields the source text even while a function is installed.
    EXPECT_STREQ(KORVO_TR_NOOP("Prueba", "Probeta"), "Probeta");
    // A null function brings back the untranslated text, which the first check of this test also
    // relies on.
    SetTranslateFunction(nullptr);
    EXPECT_EQ(Translate("Prueba", "Probeta"), "Probeta");
}

} // namespace
} // namespace korvo
