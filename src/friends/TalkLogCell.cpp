/*
 * Builds a row from its layout and fills three labels from a time string and a list of texts.
 * initCell does the one-time work of binding the labels and styling two of them, then hands over
 * to updataCell, which can be called again to refill the same row.
 */
#include "friends/TalkLogCell.h"

#include "engine/Create.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"

using namespace engine;

namespace {
constexpr DEFCOLOR kTextColour = 28;

// Bounds-checked read: with one text in the list, index 1 gives an empty string.
std::string textAt(const std::vector<std::string>& texts, std::size_t index) {
    return index < texts.size() ? texts[index] : std::string();
}
} // namespace

TalkLogCell* TalkLogCell::create() {
    return engine::create<TalkLogCell>(&TalkLogCell::init);
}

bool TalkLogCell::initCell(const std::string& time, const std::vector<std::string>& texts) {
    Node* root = buildLayout(this, {"TalkLogCell",
                                    "GeneralTalkLogCell.ccbi",
                                    {label(m_pTime, "0"), label(m_pTalk, "1"), node(m_pCoins, "2")}});
    if (!root) return false;
    const SystemStyle* style = ::style();
    // Negative: the style's label size.
    for (LabelTTF* label : {m_pTime, m_pTalk})
        style->setDefaultFont(label, -1, kTextColour, SystemStyle::kDefFontName);
    updataCell(time, texts);
    return true;
}

void TalkLogCell::updataCell(const std::string& time, const std::vector<std::string>& texts) {
    if (m_pTime) m_pTime->setString(time.c_str());
    if (m_pTalk) m_pTalk->setString(textAt(texts, 1).c_str());
    // Texts of "5" and "hi" show hi as the talk and +5 here; an empty list leaves a bare +.
    if (m_pCoins) m_pCoins->setString(("+" + textAt(texts, 0)).c_str());
}
