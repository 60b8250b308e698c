#pragma once
// The context menu of a piece of equipment as plain data: the piece's BuildMenu appends
// its entries in order, and the bench turns the list into a pop-up menu and carries out
// the chosen command on the selected piece.

#include <string>
#include <vector>

namespace korvo {

// Context-menu commands of the equipment.
inline constexpr int kCmdAttachReflux = 1090;        // "Condensador de reflujo"
inline constexpr int kCmdAttachTakeOff = 1091;       // "Codo de destilación"
inline constexpr int kCmdAttachCondenser = 1092;     // "Condensador"
inline constexpr int kCmdAttachHead = 1093;          // "Cabeza de destilación"
inline constexpr int kCmdRemoveReflux = 1098;        // "Eliminar condensador de reflujo"
inline constexpr int kCmdTare = 1099;                // "Tarar"
inline constexpr int kCmdUncoverCalorimeter = 1100;  // "Destapar Calorímetro"
inline constexpr int kCmdCoverCalorimeter = 1101;    // "Tapar Calorímetro"
inline constexpr int kCmdRemoveTube = 1102;          // "Eliminar tubo de desprendimiento"
inline constexpr int kCmdAttachTube = 1103;          // "Tubo de desprendimiento"
inline constexpr int kCmdRemoveDistillation = 1104;  // "Eliminar equipo de destilación"
inline constexpr int kCmdHotPlateOff = 1105;         // "Apagar"
inline constexpr int kCmdLevel5 = 1106;              // "Nivel 5"
inline constexpr int kCmdLevel4 = 1107;              // "Nivel 4"
inline constexpr int kCmdLevel3 = 1108;              // "Nivel 3"
inline constexpr int kCmdLevel2 = 1109;              // "Nivel 2"
inline constexpr int kCmdLevel1 = 1110;              // "Nivel 1"
inline constexpr int kCmdRemoveFunnel = 1111;        // "Eliminar Embudo"
inline constexpr int kCmdAttachFunnel = 1112;        // "Embudo Buchner"
inline constexpr int kCmdEmptyInto = 1113;           // "Vaciar en"
inline constexpr int kCmdFillFrom = 1114;            // "Llenar desde"
inline constexpr int kCmdTitrate = 1117;             // "Titular"
inline constexpr int kCmdProperties = 1118;          // "Propiedades"
inline constexpr int kCmdAddIndicator = 1119;        // "Agregar indicador"
inline constexpr int kCmdAddWater = 1120;            // "Agregar agua"
inline constexpr int kCmdAddReagent = 1121;          // "Agregar reactivo"
inline constexpr int kCmdEmptyContents = 1122;       // "Eliminar contenido"
inline constexpr int kCmdDelete = 1123;              // "Eliminar"
inline constexpr int kCmdGraph = 1124;               // "Gráfica"
inline constexpr int kCmdDistillationGraph = 1125;   // "Gráfica de destilación"

// The menu text of a command above, or null for any other identifier.
const char* CommandText(int id);

// One menu line: a command, or a separator (id 0, no text).
struct MenuEntry {
    int id = 0;
    std::string text;
    bool IsSeparator() const { return id == 0; }
    bool operator==(const MenuEntry&) const = default;
};

class MenuModel {
public:
    // Appends the command with its text (CommandText(id) when no text is given).
    void AppendCommand(int id);
    void Append(int id, std::string text);
    void AppendSeparator();

    const std::vector<MenuEntry>& Entries() const { return entries_; }
    bool Empty() const { return entries_.empty(); }
    bool Contains(int id) const;
    // The command identifiers in order, separators as 0.
    std::vector<int> Ids() const;

private:
    std::vector<MenuEntry> entries_;
};

} // namespace korvo
