// The laboratory's command line.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "shell/CommandLine.h"

namespace korvo {
namespace {

// Each row of the table is parsed on its own and compared field by field, with the row's joined
// arguments as the failure message. The editor switch has no column, so it is checked separately
// after the loop.
TEST(CommandLine, SwitchesAndFile)
{
    struct Case {
        QStringList args;
        bool splash;
        QString file;
        bool usage;
        // When true, the row only requires a non-empty error; its other expected values are never
        // compared.
        bool error;
    };
    const Case cases[] = {
        {{}, true, {}, false, false},
        {{"mesa.krs1"}, true, "mesa.krs1", false, false},
        {{"/home/alumno/mesa.krs1"}, true, "/home/alumno/mesa.krs1", false, false},
        {{"-Embedding"}, false, {}, false, false},
        {{"/automation", "plantilla.krv"}, false, "plantilla.krv", false, false},
        {{"--help"}, true, {}, true, false},
        {{"/?"}, true, {}, true, false},
        {{"-x"}, true, {}, false, true},
        {{"--nada", "mesa.krs1"}, true, {}, false, true},
        {{"a.krs1", "b.krs1"}, true, "a.krs1", false, true},
    };
    for (const Case& c : cases) {
        const CommandLine line = ParseCommandLine(c.args);
        EXPECT_EQ(line.error.isEmpty(), !c.error) << c.args.join(' ').toStdString();
        // After an error the remaining fields are left unspecified: the row with two files lists
        // "a.krs1", yet a parser returning another file would still pass.
        if (c.error)
            continue;
        EXPECT_EQ(line.showSplash, c.splash) << c.args.join(' ').toStdString();
        EXPECT_EQ(line.file, c.file) << c.args.join(' ').toStdString();
        EXPECT_EQ(line.showUsage, c.usage) << c.args.join(' ').toStdString();
    }
    EXPECT_TRUE(CommandLineUsage().startsWith(QStringLiteral("Uso: korvo")));
    // The practice editor, with or without a practice to open in it.
    EXPECT_TRUE(ParseCommandLine({"--editar"}).editor);
    EXPECT_TRUE(ParseCommandLine({"--editar"}).file.isEmpty());
    const CommandLine edit = ParseCommandLine({"--editar", "mi-practica.krv"});
    EXPECT_TRUE(edit.editor && edit.error.isEmpty());
    EXPECT_EQ(edit.file, QStringLiteral("mi-practica.krv"));
    EXPECT_FALSE(ParseCommandLine({"mesa.krs1"}).editor);
    EXPECT_TRUE(CommandLineUsage().contains(QStringLiteral("--editar")));
}

// Every option the usage lists is in both manual pages.
TEST(CommandLine, ManualPagesNameEveryOption)
{
    const QString usage = CommandLineUsage();
    QStringList options;
    // Captures one or two hyphens followed by letters, at the start or after a space or comma, so
    // "-h, --help" would give both spellings and "--name=value" just "--name".
    const QRegularExpression option(QStringLiteral("(?:^|[ ,])(--?[A-Za-z]+)"));
    // An option line starts with two spaces, so splitting at double spaces leaves section 0 empty
    // and puts the switches in section 1. Hyphenated words in a description further right are not
    // collected.
    for (const QString& line : usage.split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("  -")))
            for (auto it = option.globalMatch(line.section(QStringLiteral("  "), 1, 1)); it.hasNext();)
                options << it.next().captured(1);
    // Guards the extraction: with an empty list the loops below would check nothing and still
    // pass.
    EXPECT_TRUE(options.contains(QStringLiteral("--editar"))) << usage.toStdString();
    for (const char* page : {"korvo.1", "korvo.es.1"}) {
        QFile file(QStringLiteral(KORVO_MAN_DIR "/") + QLatin1String(page));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page;
        const QString man = QString::fromUtf8(file.readAll());
        for (const QString& o : options) {
            // Written with the manual's escaped hyphens, as a whole word.
            QString escaped = o;
            escaped.replace(QLatin1Char('-'), QStringLiteral("\\-"));
            // For "--editar" the page must contain "\-\-editar". The character before may not be a
            // hyphen, so a short "-x" is not found inside "\-\-x", and no letter may follow, so a
            // longer option does not count.
            const QRegularExpression word(QStringLiteral("(^|[^-])") + QRegularExpression::escape(escaped) +
                                          QStringLiteral("(?![A-Za-z])"));
            EXPECT_TRUE(man.contains(word)) << page << ": " << o.toStdString();
        }
    }
}

// Unlike the first test, rows with an error are compared in full: a rejected or missing code must
// leave both language and file empty. "gl_ES" must come back as "gl".
TEST(CommandLine, LanguageSwitch)
{
    const struct {
        QStringList args;
        QString language;
        QString file;
        bool error;
    } cases[] = {
        {{"--idioma", "ca"}, "ca", {}, false},
        {{"--idioma=en", "mesa.krs1"}, "en", "mesa.krs1", false},
        {{"mesa.krs1", "--idioma", "gl_ES"}, "gl", "mesa.krs1", false},
        {{"--idioma", "fr"}, {}, {}, true},
        {{"--idioma"}, {}, {}, true},
    };
    for (const auto& c : cases) {
        const CommandLine line = ParseCommandLine(c.args);
        const std::string what = c.args.join(' ').toStdString();
        EXPECT_EQ(line.error.isEmpty(), !c.error) << what;
        EXPECT_EQ(line.language, c.language) << what;
        EXPECT_EQ(line.file, c.file) << what;
    }
    // The code is not taken for the file to open.
    EXPECT_TRUE(ParseCommandLine({"--idioma", "eu"}).file.isEmpty());
    EXPECT_TRUE(CommandLineUsage().contains(QStringLiteral("--idioma")));
}

} // namespace
} // namespace korvo
