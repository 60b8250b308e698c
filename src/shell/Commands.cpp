#include "shell/Commands.h"

#include <array>

#include "equipment/CEquipo.h"

namespace korvo::cmd {

namespace {

constexpr const char* kBeakers = "Vas&os de precipitados";
constexpr const char* kFlasks = "Matraces &Erlenmeyer";
constexpr const char* kBurettes = "B&uretas";
constexpr const char* kCylinders = "Pro&betas";
constexpr const char* kPipettes = "P&ipetas";
constexpr const char* kMeasuring = "Equipo de Me&dición";
constexpr const char* kThermal = "E&quipo térmico";

constexpr std::array kInsertCommands{
    InsertCommand{32772, code::kVaso100, kBeakers, "&100 ml"},
    InsertCommand{32771, code::kVaso250, kBeakers, "&250 ml"},
    InsertCommand{32773, code::kVaso600, kBeakers, "&600 ml"},
    InsertCommand{32788, code::kErlenmeyer100, kFlasks, "&100 ml"},
    InsertCommand{32789, code::kErlenmeyer250, kFlasks, "&250 ml"},
    InsertCommand{32787, code::kMatrazBalon, nullptr, "&Matraz bola"},
    InsertCommand{32804, code::kMatrazGases, nullptr, "&Reactor"},
    InsertCommand{32782, code::kBureta50, kBurettes, "Bureta de &50 ml"},
    InsertCommand{32783, code::kBureta10, kBurettes, "Bureta de &10 ml"},
    InsertCommand{32790, code::kProbeta10, kCylinders, "&10 ml"},
    InsertCommand{32791, code::kProbeta100, kCylinders, "10&0 ml"},
    InsertCommand{32792, code::kPipetaVolumetrica, kPipettes, "&Volumetrica de 10 ml"},
    InsertCommand{32793, code::kPipetaGraduada, kPipettes, "&Graduada de 10 ml"},
    InsertCommand{32796, code::kTuboEnsaye, nullptr, "&Tubo de ensaye"},
    InsertCommand{32781, code::kPhmetro, kMeasuring, "p&Hmetro"},
    InsertCommand{32777, code::kTermometro, kMeasuring, "&Termómetro"},
    InsertCommand{32794, code::kConductimetro, kMeasuring, "&Conductímetro"},
    InsertCommand{32799, code::kBalanza, kMeasuring, "&Balanza"},
    InsertCommand{32776, code::kMechero, kThermal, "&Mechero Bunsen"},
    InsertCommand{32795, code::kParrilla, kThermal, "&Parrilla"},
    InsertCommand{32803, code::kBanoHielo, kThermal, "&Baño de hielo"},
    InsertCommand{32778, code::kAgitador, nullptr, "&Agitador de vidrio"},
    InsertCommand{32800, code::kVidrioReloj, nullptr, "&Vidrio de reloj"},
    InsertCommand{32801, code::kCrisol, nullptr, "Cápsula de &porcelana"},
    InsertCommand{32802, code::kCalorimetro, nullptr, "&Calorímetro"},
};

struct PromptEntry {
    int id;
    const char* text;
};

constexpr std::array kPrompts{
    PromptEntry{32771, "Inserta en el laboratorio un vaso de precipitados de 250 ml\nVaso pp 250 ml"},
    PromptEntry{32772, "Inserta en el laboratorio un vaso de precipitados de 100 ml\nVaso pp 100 ml"},
    PromptEntry{32773, "Inserta en el laboratorio un vaso de precipitados de 600 ml\nVaso pp 600 ml"},
    PromptEntry{32774, "Agrega agua al material seleccionado\nAgua"},
    PromptEntry{32775, "Agrega reactivo al material seleccionado\nReactivo"},
    PromptEntry{32776, "Inserta en el laboratorio un mechero bunsen\nMechero"},
    PromptEntry{32777, "Inserta en el laboratorio un termometro\nTermómetro"},
    PromptEntry{32778, "Inserta en el laboratorio un Agitador\nAgitador"},
    PromptEntry{32779, "Transfiere el liquido de un recipiente a otro\nDecantar"},
    PromptEntry{32780, "Transfiere todo el contenido de un recipiente a otro\nTransferir"},
    PromptEntry{32781, "Inserta en el laboratorio un pHmetro\npHmetro"},
    PromptEntry{32782, "Inserta en el laboratorio una bureta de 50 ml\nBureta de 50 ml"},
    PromptEntry{32783, "Inserta en el laboratorio una bureta de 10 ml\nBureta de 10 ml"},
    PromptEntry{32784, "Abre un archivo de práctica\nSeleccione la práctica a abrir"},
    PromptEntry{32785, "Despliega una ventana con las propiedades del material seleccionado\nPropiedades"},
    PromptEntry{32786, "Agrega unas gotas del indicador especificado al material\nIndicadores"},
    PromptEntry{32787, "Inserta un matraz bola en el laboratorio\nMatraz bola"},
    PromptEntry{32788, "Inserta en el laboratorio un matraz erlenmeyer de 100 ml\nMatraz 100 ml"},
    PromptEntry{32789, "Inserta en el laboratorio un matraz erlenmeyer de 250 ml\nMatraz 250 ml"},
    PromptEntry{32790, "Inserta en el laboratorio una probeta de 10 ml\nProbeta 10 ml"},
    PromptEntry{32791, "Inserta en el laboratorio una probeta de 100 ml\nProbeta 100 ml"},
    PromptEntry{32792, "Inserta en el laboratorio una pipeta volumétrica de 10 ml\nPipeta volumétrica de 10 ml"},
    PromptEntry{32793, "Inserta en el laboratorio una pipeta graduada de 10 ml\nPipeta graduada de 10 ml"},
    PromptEntry{32794, "Inserta en el laboratorio un conductimetro\nConductímetro"},
    PromptEntry{32795, "Inserta en el laboratorio una parrilla\nParrilla"},
    PromptEntry{32796, "Inserta en el laboratorio un tubo de ensaye\nTubo de ensaye"},
    PromptEntry{32797, "Guarda la practica\nGuardar"},
    PromptEntry{32798, "Crera una nueva práctica a partir de un archivo krv\nSeleccione la práctica a iniciar"},
    PromptEntry{32799, "Inserta en el laboratorio una balanza\nBalanza"},
    PromptEntry{32800, "Inserat en el laboratorio un vidrio de relog de 50 ml\nVidrio de relog"},
    PromptEntry{32801, "Inserta en el laboratorio una cápsula de porcelana\nCápsula de porcelana"},
    PromptEntry{32802, "Inserta en el laboratorio un calorímetro\nCalorímetro"},
    PromptEntry{32803, "Inserta en el laboratorio un baño de hielo\nBaño de hielo"},
    PromptEntry{32804, "Inserta un matraz para reacciones entre gases en el laboratorio\nMatraz gases"},
    PromptEntry{32805, "Elimina todo el equipo del área de trabajo\nLimpiar"},
    // The standard commands.
    PromptEntry{kExit, "Sale de la aplicación; pregunta si desea guardar los cambios\nSalir"},
    PromptEntry{kUndo, "Deshace la última acción sobre la mesa de trabajo\nDeshacer"},
    PromptEntry{kRedo, "Vuelve a hacer la última acción deshecha\nRehacer"},
    PromptEntry{kViewToolbar, "Muestra u oculta la barra de herramientas\nAlternar barra de herramientas"},
    PromptEntry{kViewStatusBar, "Muestra u oculta la barra de estado\nAlternar barra de estado"},
    PromptEntry{kViewSpeedBar, "Muestra u oculta la velocidad de simulación\nAlternar barra de velocidad"},
    PromptEntry{kAbout, "Muestra la información del programa, su número de versión y copyright\nAcerca de"},
    PromptEntry{kHelpContents, "Muestra el contenido de la ayuda\nContenido de la ayuda"},
    PromptEntry{kNextPane, "Cambia a la siguiente sección de ventana\nSiguiente sección"},
    PromptEntry{kPreviousPane, "Vuelve a la sección de ventana anterior\nSección anterior"},
};

constexpr std::array kToolbar{
    ToolbarButton{32798, 18}, ToolbarButton{32784, 16}, ToolbarButton{32797, 17}, ToolbarButton{32774, 0},
    ToolbarButton{32775, 1},  ToolbarButton{32786, 2},  ToolbarButton{32771, 3},  ToolbarButton{32789, 4},
    ToolbarButton{32787, 5},  ToolbarButton{32782, 6},  ToolbarButton{32804, 19}, ToolbarButton{32796, 8},
    ToolbarButton{32792, 9},  ToolbarButton{32778, 10}, ToolbarButton{32795, 20}, ToolbarButton{32777, 12},
    ToolbarButton{32781, 13}, ToolbarButton{32799, 21}, ToolbarButton{32779, 14}, ToolbarButton{32780, 15},
};

constexpr std::array kHistoryButtons{ToolbarButton{kUndo, 22}, ToolbarButton{kRedo, 23}};

} // namespace

std::span<const ToolbarButton> HistoryButtons() { return kHistoryButtons; }

std::span<const InsertCommand> InsertCommands() { return kInsertCommands; }

const InsertCommand* FindInsertCommand(int id)
{
    for (const InsertCommand& c : kInsertCommands)
        if (c.id == id)
            return &c;
    return nullptr;
}

const char* Prompt(int id)
{
    for (const PromptEntry& p : kPrompts)
        if (p.id == id)
            return p.text;
    return nullptr;
}

std::span<const ToolbarButton> ToolbarButtons() { return kToolbar; }

} // namespace korvo::cmd
