/*
 * Turns pairs of figures into two-column text and writes such text to a file. Titration points are
 * first put in order of age and then go through the same formatter as other headed data, while a
 * second formatter without a heading applies the decimal comma to tabs as well. Saving takes
 * finished text, so formatting and file errors stay apart.
 */
#include "dialogs/TitrationData.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <span>

#include "model/NumberText.h"
#include "model/PracticeTables.h"
#include "practice/FileIO.h"

namespace korvo {

std::string DataColumnsText(const std::string& heading, const std::array<std::string, 2>& names,
                            const std::vector<std::array<double, 2>>& rows, std::array<int, 2> decimals,
                            DataSeparator separator, char decimalSeparator)
{
    // The decimal comma is used only with comma-separated output; tabs keep the point whatever the
    // separator asked for. A row of 12.5 and 7 at two decimals becomes "12,50;7.00" with its
    // second point also turned into a comma, or "12.50", a tab and "7.00".
    const bool decimalComma = separator == DataSeparator::Comma && decimalSeparator == ',';
    const char sep = separator == DataSeparator::Tab ? '\t' : decimalComma ? ';' : ',';
    const std::string formats[2] = {"%." + std::to_string(decimals[0]) + "f", "%." + std::to_string(decimals[1]) + "f"};
    auto number = [decimalComma](const std::string& format, double value) {
        std::string text = FormatNumber(format.c_str(), value);
        if (decimalComma)
            std::replace(text.begin(), text.end(), '.', ',');
        return text;
    };
    std::string text = heading + "\r\n\r\n";
    text += names[0] + sep + names[1] + "\r\n";
    for (const auto& row : rows)
        text += number(formats[0], row[0]) + sep + number(formats[1], row[1]) + "\r\n";
    return text;
}

std::string SpreadsheetColumnsText(const std::array<std::string, 2>& names,
                                   const std::vector<std::array<double, 2>>& rows, std::array<int, 2> decimals,
                                   DataSeparator separator, char decimalSeparator)
{
    // Unlike in DataColumnsText, the choice of tabs plays no part here: tabbed columns get decimal
    // commas too. The semicolon is needed only without tabs, where a comma would be both decimal
    // and column mark.
    const bool decimalComma = decimalSeparator == ',';
    const char sep = separator == DataSeparator::Tab ? '\t' : decimalComma ? ';' : ',';
    auto number = [decimalComma](int places, double value) {
        std::string text = FormatNumber(("%." + std::to_string(places) + "f").c_str(), value);
        if (decimalComma)
            std::replace(text.begin(), text.end(), '.', ',');
        return text;
    };
    std::string text = names[0] + sep + names[1] + "\r\n";
    for (const auto& row : rows)
        text += number(decimals[0], row[0]) + sep + number(decimals[1], row[1]) + "\r\n";
    return text;
}

std::string TitrationDataText(const std::list<TitrationPoint>& points, DataSeparator separator,
                              char decimalSeparator)
{
    std::vector<std::array<double, 2>> rows;
    rows.reserve(points.size());
    // The list starts with the newest point, so walking it backwards puts the oldest row first.
    for (auto it = points.rbegin(); it != points.rend(); ++it)
        rows.push_back({it->volume, it->pH});
    return DataColumnsText("-Korvo- DATOS DE TITULACION", {"Volumen (ml)", "pH"}, rows, {2, 2}, separator,
                           decimalSeparator);
}

// Answers one of two characters: a comma when the system uses exactly that, and a point for
// anything else.
char SystemDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    return point == QStringLiteral(",") ? ',' : '.';
}

std::optional<QString> SaveTitrationData(const QString& path, const std::list<TitrationPoint>& points,
                                         DataSeparator separator, char decimalSeparator)
{
    return SaveDataText(path, TitrationDataText(points, separator, decimalSeparator));
}

std::optional<QString> SaveDataText(const QString& path, const std::string& text)
{
    const auto* first = reinterpret_cast<const uint8_t*>(text.data());
    // Going through UTF-16 keeps accents and other non-ASCII characters of the path, whatever the
    // narrow encoding of the system.
    const std::filesystem::path target(path.toStdU16String());
    // A value returned here is the error text, so the branch is the failure; an empty result means
    // the file was written.
    if (auto error = WriteFileReplacing(target, std::span<const uint8_t>(first, text.size())))
        return QCoreApplication::translate("TitrationData", "No se pudieron guardar los datos en \"%1\": %2")
            .arg(path, QString::fromStdString(*error));
    return std::nullopt;
}

} // namespace korvo
