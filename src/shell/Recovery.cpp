#include "shell/Recovery.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <atomic>
#include <filesystem>
#include <span>

#include "bench/BenchDocument.h"
#include "bench/BenchFile.h"
#include "bench/LabNotebook.h"
#include "dialogs/DialogSupport.h"
#include "practice/FileIO.h"

namespace korvo {

namespace {

const QString kPrefix = QStringLiteral("korvo-");
const QString kSuffix = QStringLiteral(".krs1");
const QString kLockSuffix = QStringLiteral(".lock");
const QString kSetting = QStringLiteral("autoguardado");
const QString kNotebookSuffix = QStringLiteral(".cuaderno");
// A notebook is text; one far beyond a session's is not one.
constexpr uintmax_t kMaxNotebookBytes = 64u * 1024 * 1024;

QString LockOf(const QString& file) { return file.left(file.size() - kSuffix.size()) + kLockSuffix; }

// Only the user reads what a student was doing.
void OwnerOnly(const QString& path, bool folder)
{
    std::error_code ignored;
    using std::filesystem::perms;
    std::filesystem::permissions(ToPath(path),
                                 folder ? perms::owner_all : perms::owner_read | perms::owner_write,
                                 std::filesystem::perm_options::replace, ignored);
}

} // namespace

QString CRecovery::DefaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recuperacion");
}

int CRecovery::IntervalSetting()
{
    bool ok = false;
    const int seconds = QSettings().value(kSetting, kDefaultSeconds).toInt(&ok);
    return ok && seconds >= 1 ? seconds : kDefaultSeconds;
}

void CRecovery::SetIntervalSetting(int seconds) { QSettings().setValue(kSetting, std::max(1, seconds)); }

void CRecovery::SetInterval(int seconds)
{
    if (lock_ != nullptr)
        timer_.start(std::max(1, seconds) * 1000);
    else
        timer_.setInterval(std::max(1, seconds) * 1000);
}

CRecovery::CRecovery(CBenchDocument& document, QObject* parent) : QObject(parent), document_(document)
{
    timer_.setTimerType(Qt::VeryCoarseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { WriteNow(); });
    // Saved, discarded or undone to the saved state: nothing to recover any more.
    connect(&document_, &CBenchDocument::modifiedChanged, this, [this](bool modified) {
        if (!modified) {
            keep_ = false;
            Discard();
        }
    });
}

CRecovery::~CRecovery()
{
    // A normal end: the file goes, unless it is kept for the next start; the lock goes,
    // which leaves a kept file to be offered.
    if (!keep_)
        Discard();
    if (lock_ != nullptr)
        lock_->unlock();
}

bool CRecovery::Start(const QString& folder, int seconds)
{
    if (lock_ != nullptr)
        return true;
    if (!QDir().mkpath(folder))
        return false;
    OwnerOnly(folder, true);
    folder_ = QDir(folder).absolutePath();
    // Locks left by laboratories that ended without a file to recover (killed while the
    // bench was not modified) go: a stale lock is taken over and let go, which removes it.
    for (const QFileInfo& info : QDir(folder_).entryInfoList({kPrefix + QStringLiteral("*") + kLockSuffix}, QDir::Files)) {
        const QString path = info.absoluteFilePath();
        if (QFileInfo::exists(path.left(path.size() - kLockSuffix.size()) + kSuffix))
            continue;  // its file is offered at start-up
        QLockFile stale(path);
        stale.setStaleLockTime(0);
        if (stale.tryLock(0))
            stale.unlock();
    }
    // A name of its own: the process and a number, so that two laboratories (or two
    // windows in one process) never share a file.
    static std::atomic<int> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString base = folder_ + QLatin1Char('/') + kPrefix +
                             QString::number(QCoreApplication::applicationPid()) + QLatin1Char('-') +
                             QString::number(counter++);
        auto lock = std::make_unique<QLockFile>(base + kLockSuffix);
        lock->setStaleLockTime(0);
        if (QFileInfo::exists(base + kSuffix) || !lock->tryLock(0))
            continue;
        lock_ = std::move(lock);
        file_ = base + kSuffix;
        timer_.start(std::max(1, seconds) * 1000);
        return true;
    }
    return false;
}

std::optional<QString> CRecovery::WriteNow()
{
    if (lock_ == nullptr || !document_.IsModified() || document_.IsBusy())
        return std::nullopt;
    if (auto error = SaveBenchFile(ToPath(file_), document_.Tables(), document_.Bench(),
                                    BenchExtras{document_.Work(), {}}))
        return QString::fromStdString(*error);
    OwnerOnly(file_, false);
    if (notebook_ != nullptr) {
        const std::string text = notebook_->Serialize();
        const QString notes = NotebookPathOf(file_);
        const auto* first = reinterpret_cast<const uint8_t*>(text.data());
        if (auto error = WriteFileReplacing(ToPath(notes), std::span<const uint8_t>(first, text.size())))
            return QString::fromStdString(*error);
        OwnerOnly(notes, false);
    }
    return std::nullopt;
}

void CRecovery::KeepForNextStart()
{
    if (lock_ == nullptr || !document_.IsModified())
        return;
    // Busy in the middle of a command: the last autosave is what there is to keep.
    WriteNow();
    keep_ = QFileInfo::exists(file_);
}

void CRecovery::Discard()
{
    if (!file_.isEmpty()) {
        QFile::remove(file_);
        QFile::remove(NotebookPathOf(file_));
    }
}

QString CRecovery::NotebookPathOf(const QString& file)
{
    const QString base = file.endsWith(kSuffix) ? file.left(file.size() - kSuffix.size()) : file;
    return base + kNotebookSuffix;
}

std::optional<std::vector<NotebookEntry>> CRecovery::ReadNotebook(const QString& file)
{
    const FileBytes read = ReadWholeFile(ToPath(NotebookPathOf(file)), kMaxNotebookBytes);
    if (read.status != FileBytes::Status::Ok)
        return std::nullopt;
    return CLabNotebook::Parse(std::string(read.bytes.begin(), read.bytes.end()));
}

std::vector<CRecovery::Orphan> CRecovery::Orphans() const
{
    std::vector<Orphan> found;
    const QString folder = folder_.isEmpty() ? DefaultFolder() : folder_;
    const QFileInfoList files = QDir(folder).entryInfoList({kPrefix + QStringLiteral("*") + kSuffix}, QDir::Files,
                                                           QDir::Time);
    for (const QFileInfo& info : files) {
        const QString path = info.absoluteFilePath();
        if (path == file_)
            continue;
        auto lock = std::make_unique<QLockFile>(LockOf(path));
        lock->setStaleLockTime(0);
        // A live laboratory holds its lock; a dead one's lock is stale and taken over.
        if (!lock->tryLock(0))
            continue;
        found.push_back({path, std::move(lock)});
    }
    return found;
}

void CRecovery::Remove(Orphan& orphan)
{
    QFile::remove(orphan.path);
    QFile::remove(NotebookPathOf(orphan.path));
    if (orphan.lock != nullptr)
        orphan.lock->unlock();
}

QString CRecovery::SetAside(Orphan& orphan)
{
    const QString aside = orphan.path + QStringLiteral(".dañado-") +
                          QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QFile::rename(orphan.path, aside);
    QFile::rename(NotebookPathOf(orphan.path), NotebookPathOf(orphan.path) + aside.mid(orphan.path.size()));
    if (orphan.lock != nullptr)
        orphan.lock->unlock();
    return aside;
}

} // namespace korvo
