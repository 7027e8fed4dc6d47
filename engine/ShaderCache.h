// The shader cache: programs by name (headless records, engine/GLProgram.h).
//
// - Built-in programs, made with the cache: the sprite program (kShaderPositionTextureColor), the same
//   with an alpha test (kShaderPositionTextureColorAlphaTest, for clipping stencils), plain colour
//   (kShaderPositionColor: colour layers, drawing nodes), texture only (kShaderPositionTexture) and the
//   grey program (kShaderPositionTextureGrey: luminance dot(rgb, (0.299, 0.587, 0.114)), alpha kept,
//   vertex colour not applied). Each has its sources, the three vertex attributes bound, is linked and
//   has its uniforms.
// - programForKey: null for an unknown name (logged). addProgram keeps (retains) a program under a name,
//   replacing what was there, built-ins too; a null program or an empty name is refused (logged).
// - reloadDefaultShaders makes the built-in programs anew (fresh records); other programs stay.
// - The sources are readable (kPositionTextureColorVertex ...) so game code builds its own programs from
//   the standard vertex shader.
// - purgeSharedShaderCache drops the shared cache (programs held elsewhere live on); the next use makes a
//   new one.
// Nodes draw with their own program when one is set (Node::setShaderProgram); nothing is drawn here.
// Main thread only.
#pragma once

#include "engine/GLProgram.h"
#include "engine/Object.h"

#include <map>
#include <string>

namespace engine {

constexpr const char* kShaderPositionTextureColor = "ShaderPositionTextureColor";
constexpr const char* kShaderPositionTextureColorAlphaTest = "ShaderPositionTextureColorAlphaTest";
constexpr const char* kShaderPositionColor = "ShaderPositionColor";
constexpr const char* kShaderPositionTexture = "ShaderPositionTexture";
constexpr const char* kShaderPositionTextureGrey = "ShaderPositionTextureGrey";

// Sources of the built-in programs.
extern const char* const kPositionTextureColorVertex;
extern const char* const kPositionTextureColorFragment;
extern const char* const kPositionTextureColorAlphaTestFragment;
extern const char* const kPositionColorVertex;
extern const char* const kPositionColorFragment;
extern const char* const kPositionTextureVertex;
extern const char* const kPositionTextureFragment;
extern const char* const kPositionTextureGreyFragment;

class ShaderCache : public Object {
public:
    static ShaderCache* sharedShaderCache();
    static void purgeSharedShaderCache();

    GLProgram* programForKey(const std::string& name) const;
    void addProgram(GLProgram* program, const std::string& name);
    void reloadDefaultShaders();
    std::size_t programCount() const { return m_programs.size(); }

private:
    ShaderCache();

    std::map<std::string, RefPtr<GLProgram>> m_programs;
};

} // namespace engine
