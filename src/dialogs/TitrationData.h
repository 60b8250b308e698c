#pragma once
// The titration itself, without windows: one drop from a burette into the vessel below it,
// and the curve's points written out as text for a spreadsheet.

#include <QString>

#include <list>
#include <optional>
#include <string>

#include "equipment/CRecipiente.h"

namespace korvo {

class PracticeTables;

// The volume of one drop (mL).
inline constexpr double kDropVolume = 0.05;

// One drop of `drop` mL from `burette` into `receiver`: the pour (limited by what the
// burette holds and by the receiver's free room), the receiver's step so that the drop
// mixes and reacts at once, then the burette's delivered volume grows by what really
// left it and a point (delivered volume, pH of the receiver's liquid) goes to the front
// of its curve. When nothing could be poured nothing is recorded and the answer is false.
bool PourDrop(const PracticeTables& tables, CRecipiente& burette, CRecipiente& receiver, double drop);

// How the points are written: tab-separated (the default) or comma-separated.
enum class DataSeparator { Tab, Comma };

// The file's text: "-Korvo- DATOS DE TITULACION", an empty line, the column names, then one
// line per point from the oldest to the newest, volume and pH with two decimals. Every
// line ends with CR LF. `points` runs from the newest to the oldest, as burettes keep it.
std::string TitrationDataText(const std::list<TitrationPoint>& points, DataSeparator separator);

// Writes the text above to `path` through a new file that replaces the old one only when
// it is complete. Returns a Spanish message when the file could not be written (the old
// one, if any, is then left as it was).
std::optional<QString> SaveTitrationData(const QString& path, const std::list<TitrationPoint>& points,
                                         DataSeparator separator);

} // namespace korvo
