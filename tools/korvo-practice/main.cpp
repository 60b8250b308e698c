// korvo-practice: looks into practice files and writes the built-in ones.
//   korvo-practice dump FILE        prints the practice in FILE as JSON
//   korvo-practice builtin N FILE   writes built-in practice N (900-904) to FILE
#include <QFile>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "JsonWriter.h"
#include "PracticeDump.h"
#include "practice/FileIO.h"
#include "practice/PracticeFile.h"

using namespace korvo;

namespace {

int Usage()
{
    std::fprintf(stderr,
                 "uso:\n"
                 "  korvo-practice dump ARCHIVO\n"
                 "      muestra la práctica del archivo en JSON\n"
                 "  korvo-practice builtin N ARCHIVO\n"
                 "      escribe la práctica incorporada N (900-904) en el archivo\n");
    return 2;
}

int Fail(const std::string& message)
{
    std::fprintf(stderr, "korvo-practice: %s\n", message.c_str());
    return 1;
}

int Dump(const char* path)
{
    const FileBytes file = ReadWholeFile(path, kMaxPracticeFileBytes);
    if (file.status == FileBytes::Status::Missing)
        return Fail(std::string("no existe el archivo «") + path + "».");
    if (file.status == FileBytes::Status::Failed)
        return Fail(file.error);

    if (DetectPracticeFileKind(file.bytes) == PracticeFileKind::SavedBench)
        return Fail("el archivo es un banco guardado; esta versión solo muestra plantillas de práctica.");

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
    std::fwrite(json.Text().data(), 1, json.Text().size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : Fail("no se pudo escribir la salida.");
}

int Builtin(const char* numberText, const char* path)
{
    char* end = nullptr;
    const long number = std::strtol(numberText, &end, 10);
    if (end == numberText || *end != '\0' || number < 900 || number > 904)
        return Fail(std::string("«") + numberText + "» no es una práctica incorporada (900-904).");
    QFile resource(QStringLiteral(":/rtf/%1.krv").arg(number));
    if (!resource.open(QIODevice::ReadOnly))
        return Fail("la práctica " + std::to_string(number) + " no está en el programa.");
    const QByteArray bytes = resource.readAll();
    const std::span<const uint8_t> view(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
    if (auto error = WriteFileReplacing(path, view))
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
