#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bench/BenchDocument.h"
#include "bench/LabNotebook.h"
#include "bench/Readings.h"
#include "model/PracticeTables.h"

namespace korvo {

// Outcome of a command that reads a practice file.
struct PracticeCommandResult {
    bool ok = true;         // false: nothing was changed and `message` says why
    bool replaced = false;  // the practice tables were replaced
    std::string message;    // Spanish, for the user, when !ok
    explicit operator bool() const { return ok; }
};

// The laboratory's application-wide state, without any window: the bench
// document (the practice tables, the bench list and the busy flag), and the
// commands that read a practice file or save the bench. The main window keeps a
// reference to the application object, which outlives it.
class CKorvoApp {
public:
    CKorvoApp();

    // The one document: every change to the practice or the bench goes through
    // it, and it announces them (CBenchDocument).
    CBenchDocument document;
    // The record of the session (the lab notebook), fed by the document.
    CLabNotebook notebook{document};
    // The readings of the open plots, recorded at every step of the document.
    CReadingRecorder recorder{document};
    // The document's practice data, read-only; replaced as a whole by a
    // successful read only.
    const PracticeTables& tables;
    // The document's pieces, read-only (head drawn first, tail on top). Emptied
    // when a template is read, replaced by OpenBench.
    const CBenchList& bench;
    // The document's busy flag: set while a practice file is being read or
    // written; the bench's clock does no simulation work while it is set.
    bool& busy;

    // Folder in which the private folder holding "ttt.krv" is made; the
    // system's temporary folder unless changed.
    std::filesystem::path tempRoot;
    // Where the bytes of a built-in practice come from; LoadPracticeResource
    // unless changed.
    std::function<std::optional<std::vector<uint8_t>>(int)> practiceResource;

    // Reads a practice template. No file at `path`: nothing happens (ok, not
    // replaced). A file that cannot be read or is damaged: an error message,
    // and the current practice stays.
    PracticeCommandResult ReadTemplate(const std::filesystem::path& path);

    // Writes built-in practice `number` (900-904) to "ttt.krv" in our private
    // temporary folder and reads it as a template. Failing to write it is
    // reported; an older "ttt.krv" is never read in its place.
    PracticeCommandResult StartBuiltinPractice(int number);
    // The same for a practice template given as its bytes (one made in the practice editor).
    PracticeCommandResult StartPracticeBytes(const std::vector<uint8_t>& bytes);

    // "Abrir práctica": reads the saved bench at `path` and, only when the
    // whole file was read, replaces the practice tables and the bench with
    // its own. No file at `path`: nothing happens (ok, not replaced). A file
    // that is not a saved bench (a template among them): not ok with the
    // message "- Formato incompatible -". A damaged file: not ok with a
    // message. In both failures the practice and the bench stay as they were.
    PracticeCommandResult OpenBench(const std::filesystem::path& path);

    // "Guardar práctica": writes the practice and the bench to `path` as a
    // saved bench. The file is written beside `path` and put in its place
    // only when complete, so a failure (reported in `message`) leaves an
    // older file at `path` untouched. A saved bench is not modified any more.
    PracticeCommandResult SaveBench(const std::filesystem::path& path);

private:
    PracticeCommandResult ReadTemplateFile(const std::filesystem::path& path, bool mustExist);
    // Once a file was read completely: the document takes the new practice and bench.
    PracticeCommandResult ReplacePractice(PracticeTables newTables, BenchList newBench, StudentWork work = {});
};

} // namespace korvo
