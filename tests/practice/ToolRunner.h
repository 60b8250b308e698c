#pragma once
// korvo-practice run as a teacher runs it, from a plain terminal: its exit status and
// what it wrote to stdout and stderr. KORVO_PRACTICE_TOOL names the program.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace korvo::testing {

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string Slurp(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the tool in `dir` with `args` (already quoted for the shell), without a display
// or runtime folder. Its output goes through out.txt and err.txt in `dir`.
inline ToolRun RunTool(const std::filesystem::path& dir, const std::string& args)
{
    const std::string command = "cd '" + dir.string() + "' && env -u XDG_RUNTIME_DIR -u DISPLAY -u QT_QPA_PLATFORM '" +
                                std::string(KORVO_PRACTICE_TOOL) + "' " + args + " >out.txt 2>err.txt";
    const int raw = std::system(command.c_str());
    ToolRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = Slurp(dir / "out.txt");
    run.err = Slurp(dir / "err.txt");
    return run;
}

} // namespace korvo::testing
