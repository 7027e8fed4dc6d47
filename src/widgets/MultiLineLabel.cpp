/*
 * Turns a marked-up string into rows of coloured labels. setData passes the text to convertText,
 * where a Converter walks its own copy, strips markers and codes, and cuts the rest into segments
 * gathered line by line. A segment carries its text and its code, and colorForCode turns the code
 * into a colour only when the labels are made. Line breaking therefore knows nothing of colours,
 * though a code beginning with 101 changes how its run breaks. When the conversion gives null,
 * setData adds no label.
 */
#include "widgets/MultiLineLabel.h"

#include "config/AwardConfig.h"
#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "config/GoodsConfig.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/TextMetrics.h"
#include "ui/base/SystemStyle.h"
#include "widgets/labelMode.h"
#include "widgets/labelNodeMode.h"

#include <cctype>

namespace {

constexpr unsigned char kCodeStart = 0x01;
constexpr unsigned char kCodeEnd = 0x02;
constexpr std::size_t kCodeLength = 5;
const engine::Color3B kPlainColor(250, 255, 0);

float widthOf(const std::string& text) {
    SystemStyle* style = ::style();
    return engine::measureText(text, style->getDefaultFont(), static_cast<float>(style->getFontSize20()),
                               engine::kTextAlignmentCenter, engine::Size(-1, -1))
        .width;
}

// Walks the working buffer; markers and codes are taken out as they are met, so what lies before the
// read position is visible text only.
class Converter {
public:
    Converter(const std::string& text, float width) : m_buf(text), m_width(width) {
        m_lines = engine::Array::create();
        newLine();
    }

    engine::Array* run() {
        while (m_pos < m_buf.size()) {
            const auto lead = static_cast<unsigned char>(m_buf[m_pos]);
            // Clamped to what is left, so a character cut off at the end of the text (lead byte
            // 0xE4 asks for 3 bytes, 1 remains) is taken as that one byte and m_pos cannot pass
            // the buffer's end.
            const std::size_t n = std::min<std::size_t>(
                static_cast<std::size_t>(MultiLineLabel::charLength(lead)), m_buf.size() - m_pos);
            if (n == 1 && lead == kCodeEnd) {
                // Erasing moves the following bytes down to m_pos, so the position stays put and
                // already points at the next unread byte.
                m_buf.erase(m_pos, 1);
                segment(m_cut, m_pos, m_code);
                m_cut = m_pos;
                m_plain = true;
                m_codeCount = 0;
            } else if (n == 1 && lead == kCodeStart) {
                m_buf.erase(m_pos, 1);
                m_inCode = true;
                m_plain = false;
                m_codeCount = 0;
            } else if (m_inCode) {
                if (n > 1) {
                    engine::log("格式出错");
                    return nullptr;
                }
                ++m_pos;
                if (++m_codeCount == kCodeLength) {
                    // The five code bytes have been stepped over, so the position goes back to
                    // where they begin and they are copied and erased. With AB, 0x01, 10305, CD
                    // the marker is already gone: m_pos runs from 2 to 7 and returns to 2, the
                    // buffer becomes ABCD, and AB goes out without a code.
                    m_pos -= kCodeLength;
                    m_code = m_buf.substr(m_pos, kCodeLength);
                    m_buf.erase(m_pos, kCodeLength);
                    segment(m_cut, m_pos, "");
                    m_cut = m_pos;
                    m_runStart = m_pos;
                    m_rewound = false;
                    m_inCode = false;
                }
            } else {
                m_pos += n;
                if (!visibleChar(n)) return nullptr;
            }
        }
        // What follows the last cut goes out without a code; segment drops it when nothing is
        // left.
        segment(m_cut, m_buf.size(), "");
        return m_lines;
    }

private:
    // A text character has been read; ends the line when it made the line too wide. False when the
    // character alone is too wide.
    bool visibleChar(std::size_t n) {
        if (widthOf(m_buf.substr(m_lineStart, m_pos - m_lineStart)) <= m_width) return true;
        if (widthOf(m_buf.substr(m_pos - n, n)) > m_width) {
            engine::log("可视区域宽度太小");
            return false;
        }
        // With no bytes left to read no further line is opened, so an overflow on the last
        // character leaves no empty line at the end.
        const bool remains = m_pos < m_buf.size();
        if (m_plain) {
            segment(m_cut, m_pos, "");
            m_cut = m_pos;
            if (remains) newLine();
        } else if (m_code.compare(0, 3, "101") == 0 && remains && !m_rewound && m_runStart > m_lineStart) {
            // The run starts again on a line of its own; once, so a run wider than a line ends.
            newLine();
            // With AB before the run and ABC too wide, m_runStart is 2: AB is already in the old
            // line, C is read again as the first character of the new one, and this flag keeps a
            // later overflow of the same run out of this branch.
            m_rewound = true;
            m_pos = m_runStart;
            m_cut = m_runStart;
            m_lineStart = m_runStart;
            m_codeCount = 0;
            return true;
        } else {
            segment(m_cut, m_pos, m_code);
            m_cut = m_pos;
            if (remains) newLine();
        }
        m_lineStart = m_pos - n;
        if (m_codeCount == kCodeLength) m_codeCount = 0;
        return true;
    }

    void segment(std::size_t from, std::size_t to, const std::string& code) {
        // Two cuts at the same place, as when a code opens the text, add no empty segment.
        if (to <= from) return;
        m_current->addLabel(m_buf.substr(from, to - from), code);
    }

    void newLine() {
        // The line enters m_lines as soon as it is made, so the array runs from top to bottom and
        // m_current is its last entry.
        m_current = labelMode::create();
        m_lines->addObject(m_current);
    }

    std::string m_buf;
    float m_width;
    engine::Array* m_lines = nullptr;
    labelMode* m_current = nullptr;
    std::size_t m_pos = 0;
    // Start of the text not yet handed to a segment.
    std::size_t m_cut = 0;
    // Start of the text that visibleChar measures against m_width.
    std::size_t m_lineStart = 0;
    // Where the visible text of the latest coded run begins, the place a rewind returns to.
    std::size_t m_runStart = 0;
    bool m_inCode = false;
    bool m_plain = true;
    bool m_rewound = false;
    std::size_t m_codeCount = 0;
    std::string m_code;
};

bool digits(const std::string& text) {
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    // An empty string contains no non-digit, so it has to be refused here.
    return !text.empty();
}

} // namespace

int MultiLineLabel::charLength(unsigned char lead) {
    if ((lead & 0x80) == 0) return 1;
    int n = 0;
    // Counts the leading ones from bit 7 down to bit 2: 0xE4 is 11100100 and gives 3. A
    // continuation byte such as 0x85 gives 1 and 0xFF stops at 6; the result is never 0, which
    // would leave Converter::run standing still.
    for (int bit = 7; bit >= 2 && (lead & (1 << bit)); --bit)
        ++n;
    return n;
}

engine::Array* MultiLineLabel::convertText(const std::string& text, float width) {
    return Converter(text, width).run();
}

// Writes color only when it returns true; on false the caller's value stays as it was.
bool MultiLineLabel::colorForCode(const std::string& code, engine::Color3B& color) {
    if (code.empty()) {
        color = kPlainColor;
        return true;
    }
    // From here on the code is exactly five digits, so the stoi calls below cannot throw. For
    // 10305 kind is 103 and value is 5, which asks for the award of class 1 and type 5.
    if (code.size() != kCodeLength || !digits(code)) return false;
    const int kind = std::stoi(code.substr(0, 3));
    const int value = std::stoi(code.substr(3));
    int awardClass = 0;
    switch (kind) {
    case 103:
        awardClass = 1;
        break;
    case 104:
        awardClass = 2;
        break;
    case 106:
        awardClass = 4;
        break;
    case 107:
        awardClass = 5;
        break;
    case 108: {
        GeneralConfig* general = Singleton<GeneralConfigList>::instance()->getGeneralFromType(value);
        if (!general) return false;
        color = style()->getQualityCCColor(general->getQuality());
        return true;
    }
    default:
        if (kind == 101 || kind == 102 || kind == 105 || (kind >= 109 && kind <= 117)) {
            color = kPlainColor;
            return true;
        }
        return false;
    }
    AwardConfig* award = goods()->getAwardConfigByClassAndType(awardClass, value);
    if (!award) return false;
    color = award->getAwardQualityCCColor3B();
    return true;
}

void MultiLineLabel::setData(const std::string& text, float width) {
    engine::Array* lines = convertText(text, width);
    if (!lines) return;
    SystemStyle* style = ::style();
    for (unsigned int i = 0; i < lines->count(); ++i) {
        // Converter puts nothing but labelMode objects in the array, which is what makes this cast
        // hold.
        auto* line = static_cast<labelMode*>(lines->objectAtIndex(i));
        float x = 0;
        for (unsigned int j = 0; j < line->count(); ++j) {
            labelNodeMode* segment = line->segmentAt(j);
            engine::LabelTTF* label = engine::LabelTTF::create(segment->getText().c_str(), "Arial", 20);
            style->setDefaultFont(label, static_cast<float>(style->getFontSize20()), 1000,
                                  SystemStyle::kDefFontName);
            engine::Color3B color;
            if (colorForCode(segment->getCode(), color)) label->setColor(color);
            label->setAnchorPoint(engine::Point(0, 0));
            // Each label starts where the one before it ended; the third line (i = 2) sits at y =
            // -60.
            label->setPosition(engine::Point(x, -kLineSpacing * static_cast<float>(i)));
            x += label->getContentSize().width;
            addChild(label);
        }
    }
}

MultiLineLabel* MultiLineLabel::create(const std::string& text, float width) {
    return engine::create<MultiLineLabel>([&](MultiLineLabel* label) {
        label->setData(text, width);
        return label->init();
    });
}
