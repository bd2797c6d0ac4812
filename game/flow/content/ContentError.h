#pragma once
// ContentError: a content file the game refuses. It names the file, the JSON path inside it (a JSON
// pointer such as /Template/floors/2/parts/0/places/1/character; empty for the whole file) and the
// fault. Thrown by ContentLoader; the game never starts on broken content, tools exit with status 2.

#include <stdexcept>
#include <string>

namespace Halvex::Core {

class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, std::string path, std::string fault);

    const std::string& File() const { return _file; }
    const std::string& Path() const { return _path; }
    const std::string& Fault() const { return _fault; }

private:
    std::string _file;
    std::string _path;
    std::string _fault;
};

}  // namespace Halvex::Core
