// The library as a whole: its index names exactly the practices the build made, each reads
// back as a practice with its three notes pages, and the help page "Biblioteca de
// prácticas" tells a teacher every practice's level and the answer of every unknown sample.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <set>

#include "equipment/TestApp.h"
#include "practice/PracticeFile.h"

namespace korvo::test {
namespace {

// Pictures and the bench document want an application object.
const bool kApp = [] {
    EnsureGuiApp();
    return true;
}();

QJsonArray Index()
{
    QFile file(QStringLiteral(KORVO_LIBRARY_OUT "/biblioteca.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "the library's index was built";
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    EXPECT_TRUE(document.isArray());
    return document.array();
}

QString HelpPage()
{
    QFile file(QStringLiteral(KORVO_HELP_SOURCE_DIR "/biblioteca-practicas.html"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "the help page exists";
    return QString::fromUtf8(file.readAll());
}

// The help page's text as a reader sees it: tags and entities out, spaces run together.
QString Plain(QString html)
{
    html.replace(QRegularExpression(QStringLiteral("<[^>]*>")), QStringLiteral(" "));
    html.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    html.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    html.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    html.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    return html.simplified();
}

TEST(Library, TheIndexNamesEveryBuiltPracticeOnceAndEachReadsWithItsNotes)
{
    (void)kApp;
    std::set<QString> indexed;
    for (const QJsonValue& value : Index()) {
        const QJsonObject entry = value.toObject();
        const QString file = entry.value(QStringLiteral("file")).toString();
        EXPECT_TRUE(indexed.insert(file).second) << file.toStdString() << " twice";
        for (const char* member : {"level", "duration", "measures"})
            EXPECT_FALSE(entry.value(QString::fromLatin1(member)).toString().isEmpty())
                << file.toStdString() << " has its " << member;
        const PracticeLoad load = LoadTemplateFile(std::filesystem::path(KORVO_LIBRARY_OUT) / file.toStdString());
        ASSERT_EQ(load.status, PracticeLoad::Status::Loaded) << file.toStdString() << ": " << load.error;
        const PracticeTables& t = *load.tables;
        EXPECT_FALSE(t.title.empty());
        // The level and the goals open the theory page; the procedure is numbered steps.
        EXPECT_NE(t.notesTheory.find("Nivel:"), std::string::npos) << file.toStdString();
        EXPECT_NE(t.notesTheory.find("Objetivos:"), std::string::npos) << file.toStdString();
        EXPECT_NE(t.notesProcedure.find("1.\\tab"), std::string::npos) << file.toStdString();
        EXPECT_NE(t.notesResults.find("\\trowd"), std::string::npos) << file.toStdString() << " has a table";
    }
    std::set<QString> built;
    for (const QString& name : QDir(QStringLiteral(KORVO_LIBRARY_OUT)).entryList({QStringLiteral("*.krv")}, QDir::Files))
        built.insert(name);
    EXPECT_EQ(indexed, built);
}

// Each practice in the help page with its title and level; each unknown sample ("problema")
// of every practice with the teacher's answer beside it.
TEST(Library, TheHelpPageGivesEveryLevelAndEveryUnknownsAnswer)
{
    const QString page = Plain(HelpPage());
    EXPECT_TRUE(page.contains(QStringLiteral("Biblioteca de prácticas")));
    for (const QJsonValue& value : Index()) {
        const QJsonObject entry = value.toObject();
        const QString file = entry.value(QStringLiteral("file")).toString();
        const PracticeLoad load = LoadTemplateFile(std::filesystem::path(KORVO_LIBRARY_OUT) / file.toStdString());
        ASSERT_TRUE(load.tables);
        const QString title = QString::fromStdString(load.tables->title);
        EXPECT_TRUE(page.contains(title)) << title.toStdString();
        EXPECT_TRUE(page.contains(entry.value(QStringLiteral("level")).toString()))
            << title.toStdString() << ": its level";
        EXPECT_TRUE(page.contains(entry.value(QStringLiteral("duration")).toString()))
            << title.toStdString() << ": its duration";
        for (const CReactivos& reagent : load.tables->reagents) {
            const QString name = QString::fromStdString(reagent.name);
            if (!name.contains(QStringLiteral("problema")))
                continue;
            // "«name»: answer" in the teachers' part of the page.
            const qsizetype at = page.indexOf(name, page.indexOf(QStringLiteral("Para el profesor")));
            EXPECT_GE(at, 0) << name.toStdString() << " has its answer for the teacher";
        }
    }
}

} // namespace
} // namespace korvo::test
