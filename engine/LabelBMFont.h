// A bitmap-font label: a text drawn with the glyphs of a font description file (".fnt").
//
// The description is our own text format, one record a line, each a kind followed by key=value pairs
// (values may be quoted; unknown kinds and keys are ignored):
//   common lineHeight=26 ...            the line height in points (required, above 0)
//   page id=0 file="name.png"          the glyph picture, beside the description
//   char id=48 x=0 y=0 width=16 height=24 xoffset=0 yoffset=0 xadvance=14 page=0
// Metrics: a line is as wide as the sum of the advances of its known characters (code points; unknown
// ones are skipped), as tall as the line height; "\n" starts a new line; the content size is the widest
// line by lines x line height. Descriptions are read once and kept in a cache (purgeCachedData empties
// it). Headless: nothing is drawn; the glyph picture is not loaded.
// A missing or bad description makes create give null (logged). Main thread only.
#pragma once

#include "engine/Color.h"
#include "engine/LabelProtocol.h"
#include "engine/Node.h"
#include "engine/RGBAProtocol.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

struct BMFontGlyph {
    Rect rect;
    Point offset;
    float advance = 0;
};

struct BMFontConfiguration {
    float lineHeight = 0;
    std::string pageFile;
    std::map<unsigned int, BMFontGlyph> glyphs;

    // Parsed from the description's text; null when it has no line height above 0.
    static std::shared_ptr<const BMFontConfiguration> parse(const std::string& text);
};

class LabelBMFont : public Node, public LabelProtocol, public RGBAProtocol {
public:
    static LabelBMFont* create(const std::string& text, const std::string& fntFile);
    bool initWithString(const std::string& text, const std::string& fntFile);

    void setString(const char* text) override;
    const char* getString() const override { return m_string.c_str(); }
    const std::string& getFntFile() const { return m_fntFile; }
    const BMFontConfiguration* getConfiguration() const { return m_pConfiguration.get(); }

    uint8_t getOpacity() const override { return m_cOpacity; }
    void setOpacity(uint8_t opacity) override { m_cOpacity = opacity; }
    const Color3B& getColor() const override { return m_tColor; }
    void setColor(const Color3B& color) override { m_tColor = color; }
    uint8_t getDisplayedOpacity() const override { return m_cOpacity; }

    // The cached description of a file (read on first use); null when it cannot be read.
    static std::shared_ptr<const BMFontConfiguration> configurationFor(const std::string& fntFile);
    static void purgeCachedData();

private:
    void updateLayout();

    std::string m_string;
    std::string m_fntFile;
    std::shared_ptr<const BMFontConfiguration> m_pConfiguration;
    uint8_t m_cOpacity = 255;
    Color3B m_tColor{255, 255, 255};
};

} // namespace engine
