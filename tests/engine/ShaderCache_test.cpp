// Shader programs as named records, and the node's program slot.
#include "engine/GLProgram.h"
#include "engine/Log.h"
#include "engine/ShaderCache.h"
#include "engine/Sprite.h"

#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

// Checks the shared shader cache through its public calls, then a single program with no cache
// involved. The fixture purges the cache on both sides of a test, so the first sharedShaderCache()
// call in a body yields a cache holding only the built-in programs. The cache tests look programs
// up by name, replace, reload and purge them, reading retain counts to see who still holds what.
// The last test takes a program through its order of calls: sources, attributes, link, uniform
// update, use.
class ShaderCacheTest : public EngineTest {
protected:
    // The cache is shared by the whole process, so a program left in it by an earlier test would
    // upset the exact programCount() checks.
    void SetUp() override {
        EngineTest::SetUp();
        ShaderCache::purgeSharedShaderCache();
    }
    void TearDown() override {
        ShaderCache::purgeSharedShaderCache();
        EngineTest::TearDown();
    }
};

using Attributes = std::vector<std::pair<std::string, unsigned int>>;

TEST_F(ShaderCacheTest, BuiltInProgramsAreLinkedWithTheirAttributesAndUniforms) {
    const Attributes all = {{"a_position", 0}, {"a_color", 1}, {"a_texCoord", 2}};
    const struct {
        const char* name;
        const char* fragment;
        Attributes attributes;
    } cases[] = {
        {kShaderPositionTextureColor, kPositionTextureColorFragment, all},
        {kShaderPositionTextureColorAlphaTest, kPositionTextureColorAlphaTestFragment, all},
        {kShaderPositionColor, kPositionColorFragment, {{"a_position", 0}, {"a_color", 1}}},
        {kShaderPositionTexture, kPositionTextureFragment, {{"a_position", 0}, {"a_texCoord", 2}}},
        {kShaderPositionTextureGrey, kPositionTextureGreyFragment, all},
    };
    ShaderCache* cache = ShaderCache::sharedShaderCache();
    // An exact count: a further built-in fails here until it has its own row in the table.
    EXPECT_EQ(cache->programCount(), std::size(cases));
    for (const auto& c : cases) {
        GLProgram* program = cache->programForKey(c.name);
        ASSERT_NE(program, nullptr) << c.name;
        EXPECT_EQ(program->getFragmentSource(), c.fragment) << c.name;
        EXPECT_FALSE(program->getVertexSource().empty()) << c.name;
        // Vectors compare in order, so a row must list its attributes as the program bound them.
        // Indices stay fixed per attribute: the texture-only program uses 0 and 2 and leaves 1
        // out.
        EXPECT_EQ(program->getAttributes(), c.attributes) << c.name;
        EXPECT_TRUE(program->isLinked()) << c.name;
        EXPECT_EQ(program->getUniformLocationForName(kUniformMVPMatrix), 0) << c.name;
        EXPECT_EQ(program->getUniformLocationForName(kUniformTexture0), 1) << c.name;
        EXPECT_EQ(program->getUniformLocationForName("u_unknown"), -1) << c.name;
    }
    // The weights are matched as literal text, so even a change of spacing in the shader source
    // fails the test.
    const std::string grey = kPositionTextureGreyFragment;
    EXPECT_NE(grey.find("0.299, 0.587, 0.114"), std::string::npos);
    EXPECT_EQ(grey.find("v_fragmentColor"), std::string::npos) << "the vertex colour is not applied";
}

TEST_F(ShaderCacheTest, ProgramsAreKeptByNameAndBuiltInsCanBeMadeAnew) {
    ShaderCache* cache = ShaderCache::sharedShaderCache();
    {
        LogCapture capture;
        EXPECT_EQ(cache->programForKey("GameGlow"), nullptr);
        EXPECT_TRUE(capture.contains("no program named GameGlow"));
    }
    // adopt() takes over the reference that new created, so the count of 2 below is this pointer
    // plus the cache.
    RefPtr<GLProgram> glow = RefPtr<GLProgram>::adopt(new GLProgram());
    ASSERT_TRUE(glow->initWithVertexShaderByteArray(kPositionTextureColorVertex, "void main() {}"));
    cache->addProgram(glow.get(), "GameGlow");
    EXPECT_EQ(cache->programForKey("GameGlow"), glow.get());
    EXPECT_EQ(glow->retainCount(), 2u);

    GLProgram* standard = cache->programForKey(kShaderPositionTextureColor);
    // Leaves a mark on the old built-in: the use count of 0 after the reload shows that a new
    // program was made, not this one put back.
    standard->use();
    cache->addProgram(glow.get(), kShaderPositionTextureColor);
    EXPECT_EQ(cache->programForKey(kShaderPositionTextureColor), glow.get()) << "built-ins are replaceable";
    cache->reloadDefaultShaders();
    GLProgram* fresh = cache->programForKey(kShaderPositionTextureColor);
    EXPECT_NE(fresh, glow.get());
    EXPECT_EQ(fresh->getUseCount(), 0u);
    EXPECT_EQ(cache->programForKey("GameGlow"), glow.get()) << "other programs stay";

    LogCapture capture;
    cache->addProgram(nullptr, "Nothing");
    cache->addProgram(glow.get(), "");
    EXPECT_EQ(capture.count("refused a program"), 2);
    // Five built-ins and GameGlow. Replacing a built-in reused its name, and the two refused calls
    // added nothing.
    EXPECT_EQ(cache->programCount(), 6u);

    // From here the old cache pointer must not be used; the calls below ask for the shared cache
    // again, which comes back with its built-ins but without GameGlow.
    ShaderCache::purgeSharedShaderCache();
    EXPECT_EQ(glow->retainCount(), 1u) << "the purged cache let go of it";
    LogCapture quiet;
    EXPECT_EQ(ShaderCache::sharedShaderCache()->programForKey("GameGlow"), nullptr);
    EXPECT_NE(ShaderCache::sharedShaderCache()->programForKey(kShaderPositionTextureGrey), nullptr);
}

TEST_F(ShaderCacheTest, AProgramBuiltAsForAGpuIsRecordedAndHeldByItsNode) {
    auto* program = new GLProgram();
    {
        // Null and empty sources are both refused with the same message, while link() has its own.
        // The failures leave the program uninitialised but usable, as the next initialisation
        // succeeds on the same object.
        LogCapture capture;
        EXPECT_FALSE(program->link()) << "no sources yet";
        EXPECT_FALSE(program->initWithVertexShaderByteArray(kPositionTextureColorVertex, ""));
        EXPECT_FALSE(program->initWithVertexShaderByteArray(nullptr, kPositionTextureGreyFragment));
        EXPECT_FALSE(program->isInitialised());
        EXPECT_EQ(capture.count("source is missing"), 2);
        EXPECT_TRUE(capture.contains("without its sources"));
    }
    ASSERT_TRUE(
        program->initWithVertexShaderByteArray(kPositionTextureColorVertex, kPositionTextureGreyFragment));
    Sprite* sprite = Sprite::create();
    sprite->setShaderProgram(program);
    // Gives up the reference from new. The raw pointer stays valid below only because the sprite
    // retained the program.
    program->release();
    EXPECT_EQ(program->retainCount(), 1u) << "the sprite keeps the only reference";

    program->addAttribute(kAttributeNamePosition, kVertexAttribPosition);
    // A deliberately different index, bound again to 1 two lines down. The new index replaces the
    // old one in place, so the colour stays second in the list instead of being appended.
    program->addAttribute(kAttributeNameColor, 7);
    program->addAttribute(kAttributeNameTexCoord, kVertexAttribTexCoords);
    program->addAttribute(kAttributeNameColor, kVertexAttribColor); // bound again: the new index
    EXPECT_EQ(program->getAttributes(), (Attributes{{"a_position", 0}, {"a_color", 1}, {"a_texCoord", 2}}));
    EXPECT_EQ(program->getAttributeIndex("a_color"), 1);
    EXPECT_EQ(program->getAttributeIndex("a_normal"), -1);
    EXPECT_EQ(program->getUniformLocationForName(kUniformMVPMatrix), -1) << "uniforms come with the update";
    EXPECT_TRUE(program->link());
    // Linking alone does not fill in the locations; they can be looked up only after this call.
    program->updateUniforms();
    EXPECT_EQ(program->getUniformLocationForName(kUniformAlphaValue), 2);
    program->use();
    program->setUniformsForBuiltins();
    program->use();
    // Two use() calls count 2, and setting the built-in uniforms between them counts separately.
    // The link count is 1 because the failed link() at the start was not counted.
    EXPECT_EQ(program->getUseCount(), 2u);
    EXPECT_EQ(program->getBuiltinUniformSetCount(), 1u);
    EXPECT_EQ(program->getLinkCount(), 1u);
    EXPECT_EQ(sprite->getShaderProgram(), program);
    EXPECT_EQ(Node::create()->getShaderProgram(), nullptr);
}

} // namespace
