// Fuzz entry point for the notes' RTF reader and writer.
//
// Besides not crashing, hanging or over-allocating on any input: the document built from
// what was read writes RTF that reads back into a document writing the very same RTF.
#include <QTextDocument>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "notes/RtfText.h"

#include "FuzzCheck.h"
#include "FuzzGui.h"

using namespace korvo;
using namespace korvo::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const RtfDocument model = ReadRtf(bytes);
    if (model.blocks.size() > kRtfMaxBlocks)
        std::abort();
    if (size > 64 * 1024)
        return 0;  // the round trip below is for inputs of a notes page's size
    EnsureGuiApplication("rtf_fuzz");
    QTextDocument first;
    BuildDocument(first, model);
    const std::string once = WriteRtf(first);
    QTextDocument second;
    LoadRtf(second, once);
    const std::string twice = WriteRtf(second);
    if (twice != once)
        std::fprintf(stderr, "first writing:\n%s\nsecond writing:\n%s\n", once.c_str(), twice.c_str());
    Check(twice == once);
    if (second.toPlainText() != first.toPlainText())
        std::fprintf(stderr, "first text:\n%s\nsecond text:\n%s\n", qPrintable(first.toPlainText()),
                     qPrintable(second.toPlainText()));
    Check(second.toPlainText() == first.toPlainText());
    return 0;
}
