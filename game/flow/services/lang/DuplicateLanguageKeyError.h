#pragma once
// DuplicateLanguageKeyError: a language file names one key twice, so which text it means cannot be
// told. The one error the game's own code throws; its message is exactly "Key <key> already exists
// in string dictionary!", and it carries the file and the line of the second entry. Thrown by
// LanguageXmlReader::Read, caught by Localizer::SetLang.

#include <stdexcept>
#include <string>

namespace Halvex::Lang {

class DuplicateLanguageKeyError : public std::runtime_error {
public:
    DuplicateLanguageKeyError(std::string key, std::string file, int line)
        : std::runtime_error("Key " + key + " already exists in string dictionary!"),
          _key(std::move(key)),
          _file(std::move(file)),
          _line(line) {}

    const std::string& Key() const { return _key; }
    const std::string& File() const { return _file; }
    int Line() const { return _line; }

private:
    std::string _key;
    std::string _file;
    int _line;
};

}  // namespace Halvex::Lang
