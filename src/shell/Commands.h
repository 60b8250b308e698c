#pragma once
// The main window's commands: identifiers, insertion commands with the piece each one
// builds, and the prompts (status-bar text, then tooltip after the line break).

#include <cstdint>
#include <span>

namespace korvo::cmd {

inline constexpr int kStartPractice = 32798;   // "&Iniciar práctica"
inline constexpr int kOpenPractice = 32784;    // "&Abrir práctica"
inline constexpr int kSavePractice = 32797;    // "&Guardar práctica"
inline constexpr int kClearBench = 32805;      // "&Limpiar mesa de trabajo"
inline constexpr int kExit = 57665;            // "&Salir"
inline constexpr int kUndo = 57643;            // "&Deshacer <acción>" (Ctrl+Z)
inline constexpr int kRedo = 57644;            // "&Rehacer <acción>" (Ctrl+Y, Ctrl+Shift+Z)
inline constexpr int kViewToolbar = 59392;     // "Barra de &herramientas"
inline constexpr int kViewStatusBar = 59393;   // "Barra de &estado"
inline constexpr int kViewSpeedBar = 59394;    // "Barra de &velocidad"
inline constexpr int kProperties = 32785;      // "&Propiedades"
inline constexpr int kWater = 32774;           // "&Agua"
inline constexpr int kReagent = 32775;         // "&Reactivo"
inline constexpr int kIndicators = 32786;      // "&Indicadores"
inline constexpr int kDecant = 32779;          // "&Decantar"
inline constexpr int kTransfer = 32780;        // "&Transferir"
inline constexpr int kAbout = 57664;           // "&Acerca de Korvo..."
inline constexpr int kHelpContents = 57670;    // "&Contenido"
inline constexpr int kNextPane = 57680;        // F6
inline constexpr int kPreviousPane = 57681;    // Shift+F6
inline constexpr int kExportReport = 32850;    // "&Exportar informe…"
inline constexpr int kViewNotebook = 32851;    // "&Cuaderno de laboratorio"
inline constexpr int kNoteReadings = 32852;    // "&Anotar lecturas" (F9)
inline constexpr int kPreferences = 32853;     // "&Preferencias…"
inline constexpr int kAnswers = 32854;         // "&Respuestas…"
inline constexpr int kSubmit = 32855;          // "E&ntregar…"

// One insertion command of the "&Equipo" menu: the piece it puts on the bench and where it
// stands in the menu (a submenu title, or null for the menu itself).
struct InsertCommand {
    int id;
    int32_t typeCode;
    const char* submenu;
    const char* text;
};

// In menu order.
std::span<const InsertCommand> InsertCommands();
// The insertion command `id`, or null.
const InsertCommand* FindInsertCommand(int id);

// The prompt of command `id` ("status text\ntooltip"), or null when it has none. The texts
// here are Spanish, marked for translation in the context "Commands".
const char* Prompt(int id);

// The toolbar: command and picture index in the strips, left to right.
struct ToolbarButton {
    int id;
    int image;
};
std::span<const ToolbarButton> ToolbarButtons();
// Undo and redo, after a separator at the toolbar's end.
std::span<const ToolbarButton> HistoryButtons();

} // namespace korvo::cmd
