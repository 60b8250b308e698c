#pragma once
// What the dialogs of the laboratory share: reading numbers from their fields with the
// standard messages, the placement in the top-right corner of the screen, and the path of
// a file a dialog names.

#include <QString>

#include <filesystem>
#include <optional>

class QWidget;

namespace korvo {

class CEditNumerico;

// The standard messages for fields that must hold numbers.
QString MensajeNumero();                  // "Introduzca un número."
QString MensajeEntero();                  // "Introduzca un número entero."
QString MensajeEnteroEntre(int low, int high);  // "Introduzca un número entero entre 1 y 10."

// The number in `text` ("." or "," as decimal separator, spaces around allowed), or
// nothing when it is not a finite number.
std::optional<double> ParseNumber(const QString& text);
// The whole number in `text`, or nothing.
std::optional<int> ParseInteger(const QString& text);

// Reads the field as a number; when it is not one, tells the user `message` (through
// MessageBox), gives the field the focus with its text selected and answers nothing.
std::optional<double> ReadNumber(CEditNumerico* field);
std::optional<int> ReadInteger(CEditNumerico* field);
// Tells the user `message` and gives the field the focus with its text selected.
void RefuseField(CEditNumerico* field, const QString& message);

// Moves a top-level window over the middle of the window it belongs to (its parent's
// window), on that window's screen and kept inside the screen's available area; a window
// of no parent goes to the middle of its screen. Its size stays.
void CentreOnOwner(QWidget* window);

// The file named by `path` (as a file dialog or a setting gives it), any characters kept.
std::filesystem::path ToPath(const QString& path);

} // namespace korvo
