/*
 * Prints a document by laying out a private copy at the printer's resolution and drawing it one
 * page-high slice at a time. ComputePrintLayout gives the text rectangle in twips, PrintDocument
 * turns it into device pixels and reports an outcome, and PrintErrorMessage turns that outcome
 * into text for the user. The printer must be set up before PrintDocument, for instance by
 * ShowPrintDialog.
 */
#include "notes/NotesPrinter.h"

#include <QCoreApplication>
#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

#include <memory>

namespace korvo {

namespace {

constexpr int kTwipsPerInch = 1440;

} // namespace

PrintLayout ComputePrintLayout(int horzRes, int dpiX, int vertRes, int dpiY)
{
    PrintLayout l;
    // The empty layout returned here has a zero-sized text rectangle, which PrintDocument answers
    // with Error.
    if (dpiX <= 0 || dpiY <= 0)
        return l;
    // The integer division drops part inches: 4960 pixels at 600 dpi count as 8 inches, or 11520
    // twips.
    l.pageWidth = horzRes / dpiX * kTwipsPerInch;
    l.pageHeight = vertRes / dpiY * kTwipsPerInch;
    // A QRect built from two points includes both corners, hence the -1: a page 11520 wide gives
    // 1440 to 10079, which is 8640 twips or 6 inches.
    l.text = QRect(QPoint(kTwipsPerInch, kTwipsPerInch),
                   QPoint(l.pageWidth - kTwipsPerInch - 1, l.pageHeight - kTwipsPerInch - 1));
    return l;
}

PrintOutcome PrintDocument(const QTextDocument& doc, QPrinter& printer, int* pages)
{
    if (pages)
        *pages = 0;
    printer.setDocName(QStringLiteral("Dantor - Korvo"));
    QPainter painter;
    if (!painter.begin(&printer))
        return printer.printerState() == QPrinter::Aborted ? PrintOutcome::Cancelled : PrintOutcome::Error;

    const int dpiX = printer.logicalDpiX();
    const int dpiY = printer.logicalDpiY();
    const PrintLayout layout = ComputePrintLayout(printer.width(), dpiX, printer.height(), dpiY);
    const QRectF target(layout.text.left() * double(dpiX) / kTwipsPerInch,
                        layout.text.top() * double(dpiY) / kTwipsPerInch,
                        layout.text.width() * double(dpiX) / kTwipsPerInch,
                        layout.text.height() * double(dpiY) / kTwipsPerInch);
    if (target.width() < 1 || target.height() < 1) {
        printer.abort();
        painter.end();
        return PrintOutcome::Error;  // a printable area under two inches holds no text
    }

    // Page size, margin and paint device change the layout, so they are set on a clone and the
    // document on screen keeps its own.
    std::unique_ptr<QTextDocument> copy(doc.clone());
    copy->documentLayout()->setPaintDevice(&printer);
    copy->setDocumentMargin(0);
    copy->setPageSize(target.size());
    const int count = copy->pageCount();
    for (int page = 0; page < count; ++page) {
        // begin() has already opened the first page, so only later ones ask for a new one.
        if (page > 0 && !printer.newPage()) {
            printer.abort();
            painter.end();
            return printer.printerState() == QPrinter::Aborted ? PrintOutcome::Cancelled : PrintOutcome::Error;
        }
        const QRectF view(0, page * target.height(), target.width(), target.height());
        painter.save();
        // Moves the slice for this page up to the top margin: with slices 5000 high and a margin
        // of 600, page index 1 shifts by -4400, and document row 5000 lands at 600. The clip keeps
        // neighbouring slices out of the margins.
        painter.translate(target.left(), target.top() - view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        // Text without a colour of its own takes the palette's, which on screen may be a light
        // one.
        context.palette.setColor(QPalette::Text, Qt::black);
        copy->documentLayout()->draw(&painter, context);
        painter.restore();
        if (pages)
            ++*pages;
    }
    // end() comes first because finishing the job can itself fail; the state is read after it.
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return PrintOutcome::Error;
    if (printer.printerState() == QPrinter::Aborted)
        return PrintOutcome::Cancelled;
    return PrintOutcome::Printed;
}

QString PrintErrorMessage(PrintOutcome outcome)
{
    switch (outcome) {
    case PrintOutcome::OutOfMemory:
        return QCoreApplication::translate("NotesPrinter", "Your computer is out of memory, shut down some applications and/or some windows and try again.");
    case PrintOutcome::OutOfDisk:
        return QCoreApplication::translate("NotesPrinter", "The print spooler is out of disk space, free up some disk space and try again.");
    case PrintOutcome::Error:
        return QCoreApplication::translate("NotesPrinter", "There was a general printing error, please check printer is working properly, connected, on line etc.");
    case PrintOutcome::Printed:
    case PrintOutcome::Cancelled: break;
    }
    return QString();
}

bool ShowPrintDialog(QPrinter& printer, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                      QAbstractPrintDialog::PrintCollateCopies);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace korvo
