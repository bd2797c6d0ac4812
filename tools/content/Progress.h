#pragma once
// Progress: how far a long run (generation, validation) has got, on the error stream. On a terminal
// it redraws one bar line ("validate [#######.......]  42/120  default/042.json"); otherwise it
// writes one plain line per item, so logs stay readable. Refers to the stream it is given.

#include <cstddef>
#include <iosfwd>
#include <string>

namespace Halvex::ContentTool {

class Progress {
public:
    Progress(std::ostream& err, bool terminal, std::string label, size_t total);
    ~Progress();

    // `done` items of the total (counting from 1) have been reached; `what` names the latest.
    void Step(size_t done, const std::string& what);
    // Clears the bar so the next lines start clean.
    void Finish();

private:
    std::ostream& _err;
    bool _terminal;
    std::string _label;
    size_t _total;
    bool _drawn = false;
};

}  // namespace Halvex::ContentTool
