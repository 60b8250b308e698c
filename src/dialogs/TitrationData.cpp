#include "dialogs/TitrationData.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <span>

#include "model/NumberText.h"
#include "model/PracticeTables.h"
#include "practice/FileIO.h"

namespace korvo {

std::string TitrationDataText(const std::list<TitrationPoint>& points, DataSeparator separator,
                              char decimalSeparator)
{
    const bool decimalComma = separator == DataSeparator::Comma && decimalSeparator == ',';
    const char sep = separator == DataSeparator::Tab ? '\t' : decimalComma ? ';' : ',';
    auto number = [decimalComma](double value) {
        std::string text = FormatNumber("%.2f", value);
        if (decimalComma)
            std::replace(text.begin(), text.end(), '.', ',');
        return text;
    };
    std::string text = "-Korvo- DATOS DE TITULACION\r\n\r\n";
    text += std::string("Volumen (ml)") + sep + "pH\r\n";
    for (auto it = points.rbegin(); it != points.rend(); ++it)
        text += number(it->volume) + sep + number(it->pH) + "\r\n";
    return text;
}

char SystemDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    return point == QStringLiteral(",") ? ',' : '.';
}

std::optional<QString> SaveTitrationData(const QString& path, const std::list<TitrationPoint>& points,
                                         DataSeparator separator, char decimalSeparator)
{
    const std::string text = TitrationDataText(points, separator, decimalSeparator);
    const auto* first = reinterpret_cast<const uint8_t*>(text.data());
    const std::filesystem::path target(path.toStdU16String());
    if (auto error = WriteFileReplacing(target, std::span<const uint8_t>(first, text.size())))
        return QStringLiteral("No se pudieron guardar los datos en \"%1\": %2")
            .arg(path, QString::fromStdString(*error));
    return std::nullopt;
}

} // namespace korvo
