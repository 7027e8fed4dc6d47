// A shader program, headless: the record of what a GPU program would be made of. Nothing is compiled;
// game code builds programs as it would for a GPU and tests read back what it gave.
//
// - initWithVertexShaderByteArray(vertex, fragment) keeps both sources; a null or empty source fails
//   (logged) and leaves the program as it was.
// - addAttribute(name, index) binds an attribute name to an index; a name bound again takes the new
//   index. Bindings are kept in the order first made.
// - link() succeeds once the sources are set (true; before that false, logged) and counts links.
// - updateUniforms() makes the built-in uniforms known (kUniform... names, locations 0 up in that
//   order); uniform locations of other names answer -1.
// - use() and setUniformsForBuiltins() count their calls, as a draw would make them.
// Main thread only.
#pragma once

#include "engine/Object.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {

// Attribute names and indices of the engine's vertex layout.
constexpr const char* kAttributeNamePosition = "a_position";
constexpr const char* kAttributeNameColor = "a_color";
constexpr const char* kAttributeNameTexCoord = "a_texCoord";
enum VertexAttrib { kVertexAttribPosition = 0, kVertexAttribColor = 1, kVertexAttribTexCoords = 2 };

// Built-in uniforms set for every draw.
constexpr const char* kUniformMVPMatrix = "u_mvpMatrix";
constexpr const char* kUniformTexture0 = "u_texture0";
constexpr const char* kUniformAlphaValue = "u_alphaValue";

class GLProgram : public Object {
public:
    GLProgram() = default;

    bool initWithVertexShaderByteArray(const char* vertexSource, const char* fragmentSource);
    const std::string& getVertexSource() const { return m_vertexSource; }
    const std::string& getFragmentSource() const { return m_fragmentSource; }
    bool isInitialised() const { return !m_vertexSource.empty(); }

    void addAttribute(const std::string& name, unsigned int index);
    // The index bound to the name, or -1.
    int getAttributeIndex(const std::string& name) const;
    const std::vector<std::pair<std::string, unsigned int>>& getAttributes() const { return m_attributes; }

    bool link();
    bool isLinked() const { return m_uLinks > 0; }
    unsigned int getLinkCount() const { return m_uLinks; }

    void updateUniforms();
    int getUniformLocationForName(const std::string& name) const;

    void use() { ++m_uUses; }
    unsigned int getUseCount() const { return m_uUses; }
    void setUniformsForBuiltins() { ++m_uBuiltinSets; }
    unsigned int getBuiltinUniformSetCount() const { return m_uBuiltinSets; }

private:
    std::string m_vertexSource;
    std::string m_fragmentSource;
    std::vector<std::pair<std::string, unsigned int>> m_attributes;
    std::vector<std::string> m_uniforms;
    unsigned int m_uLinks = 0;
    unsigned int m_uUses = 0;
    unsigned int m_uBuiltinSets = 0;
};

} // namespace engine
