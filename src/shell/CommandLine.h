#pragma once
// The laboratory's command line: `korvo [switches] [FILE]`.
//   FILE                     a saved bench (.krs1) or a practice template (.krv) to open
//   -Embedding, -Automation  no splash screen (also written /Embedding, /Automation)
//   --editar [FILE]          the practice editor, on FILE (a practice template) when given
//   -h, --help, /?           the usage text
//   --version                the program's name and version
//   --idioma CODE            the interface in that language (es, en, ca, gl, eu)

#include <QString>
#include <QStringList>

namespace korvo {

struct CommandLine {
    bool showSplash = true;
    bool showUsage = false;  // asked for the usage text
    bool showVersion = false;  // asked for the version
    bool editor = false;     // --editar: the practice editor, on `file` when given
    QString file;            // empty: none
    QString language;        // --idioma: a language the program speaks; empty: none given
    QString error;           // in the user's language; not empty when the line could not be understood
};

// `arguments` without the program's name (the framework's own switches already removed).
CommandLine ParseCommandLine(const QStringList& arguments);

// The usage text, in the user's language.
QString CommandLineUsage();
// "Korvo 1.0": the program's name and the version the build gives.
QString VersionText();

} // namespace korvo
