/*
 * Keeps a time-stamped log, in Spanish, of what happens on the bench. Notices from the bench
 * document arrive in the three On... slots, which turn them into sentences and drop those that
 * yield no text; readings and titrations come in by direct calls. All of these end in Add, which
 * stamps the text, stores it and emits entryAdded. NoteTitrationStart has to run before
 * NoteTitrationEnd, because the two share deliveredAtStart_. Serialize and Parse are a matched
 * pair: one undoes the escaping of the other, so they must change together.
 */
#include "bench/LabNotebook.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

#include "bench/BenchDocument.h"
#include "bench/Readings.h"
#include "bench/RecordText.h"
#include "equipment/CRecipiente.h"
#include "equipment/Instruments.h"
#include "equipment/Menu.h"
#include "model/NumberText.h"
#include "model/PracticeTables.h"

namespace korvo {

namespace {

// Time of day without the date, for display; Serialize writes the full date instead. The result is
// eight characters wide, and the indent in EntryText counts on that width.
const QString kStampFormat = QStringLiteral("HH:mm:ss");
// The first line of a notebook kept by the autosave.
const char* const kMagic = "-Korvo- CUADERNO DE LABORATORIO";

QString Quoted(const std::string& name) { return QStringLiteral("«%1»").arg(QString::fromStdString(name)); }

// Parts that are mounted on a carrier come and go with the carrier's own commands.
bool IsMountedPart(const CEquipo& piece) { return piece.typeCode >= code::kCabezaDestilacion && piece.typeCode <= code::kCondensadorReflujo; }

// An empty value is a legal reading and gets its own words, so the value is dereferenced only
// after that test. Temperature, pH and mass go through FigureText, while conductivity keeps three
// significant digits because ion concentrations can be very small.
QString ReadingText(const InstrumentReading& r)
{
    if (!r.value)
        return QCoreApplication::translate("LabNotebook", "sin lectura");
    switch (r.quantity) {
    case Quantity::Temperature: return FigureText(*r.value, 1) + QStringLiteral(" ºC");
    case Quantity::PH: return QCoreApplication::translate("LabNotebook", "pH %1").arg(FigureText(*r.value));
    case Quantity::Conductivity: return QCoreApplication::translate("LabNotebook", "%1 mol/L de iones").arg(QString::fromStdString(FormatNumberForReading("%.3g", *r.value)));
    case Quantity::Mass: return FigureText(*r.value, 4) + QStringLiteral(" g");
    }
    // Reached only by a quantity outside the listed cases; the text is then empty.
    return {};
}

// What a command did, in a sentence; empty for a command the notebook does not keep.
QString CommandSentence(const BenchActivity& w, const PracticeTables& tables)
{
    const QString piece = Quoted(w.pieceName);
    const QString other = Quoted(w.otherName);
    // The sign is dropped so that one figure serves both pipetting directions: filling raises the
    // volume of the piece, emptying lowers it.
    const double moved = std::abs(w.volumeAfter - w.volumeBefore);
    // An assembly command that found nothing to mount or take off did nothing.
    const bool assembled = w.partsAfter != w.partsBefore;
    switch (w.command) {
    case kCmdAddWater:
        // Without an answer there is no amount to report, and the empty string makes OnActivity
        // write nothing.
        return w.answer ? QCoreApplication::translate("LabNotebook", "Se agregaron %1 ml de agua a %2.").arg(FigureText(*w.answer), piece) : QString();
    case kCmdAddReagent: {
        if (!w.choice || !w.answer)
            return {};
        // A negative choice wraps to a huge index here, which does no harm because the sign is
        // tested before the index is used.
        const auto index = size_t(*w.choice);
        if (*w.choice < 0 || index >= tables.reagents.size())
            return {};
        const CReactivos& reagent = tables.reagents[index];
        // The reagent's liquid flag picks the unit of the answer: ml when it is nonzero, g
        // otherwise. All four texts go in with a single arg call, so a percent sign inside a name
        // is not taken for a later placeholder.
        return QCoreApplication::translate("LabNotebook", "Se agregaron %1 %2 de %3 a %4.")
            .arg(FigureText(*w.answer), reagent.liquid != 0 ? QStringLiteral("ml") : QStringLiteral("g"),
                 QString::fromStdString(reagent.name), piece);
    }
    case kCmdAddIndicator: {
        // The lookup can give null for a number the tables do not know, so both a missing choice
        // and an unknown one end in an empty sentence.
        const CIndicadores* indicator = w.choice ? tables.Indicator(*w.choice) : nullptr;
        return indicator != nullptr
                   ? QCoreApplication::translate("LabNotebook", "Se agregó el indicador %1 a %2.").arg(QString::fromStdString(indicator->name), piece)
                   : QString();
    }
    case kCmdEmptyContents: return QCoreApplication::translate("LabNotebook", "Se eliminó el contenido de %1.").arg(piece);
    case kCmdFillFrom:
        // An unchanged volume means that nothing was drawn up, and no entry is made. The same test
        // guards the emptying command below.
        return moved > 0 ? QCoreApplication::translate("LabNotebook", "Se llenó %1 con %2 ml de %3.").arg(piece, FigureText(moved), other) : QString();
    case kCmdEmptyInto:
        return moved > 0 ? QCoreApplication::translate("LabNotebook", "Se vaciaron %1 ml de %2 en %3.").arg(FigureText(moved), piece, other) : QString();
    case kCmdHotPlateOff: return QCoreApplication::translate("LabNotebook", "%1: apagada.").arg(piece);
    case kCmdLevel1:
    case kCmdLevel2:
    case kCmdLevel3:
    case kCmdLevel4:
    // The level is counted downwards from kCmdLevel1, which holds only while the ids fall by one
    // per level: an id two below kCmdLevel1 gives 2 + 1 = 3.
    case kCmdLevel5: return QCoreApplication::translate("LabNotebook", "%1: nivel %2.").arg(piece).arg(kCmdLevel1 - w.command + 1);
    case kCmdAttachHead: return assembled ? QCoreApplication::translate("LabNotebook", "Se montó la cabeza de destilación en %1.").arg(piece) : QString();
    case kCmdAttachCondenser: return assembled ? QCoreApplication::translate("LabNotebook", "Se montó el condensador en %1.").arg(piece) : QString();
    case kCmdAttachTakeOff: return assembled ? QCoreApplication::translate("LabNotebook", "Se montó el codo de destilación en %1.").arg(piece) : QString();
    case kCmdAttachReflux:
        return assembled ? QCoreApplication::translate("LabNotebook", "Se montó el condensador de reflujo en %1.").arg(piece) : QString();
    case kCmdAttachFunnel: return assembled ? QCoreApplication::translate("LabNotebook", "Se montó el embudo Buchner en %1.").arg(piece) : QString();
    case kCmdAttachTube:
        return assembled ? QCoreApplication::translate("LabNotebook", "Se montó el tubo de desprendimiento en %1.").arg(piece) : QString();
    case kCmdRemoveDistillation:
        return assembled ? QCoreApplication::translate("LabNotebook", "Se desmontó el equipo de destilación de %1.").arg(piece) : QString();
    case kCmdRemoveReflux:
        return assembled ? QCoreApplication::translate("LabNotebook", "Se desmontó el condensador de reflujo de %1.").arg(piece) : QString();
    case kCmdRemoveFunnel:
        return assembled ? QCoreApplication::translate("LabNotebook", "Se desmontó el embudo Buchner de %1.").arg(piece) : QString();
    case kCmdRemoveTube:
        return assembled ? QCoreApplication::translate("LabNotebook", "Se desmontó el tubo de desprendimiento de %1.").arg(piece) : QString();
    case kCmdCoverCalorimeter: return assembled ? QCoreApplication::translate("LabNotebook", "Se tapó %1.").arg(piece) : QString();
    case kCmdUncoverCalorimeter: return assembled ? QCoreApplication::translate("LabNotebook", "Se destapó %1.").arg(piece) : QString();
    case kCmdTare: return QCoreApplication::translate("LabNotebook", "Se taró %1.").arg(piece);
    // A new context command stays out of the notebook until it gets a case above.
    default: return {};
    }
}

} // namespace

CLabNotebook::CLabNotebook(CBenchDocument& document, QObject* parent) : QObject(parent), document_(document)
{
    // Set before the connections, so the first notice already finds a clock to stamp with.
    now = [] { return QDateTime::currentDateTime(); };
    connect(&document_, &CBenchDocument::changed, this, &CLabNotebook::OnChanged);
    // This notice comes before the removal, while the piece can still be asked for its name and
    // type.
    connect(&document_, &CBenchDocument::pieceAboutToBeRemoved, this, &CLabNotebook::OnLeaving);
    connect(&document_, &CBenchDocument::activity, this, &CLabNotebook::OnActivity);
}

CLabNotebook::~CLabNotebook() = default;

void CLabNotebook::Add(const QString& text)
{
    // The clock is a public, replaceable function; if it has been emptied, the system time is used
    // instead of calling an empty std::function, which would throw.
    entries_.push_back({now ? now() : QDateTime::currentDateTime(), text});
    // The signal passes a reference into the vector. A directly connected slot must not keep it,
    // since the next Add may reallocate the storage.
    emit entryAdded(entries_.back());
}

// Takes over a whole list, which may be empty, keeping its stamps. It emits replaced and no
// entryAdded, so a listener that shows entries has to read them all again.
void CLabNotebook::Replace(std::vector<NotebookEntry> entries)
{
    entries_ = std::move(entries);
    emit replaced();
}

void CLabNotebook::OnChanged(BenchChange kind, const CEquipo* piece)
{
    // Kinds without a case leave no entry here; removals of single pieces come through OnLeaving
    // and commands through OnActivity.
    switch (kind) {
    case BenchChange::Inserted:
        if (piece != nullptr && !IsMountedPart(*piece))
            Add(QCoreApplication::translate("LabNotebook", "Se colocó %1 en la mesa.").arg(Quoted(PieceName(*piece))));
        break;
    case BenchChange::Cleared: Add(QCoreApplication::translate("LabNotebook", "Se limpió la mesa de trabajo.")); break;
    case BenchChange::Replaced:
        // The title is read when the notice arrives, so the entry names the new practice only if
        // its tables are already in place by then.
        Add(QCoreApplication::translate("LabNotebook", "Práctica: %1.").arg(QString::fromStdString(document_.Tables().title)));
        break;
    default: break;
    }
}

void CLabNotebook::OnLeaving(const CEquipo* piece)
{
    // Mounted parts are skipped as in OnChanged, so that a part which left no entry on arrival
    // leaves none on departure.
    if (piece != nullptr && !IsMountedPart(*piece))
        Add(QCoreApplication::translate("LabNotebook", "Se retiró %1 de la mesa.").arg(Quoted(PieceName(*piece))));
}

void CLabNotebook::OnActivity(const BenchActivity& what)
{
    // Tested first, so a cancelled action leaves no trace whatever its kind.
    if (what.cancelled)
        return;
    if (what.kind == BenchActivity::Kind::Poured) {
        // Here the piece is the source, so its loss is the amount poured: 100 ml before and 75 ml
        // after give 25 ml.
        const double moved = what.volumeBefore - what.volumeAfter;
        if (what.withSolids)
            Add(QCoreApplication::translate("LabNotebook", "Se transfirió el contenido de %1 a %2 (%3 ml de líquido).")
                    .arg(Quoted(what.pieceName), Quoted(what.otherName), FigureText(moved)));
        else
            Add(QCoreApplication::translate("LabNotebook", "Se decantaron %1 ml de %2 en %3.")
                    .arg(FigureText(moved), Quoted(what.pieceName), Quoted(what.otherName)));
        return;
    }
    // Commands that did nothing, or that are not kept, come back as an empty sentence and are
    // dropped.
    const QString sentence = CommandSentence(what, document_.Tables());
    if (!sentence.isEmpty())
        Add(sentence);
}

void CLabNotebook::NoteReadings()
{
    // The heading is always the first line; the size test after the loop relies on it.
    QStringList lines{QCoreApplication::translate("LabNotebook", "Lecturas:")};
    const PracticeTables& tables = document_.Tables();
    for (const auto& item : document_.Bench()) {
        const QString name = QString::fromStdString(PieceName(*item));
        // Instruments are tried first, so a piece of that class is never listed as a vessel too.
        // One that returns no reading at all is left out, while one that returns a reading without
        // a value is listed as "sin lectura".
        if (auto* instrument = dynamic_cast<const CInstrumento*>(item.get())) {
            if (const std::optional<InstrumentReading> r = instrument->Reading())
                lines << QStringLiteral("%1: %2").arg(name, ReadingText(*r));
        } else if (const CRecipiente* vessel = AsVessel(item.get())) {
            lines << QCoreApplication::translate("LabNotebook", "%1: %2 ml, %3 ºC, pH %4")
                         .arg(name, FigureText(vessel->solution.liquid.volume), FigureText(vessel->solution.temperature, 1),
                              PHText(*vessel, tables));
        }
    }
    // A list of one line holds just the heading, so no piece contributed anything.
    if (lines.size() == 1)
        lines << QCoreApplication::translate("LabNotebook", "No hay instrumentos ni recipientes en la mesa.");
    // The lines go in as one entry and so share one stamp; EntryText indents them and Serialize
    // escapes the breaks.
    Add(lines.join(QLatin1Char('\n')));
}

void CLabNotebook::NoteTitrationStart(const CRecipiente& burette, const CRecipiente& receiver)
{
    // The burette's counter is not reset here, so its value is remembered and subtracted at the
    // end. There is one slot for it: starting a second titration overwrites the first one's
    // figure.
    deliveredAtStart_ = burette.deliveredVolume;
    Add(QCoreApplication::translate("LabNotebook", "Titulación iniciada: %1 (%2 ml) sobre %3 (pH %4).")
            .arg(Quoted(PieceName(burette)), FigureText(burette.solution.liquid.volume), Quoted(PieceName(receiver)),
                 PHText(receiver, document_.Tables())));
}

void CLabNotebook::NoteTitrationEnd(const CRecipiente& burette, const CRecipiente* receiver)
{
    // With 12.5 ml on the counter at the start and 30 ml now, 17.5 ml were delivered in this
    // titration.
    const double delivered = burette.deliveredVolume - deliveredAtStart_;
    QString text = QCoreApplication::translate("LabNotebook", "Titulación terminada: se entregaron %1 ml de %2")
                       .arg(FigureText(delivered), Quoted(PieceName(burette)));
    // The receiver may be null, in which case the sentence gives the volume alone. The full stop
    // is added afterwards to suit both forms.
    if (receiver != nullptr)
        text += QCoreApplication::translate("LabNotebook", " a %1 (pH final %2)").arg(Quoted(PieceName(*receiver)), PHText(*receiver, document_.Tables()));
    Add(text + QLatin1Char('.'));
}

QString CLabNotebook::EntryText(const NotebookEntry& entry)
{
    QString text = entry.text;
    // Ten spaces match the eight characters of the stamp plus the two that follow it, so
    // continuation lines start under the text.
    text.replace(QLatin1Char('\n'), QStringLiteral("\n          "));
    return entry.when.toString(kStampFormat) + QStringLiteral("  ") + text;
}

QString CLabNotebook::Text() const
{
    QStringList lines;
    for (const NotebookEntry& e : entries_)
        lines << EntryText(e);
    return lines.join(QLatin1Char('\n'));
}

std::string CLabNotebook::Serialize() const
{
    // One line per entry: the stamp, a tab, the text with its line breaks as "\n".
    std::string out = std::string(kMagic) + "\n";
    for (const NotebookEntry& e : entries_) {
        QString text = e.text;
        // Backslashes must be doubled first. In the other order the backslash of each new "\n"
        // would be doubled as well, and Parse would read back a backslash and an n instead of a
        // line break.
        text.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
        // The stamp contains no tab, so the first tab of a line is the separator even when the
        // text has tabs of its own.
        out += e.when.toString(Qt::ISODateWithMs).toStdString() + "\t" + text.toStdString() + "\n";
    }
    return out;
}

// All or nothing: one malformed line rejects the whole input. A heading with no entries is valid
// and gives an empty vector, which callers must tell apart from nullopt.
std::optional<std::vector<NotebookEntry>> CLabNotebook::Parse(const std::string& bytes)
{
    const QStringList lines = QString::fromStdString(bytes).split(QLatin1Char('\n'));
    if (lines.isEmpty() || lines.front() != QLatin1String(kMagic))
        return std::nullopt;
    std::vector<NotebookEntry> entries;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString& line = lines[i];
        // Serialize ends its last line with a line break, so the split leaves an empty piece at
        // the end.
        if (line.isEmpty())
            continue;
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (tab < 0)
            return std::nullopt;
        const QDateTime when = QDateTime::fromString(line.left(tab), Qt::ISODateWithMs);
        if (!when.isValid())
            return std::nullopt;
        QString text;
        const QString escaped = line.mid(tab + 1);
        for (qsizetype k = 0; k < escaped.size(); ++k) {
            // Escapes are undone in one pass from the left, because an escaped backslash followed
            // by a plain n must not turn into a line break. An unknown escape yields its second
            // character, and a lone backslash at the very end is kept.
            if (escaped[k] == QLatin1Char('\\') && k + 1 < escaped.size()) {
                ++k;
                text += escaped[k] == QLatin1Char('n') ? QLatin1Char('\n') : escaped[k];
            } else {
                text += escaped[k];
            }
        }
        entries.push_back({when, text});
    }
    return entries;
}

} // namespace korvo
