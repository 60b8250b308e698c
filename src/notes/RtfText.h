#pragma once
// Rich text between RTF bytes and QTextDocument: BuildDocument turns what ReadRtf read
// into a document; WriteRtf writes a document back as RTF that reads into the same
// document.
//
// Lengths: a twip is 1/15 of a document pixel (1440 twips, 96 pixels to the inch).

#include <QTextDocument>

#include <string>
#include <string_view>

#include "notes/RtfModel.h"

namespace korvo {

inline constexpr double kTwipsPerPixel = 15.0;

// Replaces the document's content with `rtf`.
void BuildDocument(QTextDocument& doc, const RtfDocument& rtf);
// ReadRtf and BuildDocument in one; the document is left unmodified (isModified false).
void LoadRtf(QTextDocument& doc, std::string_view bytes);
// The document as RTF (ASCII bytes; Windows-1252 characters as \'xx, others as \uN).
std::string WriteRtf(const QTextDocument& doc);
// The font WriteRtf gives text that has none of its own: the document's default font,
// Arial and 12 points where that names no family or size.
QString RtfDefaultFamily(const QTextDocument& doc);
double RtfDefaultPoints(const QTextDocument& doc);

} // namespace korvo
