/*
 * Reports each step as a log line or a redrawn bar; the destructor also calls Finish, so a drawn
 * bar is wiped on early exits too.
 */
#include "tools/content/Progress.h"

#include <fmt/format.h>

#include <algorithm>
#include <ostream>

namespace Halvex::ContentTool {

namespace {
constexpr size_t kBarWidth = 30;
}

Progress::Progress(std::ostream& err, bool terminal, std::string label, size_t total)
    : _err(err), _terminal(terminal), _label(std::move(label)), _total(total) {}

Progress::~Progress() {
    Finish();
}

void Progress::Step(size_t done, const std::string& what) {
    if (!_terminal) {
        _err << fmt::format("{} {}/{} {}\n", _label, done, _total, what);
        return;
    }
    // A zero total gives a full bar instead of a division by zero, and the clamp keeps the
    // subtraction below from wrapping. Step 42 of 120 fills 30 * 42 / 120 = 10 cells.
    const size_t filled = _total ? kBarWidth * std::min(done, _total) / _total : kBarWidth;
    _err << fmt::format("\r\033[K{} [{}{}] {:>4}/{} {}", _label, std::string(filled, '#'),
                        std::string(kBarWidth - filled, '.'), done, _total, what)
         << std::flush;
    _drawn = true;
}

void Progress::Finish() {
    if (_terminal && _drawn) _err << "\r\033[K" << std::flush;
    _drawn = false;
}

}  // namespace Halvex::ContentTool
