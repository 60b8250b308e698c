/*
 * Keeps the main window's commands as constant tables and hands them out as spans over the
 * insertion menu and the toolbar, or through lookups by identifier. The identifier joins the
 * tables: 32771 is the 250 ml beaker in kInsertCommands, its prompt in kPrompts and picture 3 in
 * kToolbar. Nothing changes at run time, so the spans, row pointers and texts stay valid for the
 * whole run and the functions can be called in any order. Texts come out in Spanish, and
 * translating them is left to the caller.
 */
#include "shell/Commands.h"

#include <array>

#include "equipment/CEquipo.h"
#include "model/Translate.h"

namespace korvo::cmd {

namespace {

// These titles share one menu with the rows whose submenu is null, so their mnemonics must differ
// from each other and from those rows': o, E, u, b, i, d and q here, M, R, T, A, V, p and C there.
// A new title or direct row needs another letter, or its key no longer picks a single entry.
constexpr const char* kBeakers = KORVO_TR_NOOP("Commands", "Vas&os de precipitados");
constexpr const char* kFlasks = KORVO_TR_NOOP("Commands", "Matraces &Erlenmeyer");
constexpr const char* kBurettes = KORVO_TR_NOOP("Commands", "B&uretas");
constexpr const char* kCylinders = KORVO_TR_NOOP("Commands", "Pro&betas");
constexpr const char* kPipettes = KORVO_TR_NOOP("Commands", "P&ipetas");
constexpr const char* kMeasuring = KORVO_TR_NOOP("Commands", "Equipo de Me&dición");
constexpr const char* kThermal = KORVO_TR_NOOP("Commands", "E&quipo térmico");

// Row order is menu order, not identifier order: 32772 (100 ml) stands before 32771 (250 ml). Rows
// of one submenu stand together, with the direct entries (null) between the groups, so a new row
// belongs beside its group. std::array takes its length from the list, which is why each row
// spells out its type and no count needs updating. Mnemonics differ within a submenu too: the
// cylinders use "&10 ml" and "10&0 ml" because both begin with 1.
constexpr std::array kInsertCommands{
    InsertCommand{32772, code::kVaso100, kBeakers, KORVO_TR_NOOP("Commands", "&100 ml")},
    InsertCommand{32771, code::kVaso250, kBeakers, KORVO_TR_NOOP("Commands", "&250 ml")},
    InsertCommand{32773, code::kVaso600, kBeakers, KORVO_TR_NOOP("Commands", "&600 ml")},
    InsertCommand{32788, code::kErlenmeyer100, kFlasks, KORVO_TR_NOOP("Commands", "&100 ml")},
    InsertCommand{32789, code::kErlenmeyer250, kFlasks, KORVO_TR_NOOP("Commands", "&250 ml")},
    InsertCommand{32787, code::kMatrazBalon, nullptr, KORVO_TR_NOOP("Commands", "&Matraz bola")},
    InsertCommand{32804, code::kMatrazGases, nullptr, KORVO_TR_NOOP("Commands", "&Reactor")},
    InsertCommand{32782, code::kBureta50, kBurettes, KORVO_TR_NOOP("Commands", "Bureta de &50 ml")},
    InsertCommand{32783, code::kBureta10, kBurettes, KORVO_TR_NOOP("Commands", "Bureta de &10 ml")},
    InsertCommand{32790, code::kProbeta10, kCylinders, KORVO_TR_NOOP("Commands", "&10 ml")},
    InsertCommand{32791, code::kProbeta100, kCylinders, KORVO_TR_NOOP("Commands", "10&0 ml")},
    InsertCommand{32792, code::kPipetaVolumetrica, kPipettes, KORVO_TR_NOOP("Commands", "&Volumetrica de 10 ml")},
    InsertCommand{32793, code::kPipetaGraduada, kPipettes, KORVO_TR_NOOP("Commands", "&Graduada de 10 ml")},
    InsertCommand{32796, code::kTuboEnsaye, nullptr, KORVO_TR_NOOP("Commands", "&Tubo de ensaye")},
    InsertCommand{32781, code::kPhmetro, kMeasuring, KORVO_TR_NOOP("Commands", "p&Hmetro")},
    InsertCommand{32777, code::kTermometro, kMeasuring, KORVO_TR_NOOP("Commands", "&Termómetro")},
    InsertCommand{32794, code::kConductimetro, kMeasuring, KORVO_TR_NOOP("Commands", "&Conductímetro")},
    InsertCommand{32799, code::kBalanza, kMeasuring, KORVO_TR_NOOP("Commands", "&Balanza")},
    InsertCommand{32776, code::kMechero, kThermal, KORVO_TR_NOOP("Commands", "&Mechero Bunsen")},
    InsertCommand{32795, code::kParrilla, kThermal, KORVO_TR_NOOP("Commands", "&Parrilla")},
    InsertCommand{32803, code::kBanoHielo, kThermal, KORVO_TR_NOOP("Commands", "&Baño de hielo")},
    InsertCommand{32778, code::kAgitador, nullptr, KORVO_TR_NOOP("Commands", "&Agitador de vidrio")},
    InsertCommand{32800, code::kVidrioReloj, nullptr, KORVO_TR_NOOP("Commands", "&Vidrio de reloj")},
    InsertCommand{32801, code::kCrisol, nullptr, KORVO_TR_NOOP("Commands", "Cápsula de &porcelana")},
    InsertCommand{32802, code::kCalorimetro, nullptr, KORVO_TR_NOOP("Commands", "&Calorímetro")},
};

// A command's identifier and its two-part text, parted by one line break. For 32772 the status bar
// part ends in "100 ml" and the tooltip is "Vaso pp 100 ml".
struct PromptEntry {
    int id;
    const char* text;
};

// The first rows run without gaps from 32771 to 32805 and cover each insertion command; the
// standard commands follow by name. An identifier must appear once, since Prompt stops at the
// first match and a second row would never be reached. A command may be left out, as kExportReport
// is, and Prompt then gives null. Each text needs its line break, or it has no tooltip part.
constexpr std::array kPrompts{
    PromptEntry{32771, KORVO_TR_NOOP("Commands", "Inserta en el laboratorio un vaso de precipitados de 250 ml\nVaso pp 250 ml")},
    PromptEntry{32772, KORVO_TR_NOOP("Commands", "Inserta en el laboratorio un vaso de precipitados de 100 ml\nVaso pp 100 ml")},
    PromptEntry{32773, KORVO_TR_NOOP("Commands", "Inserta en el laboratorio un vaso de precipitados de 600 ml\nVaso pp 600 ml")},
    PromptEntry{32774, KORVO_TR_NOOP("Commands", "Agrega agua al material seleccionado\nAgua")},
    PromptEntry{32775, KORVO_TR_NOOP("Commands", "Agrega reactivo al material seleccionado\nReactivo")},
    PromptEntry{32776, KORVO_TR_NOOP("Commands", "Inserta en el laboratorio un mechero bunsen\nMechero")},
    PromptEntry{32777, KORVO_TR_NOOP("Commands", "Inserta en el laboratorio un termometro\nTermómetro")},
    PromptEntry{32778, KORVO_TR_NOOP("Commands", "Inserta en el laboratorio un Agitador\nAgitador")},
    PromptEntry{32779, KORVO_TR_NOOP("Commands", "Transfiere el liquido de un recipiente a otro\nDecantar")},
    PromptEntry{32780, KORVO_TR_NOOP("Commands", "Transfiere todo el contenido de un recipiente a otro\nTransferir")},
    PromptEntry{32781, KORVO_TR_NOOP("Commands", "Inserta en el laboratorio un pHmetro\npHmetro")},
    PromptEntry{32782, KORVO_TR_NOOP("Commands", "Inserta en el laboratorio una bureta de 50 ml\nBureta de 50 ml")},
    PromptEntry{32783, KORVO_TR_NOOP("Commands", "Inserta en el laboratorio una bureta de 10 ml\nBureta de 10 ml")},
    PromptEntry{32784, KORVO_TR_NOOP("Commands", "Abre un archivo de práctica\nSeleccione la práctica a abrir")},
    PromptEntry{32785, KORVO_TR_NOOP("Commands", "Despliega una ventana con las propiedades del material seleccionado\nPropiedades")},
    PromptEntry{32786, KORVO_TR_NOOP("Commands", "Agrega unas gotas del indicador especificado al material\nIndicadores")},
    PromptEntry{32787, KORVO_TR_NOOP("Commands", "Inserta un matraz bola en el laboratorio\nMatraz bola")},
    PromptEntry{32788, KORVO_TR_NOOP("Commands", "Inserta en el laboratorio un matraz erlenmeyer de 100 ml\nMatraz 100 ml")},
    PromptEntry{32789, KORVO_TR_NOOP("Commands", "Inserta en el laboratorio un matraz erlenmeyer de 250 ml\nMatraz 250 ml")},
    PromptEntry{32790, KORVO_TR_NOOP("Commands", "Inserta en el laboratorio una probeta de 10 ml\nProbeta 10 ml")},
    PromptEntry{32791, KORVO_TR_NOOP("Commands", "Inserta en el laboratorio una probeta de 100 ml\nProbeta 100 ml")},
    PromptEntry{32792, KORVO_TR_NOOP("Commands", "Inserta en el laboratorio una pipeta volumétrica de 10 ml\nPipeta volumétrica de 10 ml")},
    PromptEntry{32793, KORVO_TR_NOOP("Commands", "Inserta en el laboratorio una pipeta graduada de 10 ml\nPipeta graduada de 10 ml")},
    PromptEntry{32794, KORVO_TR_NOOP("Commands", "Inserta en el laboratorio un conductimetro\nConductímetro")},
    PromptEntry{32795, KORVO_TR_NOOP("Commands", "Inserta en el laboratorio una parrilla\nParrilla")},
    PromptEntry{32796, KORVO_TR_NOOP("Commands", "Inserta en el laboratorio un tubo de ensaye\nTubo de ensaye")},
    PromptEntry{32797, KORVO_TR_NOOP("Commands", "Guarda la practica\nGuardar")},
    PromptEntry{32798, KORVO_TR_NOOP("Commands", "Crera una nueva práctica a partir de un archivo krv\nSeleccione la práctica a iniciar")},
    PromptEntry{32799, KORVO_TR_NOOP("Commands", "Inserta en el laboratorio una balanza\nBalanza")},
    PromptEntry{32800, KORVO_TR_NOOP("Commands", "Inserat en el laboratorio un vidrio de relog de 50 ml\nVidrio de relog")},
    PromptEntry{32801, KORVO_TR_NOOP("Commands", "Inserta en el laboratorio una cápsula de porcelana\nCápsula de porcelana")},
    PromptEntry{32802, KORVO_TR_NOOP("Commands", "Inserta en el laboratorio un calorímetro\nCalorímetro")},
    PromptEntry{32803, KORVO_TR_NOOP("Commands", "Inserta en el laboratorio un baño de hielo\nBaño de hielo")},
    PromptEntry{32804, KORVO_TR_NOOP("Commands", "Inserta un matraz para reacciones entre gases en el laboratorio\nMatraz gases")},
    PromptEntry{32805, KORVO_TR_NOOP("Commands", "Elimina todo el equipo del área de trabajo\nLimpiar")},
    // The standard commands.
    PromptEntry{kExit, KORVO_TR_NOOP("Commands", "Sale de la aplicación; pregunta si desea guardar los cambios\nSalir")},
    PromptEntry{kUndo, KORVO_TR_NOOP("Commands", "Deshace la última acción sobre la mesa de trabajo\nDeshacer")},
    PromptEntry{kRedo, KORVO_TR_NOOP("Commands", "Vuelve a hacer la última acción deshecha\nRehacer")},
    PromptEntry{kPreferences, KORVO_TR_NOOP("Commands", "Cambia las preferencias del programa, como cada cuánto se autoguarda\nPreferencias")},
    PromptEntry{kViewToolbar, KORVO_TR_NOOP("Commands", "Muestra u oculta la barra de herramientas\nAlternar barra de herramientas")},
    PromptEntry{kViewStatusBar, KORVO_TR_NOOP("Commands", "Muestra u oculta la barra de estado\nAlternar barra de estado")},
    PromptEntry{kViewSpeedBar, KORVO_TR_NOOP("Commands", "Muestra u oculta la velocidad de simulación\nAlternar barra de velocidad")},
    PromptEntry{kAbout, KORVO_TR_NOOP("Commands", "Muestra la información del programa, su número de versión y copyright\nAcerca de")},
    PromptEntry{kHelpContents, KORVO_TR_NOOP("Commands", "Muestra el contenido de la ayuda\nContenido de la ayuda")},
    PromptEntry{kNextPane, KORVO_TR_NOOP("Commands", "Cambia a la siguiente sección de ventana\nSiguiente sección")},
    PromptEntry{kPreviousPane, KORVO_TR_NOOP("Commands", "Vuelve a la sección de ventana anterior\nSección anterior")},
};

// The second number is a picture's place in the strips, not the button's place in the bar: the
// first button, which starts a practice, shows picture 18. When a button moves, its pair must move
// whole. Not every piece has a button: the 250 ml beaker (32771) does, while the 100 ml one
// (32772) is in the insertion table alone.
constexpr std::array kToolbar{
    ToolbarButton{32798, 18}, ToolbarButton{32784, 16}, ToolbarButton{32797, 17}, ToolbarButton{32774, 0},
    ToolbarButton{32775, 1},  ToolbarButton{32786, 2},  ToolbarButton{32771, 3},  ToolbarButton{32789, 4},
    ToolbarButton{32787, 5},  ToolbarButton{32782, 6},  ToolbarButton{32804, 19}, ToolbarButton{32796, 8},
    ToolbarButton{32792, 9},  ToolbarButton{32778, 10}, ToolbarButton{32795, 20}, ToolbarButton{32777, 12},
    ToolbarButton{32781, 13}, ToolbarButton{32799, 21}, ToolbarButton{32779, 14}, ToolbarButton{32780, 15},
};

// Kept apart from kToolbar because a separator goes before them. Their pictures follow on in the
// same numbering, after 21, the highest in kToolbar.
constexpr std::array kHistoryButtons{ToolbarButton{kUndo, 22}, ToolbarButton{kRedo, 23}};

} // namespace

// The span refers to the constant array without copying it, so it may be kept.
std::span<const ToolbarButton> HistoryButtons() { return kHistoryButtons; }

std::span<const InsertCommand> InsertCommands() { return kInsertCommands; }

// Scans the table row by row, which is enough for its size. The pointer goes to the row itself,
// which the table owns, so the caller must not delete it. Commands that insert nothing, such as
// kWater, give null, so the result also tells whether a command places a piece.
const InsertCommand* FindInsertCommand(int id)
{
    for (const InsertCommand& c : kInsertCommands)
        if (c.id == id)
            return &c;
    return nullptr;
}

// The same scan over kPrompts. The text still has its line break in it, so splitting it is left to
// the caller. Null covers both an unknown identifier and a command without a prompt, such as
// kSubmit (32855), and must be tested before the text is used.
const char* Prompt(int id)
{
    for (const PromptEntry& p : kPrompts)
        if (p.id == id)
            return p.text;
    return nullptr;
}

std::span<const ToolbarButton> ToolbarButtons() { return kToolbar; }

} // namespace korvo::cmd
