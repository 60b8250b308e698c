#pragma once
// The language of the user interface. The program is written in Spanish; its translations
// are carried inside it (":/i18n/korvo_<code>.qm") together with the framework's own
// translations of the system (its standard dialogs). The language is taken, in this order,
// from the command line ("--idioma ca"), from the user's stored choice "Idioma" and from
// the environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); Spanish when none of them names
// a language the program speaks.

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace korvo {

struct InterfaceLanguage {
    QString code;        // "es", "en", "ca", "gl", "eu"
    QString nativeName;  // the language's name in itself: "Català"
};

// The languages the program speaks, Spanish first.
const QList<InterfaceLanguage>& InterfaceLanguages();

// The program's language code for a locale or language name ("ca_ES.UTF-8@valencia" → "ca",
// "en" → "en"), or an empty string when the program does not speak it.
QString SupportedLanguage(const QString& name);

// The first language the environment asks for that the program speaks, or "" when none.
// `get` reads one environment variable (the process's own in the program).
QString LanguageFromEnvironment();
QString LanguageFromEnvironment(QString (*get)(const char* name));

// The user's stored choice ("" for the system's language).
QString StoredLanguage();
void StoreLanguage(const QString& code);

// The language to use: `commandLine` if it names one the program speaks, else the stored
// choice, else the environment's, else Spanish.
QString ChooseLanguage(const QString& commandLine = QString());

// Puts the program in `code`'s language: its own texts, the framework's (standard dialogs,
// their file lists' kinds and dates) and the numbers' decimal separator. Replaces what an
// earlier call installed. Returns false when `code` is not a language the program speaks
// (Spanish is then used).
bool InstallLanguage(const QString& code);

// Installs a translation file from outside (a test's pseudo-language) over the program's.
bool InstallExtraTranslation(const QString& qmPath);

// The language installed last ("es" before any).
QString CurrentLanguage();

// The locale of the language the user reads (numbers, dates).
QLocale CurrentLocale();

} // namespace korvo
