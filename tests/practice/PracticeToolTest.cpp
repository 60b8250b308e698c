// korvo-practice as a teacher runs it: exit status, messages, nothing written
// on problems, nothing on stderr but its own messages, and the built-in
// practices through dump and build back to the same bytes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "practice/ToolRunner.h"

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using korvo::testing::Slurp;
using korvo::testing::ToolRun;

namespace {

// Runs the command-line program through the shell in a scratch folder and compares its exit
// status, stdout, stderr and the files it leaves. Plain file names in the arguments resolve inside
// dir_, where Write also puts hand-made input, so one command's output file can be the next one's
// source. Each ToolRun holds copies of the captured text, so an earlier result can still be
// compared after a later run has overwritten out.txt and err.txt.
class PracticeTool : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::path(::testing::TempDir()) /
               ("korvo-practice-tool-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Nothing is deleted after a test, so its files stay for inspection until the next run.
        // Leftovers must go first: an old nueva.krv, for example, would break the check that a
        // refused build creates no file.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }

    // Runs the tool with `args` (already quoted for the shell) and, without a
    // display or runtime folder, as from a plain terminal or a build.
    ToolRun Tool(const std::string& args) { return korvo::testing::RunTool(dir_, args); }

    // The temporary stream closes at the end of the statement, so the file is complete before the
    // next command reads it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name, std::ios::binary) << text; }

    fs::path dir_;
};

} // namespace

TEST_F(PracticeTool, BuiltinsDumpAndBuildBackToTheSameBytes)
{
    for (const char* n : {"900", "901", "902", "903", "904"}) {
        SCOPED_TRACE(n);
        const std::string krv = std::string(n) + ".krv", json = std::string(n) + ".json";
        ASSERT_EQ(Tool(std::string("builtin ") + n + " " + krv).status, 0);
        const ToolRun dump = Tool("dump " + krv);
        ASSERT_EQ(dump.status, 0);
        EXPECT_EQ(dump.err, "");
        Write(json, dump.out);
        // again.krv is reused in each pass, so if a build wrote nothing, the previous practice's
        // bytes would still be there to compare.
        const ToolRun build = Tool("build " + json + " again.krv");
        EXPECT_EQ(build.status, 0) << build.err;
        EXPECT_EQ(build.err, "");
        EXPECT_EQ(Slurp(dir_ / "again.krv"), Slurp(dir_ / krv));
        const ToolRun check = Tool("check " + krv);
        EXPECT_EQ(check.status, 0) << check.err;
        EXPECT_EQ(check.out, krv + ": sin problemas.\n");
    }
}

TEST_F(PracticeTool, ProblemsAreListedAndNothingIsWritten)
{
    ASSERT_EQ(Tool("builtin 903 903.krv").status, 0);
    std::string source = Tool("dump 903.krv").out;
    // Changes the first match only. A failed ASSERT leaves just the lambda, and the test carries
    // on with the source unchanged.
    auto replace = [&](const std::string& from, const std::string& to) {
        const size_t at = source.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        source.replace(at, from.size(), to);
    };
    // Two unrelated faults in one source show that the listing goes on after the first: a negative
    // mass, and a lower limit of 5.1 above the upper 4.4.
    replace("\"molarMass\": 39.99711", "\"molarMass\": -39.99711");
    replace("\"lowValue\": 3.1", "\"lowValue\": 5.1");
    Write("roto.json", source);
    Write("salida.krv", "lo de antes");

    const ToolRun build = Tool("build roto.json salida.krv");
    EXPECT_EQ(build.status, 1);
    EXPECT_EQ(build.out, "");
    EXPECT_EQ(build.err,
              "roto.json: substances[2].molarMass: la masa molar debe ser mayor que 0 (es -39.9971).\n"
              "roto.json: indicators[0].highValue: el valor superior (4.4) debe ser mayor que el inferior (5.1).\n"
              "roto.json: 2 problemas.\n");
    EXPECT_EQ(Slurp(dir_ / "salida.krv"), "lo de antes");
    // The first build had an existing file to preserve; this one has none, and must not leave a
    // new or partial one.
    const ToolRun fresh = Tool("build roto.json nueva.krv");
    EXPECT_EQ(fresh.status, 1);
    EXPECT_FALSE(fs::exists(dir_ / "nueva.krv"));

    const ToolRun check = Tool("check roto.json");
    EXPECT_EQ(check.status, 1);
    EXPECT_EQ(check.err, build.err);
}

TEST_F(PracticeTool, UsageHelpAndVersion)
{
    // In order: no command, a missing output name, a missing file, one argument too many and an
    // unknown command. Status 2 is for a wrong command line, 1 for a problem with the file it
    // names.
    for (const char* args : {"", "build solo-uno.json", "check", "dump a b", "nada"}) {
        const ToolRun run = Tool(args);
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_THAT(run.err, HasSubstr("uso:")) << args;
    }
    const ToolRun help = Tool("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.out, HasSubstr("korvo-practice build FUENTE.json SALIDA.krv"));
    EXPECT_THAT(help.out, HasSubstr("korvo-practice check ARCHIVO"));
    EXPECT_EQ(help.err, "");
    const ToolRun version = Tool("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_THAT(version.out, ::testing::MatchesRegex("korvo-practice [0-9]+\\.[0-9]+.*\n"));
    const ToolRun missing = Tool("check no-existe.krv");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "korvo-practice: no existe el archivo «no-existe.krv».\n");
}

// The commands the usage lists are the ones the README's command list and both manual
// pages name, no more and no fewer.
TEST_F(PracticeTool, UsageReadmeAndManualPagesListTheSameCommands)
{
    auto commands = [](const std::string& text, const std::string& pattern) {
        std::set<std::string> found;
        const std::regex re(pattern);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
            found.insert((*it)[1]);
        return found;
    };
    const ToolRun help = Tool("--help");
    const std::set<std::string> usage = commands(help.out, "\n  korvo-practice ([a-z]+)");
    // Guards the comparisons below: if the pattern matched nothing, empty sets would count as
    // equal.
    EXPECT_TRUE(usage.contains("report")) << help.out;

    const fs::path source = KORVO_SOURCE_DIR;
    const std::string readme = Slurp(source / "README.md");
    const std::string intro = "helps teachers who write their own practices:\n";
    const size_t start = readme.find(intro);
    ASSERT_NE(start, std::string::npos);
    // The search for the closing blank line starts one character further on, so that a blank line
    // right after the intro does not end the list.
    const std::string list = readme.substr(start, readme.find("\n\n", start + intro.size() + 1) - start);
    EXPECT_EQ(commands(list, "\n    korvo-practice ([a-z]+)"), usage) << list;
    for (const char* page : {"korvo-practice.1", "korvo-practice.es.1"}) {
        // The pattern consumes the newline at both ends, so of two such lines directly after each
        // other the second would be missed.
        const std::string man = Slurp(source / "resources/linux/man" / page);
        EXPECT_EQ(commands(man, "\n\\.B korvo-practice ([a-z]+)\n"), usage) << page;
    }
}

// The dump of a saved bench starts the GUI framework for the equipment's
// pictures; its own diagnostics stay off the tool's stderr.
TEST_F(PracticeTool, SavedBenchDumpPrintsNoFrameworkWarnings)
{
    const ToolRun dump = Tool("dump '" + std::string(KORVO_SOURCE_DIR) + "/fuzz/corpus/saved_bench/902-small.krs1'");
    EXPECT_EQ(dump.status, 0);
    EXPECT_EQ(dump.err, "");
    EXPECT_THAT(dump.out, HasSubstr("\"kind\": \"savedBench\""));
}

TEST_F(PracticeTool, TheExampleBuildsFromItsFolderAndChecksClean)
{
    const std::string example = std::string(KORVO_SOURCE_DIR) + "/examples/titulacion-acido-acetico/practica.json";
    const ToolRun check = Tool("check '" + example + "'");
    EXPECT_EQ(check.status, 0) << check.err;
    const ToolRun build = Tool("build '" + example + "' ejemplo.krv");
    EXPECT_EQ(build.status, 0) << build.err;
    // Needs the example already made by the build: Slurp gives an empty string for an absent file,
    // which shows here as a mismatch.
    EXPECT_EQ(Slurp(dir_ / "ejemplo.krv"), Slurp(fs::path(KORVO_EXAMPLES_OUT) / "titulacion-acido-acetico.krv"));
}
