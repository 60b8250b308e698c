#include "dialogs/TitrationData.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <span>

#include "model/PracticeTables.h"
#include "practice/FileIO.h"

namespace korvo {

std::string DataColumnsText(const std::string& heading, const std::array<std::string, 2>& names,
                            const std::vector<std::array<double, 2>>& rows, std::array<int, 2> decimals,
                            DataSeparator separator)
{
    const char sep = separator == DataSeparator::Comma ? ',' : '\t';
    std::string text = heading + "\r\n\r\n";
    text += names[0] + sep + names[1] + "\r\n";
    char line[160];
    for (const auto& row : rows) {
        std::snprintf(line, sizeof line, "%.*f%c%.*f\r\n", decimals[0], row[0], sep, decimals[1], row[1]);
        text += line;
    }
    return text;
}

std::string TitrationDataText(const std::list<TitrationPoint>& points, DataSeparator separator)
{
    std::vector<std::array<double, 2>> rows;
    rows.reserve(points.size());
    for (auto it = points.rbegin(); it != points.rend(); ++it)
        rows.push_back({it->volume, it->pH});
    return DataColumnsText("-Korvo- DATOS DE TITULACION", {"Volumen (ml)", "pH"}, rows, {2, 2}, separator);
}

std::optional<QString> SaveTitrationData(const QString& path, const std::list<TitrationPoint>& points,
                                         DataSeparator separator)
{
    return SaveDataText(path, TitrationDataText(points, separator));
}

std::optional<QString> SaveDataText(const QString& path, const std::string& text)
{
    const auto* first = reinterpret_cast<const uint8_t*>(text.data());
    const std::filesystem::path target(path.toStdU16String());
    if (auto error = WriteFileReplacing(target, std::span<const uint8_t>(first, text.size())))
        return QStringLiteral("No se pudieron guardar los datos en \"%1\": %2")
            .arg(path, QString::fromStdString(*error));
    return std::nullopt;
}

} // namespace korvo
