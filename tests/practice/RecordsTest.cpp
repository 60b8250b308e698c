/*
 * Checks the table records one at a time, below the level of a whole practice file. The expected
 * bytes are put together with ByteWriter calls in file order and compared with what the Write
 * functions produce; the Read functions then have to return the same record and stop exactly at
 * its end. The minimum record sizes are checked against the same bytes. Text counts differently in
 * memory and in the file, since an accented letter takes two bytes in UTF-8 and one in
 * Windows-1252.
 */
#include <gtest/gtest.h>

#include "practice/Records.h"
#include "RecordEquality.h"

using namespace korvo;
using korvo::testing::Same;

namespace {

// The three values within each group differ, so two slots read in the wrong order show up. Numbers
// such as catalyst 999 needn't exist, because a record is read without any table to check them
// against.
CReacciones SampleReaction()
{
    CReacciones x;
    x.id = 37;
    x.name = "Zn + H2SO4";
    x.description = "Reacción";
    x.reactant = {150, 157, 0};
    x.reactantCoef = {1, 2, 0};
    x.product = {158, 7, 3};
    x.productCoef = {4, 5, 6};
    x.heat = -97.324;
    x.reservedFlag = 1;
    x.needsTemperature = 1;
    x.minTemperature = 35;
    x.unlimited = 0;
    x.maxExtent = 0.001;
    x.equilibrium = 1;
    x.equilibriumK = 1e-5;
    x.reactantPhase = {1, 0, 2};
    x.productPhase = {0, 3, 1};
    x.catalyst = 999;
    x.catalystExtent = 0.5;
    return x;
}

// The fields of a reaction record after `id`, up to the last phase selector,
// assembled by hand in file order.
void WriteReactionBodyByHand(ByteWriter& w, const CReacciones& x)
{
    // The id is left to the caller because the forms of the record differ in what comes before and
    // after this common part.
    w.WriteString(x.name);
    w.WriteString(x.description);
    // Each group is written whole before the next one starts: three reactants, then their three
    // coefficients, and the same for the products.
    for (auto* triple : {&x.reactant, &x.reactantCoef, &x.product, &x.productCoef})
        for (int32_t v : *triple)
            w.WriteI32(v);
    w.WriteF64(x.heat);
    w.WriteI32(x.reservedFlag);
    w.WriteI32(x.needsTemperature);
    w.WriteF64(x.minTemperature);
    w.WriteI32(x.unlimited);
    w.WriteF64(x.maxExtent);
    w.WriteI32(x.equilibrium);
    w.WriteF64(x.equilibriumK);
    for (auto* triple : {&x.reactantPhase, &x.productPhase})
        for (int32_t v : *triple)
            w.WriteI32(v);
}

} // namespace

TEST(Records, ReactionOfBothVersions)
{
    const CReacciones sample = SampleReaction();

    // Older record: the first i32 is the id; no catalyst fields follow.
    ByteWriter old;
    old.WriteI32(sample.id);
    WriteReactionBodyByHand(old, sample);
    // If the reader went looking for catalyst fields here, it would swallow this value and the
    // next check would fail.
    old.WriteI32(0x5A5A5A5A);  // the next field of the file
    ByteReader r1(old.Bytes());
    const CReacciones a = ReadReaction(r1);
    EXPECT_EQ(r1.ReadI32(), 0x5A5A5A5A);
    ASSERT_TRUE(r1.Ok() && r1.AtEnd());
    // Fields that the older record lacks must read as zero, not keep the sample's 999 and 0.5.
    CReacciones expectedOld = sample;
    expectedOld.catalyst = 0;
    expectedOld.catalystExtent = 0;
    EXPECT_TRUE(Same(a, expectedOld));

    // A record of id 0 is also of the older version.
    ByteWriter zero;
    // The first i32 is either a version or an id. The versions used here are negative, so zero has
    // to count as an id.
    zero.WriteI32(0);
    WriteReactionBodyByHand(zero, sample);
    ByteReader r0(zero.Bytes());
    EXPECT_EQ(ReadReaction(r0).id, 0);
    EXPECT_TRUE(r0.Ok() && r0.AtEnd());
    // The minimum is that of the older form with empty texts: 4 for the id, 2 for the text
    // prefixes, 96 for the four groups and the eight single values, and 24 for the phases, 126 in
    // all. The name adds 10 and the description 8, which gives 144.
    EXPECT_EQ(zero.Size(), kMinReactionRecordBytes + sample.name.size() + 8 /* "Reacción" in Windows-1252 */);

    // The writer's form: version -101, id, ..., catalyst, catalystExtent.
    ByteWriter current;
    // Compared with the older form this one has 16 bytes more: 4 for the version, 4 for the
    // catalyst and 8 for its extent.
    WriteReaction(current, sample);
    ByteWriter byHand;
    byHand.WriteI32(-101);
    byHand.WriteI32(sample.id);
    WriteReactionBodyByHand(byHand, sample);
    byHand.WriteI32(sample.catalyst);
    byHand.WriteF64(sample.catalystExtent);
    EXPECT_EQ(current.Bytes(), byHand.Bytes());
    ByteReader r2(current.Bytes());
    EXPECT_TRUE(Same(ReadReaction(r2), sample));
    EXPECT_TRUE(r2.Ok() && r2.AtEnd());

    // Version -100 written explicitly has no catalyst fields either.
    ByteWriter explicitOld;
    explicitOld.WriteI32(-100);
    explicitOld.WriteI32(sample.id);
    WriteReactionBodyByHand(explicitOld, sample);
    ByteReader r3(explicitOld.Bytes());
    EXPECT_TRUE(Same(ReadReaction(r3), expectedOld));
    EXPECT_TRUE(r3.Ok() && r3.AtEnd());
}

TEST(Records, SubstanceFieldsInFileOrder)
{
    CComponentes s;
    s.id = 157;
    s.name = "Acido sulfúrico";
    s.formulaRtf = "{\\rtf1 H\\dn6 2\\up0 SO\\dn6 4\\up0\\par}";
    s.formula = "H2SO4";
    s.molarMass = 98.07348;
    s.density = 1.834;
    s.specificHeat = 0.3352;
    s.colour = 0xFEFEFE;
    s.roomState = 1;
    s.dissociationK = -1;
    s.meltingPoint = 10.49;
    s.boilingPoint = 340;
    s.cation = "H+";
    s.cationCount = 2;
    s.anion = "SO4-2";
    s.anionCount = 1;
    s.cationCharge = 1;
    s.anionCharge = -2;
    s.solubility1 = 1000;
    s.solubility2 = 1001;
    s.solubilityTemp1 = 3;
    s.solubilityTemp2 = 100;
    // Not the straight line through the two points above, whose slope would be about 0.01. A
    // reader that worked the line out again would therefore be caught.
    s.solubilitySlope = 123;
    s.solubilityIntercept = 456;
    s.texture = 5;

    // The ion fields interleave: anion count, cation, cation count, anion.
    ByteWriter byHand;
    byHand.WriteI32(s.id);
    byHand.WriteString(s.name);
    byHand.WriteString(s.formulaRtf);
    byHand.WriteString(s.formula);
    for (double v : {s.molarMass, s.density, s.specificHeat})
        byHand.WriteF64(v);
    byHand.WriteColour(s.colour);
    byHand.WriteI32(s.roomState);
    for (double v : {s.dissociationK, s.meltingPoint, s.boilingPoint})
        byHand.WriteF64(v);
    byHand.WriteI32(s.anionCount);
    byHand.WriteString(s.cation);
    byHand.WriteI32(s.cationCount);
    byHand.WriteString(s.anion);
    byHand.WriteI32(s.cationCharge);
    byHand.WriteI32(s.anionCharge);
    for (double v : {s.solubility1, s.solubility2, s.solubilityTemp1, s.solubilityTemp2, s.solubilitySlope,
                     s.solubilityIntercept})
        byHand.WriteF64(v);
    byHand.WriteI32(s.texture);

    ByteWriter w;
    WriteSubstance(w, s);
    EXPECT_EQ(w.Bytes(), byHand.Bytes());
    // Reads the bytes assembled by hand, so the reader is tested even if the writer goes wrong.
    ByteReader r(byHand.Bytes());
    EXPECT_TRUE(Same(ReadSubstance(r), s));  // the stored line is kept as read
    EXPECT_TRUE(r.Ok() && r.AtEnd());
    // Without its texts the record holds eight 4-byte fields, twelve doubles and five one-byte
    // text prefixes: 32 + 96 + 5 = 133. The name's size in memory takes away one byte too many,
    // hence the 1 added back.
    EXPECT_EQ(byHand.Size() - s.name.size() - s.formulaRtf.size() - s.formula.size() - s.cation.size() -
                  s.anion.size() + 1 /* "ú" is two bytes in memory, one in the file */,
              kMinSubstanceRecordBytes);
}

TEST(Records, ReagentIndicatorAndContentRoundTrip)
{
    CReactivos reagent;
    reagent.name = "Hidróxido de sodio 0.1 Molar";
    reagent.liquid = 1;
    reagent.absolute = 0;
    CContenido water;
    water.component = 1;
    water.dissolved = 1;
    water.moles = 55.50843506179199;
    water.name = "Agua";
    CContenido base;
    base.component = 2;
    base.moles = 0.1;
    base.mass = 1;
    base.volume = 2;
    base.anionMoles = 3;
    base.cationMoles = 4;
    base.name = "Hidroxido de sodio";
    reagent.contents = {water, base};

    CIndicadores ind;
    ind.id = 3;
    ind.name = "Azul de Bromotimol";
    ind.component = 0;
    ind.variable = "pH";
    ind.lowColour = 0x00FFFF;
    ind.lowValue = 6.2;
    ind.highColour = 0xFF0000;
    ind.highValue = 7.6;

    // The two records stand back to back. The indicator reads correctly only if the reagent's
    // reader consumed exactly its own bytes.
    ByteWriter w;
    WriteReagent(w, reagent);
    WriteIndicator(w, ind);
    ByteReader r(w.Bytes());
    EXPECT_TRUE(Same(ReadReagent(r), reagent));
    EXPECT_TRUE(Same(ReadIndicator(r), ind));
    EXPECT_TRUE(r.Ok() && r.AtEnd());

    // Layout of a reagent: name, line count, liquid, absolute, then the lines.
    ByteReader head(w.Bytes());
    EXPECT_EQ(head.ReadString(), reagent.name);
    EXPECT_EQ(head.ReadU32(), 2u);
    EXPECT_EQ(head.ReadI32(), 1);
    EXPECT_EQ(head.ReadI32(), 0);
    EXPECT_EQ(head.ReadI32(), 1);  // first line's component

    // molten and frozen live in memory only.
    CContenido melt = base;
    melt.molten = 1;
    melt.frozen = 1;
    ByteWriter cw;
    WriteContent(cw, melt);
    ByteReader cr(cw.Bytes());
    EXPECT_TRUE(Same(ReadContent(cr), base));
    // The name is the only part of variable length, so the flags can't have taken up any space.
    EXPECT_EQ(cw.Size(), kMinContentRecordBytes + base.name.size());
}

TEST(Records, HostileRecipeCountIsRejectedBeforeReserving)
{
    ByteWriter w;
    // The count claims over four billion lines, while only the 8 bytes of the two flags follow it.
    w.WriteString("Botella");
    w.WriteU32(0xFFFFFFFF);
    w.WriteI32(1);
    w.WriteI32(0);
    ByteReader r(w.Bytes());
    const CReactivos x = ReadReagent(r);
    EXPECT_FALSE(r.Ok());
    EXPECT_TRUE(x.contents.empty());
    // An empty vector could still have reserved memory for the claimed count, so the capacity is
    // checked as well.
    EXPECT_LT(x.contents.capacity(), 16u);
}
