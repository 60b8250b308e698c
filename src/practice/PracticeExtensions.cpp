/*
 * Moves the practice's tagged sections between the tables and an extension block through one table
 * of codecs. Writing asks each codec for a payload and then puts back the sections no codec
 * claimed; reading hands each payload to its codec and keeps the unclaimed practice sections in
 * the tables, so they can be written again.
 */
#include "practice/PracticeExtensions.h"

#include <vector>

#include "model/Translate.h"

#include "practice/ChemistrySection.h"
#include "practice/ClassSections.h"

namespace korvo {

std::span<const PracticeSectionCodec> PracticeSectionCodecs()
{
    // One entry per feature that extends the practice. Keep tags stable: files carry them.
    static const std::vector<PracticeSectionCodec> codecs = {
        {kChemistrySectionTag, WriteChemistrySection, ReadChemistrySection},
        {kClassPracticeTag, WriteClassPracticeSection, ReadClassPracticeSection},
    };
    return codecs;
}

bool IsPracticeSectionTag(std::string_view tag)
{
    return tag.starts_with(kPracticeSectionPrefix);
}

void AddPracticeSections(ExtensionBlock& block, const PracticeTables& tables)
{
    for (const PracticeSectionCodec& codec : PracticeSectionCodecs()) {
        ByteWriter w;
        codec.write(w, tables);
        if (w.Size() > 0)
            block.Set(std::string(codec.tag), w.Take());
    }
    // Runs after the codecs so that a freshly written section wins over a foreign one with the
    // same tag.
    for (const PracticeTables::ForeignSection& s : tables.foreignSections)
        if (IsPracticeSectionTag(s.tag) && !block.Find(s.tag))
            block.Set(s.tag, s.payload);
}

void ReadPracticeSections(const ExtensionBlock& block, PracticeTables& tables, ByteReader& outer)
{
    tables.foreignSections.clear();
    for (const ExtensionSection& s : block.sections) {
        if (!outer.Ok())
            return;
        if (!IsPracticeSectionTag(s.tag))
            continue;
        const PracticeSectionCodec* known = nullptr;
        for (const PracticeSectionCodec& codec : PracticeSectionCodecs())
            if (codec.tag == s.tag)
                known = &codec;
        if (!known) {
            tables.foreignSections.push_back({s.tag, s.payload});
            continue;
        }
        // The section gets its own reader over its payload alone, so bytes a codec leaves unread
        // do not shift the next section.
        ByteReader r(s.payload);
        known->read(r, tables);
        if (!r.Ok())
            outer.Fail(Arg(KORVO_TR("ByteReader", "la sección «%1» no se puede leer: %2"), {s.tag, r.Error()}));
    }
}

} // namespace korvo
