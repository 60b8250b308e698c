// Build step: writes the five built-in practice templates.
//   korvo_practice_gen NOTES_DIR OUT_DIR [SPANISH_NOTES_DIR]
// reads NOTES_DIR/<N>-teoria.rtf, <N>-procedimiento.rtf and <N>-resultados.rtf
// and writes OUT_DIR/<N>.krv for N = 900..904. The notes of another language are in a
// folder of their own: a page it lacks is taken from SPANISH_NOTES_DIR.
#include <cstdio>
#include <filesystem>

#include "BuiltinPractices.h"
#include "NotesText.h"
#include "practice/FileIO.h"
#include "practice/PracticeFile.h"

namespace fs = std::filesystem;
using namespace korvo;

// Takes each built-in practice through the same path: its three notes pages are read and converted
// to text, the text goes into the practice's tables, and the serialized template is written out.
// The first failure ends the run with 1, so files written for earlier numbers stay in the output
// folder; a wrong argument count gives 2.
int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "uso: %s CARPETA_DE_NOTAS CARPETA_DE_SALIDA [CARPETA_DE_NOTAS_EN_CASTELLANO]\n", argv[0]);
        return 2;
    }
    const fs::path notesDir = argv[1];
    const fs::path outDir = argv[2];
    const fs::path spanishDir = argc == 4 ? fs::path(argv[3]) : fs::path();
    std::error_code ec;
    fs::create_directories(outDir, ec);

    for (int number : kBuiltinPracticeNumbers) {
        PracticeNotes notes;
        // Each suffix is paired with the field it fills, so the loop below writes straight into
        // notes.
        struct {
            const char* suffix;
            std::string* text;
        } parts[] = {{"teoria", &notes.theory}, {"procedimiento", &notes.procedure}, {"resultados", &notes.results}};
        for (auto& part : parts) {
            const std::string name = std::to_string(number) + "-" + part.suffix + ".rtf";
            fs::path path = notesDir / name;
            // The fallback is decided page by page and only on absence: if 902-resultados.rtf is
            // missing, that page alone comes from spanishDir, while a page that exists but cannot
            // be read still stops the run.
            if (!spanishDir.empty() && !fs::exists(path))
                path = spanishDir / name;
            const FileBytes file = ReadWholeFile(path, kMaxPracticeFileBytes);
            if (file.status != FileBytes::Status::Ok) {
                std::fprintf(stderr, "%s: no se pudo leer (%s)\n", path.string().c_str(),
                             file.status == FileBytes::Status::Missing ? "no existe" : file.error.c_str());
                return 1;
            }
            *part.text = NotesFileToText(file.bytes);
        }
        const std::optional<PracticeTables> practice = BuiltinPracticeTemplate(number, notes);
        if (!practice) {
            std::fprintf(stderr, "práctica %d: datos incompletos\n", number);
            return 1;
        }
        const fs::path out = outDir / (std::to_string(number) + ".krv");
        // A returned value here means failure and carries the message to print.
        if (auto error = WriteFileReplacing(out, WriteTemplate(*practice))) {
            std::fprintf(stderr, "%s\n", error->c_str());
            return 1;
        }
    }
    return 0;
}
