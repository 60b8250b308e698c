#pragma once
// The titration's curve, and the readings of the other plots, written out as text for a
// spreadsheet. The drop itself is the burette's (PourDrop, equipment/Vessels.h).

#include <QString>

#include <array>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "equipment/Vessels.h"

namespace korvo {

// How the points are written: tab-separated (the default) or comma-separated.
enum class DataSeparator { Tab, Comma };

// The file's text: "-Korvo- DATOS DE TITULACION", an empty line, the column names, then one
// line per point from the oldest to the newest, volume and pH with two decimals. Every
// line ends with CR LF. `points` runs from the newest to the oldest, as burettes keep it.
// Tab-separated numbers have a decimal point. Comma-separated text is written as the
// user's spreadsheet reads it: where `decimalSeparator` is a comma, ";" between the
// columns and a decimal comma; otherwise "," and a decimal point.
std::string TitrationDataText(const std::list<TitrationPoint>& points, DataSeparator separator,
                              char decimalSeparator = '.');

// The decimal separator of the user's system (not of the program's own language).
char SystemDecimalSeparator();

// Two columns of figures as text: `heading`, an empty line, the two column names, then one
// line per row with `decimals` decimals in each column, separated and with decimals as the
// titration's text above (which is one of these). Every line ends with CR LF.
std::string DataColumnsText(const std::string& heading, const std::array<std::string, 2>& names,
                            const std::vector<std::array<double, 2>>& rows, std::array<int, 2> decimals,
                            DataSeparator separator, char decimalSeparator = '.');

// Two columns of figures as a spreadsheet in the user's locale reads them: the column
// names first, then one line per row with `decimals` decimals in each column, every line
// ending with CR LF. The decimals are separated by `decimalSeparator`; tab-separated
// columns stay tab-separated, comma-separated ones take ";" where the decimals take ","
// (the way a Spanish spreadsheet reads a CSV file), else ",".
std::string SpreadsheetColumnsText(const std::array<std::string, 2>& names,
                                   const std::vector<std::array<double, 2>>& rows, std::array<int, 2> decimals,
                                   DataSeparator separator, char decimalSeparator = '.');

// Writes `text` to `path` through a new file that replaces the old one only when it is
// complete. Returns a Spanish message when the file could not be written.
std::optional<QString> SaveDataText(const QString& path, const std::string& text);

// Writes the text above to `path` through a new file that replaces the old one only when
// it is complete. Returns a Spanish message when the file could not be written (the old
// one, if any, is then left as it was).
std::optional<QString> SaveTitrationData(const QString& path, const std::list<TitrationPoint>& points,
                                         DataSeparator separator, char decimalSeparator = '.');

} // namespace korvo
