// The language service: which language the environment and the user ask for, and what
// installing one changes (the program's texts, the framework's dialogs, the numbers).
#include <gtest/gtest.h>

#include <QAbstractProxyModel>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeView>

#include <map>
#include <string>

#include "PlatformTestApp.h"
#include "model/Translate.h"
#include "platform/Language.h"
#include "platform/PracticeResources.h"

namespace korvo {
namespace {

TEST(Language, LocaleNamesGiveTheProgramsLanguages)
{
    const struct {
        const char* name;
        const char* code;
    } cases[] = {
        {"ca_ES.UTF-8@valencia", "ca"}, {"ca", "ca"}, {"gl_ES.UTF-8", "gl"}, {"eu_ES", "eu"},
        {"en_GB.UTF-8", "en"}, {"en-US", "en"}, {"ES_es", "es"}, {"es_MX.UTF-8", "es"},
        {"fr_FR.UTF-8", ""}, {"C", ""}, {"POSIX", ""}, {"C.UTF-8", ""}, {"", ""}, {"cat", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SupportedLanguage(QString::fromUtf8(c.name)), QString::fromUtf8(c.code)) << c.name;
}

std::map<std::string, QString> environment;
QString FakeEnvironment(const char* name)
{
    const auto it = environment.find(name);
    return it == environment.end() ? QString() : it->second;
}

TEST(Language, TheEnvironmentIsReadInThePrecedenceOfTheSystem)
{
    const struct {
        std::map<std::string, QString> variables;
        const char* code;
    } cases[] = {
        {{{"LANG", "ca_ES.UTF-8"}}, "ca"},
        {{{"LANG", "es_ES.UTF-8"}, {"LC_ALL", "gl_ES.UTF-8"}}, "gl"},
        {{{"LANG", "es_ES.UTF-8"}, {"LC_MESSAGES", "eu_ES.UTF-8"}}, "eu"},
        // LANGUAGE is a list of preferences before the locale.
        {{{"LANGUAGE", "fr:eu:es"}, {"LANG", "ca_ES.UTF-8"}}, "eu"},
        {{{"LANGUAGE", "fr"}, {"LANG", "ca_ES.UTF-8"}}, "ca"},
        // A locale that is set decides, also when the program does not speak it.
        {{{"LC_ALL", "fr_FR.UTF-8"}, {"LANG", "ca_ES.UTF-8"}}, ""},
        {{{"LC_ALL", "C"}, {"LANG", "en_GB.UTF-8"}}, ""},
        {{}, ""},
    };
    for (const auto& c : cases) {
        environment = c.variables;
        EXPECT_EQ(LanguageFromEnvironment(FakeEnvironment), QString::fromUtf8(c.code))
            << testing::PrintToString(c.variables.size()) << " " << c.code;
    }
}

TEST(Language, TheCommandLineComesBeforeTheStoredChoice)
{
    test::EnsureApp();
    QCoreApplication::setOrganizationName(QStringLiteral("KorvoTests"));
    QCoreApplication::setApplicationName(QStringLiteral("LanguageTest"));
    StoreLanguage(QStringLiteral("gl"));
    EXPECT_EQ(StoredLanguage(), QStringLiteral("gl"));
    EXPECT_EQ(ChooseLanguage(QStringLiteral("en")), QStringLiteral("en"));
    EXPECT_EQ(ChooseLanguage(QStringLiteral("xx")), QStringLiteral("gl"));
    EXPECT_EQ(ChooseLanguage(), QStringLiteral("gl"));
    StoreLanguage(QString());
    EXPECT_EQ(StoredLanguage(), QString());
    QSettings().clear();
}

TEST(Language, InstallingALanguageSetsTextsAndNumbersForReading)
{
    test::EnsureApp();
    EXPECT_TRUE(InstallLanguage(QStringLiteral("ca")));
    EXPECT_EQ(CurrentLanguage(), QStringLiteral("ca"));
    EXPECT_EQ(QLocale().language(), QLocale::Catalan);
    EXPECT_EQ(DisplayDecimalSeparator(), ',');
    // The core's texts go through the installed translations.
    EXPECT_EQ(Translate("QAbstractFileIconProvider", "Drive"),
              QCoreApplication::translate("QAbstractFileIconProvider", "Drive").toStdString());

    EXPECT_TRUE(InstallLanguage(QStringLiteral("en")));
    EXPECT_EQ(DisplayDecimalSeparator(), '.');
    EXPECT_FALSE(InstallLanguage(QStringLiteral("xx")));
    EXPECT_EQ(CurrentLanguage(), QStringLiteral("es"));
    EXPECT_EQ(DisplayDecimalSeparator(), ',');
}

// The standard save dialog lists kinds and dates in the user's language, not in the
// system's locale nor in the framework's English (it showed "Folder" and English dates).
TEST(Language, TheFileDialogListsKindsAndDatesInTheLanguage)
{
    test::EnsureApp();
    ASSERT_TRUE(InstallLanguage(QStringLiteral("es")));
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("datos")));
    QFile file(folder.filePath(QStringLiteral("lecturas.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(2500, 'x'));
    file.close();

    QFileDialog dialog(nullptr, QStringLiteral("Guardar datos"), folder.path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.show();
    auto* proxy = dialog.proxyModel();
    ASSERT_NE(proxy, nullptr);
    auto* files = qobject_cast<QFileSystemModel*>(proxy->sourceModel());
    ASSERT_NE(files, nullptr);
    const QModelIndex dir = files->index(folder.filePath(QStringLiteral("datos")), 2);
    const QModelIndex txt = files->index(file.fileName(), 3);
    QElapsedTimer wait;
    wait.start();
    while (files->data(dir).toString().isEmpty() && wait.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    EXPECT_EQ(proxy->mapFromSource(dir).data().toString(), QStringLiteral("Carpeta"));
    const QDateTime modified = files->lastModified(txt);
    EXPECT_EQ(proxy->mapFromSource(txt).data().toString(), QLocale(QLocale::Spanish, QLocale::Spain).toString(modified, QLocale::ShortFormat));
    EXPECT_EQ(proxy->mapFromSource(files->index(file.fileName(), 1)).data().toString(),
              QLocale(QLocale::Spanish).formattedDataSize(2500));
    // The header is the framework's Spanish.
    EXPECT_EQ(proxy->headerData(3, Qt::Horizontal).toString(), QCoreApplication::translate("QFileSystemModel", "Date Modified"));
    EXPECT_NE(proxy->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
    dialog.close();
}

// The built-in practices keep their file and their data; their notes follow the language
// where the program carries them (English), and stay Spanish otherwise.
TEST(Language, TheBuiltInPracticesNotesFollowTheLanguageWhereTheyAreWritten)
{
    test::EnsureApp();
    auto contains = [](const std::optional<std::vector<uint8_t>>& bytes, const char* text) {
        return bytes && std::string(bytes->begin(), bytes->end()).find(text) != std::string::npos;
    };
    ASSERT_TRUE(InstallLanguage(QStringLiteral("es")));
    const auto spanish903 = LoadPracticeResource(903);
    const auto spanish900 = LoadPracticeResource(900);
    EXPECT_TRUE(contains(spanish903, "PROCEDIMEINTO"));

    ASSERT_TRUE(InstallLanguage(QStringLiteral("en")));
    const auto english903 = LoadPracticeResource(903);
    EXPECT_TRUE(contains(english903, "PROCEDURE"));
    EXPECT_FALSE(contains(english903, "PROCEDIMEINTO"));
    // The practice's own data stays as it is: its reagents keep their Spanish names.
    EXPECT_TRUE(contains(english903, "problema 1"));
    // Every built-in practice has its English pages; its data is the Spanish practice's.
    const auto english900 = LoadPracticeResource(900);
    ASSERT_TRUE(english900 && spanish900);
    EXPECT_NE(english900, spanish900);
    EXPECT_TRUE(contains(english900, "PROCEDURE"));

    ASSERT_TRUE(InstallLanguage(QStringLiteral("ca")));
    EXPECT_EQ(LoadPracticeResource(903), spanish903);
    InstallLanguage(QStringLiteral("es"));
    EXPECT_FALSE(LoadPracticeResource(999));
}

} // namespace
} // namespace korvo
