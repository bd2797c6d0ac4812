/*
 * Splits UTF-8 text with nested colour tags into runs of one colour each. The text is decoded,
 * then scanned once with a stack of open colours; a tag changes the stack and starts a new run in
 * the colour now on top. Anything that does not parse as a tag stays in the text as written.
 */
#include "engine/ui/detail/RichText.h"

#include <optional>

#include "engine/ui/detail/Utf8.h"

namespace Engine::UI::Detail {

namespace {

int HexDigit(char32_t c) {
    if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
    if (c >= U'a' && c <= U'f') return static_cast<int>(c - U'a') + 10;
    if (c >= U'A' && c <= U'F') return static_cast<int>(c - U'A') + 10;
    return -1;
}

// "<color=#RRGGBB>" or "<color=#RRGGBBAA>" at position i: its colour and length.
std::optional<std::pair<glm::vec4, size_t>> OpenTag(const std::u32string& s, size_t i) {
    static constexpr std::u32string_view kOpen = U"<color=#";
    if (s.compare(i, kOpen.size(), kOpen) != 0) return std::nullopt;
    size_t start = i + kOpen.size();
    size_t end = s.find(U'>', start);
    if (end == std::u32string::npos) return std::nullopt;
    size_t digits = end - start;
    if (digits != 6 && digits != 8) return std::nullopt;
    // Alpha keeps its 1 when only six digits are given.
    float channels[4] = {1, 1, 1, 1};
    for (size_t k = 0; k < digits / 2; ++k) {
        int hi = HexDigit(s[start + 2 * k]), lo = HexDigit(s[start + 2 * k + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    // The length spans both brackets: for "<color=#FF0000>" at 0, start is 8 and end 14, giving
    // 15.
    return std::pair{glm::vec4(channels[0], channels[1], channels[2], channels[3]), end - i + 1};
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text) {
    std::vector<TextRun> runs;
    ParseRichText(text, runs);
    return runs;
}

void ParseRichText(std::string_view text, std::vector<TextRun>& runs) {
    static constexpr std::u32string_view kClose = U"</color>";
    // Scratch kept between calls (labels are parsed on the main thread only).
    thread_local std::u32string s;
    thread_local std::vector<glm::vec4> stack;
    DecodeUtf8(text, s);
    // Tags left unclosed by the previous call would otherwise colour this text.
    stack.clear();
    // runs[used] is the run being filled; the ones before it are done.
    size_t used = 0;
    auto start = [&] {
        if (used == runs.size()) runs.emplace_back();
        TextRun& run = runs[used];
        run.Text.clear();
        run.HasColor = !stack.empty();
        run.Color = stack.empty() ? glm::vec4(1) : stack.back();
    };
    // Call after changing the stack, since start() reads its top. An empty run is refilled instead
    // of kept, so adjacent tags leave no empty runs.
    auto flush = [&] {
        if (!runs[used].Text.empty()) ++used;
        start();
    };
    start();
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] == U'<') {
            if (auto open = OpenTag(s, i)) {
                stack.push_back(open->first);
                flush();
                i += open->second;
                continue;
            }
            // With no colour open, a closing tag is plain text.
            if (!stack.empty() && s.compare(i, kClose.size(), kClose) == 0) {
                stack.pop_back();
                flush();
                i += kClose.size();
                continue;
            }
        }
        runs[used].Text.push_back(s[i]);
        ++i;
    }
    // Drops an empty last run and any left over from the caller's earlier contents; empty text
    // gives no runs.
    if (!runs[used].Text.empty()) ++used;
    runs.resize(used);
}

}  // namespace Engine::UI::Detail
