/*
 * Holds the built-in shader sources and a map of programs by name. The constructor fills the map
 * through reloadDefaultShaders, which runs build on each row of kBuiltIns; lookups and additions
 * then work on that same map. The shared instance is made on first use and let go by
 * purgeSharedShaderCache.
 */
#include "engine/ShaderCache.h"

#include "engine/Log.h"

namespace engine {

// Three built-in programs share this source, so a change to its varyings must be matched in the
// plain, alpha test and grey fragments.
const char* const kPositionTextureColorVertex = R"(attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_mvpMatrix;
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = u_mvpMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

const char* const kPositionTextureColorFragment = R"(varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture0;
void main() {
    gl_FragColor = v_fragmentColor * texture2D(u_texture0, v_texCoord);
}
)";

// The test looks at the texture's alpha alone, before the vertex colour is applied. A texel equal
// to the threshold is dropped too: with u_alphaValue at 0, fully transparent texels go and the
// others stay.
const char* const kPositionTextureColorAlphaTestFragment = R"(varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture0;
uniform float u_alphaValue;
void main() {
    vec4 texColor = texture2D(u_texture0, v_texCoord);
    if (texColor.a <= u_alphaValue) discard;
    gl_FragColor = texColor * v_fragmentColor;
}
)";

const char* const kPositionColorVertex = R"(attribute vec4 a_position;
attribute vec4 a_color;
uniform mat4 u_mvpMatrix;
varying lowp vec4 v_fragmentColor;
void main() {
    gl_Position = u_mvpMatrix * a_position;
    v_fragmentColor = a_color;
}
)";

const char* const kPositionColorFragment = R"(varying lowp vec4 v_fragmentColor;
void main() {
    gl_FragColor = v_fragmentColor;
}
)";

const char* const kPositionTextureVertex = R"(attribute vec4 a_position;
attribute vec2 a_texCoord;
uniform mat4 u_mvpMatrix;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = u_mvpMatrix * a_position;
    v_texCoord = a_texCoord;
}
)";

const char* const kPositionTextureFragment = R"(varying mediump vec2 v_texCoord;
uniform sampler2D u_texture0;
void main() {
    gl_FragColor = texture2D(u_texture0, v_texCoord);
}
)";

// The weights add up to 1, so white stays white, while pure red becomes a grey of 0.299.
const char* const kPositionTextureGreyFragment = R"(varying mediump vec2 v_texCoord;
uniform sampler2D u_texture0;
void main() {
    vec4 c = texture2D(u_texture0, v_texCoord);
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(grey, grey, grey, c.a);
}
)";

namespace {
// Owns one reference, given back in purgeSharedShaderCache.
ShaderCache* s_shared = nullptr;

// A row of the built-in table. The colour and texture flags say which attributes to bind besides
// the position, and must follow what the vertex source declares, not what the fragment uses: the
// grey row has colour set because its vertex source reads a_color.
struct BuiltIn {
    const char* name;
    const char* vertex;
    const char* fragment;
    bool colour;
    bool texture;
};

const BuiltIn kBuiltIns[] = {
    {kShaderPositionTextureColor, kPositionTextureColorVertex, kPositionTextureColorFragment, true, true},
    {kShaderPositionTextureColorAlphaTest, kPositionTextureColorVertex,
     kPositionTextureColorAlphaTestFragment, true, true},
    {kShaderPositionColor, kPositionColorVertex, kPositionColorFragment, true, false},
    {kShaderPositionTexture, kPositionTextureVertex, kPositionTextureFragment, false, true},
    {kShaderPositionTextureGrey, kPositionTextureColorVertex, kPositionTextureGreyFragment, true, true},
};

// The order matters as in OpenGL: attribute locations take effect at the next link, and uniforms
// can be looked up only once the program is linked. The new program's first reference is adopted,
// so the returned RefPtr is its sole owner.
RefPtr<GLProgram> build(const BuiltIn& b) {
    RefPtr<GLProgram> program = RefPtr<GLProgram>::adopt(new GLProgram());
    program->initWithVertexShaderByteArray(b.vertex, b.fragment);
    program->addAttribute(kAttributeNamePosition, kVertexAttribPosition);
    if (b.colour) program->addAttribute(kAttributeNameColor, kVertexAttribColor);
    if (b.texture) program->addAttribute(kAttributeNameTexCoord, kVertexAttribTexCoords);
    program->link();
    program->updateUniforms();
    return program;
}
} // namespace

ShaderCache* ShaderCache::sharedShaderCache() {
    if (!s_shared) s_shared = new ShaderCache();
    return s_shared;
}

void ShaderCache::purgeSharedShaderCache() {
    if (!s_shared) return;
    s_shared->release();
    s_shared = nullptr;
}

ShaderCache::ShaderCache() {
    reloadDefaultShaders();
}

// The pointer is borrowed: the map holds the reference, so a caller keeping the program past a
// replacement or a purge must retain it.
GLProgram* ShaderCache::programForKey(const std::string& name) const {
    auto it = m_programs.find(name);
    if (it == m_programs.end()) {
        log("ShaderCache: no program named %s", name.c_str());
        return nullptr;
    }
    return it->second.get();
}

// The map's RefPtr retains the new program and releases the one it displaces.
void ShaderCache::addProgram(GLProgram* program, const std::string& name) {
    if (!program || name.empty()) {
        log("ShaderCache: refused a program without %s", program ? "a name" : "a program");
        return;
    }
    m_programs[name] = program;
}

// Assigns over the built-in names, so a program that addProgram put under one of them is replaced
// as well.
void ShaderCache::reloadDefaultShaders() {
    for (const BuiltIn& b : kBuiltIns)
        m_programs[b.name] = build(b);
}

} // namespace engine
