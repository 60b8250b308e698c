// Fuzz entry point for the notes' RTF reader and writer.
//
// Besides not crashing, hanging or over-allocating on any input: the document built from
// what was read writes RTF that reads back into a document writing the very same RTF.
#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "notes/RtfText.h"

using namespace korvo;

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// Documents measure text with fonts; one GUI application on the offscreen platform.
void EnsureGuiApplication()
{
    static int argc = 1;
    static char arg0[] = "rtf_fuzz";
    static char* argv[] = {arg0, nullptr};
    if (QCoreApplication::instance() == nullptr) {
        if (qgetenv("QT_QPA_PLATFORM").isEmpty())
            qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const RtfDocument model = ReadRtf(bytes);
    if (model.blocks.size() > kRtfMaxBlocks)
        std::abort();
    if (size > 64 * 1024)
        return 0;  // the round trip below is for inputs of a notes page's size
    EnsureGuiApplication();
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
