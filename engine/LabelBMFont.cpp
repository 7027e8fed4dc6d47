/*
 * Reads font descriptions into shared, immutable configurations and measures label texts against
 * them. A label asks for its configuration by file name, which parses the file on the first
 * request and answers from a process-wide cache afterwards. Every change of text then sums glyph
 * advances into a new content size. The cache has no lock, so all of this belongs on one thread.
 */
#include "engine/LabelBMFont.h"

#include "engine/Create.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/TextMetrics.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace engine {

namespace {

// key=value pairs of one record; a value may be quoted (spaces allowed inside).
std::map<std::string, std::string> pairsOf(const std::string& line, size_t from) {
    std::map<std::string, std::string> out;
    size_t i = from;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        const size_t keyStart = i;
        while (i < line.size() && line[i] != '=' && line[i] != ' ' && line[i] != '\t')
            ++i;
        const std::string key = line.substr(keyStart, i - keyStart);
        // A bare word without "=" is dropped; the next round skips the blank after it.
        if (i >= line.size() || line[i] != '=') continue;
        ++i;
        std::string value;
        if (i < line.size() && line[i] == '"') {
            const size_t close = line.find('"', i + 1);
            // A quote that is never closed takes the rest of the line as its value, and then there
            // is no closing quote to step over.
            const size_t end = close == std::string::npos ? line.size() : close;
            value = line.substr(i + 1, end - i - 1);
            i = end == line.size() ? end : end + 1;
        } else {
            const size_t start = i;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t')
                ++i;
            value = line.substr(start, i - start);
        }
        // When a key comes twice in a record, the last value wins.
        if (!key.empty()) out[key] = value;
    }
    return out;
}

// A missing key and a value that is no number both read as 0, so callers that must tell absence
// from 0 look the key up themselves, as the id check does.
float number(const std::map<std::string, std::string>& pairs, const char* key) {
    auto it = pairs.find(key);
    return it == pairs.end() ? 0.0f : std::strtof(it->second.c_str(), nullptr);
}

std::map<std::string, std::shared_ptr<const BMFontConfiguration>>& cache() {
    static std::map<std::string, std::shared_ptr<const BMFontConfiguration>> c;
    return c;
}

} // namespace

std::shared_ptr<const BMFontConfiguration> BMFontConfiguration::parse(const std::string& text) {
    auto config = std::make_shared<BMFontConfiguration>();
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // Files with CRLF line ends leave a carriage return here, which would otherwise become
        // part of the last value.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t space = line.find_first_of(" \t");
        const std::string kind = line.substr(0, space);
        const size_t rest = space == std::string::npos ? line.size() : space;
        if (kind == "common") {
            config->lineHeight = number(pairsOf(line, rest), "lineHeight");
        } else if (kind == "page") {
            const auto pairs = pairsOf(line, rest);
            auto file = pairs.find("file");
            if (file != pairs.end()) config->pageFile = file->second;
        } else if (kind == "char") {
            const auto pairs = pairsOf(line, rest);
            if (!pairs.count("id")) continue;
            const float id = number(pairs, "id");
            // The upper bound is the last Unicode code point, 1114111; it lies below 2^24, so a
            // float holds each whole id in the range exactly.
            if (id < 0 || id > 0x10FFFF) continue;
            BMFontGlyph glyph;
            glyph.rect =
                Rect(number(pairs, "x"), number(pairs, "y"), number(pairs, "width"), number(pairs, "height"));
            glyph.offset = Point(number(pairs, "xoffset"), number(pairs, "yoffset"));
            glyph.advance = number(pairs, "xadvance");
            config->glyphs[static_cast<unsigned int>(id)] = glyph;
        }
    }
    // Written as a negation so that a NaN line height is refused along with zero and negative
    // ones.
    if (!(config->lineHeight > 0)) return nullptr;
    return config;
}

// The cache key is the name as given, not the resolved path. Failures are not cached, so a later
// call for the same name looks for the file again.
std::shared_ptr<const BMFontConfiguration> LabelBMFont::configurationFor(const std::string& fntFile) {
    auto it = cache().find(fntFile);
    if (it != cache().end()) return it->second;
    FileUtils* files = FileUtils::sharedFileUtils();
    const std::string path = files->fullPathForFilename(fntFile);
    if (path.empty() || !files->isFileExist(path)) {
        log("LabelBMFont: no font description %s", fntFile.c_str());
        return nullptr;
    }
    auto config = BMFontConfiguration::parse(files->getStringFromFile(path));
    if (!config) {
        log("LabelBMFont: %s has no line height", fntFile.c_str());
        return nullptr;
    }
    cache()[fntFile] = config;
    return config;
}

// Labels hold their own shared pointer, so those already built keep their configuration; only
// later look-ups read the file again.
void LabelBMFont::purgeCachedData() {
    cache().clear();
}

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile) {
    return engine::create<LabelBMFont>(&LabelBMFont::initWithString, text, fntFile);
}

bool LabelBMFont::initWithString(const std::string& text, const std::string& fntFile) {
    if (!Node::init()) return false;
    // On failure the configuration stays null and the text is not stored, which the layout loader
    // relies on when it keeps a label without glyphs.
    m_pConfiguration = configurationFor(fntFile);
    if (!m_pConfiguration) return false;
    m_fntFile = fntFile;
    setAnchorPoint(Point(0.5f, 0.5f));
    m_string = text;
    updateLayout();
    return true;
}

void LabelBMFont::setString(const char* text) {
    m_string = text ? text : "";
    updateLayout();
}

// With advances of 14 for A, B and C and a line height of 26, "AB\nC" gives widths 28 and 14 over
// 2 lines, so the size is 28 by 52. An empty text still counts as one line: width 0, height 26.
void LabelBMFont::updateLayout() {
    if (!m_pConfiguration) return;
    float widest = 0;
    float width = 0;
    int lines = 1;
    for (char32_t c : decodeUtf8(m_string)) {
        if (c == U'\n') {
            widest = std::max(widest, width);
            width = 0;
            ++lines;
            continue;
        }
        auto glyph = m_pConfiguration->glyphs.find(static_cast<unsigned int>(c));
        if (glyph != m_pConfiguration->glyphs.end()) width += glyph->second.advance;
    }
    // The last line has no newline to close it, so its width is compared here.
    widest = std::max(widest, width);
    setContentSize(Size(widest, static_cast<float>(lines) * m_pConfiguration->lineHeight));
}

} // namespace engine
