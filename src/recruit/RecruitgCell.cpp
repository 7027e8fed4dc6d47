/*
 * Draws one offer in two steps. initView binds the layout and sets what depends on the general's
 * type alone: picture, stars, currency icon and name colour. updatename then writes the name, mark
 * and price, compares the price with the player's purse, and swaps the price for the caption when
 * the offer is recruited. The hall calls updatename once after creating a cell, so later changes
 * come through changeAlreayRecruit, setPriceWhite and the selection effect.
 */
#include "recruit/RecruitgCell.h"

#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/RepeatForever.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "generals/GeneralsViewIds.h"
#include "generals/views/RecruitSheet.h"
#include "recruit/RecruitViewIds.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"

using namespace engine;

namespace {
constexpr const char* kEffectSheet = "GeneralSelectedEffect.plist";
constexpr int kEffectFrames = 24;
} // namespace

RecruitgCell* RecruitgCell::create(int position, int buildingId, int generalType) {
    return engine::create<RecruitgCell>(&RecruitgCell::initView, position, buildingId, generalType);
}

bool RecruitgCell::initView(int position, int buildingId, int generalType) {
    if (!Layer::init()) return false;
    m_position = position;
    m_buildingId = buildingId;
    m_generalType = generalType;
    if (!buildLayout(this, {"RecruitgCell",
                            "recruitGcell.ccbi",
                            {
                                node(m_pLightbg, "0"),
                                node(m_pNormalbg, "1"),
                                node(m_pIcon, "2"),
                                node(m_pFlag, "3"),
                                label(m_pName, "4", nullptr, {16, 26}),
                                node(m_pCorper, "7"),
                                label(m_pPrice, "8", nullptr, {16, 26}),
                                label(m_pRecruited, "9", "alreadyRecruit", {16, 41}),
                                node(m_pStar, "10"),
                                node(m_pLogoNode, "11"),
                                node(m_pInfo, "5"),
                            }}))
        return false;
    // The info button is not part of the layout: it is made here and put at the position of node
    // 5, under that node's parent, so both share one coordinate space.
    m_pInfoButton =
        XCustomButton::create(this, callfunc_selector(RecruitgCell::gotoGeneralMessage), "info_iphone.png",
                              "info_iphone.png", "info_iphone.png", "icon.plist", -25);
    if (m_pInfoButton && m_pInfo) {
        m_pInfoButton->setPosition(m_pInfo->getPosition());
        if (Node* root = m_pInfo->getParent()) root->addChild(m_pInfoButton);
    }
    // The caption stays hidden until changeAlreayRecruit shows it in place of the price.
    if (m_pRecruited) m_pRecruited->setVisible(false);
    GeneralConfig* row = Singleton<GeneralConfigList>::instance()->getGeneralFromType(generalType);
    // A type without a table row still gives a valid cell, but its stars, picture and currency
    // icon stay as the layout has them.
    if (!row) return true;
    RecruitSheet::load();
    setgStar(row->getQuality());
    // The picture is set before it is fitted, so that the width fitted to the logo node is that of
    // this general's picture.
    if (m_pIcon) {
        showPicture(m_pIcon, Singleton<PathManager>::instance()->getGeneralRecruitFile(generalType));
        fitWidth(m_pIcon, m_pLogoNode);
    }
    RecruitSheet::show(m_pCorper, row->getinviteCostType() == 1 ? "iconGold.png" : "IconJCoin.png");
    if (m_pName) style()->setColor(m_pName, style()->getQualityDefColor(row->getQuality()));
    return true;
}

void RecruitgCell::setgStar(int quality) {
    RecruitSheet::show(m_pStar, "star_" + std::to_string(quality) + ".png");
}

void RecruitgCell::updatename(int state) {
    GeneralConfig* row = Singleton<GeneralConfigList>::instance()->getGeneralFromType(m_generalType);
    if (m_pName) m_pName->setString(texts()->getGeneralNameByType(m_generalType).c_str());
    if (row) {
        PlayerInfo* player = ::player();
        const bool gold = row->getinviteCostType() == 1;
        RecruitSheet::show(m_pFlag, gold ? "famousGeneral.png" : "normalGeneral.png");
        // Gold prices go through the discount, JCoin prices are taken from the table as they
        // stand. The matching purse is compared: with a price of 80, holding 50 shows it red and
        // holding 80 shows it white. The colour is not refreshed when the purse changes later.
        const int price =
            gold ? global()->getGoldPrice(static_cast<float>(row->getPrice())) : row->getPrice();
        const int held = gold ? player->getGold() : player->getJCoin();
        if (m_pPrice) {
            m_pPrice->setString(std::to_string(price).c_str());
            m_pPrice->setColor(held < price ? Color3B(255, 0, 0) : Color3B(255, 255, 255));
        }
    }
    // Last on purpose: the price is written above even for a recruited offer and is then hidden
    // together with its icon.
    if (state == 1) changeAlreayRecruit();
}

void RecruitgCell::changeAlreayRecruit() {
    if (m_pCorper) m_pCorper->setVisible(false);
    if (m_pPrice) m_pPrice->setVisible(false);
    if (m_pRecruited) m_pRecruited->setVisible(true);
}

void RecruitgCell::setPriceWhite() {
    if (m_pPrice) m_pPrice->setColor(Color3B(255, 255, 255));
}

void RecruitgCell::SelectedEffect() {
    if (!m_pNormalbg) return;
    // The old effect goes first, so repeated calls for the same cell, as the hall makes from its
    // table and its timer, leave a single animation. If the sheet cannot be loaded the cell ends
    // with none.
    removeEffects();
    SpriteFrameCache* cache = SpriteFrameCache::sharedSpriteFrameCache();
    const char* sheet = Singleton<PathManager>::instance()->getPListFilePath(kEffectSheet);
    if (!sheet || !cache->addSpriteFramesWithFile(sheet)) return;
    Array* frames = Array::create();
    // Frame names count from 1 to 24, and a frame missing from the cache is skipped. With all 24
    // at 0.1 seconds one loop takes 2.4 seconds.
    for (int i = 1; i <= kEffectFrames; ++i)
        if (SpriteFrame* frame =
                cache->spriteFrameByName("GeneralsSelectedEffect_" + std::to_string(i) + ".png"))
            frames->addObject(frame);
    Sprite* effect = Sprite::create();
    Animation* animation = Animation::createWithSpriteFrames(frames, 0.1f);
    if (!effect || !animation) return;
    effect->runAction(RepeatForever::create(Animate::create(animation)));
    effect->setAnchorPoint(Point(0.5f, 0.5f));
    effect->setScale(1.25f);
    const Size bg = m_pNormalbg->getContentSize();
    // Dividing by 2.05 puts the effect slightly left of the middle: on a background 205 wide it
    // stands at 100 rather than 102.5.
    effect->setPosition(Point(bg.width / 2.05f, bg.height / 2));
    m_pNormalbg->addChild(effect, 101, kEffectTag);
}

void RecruitgCell::removeEffects() {
    if (m_pNormalbg && m_pNormalbg->getChildByTag(kEffectTag))
        m_pNormalbg->removeChildByTag(kEffectTag, true);
}

bool RecruitgCell::hasEffect() const {
    return m_pNormalbg && m_pNormalbg->getChildByTag(kEffectTag);
}

void RecruitgCell::gotoGeneralMessage() {
    // Closing the hall can release this cell while its own button callback is running; the
    // reference keeps m_buildingId and m_position readable for the open call below.
    engine::RefPtr<RecruitgCell> hold(this);
    panels()->close(ViewIds::kGeneralsRecruited);
    // The general's card, whose return comes back to the hall.
    panels()->open(
        ViewIds::kRecruitgMessage,
        {.first = m_buildingId, .second = m_position, .returnViewId = ViewIds::kGeneralsRecruited});
}
