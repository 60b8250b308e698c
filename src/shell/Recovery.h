#pragma once
// CRecovery: the bench's recovery file. While the bench is modified it is written every so
// often (the setting "autoguardado", seconds; 60 unless set) to a file of its own in the
// recovery folder, through a temporary file, readable only by the user. The file goes when
// the bench is no longer modified (saved, another practice, undone to the saved state) and
// when the program ends normally. Each running laboratory has its own file and holds a lock
// beside it: a file whose lock nobody holds was left by a laboratory that did not end, and
// the next one offers to recover it.
//
// The session's lab notebook travels with the bench: beside the recovery file, in a file
// of its own with the same name and the extension ".cuaderno" (a bench file never holds
// it), written, recovered and removed together with it.

#include <QLockFile>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

namespace korvo {

class CBenchDocument;
class CLabNotebook;
struct NotebookEntry;

class CRecovery : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultSeconds = 60;

    // The recovery folder of the user: "recuperacion" in the program's data folder.
    static QString DefaultFolder();
    // The autosave interval the settings ask for (seconds, at least 1).
    static int IntervalSetting();
    // Stores the autosave interval (seconds, at least 1) in the settings.
    static void SetIntervalSetting(int seconds);

    // `document` outlives this object, which is not started yet.
    explicit CRecovery(CBenchDocument& document, QObject* parent = nullptr);
    ~CRecovery() override;

    // Takes a file and its lock in `folder` (made, readable only by the user, when
    // missing) and starts the timer. False when the folder cannot be used: the bench is
    // then simply not autosaved.
    bool Start(const QString& folder, int seconds);
    bool Started() const { return lock_ != nullptr; }
    // A new autosave interval (seconds, at least 1), counted from now.
    void SetInterval(int seconds);
    int Interval() const { return timer_.interval() / 1000; }
    // The notebook written beside the bench (not owned; it outlives this object), or null.
    void SetNotebook(const CLabNotebook* notebook) { notebook_ = notebook; }
    // The notebook file that goes with recovery file `file`.
    static QString NotebookPathOf(const QString& file);
    // The notebook kept beside recovery file `file`; nothing when there is none or it
    // does not read.
    static std::optional<std::vector<NotebookEntry>> ReadNotebook(const QString& file);
    // This laboratory's recovery file (empty before Start).
    QString FilePath() const { return file_; }

    // Writes the bench now when it is modified (the timer calls it). Returns a Spanish
    // message when the file could not be written.
    std::optional<QString> WriteNow();
    // Removes this laboratory's file.
    void Discard();
    // The program is about to end without the user having decided about the bench (asked
    // to end by the system or the session): the bench is written now and the file stays
    // when this object goes, to be offered on the next start as after a crash. It goes as
    // usual when the bench is no longer modified, or after ForgetKeep.
    void KeepForNextStart();
    // The user decided (a normal close): the file goes at the end after all.
    void ForgetKeep() { keep_ = false; }
    bool Kept() const { return keep_; }

    // A file left by a laboratory that did not end. While the object lives its lock is
    // held, so that no other laboratory offers the same file.
    struct Orphan {
        QString path;
        std::unique_ptr<QLockFile> lock;
    };
    // The files left in the recovery folder by laboratories that did not end, newest
    // first; never this laboratory's own.
    std::vector<Orphan> Orphans() const;
    // Removes an orphan's file (and its lock).
    static void Remove(Orphan& orphan);
    // Keeps a damaged orphan aside (renamed, never deleted) and lets its lock go. Returns
    // the new path.
    static QString SetAside(Orphan& orphan);

private:
    CBenchDocument& document_;
    const CLabNotebook* notebook_ = nullptr;
    QString folder_;
    QString file_;
    std::unique_ptr<QLockFile> lock_;
    QTimer timer_;
    bool keep_ = false;
};

} // namespace korvo
