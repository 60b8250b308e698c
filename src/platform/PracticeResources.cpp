#include "platform/PracticeResources.h"

#include <QFile>
#include <QString>

namespace korvo {

std::optional<std::vector<uint8_t>> LoadPracticeResource(int number)
{
    QFile file(QStringLiteral(":/rtf/%1.krv").arg(number));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

} // namespace korvo
