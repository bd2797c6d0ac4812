/*
 * Builds one linked GL program from two source strings and owns it until destruction. The
 * constructor compiles both stages through Compile, links them and throws when a step fails, so a
 * constructed object starts out with a linked program. Moves hand the program id over and leave 0
 * behind, which marks an object that owns nothing.
 */
#include "render/ShaderProgram.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>
#include <vector>

namespace Liftwell::Render {

namespace {
std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the closing null. At least one zeroed char is kept, so an object
    // with no log gives an empty string.
    std::vector<char> text(static_cast<size_t>(length > 1 ? length : 1), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    return std::string(text.data());
}

GLuint Compile(const std::string& program, GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // The log is read before the delete, because it belongs to the shader object.
        std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        throw std::runtime_error(fmt::format("shader program '{}': the {} shader does not compile: {}",
                                             program, kind == GL_VERTEX_SHADER ? "vertex" : "fragment", log));
    }
    return shader;
}
}  // namespace

ShaderProgram::ShaderProgram(std::string name, const char* vertexSource, const char* fragmentSource)
    : _name(std::move(name)) {
    GLuint vertex = Compile(_name, GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    try {
        fragment = Compile(_name, GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        // A throwing constructor never reaches the destructor, so the vertex shader must be freed
        // here.
        glDeleteShader(vertex);
        throw;
    }
    _id = glCreateProgram();
    glAttachShader(_id, vertex);
    glAttachShader(_id, fragment);
    glLinkProgram(_id);
    // Attached shaders are only flagged for deletion here; GL frees them together with the
    // program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(_id, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::string log = InfoLog(_id, true);
        glDeleteProgram(_id);
        _id = 0;
        throw std::runtime_error(fmt::format("shader program '{}' does not link: {}", _name, log));
    }
}

ShaderProgram::~ShaderProgram() {
    if (_id) glDeleteProgram(_id);
}

ShaderProgram::ShaderProgram(ShaderProgram&& other) noexcept
    : _name(std::move(other._name)), _id(std::exchange(other._id, 0)) {}

ShaderProgram& ShaderProgram::operator=(ShaderProgram&& other) noexcept {
    // Without this test a self-move would delete the program and keep its dead id.
    if (this != &other) {
        if (_id) glDeleteProgram(_id);
        _name = std::move(other._name);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

GLint ShaderProgram::Uniform(const char* name) const {
    GLint location = glGetUniformLocation(_id, name);
    // GL reports an unknown name as -1 and silently ignores uniform calls on that location, so the
    // error has to surface here.
    if (location < 0)
        throw std::runtime_error(fmt::format(
            "shader program '{}' has no active uniform '{}' (misspelt, or optimised away)", _name, name));
    return location;
}

}  // namespace Liftwell::Render
