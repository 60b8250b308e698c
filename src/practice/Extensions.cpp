/*
 * Keeps extra data as tagged sections of raw bytes and writes them as one block behind a marker.
 * Reading first tries the marker on a copy of the reader, so bytes that are not a block leave the
 * caller's position alone. Once the marker matches, problems are reported by failing the reader,
 * and the block ends up either whole or empty.
 */
#include "practice/Extensions.h"

#include <algorithm>

#include "model/Translate.h"

namespace korvo {

// The pointer refers to an element of `sections`, so adding a section may leave it dangling.
const ExtensionSection* ExtensionBlock::Find(std::string_view tag) const
{
    for (const ExtensionSection& s : sections)
        if (s.tag == tag)
            return &s;
    return nullptr;
}

void ExtensionBlock::Set(std::string tag, std::vector<uint8_t> payload)
{
    for (ExtensionSection& s : sections)
        if (s.tag == tag) {
            s.payload = std::move(payload);
            return;
        }
    sections.push_back({std::move(tag), std::move(payload)});
}

void WriteExtensionBlock(ByteWriter& w, const ExtensionBlock& block)
{
    if (block.Empty())
        return;
    w.WriteString(kExtensionMarker);
    w.WriteU32(kExtensionVersion);
    w.WriteU32(uint32_t(block.sections.size()));
    for (const ExtensionSection& s : block.sections) {
        w.WriteString(s.tag);
        w.WriteU32(uint32_t(s.payload.size()));
        w.WriteBytes(s.payload);
    }
}

bool ReadExtensionBlock(ByteReader& r, ExtensionBlock& block)
{
    block.sections.clear();
    if (!r.Ok() || r.AtEnd())
        return false;
    ByteReader probe = r;
    if (probe.ReadString() != kExtensionMarker || !probe.Ok())
        return false;
    // From here on the bytes count as a block, which is why even a failure below returns true;
    // callers must check r.Ok() as well.
    r = probe;

    const uint32_t version = r.ReadU32();
    if (r.Ok() && version != kExtensionVersion) {
        r.Fail(Arg(KORVO_TR("Extensions", "el archivo tiene datos de una versión posterior del programa (extensión %1)"),
                   {std::to_string(version)}));
        return true;
    }
    // Smallest section: an empty tag's length byte and the payload length.
    const uint32_t count = r.ReadCount(5, "secciones de la extensión");
    for (uint32_t i = 0; i < count && r.Ok(); ++i) {
        std::string tag = r.ReadString();
        const uint32_t length = r.ReadU32();
        if (!r.Ok())
            break;
        // Checked before the bytes are taken, so a false length gives a message that names the
        // section.
        if (length > r.Remaining()) {
            r.Fail(Arg(KORVO_TR("Extensions", "la sección «%1» de la extensión es más larga que el archivo"), {tag}));
            break;
        }
        // Find returns the first match only, so a second section with the same tag could never be
        // reached.
        if (block.Find(tag)) {
            r.Fail(Arg(KORVO_TR("Extensions", "la sección «%1» de la extensión está repetida"), {tag}));
            break;
        }
        std::span<const uint8_t> bytes = r.ReadBytes(length);
        // The payload is copied into a vector, so the section owns its bytes.
        block.sections.push_back({std::move(tag), std::vector<uint8_t>(bytes.begin(), bytes.end())});
    }
    if (!r.Ok())
        block.sections.clear();
    return true;
}

} // namespace korvo
