// Arbitrary bytes into the markup renderer, at a few sizes and boxes: the sizes it gives are finite and
// never negative, runs are never empty and their font sizes stay within the cap. Then the text input's
// character count, which never counts more than two per byte. Then the colour-code line breaker of the
// multi-line label on the first few KB at a few widths: it ends, and its segments are never empty, never
// start with a marker byte and together hold no more bytes than the text.
#include "engine/LabelTTF.h"
#include "engine/MarkupText.h"
#include "engine/Object.h"
#include "ui/xTextInput.h"
#include "widgets/MultiLineLabel.h"
#include "widgets/labelMode.h"
#include "widgets/labelNodeMode.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {
void check(bool ok) {
    if (!ok) std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 64 * 1024) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const engine::Size boxes[] = {engine::Size(), engine::Size(37, 0), engine::Size(200, 40)};
    for (const engine::Size& box : boxes) {
        engine::FontDefinition d;
        d.m_fontSize = 18;
        d.m_dimensions = box;
        d.m_lineSpacing = 3;
        engine::MarkupLayout layout = engine::layoutMarkup(text, d);
        check(std::isfinite(layout.size.width) && std::isfinite(layout.size.height));
        check(layout.size.width >= 0 && layout.size.height >= 0 && layout.lines >= 0);
        for (const engine::MarkupRun& run : layout.runs) {
            check(!run.text.empty());
            check(run.fontSize >= 0 && run.fontSize <= engine::kMaxMarkupFontSize);
        }
    }
    const std::string cstr(text.c_str()); // the count reads up to the first zero byte
    const int count = xTextInput::getCharLenght(cstr.c_str());
    check(count >= 0 && static_cast<std::size_t>(count) <= 2 * cstr.size());

    // The breaker measures every prefix of a line: keep its input short.
    const std::string lines = text.substr(0, 2048);
    for (float width : {-1.0f, 15.0f, 120.0f, 4000.0f}) {
        engine::Array* converted = MultiLineLabel::convertText(lines, width);
        if (!converted) continue;
        check(converted->count() >= 1);
        std::size_t bytes = 0;
        for (unsigned int i = 0; i < converted->count(); ++i) {
            auto* line = static_cast<labelMode*>(converted->objectAtIndex(i));
            for (unsigned int j = 0; j < line->count(); ++j) {
                const std::string& segment = line->segmentAt(j)->getText();
                check(!segment.empty());
                // Markers are taken out where a character starts; a long lead byte may take one in.
                check(segment[0] != '\x01' && segment[0] != '\x02');
                check(line->segmentAt(j)->getCode().size() == 0 || line->segmentAt(j)->getCode().size() == 5);
                bytes += segment.size();
            }
        }
        check(bytes <= lines.size());
    }
    engine::AutoreleasePool::current().drain();
    return 0;
}
