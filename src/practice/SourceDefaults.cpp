/*
 * Supplies starting values for new substances, reactions and indicators, and turns formulas into
 * rich text. DefaultFormulaMarks gives one mark per byte, and FormulaRtf emits a control word only
 * where the mark changes. The overload without marks joins the two.
 */
#include "practice/SourceDefaults.h"

#include <cctype>

namespace korvo {

std::vector<FormulaMark> DefaultFormulaMarks(std::string_view formula)
{
    std::vector<FormulaMark> marks;
    marks.reserve(formula.size());
    bool lowered = false;
    char previous = ' ';
    for (const char c : formula) {
        const bool digit = c >= '0' && c <= '9';
        // A non-digit clears the flag, so a digit is lowered only directly after a letter, a ')'
        // or another lowered digit. In "2H2O" the first 2 follows the initial space and stays; the
        // second follows H and drops.
        lowered = digit && (lowered || std::isalpha(static_cast<unsigned char>(previous)) || previous == ')');
        marks.push_back(lowered ? FormulaMark::Sub : FormulaMark::Normal);
        previous = c;
    }
    return marks;
}

std::string FormulaRtf(std::string_view formula, const std::vector<FormulaMark>& marks)
{
    std::string body;
    FormulaMark current = FormulaMark::Normal;
    for (size_t i = 0; i < formula.size(); ++i) {
        const char c = formula[i];
        const FormulaMark mark = i < marks.size() ? marks[i] : FormulaMark::Normal;
        if (mark != current) {
            body += mark == FormulaMark::Sub ? "\\dn6 " : mark == FormulaMark::Super ? "\\up6 " : "\\up0 ";
            current = mark;
        }
        // These three characters are RTF syntax and need a backslash to appear as text.
        if (c == '\\' || c == '{' || c == '}')
            body += '\\';
        body += c;
    }
    if (current != FormulaMark::Normal)
        body += "\\up0";
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang3082{\\fonttbl{\\f0\\fswiss\\fcharset0 MS Sans Serif;}}\r\n"
           "\\viewkind4\\uc1\\pard\\f0\\fs17 " +
           body + "\\par\r\n}\r\n";
}

std::string FormulaRtf(std::string_view formula) { return FormulaRtf(formula, DefaultFormulaMarks(formula)); }

CComponentes NewSubstance()
{
    CComponentes s;
    s.colour = kColourless;
    s.solubilityTemp1 = 0;
    s.solubilityTemp2 = 100;
    s.UpdateSolubilityLine();
    return s;
}

CReacciones NewReaction()
{
    CReacciones x;
    x.unlimited = 1;
    return x;
}

CIndicadores NewIndicator()
{
    CIndicadores ind;
    ind.component = 0;
    ind.variable = "pH";
    return ind;
}

} // namespace korvo
