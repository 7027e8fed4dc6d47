/*
 * Fills one result row from a dictionary. init binds the layout's nodes to members, and setInfo
 * writes texts and pictures into them. One slot number indexes the slot, icon, name and count
 * arrays alike. The portrait is loaded before the slot icons because its width sets their scale.
 */
#include "friends/FriendOneKeyVisitCell.h"

#include "config/AwardConfig.h"
#include "config/FriendConfigList.h"
#include "config/GoodsConfig.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/base/ResourcePath.h"

#include <string>

using namespace engine;

namespace {
constexpr DEFCOLOR kTextColour = 28;
constexpr int kFavourSlot = 0;
constexpr int kCoinSlot = 1;
constexpr int kOtherSlot = 2;

// Scales a picture that is by wide to width: 60 over 120 gives 0.5. A zero divisor, as when there
// is no portrait, leaves the scale as it was.
void fit(Sprite* sprite, float width, float by) {
    if (sprite && by > 0) sprite->setScale(width / by);
}
} // namespace

FriendOneKeyVisitCell* FriendOneKeyVisitCell::create() {
    return engine::create<FriendOneKeyVisitCell>(&FriendOneKeyVisitCell::init);
}

bool FriendOneKeyVisitCell::init() {
    if (!CellView::init()) return false;
    const LabelLook look{LabelLook::kLayoutSize, kTextColour};
    // A path such as "91/21" reaches node 21 inside slot 91.
    Node* root = buildLayout(
        this,
        {"FriendOneKeyVisitCell",
         "FriendOneKeyVisitCell.ccbi",
         {node(m_pPortrait, "0"), label(m_pLevel, "1", nullptr, look), label(m_pName, "2", nullptr, look),
          node(m_pGrade, "3"), node(m_pFrame, "99"), nodes(m_pSlots, "", 90), node(m_pIcons[0], "90/10"),
          node(m_pIcons[1], "91/11"), node(m_pIcons[2], "92/12"), label(m_pNames[0], "90/20", nullptr, look),
          label(m_pNames[1], "91/21", nullptr, look), label(m_pNames[2], "92/22", nullptr, look),
          label(m_pCounts[0], "90/30", nullptr, look), label(m_pCounts[1], "91/31", nullptr, look),
          label(m_pCounts[2], "92/32", nullptr, look)}});
    if (!root) return false;
    return true;
}

// A null row, which the caller's cast yields for an entry that is no dictionary, leaves the cell's
// content untouched.
void FriendOneKeyVisitCell::setInfo(Dictionary* row) {
    if (!row) return;
    if (m_pName) m_pName->setString(row->valueForKey("NickName")->getCString());
    if (m_pLevel) m_pLevel->setString(row->valueForKey("UserLevel")->getCString());
    if (m_pNames[kFavourSlot]) m_pNames[kFavourSlot]->setString(text("favorabilityHead").c_str());
    if (m_pCounts[kFavourSlot])
        m_pCounts[kFavourSlot]->setString(("+" + row->valueForKey("AddFavor")->getString()).c_str());
    // The favour points are turned into a grade first, and the grade picks the picture: grade 2
    // gives "favorability_2.png". If no frame is found, the former picture stays.
    const std::string grade = "favorability_" +
                              std::to_string(Singleton<FriendConfigList>::instance()->getFriendGrade(
                                  ReplyNumber::intOf(row, "Favor"))) +
                              ".png";
    SpriteFrame* frame =
        frameWithSheet(grade, Singleton<PathManager>::instance()->getPListFilePath("icon.plist"));
    if (frame && m_pGrade) m_pGrade->setDisplayFrame(frame);
    const float width = m_pFrame ? m_pFrame->getContentSize().width : 0;
    float portraitWidth = 0;
    if (m_pPortrait) {
        const std::string logo =
            "logo/player/playerLogo_" + std::to_string(ReplyNumber::intOf(row, "UserIcon")) + ".jpg";
        if (m_pPortrait->initWithFile(ResourcePath::getResourcePath(logo.c_str())))
            fit(m_pPortrait, width, m_pPortrait->getTextureRect().size.width);
        // Read even when the file did not load, so the icons below still get the width the node
        // has at that point.
        portraitWidth = m_pPortrait->getContentSize().width;
    }
    // Divides by the portrait's width, not the icon's own: with a frame of 60 and a portrait of
    // 120, an icon 100 wide shows at 50.
    if (m_pIcons[kFavourSlot] &&
        m_pIcons[kFavourSlot]->initWithFile(ResourcePath::getResourcePath("logo/coin/Likeability.jpg")))
        fit(m_pIcons[kFavourSlot], width, portraitWidth);
    auto* rewards = dynamic_cast<Array*>(row->objectForKey("Reward"));
    if (rewards) {
        for (Object* o : *rewards) {
            auto* reward = dynamic_cast<Dictionary*>(o);
            if (!reward) continue;
            const int goods = ReplyNumber::intOf(reward, "GoodsId");
            const int count = ReplyNumber::intOf(reward, "GoodsNum");
            const int kind = ReplyNumber::intOf(reward, "RewardType");
            // Both numbers must match. Class 3, type 4, count 500 writes "+500" in the coin slot;
            // class 3, type 5, count 2 writes "X2" in the other slot.
            const bool coins = kind == 3 && goods == 4;
            const int slot = coins ? kCoinSlot : kOtherSlot;
            // The leading :: is needed because the local int goods hides the function of that
            // name. A null award blanks the name and leaves the icon alone, while the count is
            // still written.
            AwardConfig* award = ::goods()->getAwardConfigByClassAndType(kind, goods);
            if (m_pNames[slot]) m_pNames[slot]->setString(award ? award->getAwardName().c_str() : "");
            if (m_pCounts[slot])
                m_pCounts[slot]->setString(((coins ? "+" : "X") + std::to_string(count)).c_str());
            if (award && m_pIcons[slot] && m_pIcons[slot]->initWithFile(award->getAwardIconPath().c_str()))
                fit(m_pIcons[slot], width, portraitWidth);
        }
    }
    // Set on each call with a row, to shown or hidden, so a cell filled again does not keep the
    // state of its former row. A missing reward array hides the slot.
    if (m_pSlots[kOtherSlot]) m_pSlots[kOtherSlot]->setVisible(rewards && rewards->count() >= 2);
}
