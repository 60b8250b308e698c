// korvo-practice: looks into practice files and writes the built-in ones.
//   korvo-practice dump FILE        prints the practice in FILE as JSON; for a saved
//                                   bench also every piece on the bench
//   korvo-practice builtin N FILE   writes built-in practice N (900-904) to FILE
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchDump.h"
#include "JsonWriter.h"
#include "PracticeDump.h"
#include "bench/BenchFile.h"
#include "practice/FileIO.h"
#include "practice/PracticeFile.h"
#include "shell/PracticeResources.h"

using namespace korvo;

namespace {

int Usage()
{
    std::fprintf(stderr,
                 "uso:\n"
                 "  korvo-practice dump ARCHIVO\n"
                 "      muestra la práctica del archivo en JSON (y el equipo de un banco guardado)\n"
                 "  korvo-practice builtin N ARCHIVO\n"
                 "      escribe la práctica incorporada N (900-904) en el archivo\n");
    return 2;
}

int Fail(const std::string& message)
{
    std::fprintf(stderr, "korvo-practice: %s\n", message.c_str());
    return 1;
}

int Print(const JsonWriter& json)
{
    std::fwrite(json.Text().data(), 1, json.Text().size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : Fail("no se pudo escribir la salida.");
}

// The pieces of a saved bench load their pictures, which needs a GUI application; the
// offscreen platform serves when no display is chosen.
void EnsureGuiApplication()
{
    static int argc = 1;
    static char arg0[] = "korvo-practice";
    static char* argv[] = {arg0, nullptr};
    if (QCoreApplication::instance() != nullptr)
        return;
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(argc, argv);
}

int DumpSavedBench(const std::vector<uint8_t>& bytes)
{
    EnsureGuiApplication();
    const BenchFileRead read = ParseBenchFile(bytes);
    if (read.status != BenchFileRead::Status::Loaded)
        return Fail(read.error);
    JsonWriter json;
    json.BeginObject();
    json.Key("kind");
    json.String("savedBench");
    json.Key("fileSize");
    json.Int(int64_t(bytes.size()));
    DumpPracticeMembers(json, *read.tables);
    DumpBenchMembers(json, *read.tables, read.bench);
    json.EndObject();
    return Print(json);
}

int Dump(const char* path)
{
    const FileBytes file = ReadWholeFile(path, kMaxPracticeFileBytes);
    if (file.status == FileBytes::Status::Missing)
        return Fail(std::string("no existe el archivo «") + path + "».");
    if (file.status == FileBytes::Status::Failed)
        return Fail(file.error);

    if (DetectPracticeFileKind(file.bytes) == PracticeFileKind::SavedBench)
        return DumpSavedBench(file.bytes);

    const PracticeParseResult read = ReadTemplate(file.bytes);
    if (!read.tables)
        return Fail(read.error);

    JsonWriter json;
    json.BeginObject();
    json.Key("kind");
    json.String("template");
    json.Key("fileSize");
    json.Int(int64_t(file.bytes.size()));
    json.Key("ignoredTrailingBytes");
    json.Int(int64_t(file.bytes.size() - read.bytesRead));
    DumpPracticeMembers(json, *read.tables);
    json.EndObject();
    return Print(json);
}

int Builtin(const char* numberText, const char* path)
{
    char* end = nullptr;
    const long number = std::strtol(numberText, &end, 10);
    if (end == numberText || *end != '\0' || number < 900 || number > 904)
        return Fail(std::string("«") + numberText + "» no es una práctica incorporada (900-904).");
    const std::optional<std::vector<uint8_t>> bytes = LoadPracticeResource(int(number));
    if (!bytes)
        return Fail("la práctica " + std::to_string(number) + " no está en el programa.");
    if (auto error = WriteFileReplacing(path, *bytes))
        return Fail(*error);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "dump")
        return Dump(argv[2]);
    if (argc == 4 && std::string(argv[1]) == "builtin")
        return Builtin(argv[2], argv[3]);
    return Usage();
}
