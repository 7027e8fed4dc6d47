#include "tower/HeroTowerPanel.h"

#include "battle/scenes/BattleGlobal.h"
#include "city/CityViewIds.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/NetReply.h"
#include "tower/TowerViewIds.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"

namespace {
constexpr float kCaptionGap = 8;
constexpr const char* kBonusKeys[4] = {"AddForce", "AddWit", "AddLeader", "AddSpeed"};
} // namespace

HeroTowerPanel* HeroTowerPanel::create() {
    return engine::create<HeroTowerPanel>(&HeroTowerPanel::initPanel);
}

bool HeroTowerPanel::initPanel() {
    if (!BaseView::init()) return false;
    const LabelLook caption{16, 26};
    const LabelLook value{16, 28};
    if (!build(
            {"HeroTowerPanel",
             "HeroTowerPanel.ccbi",
             {label(m_pBonusNames[0], "0/0", "addProperty1", caption),
              label(m_pBonusNames[1], "0/1", "addProperty2", caption),
              label(m_pBonusNames[2], "0/2", "addProperty3", caption),
              label(m_pBonusNames[3], "0/3", "addProperty4", caption), labels(m_pBonusValues, "0/", 4, value),
              label(m_pLevel, "1/0"), label(m_pLevelBefore, "1/1", "diLabel", {16, 45}),
              label(m_pLevelAfter, "1/2", "tollgateLabel", {16, 45}),
              label(m_pRunScoreCaption, "4", "todayGainLabel", caption),
              label(m_pUsableScoreCaption, "5", "canUseIntegral", caption), nodes(m_pShownWithData, "", 9),
              label(m_pRunScore, "12", nullptr, value), label(m_pUsableScore, "13", nullptr, value)}}))
        return false;
    for (engine::LabelTTF* empty : {m_pLevel, m_pRunScore, m_pUsableScore})
        if (empty) empty->setString("");
    for (engine::LabelTTF* l : m_pBonusValues)
        if (l) l->setString("");
    for (engine::LabelTTF* l : {m_pLevelBefore, m_pLevelAfter})
        if (l) l->setVisible(false);
    for (engine::Node* n : m_pShownWithData)
        if (n) n->setVisible(false);
    return true;
}

void HeroTowerPanel::updataView(engine::Object* fromCity) {
    auto* value = dynamic_cast<engine::Integer*>(fromCity);
    m_bFromCity = value && value->getValue() == 1;
    requestHeroTowerData(nullptr);
}

void HeroTowerPanel::requestHeroTowerData(engine::Object*) {
    engine::Dictionary* params = nullptr;
    if (player()->getCurrScene() == kSceneBattle) {
        params = engine::Dictionary::create();
        params->setObject(engine::Integer::create(1), "FB");
    }
    request(kDataRequest, params, callfuncO_selector(HeroTowerPanel::onUpdataView), {.quiet = true});
}

void HeroTowerPanel::onUpdataView(engine::Object* reply) {
    auto* body = dynamic_cast<engine::Dictionary*>(NetReply::body(reply));
    global()->setHeroTowerByDic(body);
    auto* run = body ? dynamic_cast<engine::Dictionary*>(body->objectForKey("RunWarInfo")) : nullptr;
    if (!run) return;
    for (int i = 0; i < 4; ++i) {
        m_bonuses[i] = run->valueForKey(kBonusKeys[i])->intValue();
        engine::LabelTTF* shown = m_pBonusValues[i];
        if (!shown) continue;
        shown->setString(("+" + std::to_string(m_bonuses[i])).c_str());
        if (engine::LabelTTF* name = m_pBonusNames[i])
            shown->setPositionX(name->getPositionX() + name->getContentSize().width);
    }
    m_usableScore = run->valueForKey("TotalScore")->intValue();
    m_runScore = run->valueForKey("ThisTimesScore")->intValue();
    m_todayBest = run->valueForKey("TodayMaxScore")->intValue();
    m_runLevel = run->valueForKey("RunLevel")->intValue();
    if (m_pUsableScore) m_pUsableScore->setString(std::to_string(m_usableScore).c_str());
    if (m_pRunScore) m_pRunScore->setString(std::to_string(m_runScore).c_str());
    if (m_pLevel) {
        m_pLevel->setString(run->valueForKey("RunLevel")->getCString());
        const float half = m_pLevel->boundingBox().size.width / 2;
        if (m_pLevelBefore) m_pLevelBefore->setPositionX(m_pLevel->getPositionX() - half - kCaptionGap);
        if (m_pLevelAfter) m_pLevelAfter->setPositionX(m_pLevel->getPositionX() + half + kCaptionGap);
    }
    for (engine::LabelTTF* l : {m_pLevelBefore, m_pLevelAfter})
        if (l) l->setVisible(true);
    for (engine::Node* n : m_pShownWithData)
        if (n) n->setVisible(true);
}

void HeroTowerPanel::receiveChallengeInfo(engine::Object* reply) {
    BattleGlobal::enterBattleOnReply(kBattleServiceSceneHeroTower, reply, "hero tower floor");
}

void HeroTowerPanel::returnFightPanel() {
    engine::RefPtr<HeroTowerPanel> hold(this);
    if (!m_bFromCity) return toGotoCity(nullptr);
    panels()->close(ViewIds::kHeroTower);
    panels()->open(ViewIds::kBattleEntry);
}

void HeroTowerPanel::toGotoCity(engine::Object*) {
    engine::RefPtr<HeroTowerPanel> hold(this);
    panels()->close(ViewIds::kHeroTower);
    GameEventListener::shareGameEventListener()->dispatcherEvent("CHANGE_SCENE_EX", nullptr);
}
