#pragma once
// ShaderProgram: one linked GLSL ES 3.00 program. Compile and link failures throw with the program's
// name and the driver's log. Owned by the pass that draws with it; needs a current GL context.

#include <string>

#include "render/detail/Gl.h"

namespace Liftwell::Render {

class ShaderProgram {
public:
    ShaderProgram(std::string name, const char* vertexSource, const char* fragmentSource);
    ~ShaderProgram();
    ShaderProgram(ShaderProgram&& other) noexcept;
    ShaderProgram& operator=(ShaderProgram&& other) noexcept;
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const { glUseProgram(_id); }
    GLuint Id() const { return _id; }
    // The location of a uniform the program must have; a missing one throws (a typo, not an option).
    GLint Uniform(const char* name) const;

private:
    std::string _name;
    GLuint _id = 0;
};

}  // namespace Liftwell::Render
