#pragma once
// CLabNotebook: the "Cuaderno de laboratorio", a time-stamped record of what the student
// did during the session. It listens to the bench document and writes an entry for every
// piece put on or taken off the bench, every context command that changed something
// (water, reagents and indicators with their amounts, emptying, pipetting, heat levels,
// assemblies, tare) and every pour with its volume; the titration window tells it when a
// titration starts and ends, and "Anotar lecturas" writes every instrument's reading and
// every vessel's volume, temperature and pH. Pieces are named by their label where they
// have one.
//
// The notebook belongs to the session, not to the bench: undo does not take entries back,
// another practice adds an entry, and it is never written into a bench file. The autosave
// keeps it beside its recovery file (Serialize / Parse). No window here.

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace korvo {

class CBenchDocument;
class CEquipo;
class CRecipiente;
enum class BenchChange;
struct BenchActivity;

struct NotebookEntry {
    QDateTime when;
    QString text;  // may hold several lines ("Anotar lecturas")
    bool operator==(const NotebookEntry&) const = default;
};

class CLabNotebook : public QObject {
    Q_OBJECT
public:
    // `document` outlives the notebook.
    explicit CLabNotebook(CBenchDocument& document, QObject* parent = nullptr);
    ~CLabNotebook() override;

    const std::vector<NotebookEntry>& Entries() const { return entries_; }
    // Adds an entry stamped with the time now.
    void Add(const QString& text);
    // Every entry gone (a recovered session puts its own back with Replace).
    void Replace(std::vector<NotebookEntry> entries);

    // "Anotar lecturas": one entry with every instrument's reading and every vessel's
    // liquid volume, temperature and pH, head to tail.
    void NoteReadings();
    // The titration window opened over `receiver`, and closed: the volume delivered since
    // it opened and the receiver's pH.
    void NoteTitrationStart(const CRecipiente& burette, const CRecipiente& receiver);
    void NoteTitrationEnd(const CRecipiente& burette, const CRecipiente* receiver);

    // One entry as text: "hh:mm:ss  text", continuation lines indented.
    static QString EntryText(const NotebookEntry& entry);
    // The whole notebook as text, one entry after another (for copying and reports).
    QString Text() const;

    // The entries as bytes for the autosave (UTF-8 lines), and back. Parse gives nothing
    // for bytes that are not a notebook.
    std::string Serialize() const;
    static std::optional<std::vector<NotebookEntry>> Parse(const std::string& bytes);

    // The clock of the stamps; the system's unless replaced (tests).
    std::function<QDateTime()> now;

signals:
    void entryAdded(const NotebookEntry& entry);
    void replaced();

private:
    void OnChanged(BenchChange kind, const CEquipo* piece);
    void OnLeaving(const CEquipo* piece);
    void OnActivity(const BenchActivity& what);

    CBenchDocument& document_;
    std::vector<NotebookEntry> entries_;
    // The burette's delivered volume when its titration began.
    double deliveredAtStart_ = 0;
};

} // namespace korvo
