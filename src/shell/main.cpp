#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "platform/Random.h"
#include "shell/CMainFrame.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvo"));
    QApplication::setOrganizationName(QStringLiteral("DANTOR Soft"));

    // The program speaks Spanish: the framework's own dialogs too.
    QLocale::setDefault(QLocale(QLocale::Spanish));
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(QLocale::Spanish), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);

    // Bubbles and vapour particles take their randomness from here.
    korvo::SRandFromTime();

    korvo::CMainFrame frame;
    frame.showMaximized();
    return QApplication::exec();
}
