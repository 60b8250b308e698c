/*
 * Turns the program's arguments into a CommandLine and supplies the usage and version texts.
 * ParseCommandLine walks the arguments once, letting IsSwitch tell switches from a file. The first
 * thing it cannot understand sets `error` and ends the walk, so a caller must look at `error`
 * before the other fields, which may be half filled. No file is opened and nothing is shown here.
 */
#include "shell/CommandLine.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "platform/Language.h"

namespace korvo {

namespace {

// A switch is written with a leading '-' or, in the old style, '/' with no other '/' (so
// that an absolute path is never taken for one).
bool IsSwitch(const QString& arg, QString& name)
{
    // The size test leaves a lone "-" to be taken as a file name. "-help" and "--help" both yield
    // "help".
    if (arg.size() > 1 && arg.startsWith('-')) {
        name = arg.mid(arg.startsWith(QStringLiteral("--")) ? 2 : 1);
        return true;
    }
    // "/help" is a switch; "/datos/a.krv" is not, for its second slash, and an existing file right
    // under the root, like "/a.krv", is spared by the existence check.
    if (arg.size() > 1 && arg.startsWith('/') && arg.indexOf('/', 1) < 0 && !QFileInfo::exists(arg)) {
        name = arg.mid(1);
        return true;
    }
    return false;
}

} // namespace

CommandLine ParseCommandLine(const QStringList& arguments)
{
    CommandLine line;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        QString name;
        if (IsSwitch(arg, name)) {
            if (name.compare(QStringLiteral("Embedding"), Qt::CaseInsensitive) == 0 ||
                name.compare(QStringLiteral("Automation"), Qt::CaseInsensitive) == 0) {
                line.showSplash = false;
            } else if (name == QStringLiteral("h") || name == QStringLiteral("?") ||
                       name.compare(QStringLiteral("help"), Qt::CaseInsensitive) == 0) {
                line.showUsage = true;
            } else if (name.compare(QStringLiteral("version"), Qt::CaseInsensitive) == 0) {
                line.showVersion = true;
            } else if (arg == QStringLiteral("--editar")) {
                // Unlike the switches above, which are matched by name, this one and --idioma
                // compare the argument as typed, so "-editar" or "/editar" ends as an unknown
                // option.
                line.editor = true;
            } else if (arg == QStringLiteral("--idioma") || arg.startsWith(QStringLiteral("--idioma="))) {
                // Takes "--idioma=en" or "--idioma en"; the second form steps `i` past the code so
                // that it is not read as a file. With nothing after the switch the code is empty.
                const QString code = arg.contains('=') ? arg.section('=', 1) : i + 1 < arguments.size() ? arguments[++i] : QString();
                line.language = SupportedLanguage(code);
                if (line.language.isEmpty()) {
                    QStringList codes;
                    for (const InterfaceLanguage& language : InterfaceLanguages())
                        codes << language.code;
                    line.error = QCoreApplication::translate("CommandLine", "Idioma desconocido: «%1» (puede ser %2).")
                                     .arg(code, codes.join(QStringLiteral(", ")));
                    line.language.clear();
                    return line;
                }
            } else {
                line.error = QCoreApplication::translate("CommandLine", "Opción desconocida: %1").arg(arg);
                return line;
            }
            continue;
        }
        if (!line.file.isEmpty()) {
            line.error = QCoreApplication::translate("CommandLine", "Solo se puede abrir un archivo a la vez.");
            return line;
        }
        line.file = arg;
    }
    return line;
}

// Written by hand: a switch added to ParseCommandLine must be added here too.
QString CommandLineUsage()
{
    return QCoreApplication::translate("CommandLine",
        "Uso: korvo [opciones] [ARCHIVO]\n"
        "\n"
        "Abre el laboratorio virtual de química Korvo.\n"
        "\n"
        "  ARCHIVO                  una práctica guardada (.krs1) o una plantilla de práctica (.krv)\n"
        "  --editar [ARCHIVO]       abrir el editor de prácticas (con una plantilla .krv)\n"
        "  --idioma CÓDIGO          la interfaz en ese idioma (es, en, ca, gl, eu)\n"
        "  -Embedding, -Automation  no mostrar la pantalla de presentación\n"
        "  -h, --help               mostrar esta ayuda\n"
        "  --version                mostrar la versión\n");
}

// KORVO_VERSION must be a string literal, since the compiler joins it to "Korvo ".
QString VersionText() { return QStringLiteral("Korvo " KORVO_VERSION); }

} // namespace korvo
