#include "dialogs/TitrationData.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <span>

#include "model/PracticeTables.h"
#include "practice/FileIO.h"

namespace korvo {

std::string TitrationDataText(const std::list<TitrationPoint>& points, DataSeparator separator)
{
    const char sep = separator == DataSeparator::Comma ? ',' : '\t';
    std::string text = "-Korvo- DATOS DE TITULACION\r\n\r\n";
    text += std::string("Volumen (ml)") + sep + "pH\r\n";
    char line[96];
    for (auto it = points.rbegin(); it != points.rend(); ++it) {
        std::snprintf(line, sizeof line, "%.2f%c%.2f\r\n", it->volume, sep, it->pH);
        text += line;
    }
    return text;
}

std::optional<QString> SaveTitrationData(const QString& path, const std::list<TitrationPoint>& points,
                                         DataSeparator separator)
{
    const std::string text = TitrationDataText(points, separator);
    const auto* first = reinterpret_cast<const uint8_t*>(text.data());
    const std::filesystem::path target(path.toStdU16String());
    if (auto error = WriteFileReplacing(target, std::span<const uint8_t>(first, text.size())))
        return QStringLiteral("No se pudieron guardar los datos en \"%1\": %2")
            .arg(path, QString::fromStdString(*error));
    return std::nullopt;
}

} // namespace korvo
