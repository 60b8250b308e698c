/*
 * Tries out writing a file into a per-user temporary folder and reading a file back under a size
 * limit. The fixture makes a fresh root for each test and deletes it afterwards; the tests pass
 * that root where a temporary folder is asked for. Some of them first plant an obstacle, such as a
 * link, a folder open to others or a plain file, and then look at both the returned result and
 * what is on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "practice/FileIO.h"

#if defined(__unix__) || defined(__APPLE__)
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace korvo;
namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

namespace {

std::string Slurp(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class TempFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps runs that go on side by side out of each other's root, and the
        // removal clears what an interrupted run with the same id left.
        root = fs::path(::testing::TempDir()) / ("korvo-fileio-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
    // The zero and 0xFF bytes show up any handling of the content as text.
    const Bytes payload = {'k', 'r', 'v', 0, 0xFF};
};

} // namespace

TEST_F(TempFileTest, WritesIntoAPrivateFolder)
{
    const TempFileResult written = WritePrivateTempFile(root, "ttt.krv", payload);
    ASSERT_TRUE(written.path) << written.error;
    EXPECT_EQ(written.path->filename(), "ttt.krv");
    // The length of 5 is needed: without it the string would end at the zero byte.
    EXPECT_EQ(Slurp(*written.path), std::string("krv\0\xFF", 5));
    const fs::path folder = written.path->parent_path();
    EXPECT_EQ(folder.parent_path(), root);
#if defined(__unix__) || defined(__APPLE__)
    struct stat st {};
    // lstat describes the entry itself, so a link to a folder with the right mode and owner would
    // not be mistaken for the folder.
    ASSERT_EQ(::lstat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, ::geteuid());
#endif
    // A second write replaces the first, leaving no stray files behind.
    const Bytes other = {'x'};
    ASSERT_TRUE(WritePrivateTempFile(root, "ttt.krv", other).path);
    EXPECT_EQ(Slurp(*written.path), "x");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

#if defined(__unix__) || defined(__APPLE__)

TEST_F(TempFileTest, ALinkPlantedAtTheFileNameIsNotFollowed)
{
    const TempFolderResult folder = PrivateTempFolder(root);
    ASSERT_TRUE(folder.folder) << folder.error;
    const fs::path victim = root / "victim.txt";
    { std::ofstream(victim) << "keep me"; }
    fs::create_symlink(victim, *folder.folder / "ttt.krv");

    const TempFileResult written = WritePrivateTempFile(root, "ttt.krv", payload);
    ASSERT_TRUE(written.path) << written.error;
    EXPECT_EQ(Slurp(victim), "keep me");
    EXPECT_FALSE(fs::is_symlink(fs::symlink_status(*written.path)));
    EXPECT_EQ(Slurp(*written.path).size(), payload.size());
}

TEST_F(TempFileTest, AFolderThatIsALinkOrNotOursIsRefused)
{
    const fs::path elsewhere = root / "elsewhere";
    fs::create_directories(elsewhere);
    // The link must carry the very name the writer picks, korvo- and the effective user id, or the
    // refusal below would not be put to the test.
    const fs::path folder = root / ("korvo-" + std::to_string(::geteuid()));
    fs::create_directory_symlink(elsewhere, folder);
    const TempFileResult viaLink = WritePrivateTempFile(root, "ttt.krv", payload);
    EXPECT_FALSE(viaLink.path);
    EXPECT_FALSE(viaLink.error.empty());
    EXPECT_TRUE(fs::is_empty(elsewhere));
    fs::remove(folder);

    // A folder someone else owns (only root can set that up here).
    if (::geteuid() == 0) {
        fs::create_directory(folder);
        ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
        EXPECT_FALSE(WritePrivateTempFile(root, "ttt.krv", payload).path);
        fs::remove(folder);
    }

    // Our own folder left open to others is closed again before use.
    fs::create_directory(folder);
    // Mode 0777 here has to come out as 0700 after the write.
    fs::permissions(folder, fs::perms::all);
    ASSERT_TRUE(WritePrivateTempFile(root, "ttt.krv", payload).path);
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
}

#endif

TEST_F(TempFileTest, AnUnwritableFolderIsReported)
{
    // A temporary "folder" that is a plain file: nothing can be made in it,
    // whoever runs the test.
    const fs::path notAFolder = root / "file";
    { std::ofstream(notAFolder) << "x"; }
    const TempFileResult written = WritePrivateTempFile(notAFolder, "ttt.krv", payload);
    EXPECT_FALSE(written.path);
    EXPECT_NE(written.error.find("carpeta temporal"), std::string::npos) << written.error;

}

TEST_F(TempFileTest, ReadWholeFileLimits)
{
    EXPECT_EQ(ReadWholeFile(root / "none", 100).status, FileBytes::Status::Missing);
    // A folder exists but cannot be read as a file, hence Failed and not Missing.
    EXPECT_EQ(ReadWholeFile(root, 100).status, FileBytes::Status::Failed);
    ASSERT_FALSE(WriteFileReplacing(root / "ten", Bytes(10, 'a')).has_value());
    // The limit is inclusive: ten bytes pass with a limit of 10 and fail with 9.
    EXPECT_EQ(ReadWholeFile(root / "ten", 10).bytes.size(), 10u);
    const FileBytes big = ReadWholeFile(root / "ten", 9);
    EXPECT_EQ(big.status, FileBytes::Status::Failed);
    EXPECT_NE(big.error.find("demasiado grande"), std::string::npos);
}
