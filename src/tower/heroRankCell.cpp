/*
 * Shows one ranked player per row: initView binds the labels and pictures, and setInfo looks the
 * player up in the ranking dictionary by position and writes the values as text. The head number
 * passes through getHead, which turns it into a picture path, and that picture's texture is put on
 * the layout's own sprite.
 */
#include "tower/heroRankCell.h"

#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/base/ResourcePath.h"

namespace {
// Writes an empty text when there is no entry, so a reused row does not keep the previous player's
// values.
void setText(engine::LabelTTF* label, engine::Dictionary* entry, const char* key) {
    if (label) label->setString(entry ? entry->valueForKey(key)->getCString() : "");
}
} // namespace

heroRankCell* heroRankCell::create() {
    return engine::create<heroRankCell>(&heroRankCell::initView);
}

bool heroRankCell::initView() {
    if (!Layer::init()) return false;
    const LabelLook look{18, 28};
    if (!buildLayout(this, {"heroRankCell",
                            "heroRankCell.ccbi",
                            {node(m_pBg, "2"), node(m_pHead, "3"), label(m_pLevel, "4", nullptr, {16, 28}),
                             label(m_pName, "5", nullptr, look), label(m_pScore, "6", nullptr, look),
                             node(m_pHeadWidth, "8"), label(m_pRank, "9"),
                             label(m_pBestLevel, "10", nullptr, look), node(m_pBgWidth, "14")}}))
        return false;
    fitWidth(m_pBg, m_pBgWidth);
    return true;
}

// Number 3 gives "playerLogo_3.jpg" under the player logo folder; 0 or 6 is logged and gives
// "playerLogo_1.jpg".
std::string heroRankCell::getHead(int number) {
    if (number < 1 || number > 5) {
        engine::logWarn("heroRankCell: head picture %d out of range, showing 1", number);
        number = 1;
    }
    return std::string(ResourcePath::getResourcePath("logo/player/")) + "playerLogo_" +
           std::to_string(number) + ".jpg";
}

void heroRankCell::setInfo(int index, engine::Dictionary* ranking) {
    // List indices start at 0 and ranks at 1: index 0 reads key "1" and shows rank 1.
    auto* entry = ranking
                      ? dynamic_cast<engine::Dictionary*>(ranking->objectForKey(std::to_string(index + 1)))
                      : nullptr;
    if (m_pRank) m_pRank->setString(std::to_string(index + 1).c_str());
    setText(m_pLevel, entry, "UserLevel");
    setText(m_pName, entry, "NickName");
    setText(m_pScore, entry, "TodayMaxScore");
    setText(m_pBestLevel, entry, "TodayMaxScoreLevel");
    if (!m_pHead || !entry) return;
    // The new sprite only serves to load the picture. If it cannot be made, the head stays
    // unchanged.
    if (engine::Sprite* picture =
            engine::Sprite::create(getHead(ReplyNumber::intOf(entry, "UserIcon")).c_str())) {
        m_pHead->setTexture(picture->getTexture());
        // The rectangle goes with the texture, since the old one was cut for another picture; the
        // width is fitted last, from the new size.
        m_pHead->setTextureRect(picture->getTextureRect());
        fitWidth(m_pHead, m_pHeadWidth);
    }
}
