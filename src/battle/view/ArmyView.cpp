/*
 * Shows one army and keeps its animation state. The three set-up calls all go through
 * initGeneralAndSolider, and the play calls other than playDead store a face; both end in
 * updatePosByFace, which brings the general and the soldiers in line with the face and m_state.
 * Damage numbers and text tips are only queued when reported, and update shows them later at a
 * fixed pace. Special effects are kept in step by comparing the buff list with m_runningSpecials.
 * Layout parts are null in a bare view, so the methods test them and still record state.
 */
#include "battle/view/ArmyView.h"
#include "battle/rules/BattleAssert.h"

#include "battle/model/BossInfo.h"
#include "battle/model/MemberInfo.h"
#include "battle/rules/ArmyModel.h"
#include "battle/view/BattleFrames.h"
#include "battle/view/BattleResManage.h"
#include "battle/view/DisplayEffectManage.h"
#include "battle/view/HurtNumParam.h"
#include "battle/view/SkillIcons.h"
#include "battle/view/SoldiersView.h"
#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "core/PlayerInfo.h"
#include "core/views/CommonFunc.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/base/ResourcePath.h"
#include "ui/base/SystemStyle.h"
#include "widgets/BattleProgressBar.h"
#include "widgets/XScale9Sprite.h"

#include <algorithm>
#include <cstdio>

namespace {
// A view draws nothing of its own (its figure, soldiers and bars are children): a childless one, as the
// rules-alone run keeps them, is skipped by the visit.
[[maybe_unused]] const bool kArmyViewDrawless = (engine::Node::declareDrawless(typeid(ArmyView)), true);
// Nor do its HP bar and the bar's nine-slice parts: with them, a view whose figure and soldiers are plain
// sprites is skipped by the visit as a whole.
[[maybe_unused]] const bool kArmyBarsDrawless = (engine::Node::declareDrawless(typeid(BattleProgressBar)),
                                                 engine::Node::declareDrawless(typeid(XScale9Sprite)), true);
} // namespace

using namespace engine;

namespace {
constexpr int kGeneralActionTag = 1;
}

ArmyView* ArmyView::create() {
    return engine::create<ArmyView>(&ArmyView::initView);
}

ArmyView* ArmyView::createBare() {
    return engine::create<ArmyView>(&ArmyView::initBare);
}

bool ArmyView::initBare() {
    if (!Node::init()) return false;
    // Made on the path that both create functions share, because showHurtNum adds to the queue
    // without testing it.
    m_pHurtQueue = Array::create();
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Point(0.5f, 0.5f));
    return true;
}

bool ArmyView::initView() {
    if (!initBare()) return false;
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("icon.plist"));
    // The result is not required: the view is created even when m_pRoot comes back null, which is
    // why later code tests the root and the bound parts before using them.
    m_pRoot = buildLayout(
        this, {"ArmyView",
               "army_view_all.ccbi",
               {node(m_pSpriteWarn, "20"), node(m_pNodeBlood, "21"), label(m_pLabelName, "22"),
                node(m_pSpriteRankIcon, "23"), node(m_pSpriteSoldierIcon, "24"), node(m_pSpriteSoldier, "25"),
                node(m_pSpriteGeneral, "26"), node(m_pSpriteEffect, "27"), node(m_pGeneralNode, "28"),
                node(m_SkillIconNode, "29"), node(m_pStuntIconNode, "30"), node(m_skillNode, "31"),
                node(m_pSoldierNode, "32")},
               PanelLayout::Load::Plain,
               PanelLayout::Attach::Add});
    if (m_SkillIconNode) {
        m_pSkillIcons = SkillIcons::create();
        if (m_pSkillIcons) m_SkillIconNode->addChild(m_pSkillIcons);
    }
    // This sprite only marks a position. The soldiers seen on screen are the SoldiersView under
    // m_pSoldierNode.
    if (m_pSpriteSoldier) m_pSpriteSoldier->setVisible(false);
    // The face places (children 1-8 of the layout) only hold where the soldiers and the general stand:
    // hidden, they cost the visit of every frame nothing.
    if (m_pRoot)
        for (int face = 1; face <= 8; ++face)
            if (Node* place = m_pRoot->getChildByTag(face)) place->setVisible(false);
    // Again on what the layout made of the view.
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Point(0.5f, 0.5f));
    return true;
}

void ArmyView::initWithArmyModel(ArmyModel* model) {
    if (!model) return;
    // Set before initGeneralAndSolider runs, so the army's own model id wins and the general's
    // config is asked only when this one is empty.
    m_resourceName = model->getModelID();
    SystemStyle* style = ::style();
    if (m_pLabelName)
        style->setDefaultFont(m_pLabelName, static_cast<float>(style->getFontSize18()),
                              model->getArmyTypeEx() == 3 ? 1006
                                                          : style->getQualityDefColor(model->getQuality()),
                              SystemStyle::kDefFontName);
    if (m_pNodeBlood) {
        // Clears the bar of an earlier set-up, so calling this again does not stack a second one.
        m_pNodeBlood->removeAllChildrenWithCleanup(true);
        const std::string sheet = ResourcePath::resourcePath("skin1024_768/battle_ui.plist");
        m_pHPBar = BattleProgressBar::create(
            100, 100, 5, sheet.c_str(), model->getArmyTypeEx() == 1 ? "bar_green_hp.png" : "bar_red_hp.png",
            "bg_hp_frame.png", nullptr);
        // The bar starts from a whole percentage of 100. With 30,000,000 HP the product is
        // 3,000,000,000, more than a 32-bit int holds, hence the widening before the
        // multiplication. The division drops the fraction, so 1 of 300 HP starts at 0. A maximum
        // of 0 or less skips the step and the division with it.
        if (m_pHPBar) {
            m_pHPBar->setAnchorPoint(Point(0.5f, 0.5f));
            m_pNodeBlood->addChild(m_pHPBar);
            // The set-up's HP can be as large as an int holds: the percentage is taken in 64 bits.
            if (model->getMaxBloodNum() > 0)
                m_pHPBar->updataValue(static_cast<float>(static_cast<long long>(model->getInitBloodNum()) *
                                                         100 / model->getMaxBloodNum()),
                                      100);
        }
    }
    // The user id "-999" takes the player's own nickname; other armies are named after their
    // general's type.
    const std::string name = model->getArmyUserId() == "-999"
                                 ? player()->getNickName()
                                 : texts()->getGeneralNameByType(model->getGeneralType());
    if (m_pLabelName) {
        char text[160];
        std::snprintf(text, sizeof text, "%s LV.%d", name.c_str(), model->getGeneralLevel());
        m_pLabelName->setString(text);
    }
    initGeneralAndSolider(model->getGeneralType(), model->getSoldierType(), model->getArmyDirection());
    const int advance = model->getAdvanceNum();
    if (advance > 0 && m_pSpriteRankIcon) {
        // The sheet goes into the frame cache first, since the next call looks the rank icon up
        // there by frame name.
        SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
            ResourcePath::resourcePath("skin1024_768/battle_ui.plist"));
        m_pSpriteRankIcon->initWithSpriteFrameName(
            Singleton<PathManager>::instance()->getAdvanceIcon(advance));
    }
    // Comes last because it measures the label's text and the rank icon, which must both be final
    // by now.
    updateGeneralNamePos(advance > 0);
}

// Sets only the font and the text. No HP bar is made on this path, so m_pHPBar stays null and
// updateBlood merely records the values.
void ArmyView::initBoardName(const std::string& name, int colour) {
    if (!m_pLabelName) return;
    SystemStyle* style = ::style();
    style->setDefaultFont(m_pLabelName, static_cast<float>(style->getFontSize24()), colour,
                          SystemStyle::kDefFontName);
    m_pLabelName->setString(name.c_str());
}

void ArmyView::initWithBossInfo(BossInfo* boss) {
    if (!boss) return;
    initBoardName(boss->getBossName(), 1011);
    // A boss takes face 6 and a member face 2, the two directions that playMove accepts.
    initGeneralAndSolider(boss->getBossGeneralType(), boss->getBossSoldierType(), 6);
}

void ArmyView::initWithMemberInfo(MemberInfo* member) {
    if (!member) return;
    initBoardName(member->getNickName(), 41);
    initGeneralAndSolider(member->getGeneralType(), member->getSoldierType(), 2);
}

// Centres the icon and name as one group around x = 0. With a label 100 wide and an icon 26 wide,
// r is 30 including the gap of 4, left is -65, the icon goes to -50 and the label to 15. Without a
// rank r is 0 and the name alone is centred. The positions are sprite middles, so this counts on
// centred anchors.
void ArmyView::updateGeneralNamePos(bool hasRank) {
    if (!m_pLabelName) return;
    const int w = static_cast<int>(m_pLabelName->getContentSize().width);
    const int r =
        hasRank && m_pSpriteRankIcon ? static_cast<int>(m_pSpriteRankIcon->getContentSize().width) + 4 : 0;
    if (m_pSpriteRankIcon) m_pSpriteRankIcon->setVisible(hasRank);
    const int left = (-w - r) / 2;
    if (m_pSpriteSoldier) {
        m_pSpriteSoldier->setVisible(false);
        m_pSpriteSoldier->setPositionX(static_cast<float>(left));
    }
    if (m_pSpriteRankIcon) m_pSpriteRankIcon->setPositionX(static_cast<float>(left + r / 2));
    m_pLabelName->setPositionX(static_cast<float>(left + w / 2 + (r / 2) * 2));
}

bool ArmyView::loadGeneralResource(const std::string& name) {
    // An empty sheet name is the refusal of a model id; it must be caught here, before anything is
    // loaded.
    const std::string sheet = BattleResManage::generalSheetOf(name);
    if (sheet.empty()) {
        engine::log("ArmyView: a model id that is not a plain name has no figure");
        return false;
    }
    return BattleFrames::loadSheet(sheet);
}

// Faces that share a picture differ only by the flip, so the cases here must stay the same three
// faces that updatePosByFace flips. Other values, even those outside 1-8, come back unchanged.
int ArmyView::getGeneralMirrorFace(int face) {
    switch (face) {
    case 4:
        return 2;
    case 5:
        return 1;
    case 6:
        return 8;
    default:
        return face;
    }
}

void ArmyView::initGeneralAndSolider(int generalType, int soldierType, int face) {
    m_generalType = generalType;
    m_soldierType = soldierType;
    m_face = face;
    if (m_resourceName.empty())
        if (GeneralConfig* cfg = Singleton<GeneralConfigList>::instance()->getGeneralFromType(generalType))
            m_resourceName = cfg->getModelId();
    if (m_pSoldierNode) {
        // The old formation is removed before m_pSoldiers is replaced, so the raw pointer does not
        // go on naming a removed child.
        m_pSoldierNode->removeAllChildrenWithCleanup(true);
        m_pSoldiers = SoldiersView::create();
        if (m_pSoldiers) {
            m_pSoldiers->initWithTypeFaceAndState(soldierType, face, 1);
            m_pSoldierNode->addChild(m_pSoldiers);
        }
    }
    // The sheet must be loaded before its still frame can be shown. When loading fails the
    // general's sprite keeps what it had, and the soldiers and positions are still set.
    if (loadGeneralResource(m_resourceName) && m_pSpriteGeneral) {
        char still[80];
        std::snprintf(still, sizeof still, "%s_S_%d.png", m_resourceName.c_str(), getGeneralMirrorFace(face));
        showFrame(m_pSpriteGeneral, still);
    }
    // Runs after the new formation exists, so that the soldiers take the pose of the current
    // m_state and not just the standing one given above.
    updatePosByFace(face);
}

// A face without a place in the layout, such as 0, leaves the positions as they were, but the flip
// and the soldiers are still updated.
void ArmyView::updatePosByFace(int face) {
    Node* place = m_pRoot ? m_pRoot->getChildByTag(face) : nullptr;
    if (place) {
        if (Node* soldier = place->getChildByTag(0); soldier && m_pSpriteSoldier)
            m_pSpriteSoldier->setPosition(soldier->getPosition());
        if (Node* general = place->getChildByTag(1); general && m_pSpriteGeneral)
            m_pSpriteGeneral->setPosition(general->getPosition());
    }
    if (m_pSpriteGeneral) m_pSpriteGeneral->setFlipX(face >= 4 && face <= 6);
    // The formation follows the view's state: walking loops for ever, as the walk does, the rest plays
    // one pass. This call re-shows every soldier, so the play operations below leave the formation to it.
    if (m_pSoldiers) {
        // Translates the view's state into the formation's numbering: move is 2, attack is 3, and
        // both stand and dead give 1. Callers therefore have to set m_state before calling this.
        const int state = m_state == kMove ? 2 : m_state == kAttack ? 3 : 1;
        m_pSoldiers->updateByFaceAndState(face, state, state == 2 ? -1 : 1);
    }
}

const std::string& ArmyView::generalName(char kind, int face) const {
    // A general changes state many times a battle among a few names: each is written once (for the
    // resource name it was written for).
    const int f = getGeneralMirrorFace(face);
    // The key is the mirrored face, so faces 2 and 4 share one entry. The resource name is
    // compared too, as a later set-up may change it.
    for (const GeneralName& kept : m_generalNames)
        if (kept.kind == kind && kept.face == f && kept.resource == m_resourceName) return kept.text;
    char text[128];
    // The doubled percent sign survives as a plain %d for the frame number. Kind 'W' with face 6
    // gives "<name>_W_8/<name>_W_8_%d.png", while the still frame has no number left to fill in.
    if (kind == 'S')
        std::snprintf(text, 80, "%s_S_%d.png", m_resourceName.c_str(), f);
    else
        std::snprintf(text, sizeof text, "%s_%c_%d/%s_%c_%d_%%d.png", m_resourceName.c_str(), kind, f,
                      m_resourceName.c_str(), kind, f);
    // A deque does not move its elements when it grows at the end, so references returned earlier
    // stay valid. A vector would break them.
    return m_generalNames.emplace_back(GeneralName{kind, f, m_resourceName, text}).text;
}

void ArmyView::runGeneral(char kind, int face, int first, int last, int loops) {
    if (!m_pSpriteGeneral || m_resourceName.empty()) return;
    // The previous animation has to stop first, or two of them would set frames on the same
    // sprite. If no animation can be made, the general simply stays on his last frame.
    m_pSpriteGeneral->stopAllActions();
    const std::string& pattern = generalName(kind, face);
    if (ActionInterval* animate =
            CommonFunc::createAnimate(pattern.c_str(), first, last, loops, kFrameDelay)) {
        animate->setTag(kGeneralActionTag);
        m_pSpriteGeneral->runAction(animate);
    }
}

void ArmyView::playStand(int face) {
    m_face = face;
    // Dead is final: standing, moving and attacking change the state only while the army is not
    // dead. The face and the pictures are updated either way.
    if (m_state != kDead) m_state = kStand;
    if (m_pSpriteGeneral && !m_resourceName.empty()) {
        // Standing is a single still frame, so a running walk or attack must be stopped or it
        // would replace the frame again.
        m_pSpriteGeneral->stopAllActions();
        showFrame(m_pSpriteGeneral, generalName('S', face).c_str());
    }
    updatePosByFace(face);
}

void ArmyView::playMove(int face) {
    m_face = face;
    if (m_state != kDead) m_state = kMove;
    // The message says that only the upper right (2) and lower left (6) directions are supported.
    BATTLE_ASSERT(face == 2 || face == 6, "只支持右上和左下两个方向");
    // Zero loops makes the walk repeat; its six frames at 0.15 s give a cycle of 0.9 s.
    runGeneral('W', face, 1, 6, 0);
    updatePosByFace(face);
}

void ArmyView::playAttack(int face) {
    m_face = face;
    if (m_state != kDead) m_state = kAttack;
    // One pass over frames 2 to 6, five frames or 0.75 s. Frame 1 belongs to the raised hand in
    // playHandUpAction.
    runGeneral('A', face, 2, 6, 1);
    updatePosByFace(face);
}

void ArmyView::playDead() {
    m_state = kDead;
    // Schedules and actions are cleared before the death effect starts, so that nothing the effect
    // sets up on this view is cancelled with them. The view is hidden by the effect's callback;
    // without an effect manager it stays visible.
    unscheduleAllSelectors();
    stopAllActions();
    if (DisplayEffectManage* effects = DisplayEffectManage::getShare())
        effects->showDeathEffect(getPosition(), this, callfuncO_selector(ArmyView::hide), nullptr);
}

// The unused parameter is there because callfuncO_selector needs a method taking an Object
// pointer.
void ArmyView::hide(Object*) {
    setVisible(false);
}

void ArmyView::playHandUpAction(int face) {
    // A cast keeps the state: an army that casts while attacking or walking keeps its soldiers so.
    m_face = face;
    // Borrows the first two frames of the attack animation, 0.3 s in one pass.
    runGeneral('A', face, 1, 2, 1);
    updatePosByFace(face);
}

void ArmyView::updateBlood(int current, int maximum) {
    m_shownHP = current;
    m_shownMaxHP = maximum;
    // The bar gets the raw pair here, unlike the percentage of 100 used at set-up. The values are
    // kept even when there is no bar.
    if (m_pHPBar) m_pHPBar->updataValue(static_cast<float>(current), static_cast<float>(maximum));
}

void ArmyView::showHurtNum(int amount, int kind, bool critical) {
    // The count and the last kind change when the hit is reported, not when its number appears.
    ++m_hurtNumCount;
    m_lastHurtKind = kind;
    m_pHurtQueue->addObject(HurtNumParam::create(amount, kind, critical));
}

void ArmyView::playTextEff(int id) {
    m_lastTextId = id;
    ++m_textCount;
    m_textQueue.push_back(id);
}

// Counts the waiting damage numbers only; waiting text tips are not included.
std::size_t ArmyView::getWaitingNumbers() const {
    return m_pHurtQueue ? m_pHurtQueue->count() : 0;
}

void ArmyView::update(float dt) {
    m_queueTime += dt;
    // The comparison is strict and the timer restarts from zero, so the remainder is dropped. With
    // frames of 0.1 s the queues advance at 0.3 s, not at 0.25 s.
    if (!(m_queueTime > kQueueStep)) return;
    m_queueTime = 0;
    DisplayEffectManage* effects = DisplayEffectManage::getShare();
    if (m_pHurtQueue && m_pHurtQueue->count()) {
        auto* hurt = static_cast<HurtNumParam*>(m_pHurtQueue->objectAtIndex(0));
        // Recorded whether or not there is an effect manager, so a battle played unseen leaves the
        // same history.
        m_shownNumbers.push_back(hurt->getValue());
        if (effects) {
            const Point at = getPosition();
            // Kind 1 and kind 3 have effects of their own. The other kinds share showSubHPEffect,
            // which is told whether the kind is 0 and whether the hit was critical.
            if (hurt->getKind() == 1)
                effects->showSubHPByEffect(hurt->getValue(), at);
            else if (hurt->getKind() == 3)
                effects->showAddHPEffect(hurt->getValue(), at);
            else
                effects->showSubHPEffect(hurt->getValue(), at, hurt->getKind() == 0, hurt->isCritical());
        }
        // Removed only after the last use of hurt, because the queue may hold the only reference
        // to it.
        m_pHurtQueue->removeObjectAtIndex(0);
    }
    // Tips have their own queue, so a number and a tip can appear in the same step without
    // delaying each other.
    if (!m_textQueue.empty()) {
        const int id = m_textQueue.front();
        m_textQueue.pop_front();
        m_shownTips.push_back(id);
        if (effects && m_skillNode) effects->showEffectTextTip(m_skillNode, id, false);
    }
}

void ArmyView::updateSkillIcon(const std::vector<int>& icons) {
    m_iconCount = static_cast<int>(icons.size());
    if (m_pSkillIcons) m_pSkillIcons->updateWithList(icons);
}

void ArmyView::updataSpecialEff(const std::vector<int>& effects) {
    m_specialCount = static_cast<int>(effects.size());
    // Stops what left the list before starting anything new. The index moves on only when an entry
    // is kept, since erasing shifts the next entry into the same place.
    for (std::size_t i = 0; i < m_runningSpecials.size();) {
        const int id = m_runningSpecials[i];
        if (std::find(effects.begin(), effects.end(), id) != effects.end()) {
            ++i;
            continue;
        }
        m_runningSpecials.erase(m_runningSpecials.begin() + static_cast<std::ptrdiff_t>(i));
        stopSkillEff(id);
    }
    // Starts the ids not recorded as running. One-shots come through here on each call while
    // listed, and playSkillEff ignores them as long as their sprite stands.
    for (int id : effects)
        if (std::find(m_runningSpecials.begin(), m_runningSpecials.end(), id) == m_runningSpecials.end())
            playSkillEff(id);
}

void ArmyView::setHideHPBar(bool hide) {
    // Needed because the shift below is relative. With a bar 12 high, hiding moves the labels by
    // -12 and showing by +12; hiding twice without this test would move them by -24.
    if (hide == m_hideHPBar) return;
    m_hideHPBar = hide;
    if (m_pNodeBlood) m_pNodeBlood->setVisible(!hide);
    const float drop = m_pHPBar ? m_pHPBar->getContentSize().height : 0;
    for (Node* n : {static_cast<Node*>(m_pLabelName), static_cast<Node*>(m_pSpriteRankIcon),
                    static_cast<Node*>(m_pSpriteSoldierIcon)})
        if (n) n->setPositionY(n->getPositionY() + (hide ? -drop : drop));
}

Point ArmyView::getGeneralPos() const {
    // The layout's node for the general, not the sprite that updatePosByFace moves; a view without
    // a layout gives a default point.
    return m_pGeneralNode ? m_pGeneralNode->getPosition() : Point();
}

Point ArmyView::getSoldierPos() const {
    return m_pSoldierNode ? m_pSoldierNode->getPosition() : Point();
}
