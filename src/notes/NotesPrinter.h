#pragma once
// Printing a notes document: every page of it, inside one-inch margins of the printable
// area counted in whole inches, as the print job "Dantor - Korvo".

#include <QRect>
#include <QString>

#include <functional>

class QPrinter;
class QTextDocument;
class QWidget;

namespace korvo {

enum class PrintOutcome { Printed, Cancelled, OutOfMemory, OutOfDisk, Error };

// The page and its text rectangle in twips, for a printable area of horzRes x vertRes
// device pixels at dpiX x dpiY: whole inches of the area, less one inch on every side.
struct PrintLayout {
    int pageWidth = 0;
    int pageHeight = 0;
    QRect text;  // left, top, width, height in twips
};
PrintLayout ComputePrintLayout(int horzRes, int dpiX, int vertRes, int dpiY);

// Prints the whole document on `printer` (already set up and chosen). `pages`, when
// given, receives the number of pages sent to the printer.
PrintOutcome PrintDocument(const QTextDocument& doc, QPrinter& printer, int* pages = nullptr);

// The message shown for an outcome (empty for Printed and Cancelled).
QString PrintErrorMessage(PrintOutcome outcome);

// Chooses and sets up the printer; false when the user cancels.
using PrinterChooser = std::function<bool(QPrinter& printer, QWidget* parent)>;
// The standard print dialog, with page ranges, selection and current page turned off.
bool ShowPrintDialog(QPrinter& printer, QWidget* parent);

} // namespace korvo
