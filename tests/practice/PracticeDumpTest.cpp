/*
 * Fills practice tables with awkward values, dumps them to JSON text and reads that text with Qt's
 * parser, so that the writer is judged by an independent reader. Text, references and dates are
 * compared after the trip, and so are numbers, with exact equality.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "PracticeDump.h"
#include "practice/Cp1252.h"

using namespace korvo;

namespace {

QJsonObject Parse(const std::string& text)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << "\n" << text;
    return doc.object();
}

std::string Str(const QJsonValue& v) { return v.toString().toStdString(); }

} // namespace

TEST(PracticeDump, EveryTextByteGivesValidJsonThatReadsBack)
{
    std::string everyByte;
    for (int b = 0; b < 256; ++b)
        everyByte += char(b);
    // The fraction .4375 of a day is 10.5 hours, which gives the 10:30:00 expected at the end.
    PracticeTables t = PracticeTables::Startup(OleDate{0, 37718.4375});
    t.title = Cp1252ToUtf8(everyByte);
    t.notesTheory = "{\\rtf1 \"comillas\" \\par}\r\n\t";
    t.components[1].formula = "Na\"OH\\";
    CIndicadores ind;
    ind.component = -1;
    ind.name = "Fenolftaleina";
    // Two copies of one indicator cover both forms of the output: -1 is dumped as the text pH, a
    // position as an object.
    t.indicators = {ind, ind};
    t.indicators[1].component = 1;
    CReacciones x;
    // Position 1 is a substance, 3 lies just past the last one and -7 below the first; the dump
    // must cope with both ends.
    x.reactant = {1, 3, -7};
    x.catalyst = 3;
    t.reactions = {x};

    Json json = Json::object();
    DumpPracticeMembers(json, t);
    const QJsonObject o = Parse(JsonText(json));

    EXPECT_EQ(Str(o["title"]), t.title);
    EXPECT_EQ(Str(o["notesTheory"]), t.notesTheory);
    EXPECT_EQ(Str(o["substances"].toArray()[1].toObject()["formula"]), "Na\"OH\\");
    EXPECT_EQ(Str(o["substances"].toArray()[1].toObject()["colour"]), "0x00FF00");
    EXPECT_EQ(o["substances"].toArray()[1].toObject()["molarMass"].toDouble(), 40.0);
    const QJsonArray reactant = o["reactions"].toArray()[0].toObject()["reactant"].toArray();
    EXPECT_EQ(reactant[0].toObject()["position"].toInt(), 1);
    EXPECT_EQ(Str(reactant[0].toObject()["formula"]), "Na\"OH\\");
    EXPECT_TRUE(reactant[1].toObject()["formula"].isNull());  // 3 = no substance
    EXPECT_TRUE(reactant[2].toObject()["formula"].isNull());
    EXPECT_EQ(Str(o["indicators"].toArray()[0].toObject()["component"]), "pH");
    EXPECT_EQ(o["indicators"].toArray()[1].toObject()["component"].toObject()["position"].toInt(), 1);
    EXPECT_EQ(Str(o["createdOn"].toObject()["text"]), "2003-04-07 10:30:00");
}

TEST(PracticeDump, NumbersKeepTheirValue)
{
    // Values with many digits or extreme exponents would differ here if the text were rounded.
    for (double v : {0.0, -97.324, 55.508435061791985, 1e-14, 1e300, 100.0}) {
        Json json = Json::object();
        json["v"] = v;
        EXPECT_EQ(Parse(JsonText(json))["v"].toDouble(), v);
    }
}
