#pragma once
// ContentCli: the commands of liftwell-content (solve, generate, validate, recipes), run against
// the given output streams so tests can drive them in-process. Exit status: 0 done; 1 the answer is
// no (no solution found, a level fails a check); 2 bad input (command line, unreadable or broken
// files), with a one-line message on the error stream. Owns nothing beyond one run.

#include <iosfwd>
#include <string>
#include <vector>

namespace Halvex::ContentTool {

struct CliOptions;

class ContentCli {
public:
    // `errIsTerminal` draws progress as a bar on `err`; otherwise progress comes as plain lines.
    ContentCli(std::ostream& out, std::ostream& err, bool errIsTerminal = false);

    int Run(const std::vector<std::string>& args);

private:
    int Solve(const CliOptions& options);
    int Generate(const CliOptions& options);
    int Validate(const CliOptions& options);
    int Recipes();
    int Fail(const std::string& message);

    std::ostream& _out;
    std::ostream& _err;
    bool _errIsTerminal;
};

}  // namespace Halvex::ContentTool
