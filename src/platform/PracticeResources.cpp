#include "platform/PracticeResources.h"

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QVariant>

namespace korvo {

std::optional<std::vector<uint8_t>> LoadPracticeResource(int number)
{
    // The practice with its notes in the interface's language when the program carries
    // them in it (the language service names the language on the application object),
    // else the Spanish one.
    QFile file(QStringLiteral(":/rtf/%1.krv").arg(number));
    const QString language = QCoreApplication::instance() != nullptr
                                 ? QCoreApplication::instance()->property(kInterfaceLanguageProperty).toString()
                                 : QString();
    if (!language.isEmpty() && language != QLatin1String("es")) {
        QFile localised(QStringLiteral(":/rtf/%1/%2.krv").arg(language).arg(number));
        if (localised.exists())
            file.setFileName(localised.fileName());
    }
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

} // namespace korvo
