// setup: installs the program it carries behind its own file.
#include "setup/Asistente.h"
#include "setup/Carga.h"
#include "setup/Instalacion.h"

#include "platform/Language.h"

#include <QApplication>
#include <QFile>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Setup"));
    QApplication::setOrganizationName(QStringLiteral("DANTOR Soft"));
    // The installer speaks the language of the environment, or the one of "--idioma CODE".
    QString idioma;
    const QStringList argumentos = QApplication::arguments();
    for (qsizetype i = 1; i + 1 < argumentos.size(); ++i)
        if (argumentos[i] == QStringLiteral("--idioma"))
            idioma = argumentos[i + 1];
    korvo::InstallLanguage(idioma.isEmpty() ? korvo::LanguageFromEnvironment() : idioma);
    QApplication::setWindowIcon(korvo::setup::IconoInstalador());

    const QString temporal = QString::fromStdString(korvo::setup::CarpetaTemporalPrivada());
    korvo::setup::CGrupoEscritorio grupo;
    // Each size from its own picture ("128.png" is the 256-pixel one).
    for (int lado : {16, 32, 48, 64, 128, 256}) {
        QFile f(lado == 256 ? QStringLiteral(":/setup/icons/128.png")
                            : QStringLiteral(":/setup/icons/128-%1.png").arg(lado));
        if (f.open(QIODevice::ReadOnly)) grupo.iconos.emplace_back(lado, f.readAll().toStdString());
    }
    int resultado;
    {
        korvo::setup::CVentanaInstalador ventana(QApplication::applicationFilePath(), temporal, &grupo);
        QObject::connect(&ventana, &korvo::setup::CVentanaInstalador::Salir, &app, &QApplication::quit);
        ventana.show();
        resultado = app.exec();
    }  // the window removes the temporary files
    return resultado;
}
