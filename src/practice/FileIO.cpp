/*
 * Reads whole files within a size limit and writes them through a temporary file that is renamed
 * over the target once complete. The writing and the private folder come in two forms, one built
 * on POSIX calls and one on the standard library. WritePrivateTempFile joins them: it gets the
 * folder first and then writes into it. Errors come back as messages for the user that quote the
 * path.
 */
#include "practice/FileIO.h"

#include "model/Translate.h"

#include <fstream>
#include <random>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#define KORVO_POSIX 1
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace korvo {

namespace fs = std::filesystem;

namespace {

// u8string gives UTF-8 whatever the system's own path encoding is; its char8_t units are copied
// because they don't convert to std::string by themselves.
std::string Quoted(const fs::path& p)
{
    const std::u8string s = p.u8string();
    return "«" + std::string(s.begin(), s.end()) + "»";
}

} // namespace

FileBytes ReadWholeFile(const fs::path& path, uintmax_t maxBytes)
{
    FileBytes result;
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    // Tested before `ec`, because a library may set the error code for a missing file too, and
    // that case must be Missing rather than Failed.
    if (st.type() == fs::file_type::not_found) {
        result.status = FileBytes::Status::Missing;
        return result;
    }
    // Failed stands until the last step succeeds, so each early return below only has to add its
    // message.
    result.status = FileBytes::Status::Failed;
    if (ec) {
        result.error = Arg(KORVO_TR("FileIO", "No se puede acceder al archivo %1."), {Quoted(path)});
        return result;
    }
    // fs::status follows links, so a link to a regular file is accepted. Directories, pipes and
    // devices stop here, before anything is opened.
    if (st.type() != fs::file_type::regular) {
        result.error = Arg(KORVO_TR("FileIO", "La ruta %1 no es un archivo."), {Quoted(path)});
        return result;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        result.error = Arg(KORVO_TR("FileIO", "No se puede abrir el archivo %1."), {Quoted(path)});
        return result;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // tellg gives -1 when the position can't be found, which must be caught before the unsigned
    // conversion below turns it into a huge number.
    if (size < 0) {
        result.error = Arg(KORVO_TR("FileIO", "No se puede leer el archivo %1."), {Quoted(path)});
        return result;
    }
    // The limit is applied before the buffer is allocated; a file of exactly maxBytes is still
    // accepted.
    if (uintmax_t(size) > maxBytes) {
        result.error = Arg(KORVO_TR("FileIO", "El archivo %1 es demasiado grande para ser una práctica."), {Quoted(path)});
        return result;
    }
    in.seekg(0, std::ios::beg);
    result.bytes.resize(size_t(size));
    // An empty file skips the read and ends as Ok with no bytes. A read that comes up short puts
    // the stream in a failed state, and the partial content is dropped.
    if (size > 0 && !in.read(reinterpret_cast<char*>(result.bytes.data()), size)) {
        result.bytes.clear();
        result.error = Arg(KORVO_TR("FileIO", "No se puede leer el archivo %1."), {Quoted(path)});
        return result;
    }
    result.status = FileBytes::Status::Ok;
    return result;
}

fs::path SystemTempFolder()
{
    std::error_code ec;
    fs::path p = fs::temp_directory_path(ec);
    // Falls back to /tmp when the system names no usable folder.
    if (ec || p.empty())
        p = fs::path("/tmp");
    return p;
}

#if defined(KORVO_POSIX)

std::optional<std::string> WriteFileReplacing(const fs::path& path, std::span<const uint8_t> bytes,
                                              bool privateFile)
{
    const std::string failed = Arg(KORVO_TR("FileIO", "No se pudo escribir el archivo %1."), {Quoted(path)});
    // The temporary name is the target's own with a suffix, which keeps both in one directory:
    // rename can't move a file between file systems.
    std::string pattern = path.string() + ".XXXXXX";
    // mkstemp creates the file with O_CREAT | O_EXCL and mode 0600.
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        return failed;
    bool ok = true;
    if (!privateFile) {
        // The mask can only be read by setting it, so it is put back at once. A mask of 022 gives
        // 0666 & ~022 = 0644, the usual mode of a new file, in place of mkstemp's 0600.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ok = ::fchmod(fd, 0666 & ~mask) == 0;
    }
    size_t done = 0;
    while (ok && done < bytes.size()) {
        // write may take only part of the bytes, so the loop continues from `done`; a call
        // interrupted by a signal is simply repeated.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        done += size_t(n);
    }
    // The content is flushed to disk before the rename, so that the target's name is not given to
    // data that is still unwritten.
    if (ok && ::fsync(fd) != 0)
        ok = false;
    // Runs after a failure too, so the descriptor is released, and its result counts because close
    // can report a late write error.
    if (::close(fd) != 0)
        ok = false;
    // rename replaces whatever is at `path` (a link included) without following it.
    if (ok && ::rename(pattern.c_str(), path.c_str()) != 0)
        ok = false;
    // Every failure after the file was created ends here, so no temporary file is left beside the
    // target.
    if (!ok) {
        ::unlink(pattern.c_str());
        return failed;
    }
    return std::nullopt;
}

TempFolderResult PrivateTempFolder(const fs::path& tempRoot)
{
    TempFolderResult result;
    const fs::path folder = tempRoot / ("korvo-" + std::to_string(::geteuid()));
    const std::string unusable = Arg(KORVO_TR("FileIO", "No se puede usar la carpeta temporal %1."), {Quoted(folder)});
    // A folder that already exists is not an error at this point; the checks below decide whether
    // it can be used.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        result.error = Arg(KORVO_TR("FileIO", "No se pudo crear la carpeta temporal %1."), {Quoted(folder)});
        return result;
    }
    // Whether we just made it or it was there: it must be a real folder of ours.
    struct stat st {};
    // lstat looks at the entry itself, so a link fails the S_ISDIR test even when it leads to a
    // directory.
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
        result.error = unusable;
        return result;
    }
    // Masks the group and other bits: 0755 & 077 is 055, so the mode is tightened, while 0700
    // gives 0 and is left alone.
    if ((st.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0) {
        result.error = unusable;
        return result;
    }
    result.folder = folder;
    return result;
}

#else  // Other systems: the per-user temporary folder is already private.

std::optional<std::string> WriteFileReplacing(const fs::path& path, std::span<const uint8_t> bytes,
                                              bool privateFile)
{
    const std::string failed = Arg(KORVO_TR("FileIO", "No se pudo escribir el archivo %1."), {Quoted(path)});
    std::random_device rd;
    fs::path temp;
    // Tries up to 16 random names and takes the first that is free. A name whose check fails with
    // an error is passed over, and `temp` stays empty if none will do.
    for (int attempt = 0; attempt < 16 && temp.empty(); ++attempt) {
        fs::path candidate = path;
        candidate += ".tmp" + std::to_string(rd());
        std::error_code ec;
        if (!fs::exists(candidate, ec) && !ec)
            temp = candidate;
    }
    if (temp.empty())
        return failed;
    {
        // The inner block closes the stream before the rename, since some systems refuse to rename
        // a file that is open.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out)
            return failed;
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        // Flushing brings out buffered write errors while the temporary file can still be removed
        // and the target is untouched.
        out.flush();
        if (!out) {
            out.close();
            std::error_code ec;
            fs::remove(temp, ec);
            return failed;
        }
    }
    std::error_code ec;
    fs::rename(temp, path, ec);
    if (ec) {
        fs::remove(temp, ec);
        return failed;
    }
    return std::nullopt;
}

TempFolderResult PrivateTempFolder(const fs::path& tempRoot)
{
    TempFolderResult result;
    const fs::path folder = tempRoot / "korvo";
    std::error_code ec;
    // A directory that is already there sets no error, so repeated calls go on to the checks
    // below.
    fs::create_directory(folder, ec);
    // symlink_status examines the entry itself, which is needed because is_directory alone would
    // follow a link and accept its target.
    if (ec || fs::is_symlink(fs::symlink_status(folder, ec)) || !fs::is_directory(folder, ec)) {
        result.error = Arg(KORVO_TR("FileIO", "No se pudo crear la carpeta temporal %1."), {Quoted(folder)});
        return result;
    }
    result.folder = folder;
    return result;
}

#endif

TempFileResult WritePrivateTempFile(const fs::path& tempRoot, std::string_view name,
                                    std::span<const uint8_t> bytes)
{
    TempFileResult result;
    TempFolderResult folder = PrivateTempFolder(tempRoot);
    if (!folder.folder) {
        result.error = std::move(folder.error);
        return result;
    }
    const fs::path path = *folder.folder / fs::path(std::string(name));
    // Passing true keeps the file for its owner only where the POSIX form is built. The returned
    // optional holds a message on failure, so entering this branch means that the write failed.
    if (auto error = WriteFileReplacing(path, bytes, true)) {
        result.error = std::move(*error);
        return result;
    }
    result.path = path;
    return result;
}

} // namespace korvo
