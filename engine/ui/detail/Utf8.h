#pragma once
// UTF-8 to code points and back, for text labels. Malformed bytes read as U+FFFD.

#include <string>
#include <string_view>

namespace Engine::UI::Detail {

std::u32string DecodeUtf8(std::string_view text);
// The same into `out`, replacing what it held and keeping its storage.
void DecodeUtf8(std::string_view text, std::u32string& out);
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace Engine::UI::Detail
