// The translation files as a translator leaves them: every text translated, none left
// over from texts the program no longer has, and the translations keep what the program
// fills in or acts on (placeholders, the line breaks of a multi-line text, one mnemonic).
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <string>
#include <vector>

namespace korvo {
namespace {

struct Message {
    QString context, source, translation, type;
    bool numerus = false;
};

std::vector<Message> ReadTs(const QString& path)
{
    std::vector<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            current = Message{context, {}, {}, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes")};
        else if (xml.name() == QLatin1String("source"))
            current.source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            current.type = xml.attributes().value(QLatin1String("type")).toString();
            current.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // The plural forms, one after the other, without the layout between them.
            if (current.numerus)
                current.translation = current.translation.simplified();
            messages.push_back(current);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

QSet<QString> Placeholders(const QString& text)
{
    QSet<QString> found;
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured());
    return found;
}

// A mnemonic is an '&' before a letter ("&&" is a plain '&').
int Mnemonics(QString text)
{
    text.remove(QStringLiteral("&&"));
    static const QRegularExpression mnemonic(QStringLiteral("&\\w"));
    return int(text.count(mnemonic));
}

class TranslationFile : public testing::TestWithParam<const char*> {};

TEST_P(TranslationFile, IsCompleteAndKeepsWhatTheProgramFillsIn)
{
    const QString path = QStringLiteral(KORVO_TRANSLATIONS_DIR "/korvo_%1.ts").arg(QLatin1String(GetParam()));
    const std::vector<Message> messages = ReadTs(path);
    ASSERT_FALSE(messages.empty()) << path.toStdString();
    for (const Message& m : messages) {
        const std::string where = (m.context + QStringLiteral(" | ") + m.source).toStdString();
        EXPECT_NE(m.type, QStringLiteral("unfinished")) << "not translated: " << where;
        EXPECT_NE(m.type, QStringLiteral("obsolete")) << "no longer used: " << where;
        EXPECT_NE(m.type, QStringLiteral("vanished")) << "no longer used: " << where;
        if (m.type == QStringLiteral("unfinished"))
            continue;
        EXPECT_FALSE(m.translation.isEmpty()) << where;
        EXPECT_EQ(Placeholders(m.translation), Placeholders(m.source)) << where << " -> " << m.translation.toStdString();
        EXPECT_EQ(Mnemonics(m.translation), Mnemonics(m.source)) << where << " -> " << m.translation.toStdString();
        if (!m.numerus)
            EXPECT_EQ(m.translation.count('\n') > 0, m.source.count('\n') > 0) << where;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationFile, testing::Values("es", "en", "ca", "gl", "eu"));

} // namespace
} // namespace korvo
