#pragma once
// Material: a shader named as the content names it, with the values of its named parameters
// (colours and numbers) that a renderer hands to that shader. A parameter the shader does not have
// is left unused. A plain value.

#include <map>
#include <string>

#include <glm/glm.hpp>

namespace Engine {

class Material {
public:
    explicit Material(std::string shader) : _shader(std::move(shader)) {}

    const std::string& Shader() const { return _shader; }
    void SetColor(const std::string& name, const glm::vec4& value) { _colors[name] = value; }
    void SetFloat(const std::string& name, float value) { _floats[name] = value; }
    // The value set, or the default given.
    glm::vec4 GetColor(const std::string& name, glm::vec4 otherwise = glm::vec4(0)) const {
        auto it = _colors.find(name);
        return it == _colors.end() ? otherwise : it->second;
    }
    float GetFloat(const std::string& name, float otherwise = 0) const {
        auto it = _floats.find(name);
        return it == _floats.end() ? otherwise : it->second;
    }
    const std::map<std::string, glm::vec4>& Colors() const { return _colors; }
    const std::map<std::string, float>& Floats() const { return _floats; }

private:
    std::string _shader;
    std::map<std::string, glm::vec4> _colors;
    std::map<std::string, float> _floats;
};

}  // namespace Engine
