/*
 * Keeps two process-wide settings, the translation function and the decimal separator, in
 * file-level variables and reads them at each call, so a text translated before
 * SetTranslateFunction runs stays in the source language.
 */
#include "model/Translate.h"

#include <vector>

namespace korvo {

namespace {

TranslateFunction translateFunction = nullptr;
char decimalSeparator = '.';

} // namespace

void SetTranslateFunction(TranslateFunction function) { translateFunction = function; }

std::string Translate(const char* context, const char* text)
{
    if (translateFunction == nullptr || text == nullptr)
        return text == nullptr ? std::string() : std::string(text);
    return translateFunction(context, text);
}

std::string Arg(std::string_view pattern, std::initializer_list<std::string_view> args)
{
    const std::vector<std::string_view> list(args);
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size()) {
            const char next = pattern[i + 1];
            // Placeholders count from 1 and the list from 0: "%2 de %1" with a and b gives "b de
            // a". Arguments go straight to the output, so a "%1" inside one is not replaced.
            if (next >= '1' && next <= '9' && std::size_t(next - '1') < list.size()) {
                out += list[std::size_t(next - '1')];
                ++i;
                continue;
            }
        }
        out.push_back(c);
    }
    return out;
}

char DisplayDecimalSeparator() { return decimalSeparator; }

void SetDisplayDecimalSeparator(char separator) { decimalSeparator = separator; }

} // namespace korvo
