#include "engine/GLProgram.h"

#include "engine/Log.h"

#include <algorithm>

namespace engine {

bool GLProgram::initWithVertexShaderByteArray(const char* vertexSource, const char* fragmentSource) {
    if (!vertexSource || !*vertexSource || !fragmentSource || !*fragmentSource) {
        log("GLProgram: a shader source is missing");
        return false;
    }
    m_vertexSource = vertexSource;
    m_fragmentSource = fragmentSource;
    return true;
}

void GLProgram::addAttribute(const std::string& name, unsigned int index) {
    auto it = std::find_if(m_attributes.begin(), m_attributes.end(),
                           [&](const auto& attribute) { return attribute.first == name; });
    if (it != m_attributes.end())
        it->second = index;
    else
        m_attributes.emplace_back(name, index);
}

int GLProgram::getAttributeIndex(const std::string& name) const {
    for (const auto& [attribute, index] : m_attributes)
        if (attribute == name) return static_cast<int>(index);
    return -1;
}

bool GLProgram::link() {
    if (!isInitialised()) {
        log("GLProgram: cannot link a program without its sources");
        return false;
    }
    ++m_uLinks;
    return true;
}

void GLProgram::updateUniforms() {
    m_uniforms = {kUniformMVPMatrix, kUniformTexture0, kUniformAlphaValue};
}

int GLProgram::getUniformLocationForName(const std::string& name) const {
    auto it = std::find(m_uniforms.begin(), m_uniforms.end(), name);
    return it == m_uniforms.end() ? -1 : static_cast<int>(it - m_uniforms.begin());
}

} // namespace engine
