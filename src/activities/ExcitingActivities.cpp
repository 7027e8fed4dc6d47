/*
 * Opens a window of activities and switches between their reward lists. initView builds the
 * layout, starts the light turning and sends the request; getServerData hands the reply to the
 * shared ExcitingActivitiesCfg, builds the activity list and the first reward list, and calls
 * updateReward for the starting position. Later picks reach updateReward through the activity
 * list's callback, with the position boxed as an Integer. Labels and reward lists are filled from
 * that shared object, which the destructor releases.
 */
#include "activities/ExcitingActivities.h"

#include "activities/ExcitingActivitiesReward.h"
#include "activities/ExcitingActivitiesType.h"
#include "activities/model/ExcitingActivitiesCfg.h"
#include "activities/model/ExcitingActivitiesData.h"
#include "core/views/CommonFunc.h"
#include "engine/Application.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "resources/LanguageManager.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"

ExcitingActivities::~ExcitingActivities() {
    unschedule(schedule_selector(ExcitingActivities::Rotation));
    // Asked first because a window closed before its reply came may have no instance to release.
    if (Singleton<ExcitingActivitiesCfg>::hasInstance()) Singleton<ExcitingActivitiesCfg>::releaseInstance();
}

ExcitingActivities* ExcitingActivities::create() {
    return engine::create<ExcitingActivities>(&ExcitingActivities::initView);
}

bool ExcitingActivities::initView() {
    if (!BaseView::init()) return false;
    const int size = engine::Application::getTargetPlatform() == 5 ? 17 : 14;
    const LabelLook look{size, 41};
    m_pRootNode =
        build({"ExcitingActivities",
               "ExcitingActivities.ccbi",
               {node(m_pBackground, "0"), label(m_pDateLabel, "0/1/1", nullptr, look),
                label(m_pDescLabel, "0/1/2", nullptr, look), label(m_pExtraLabel, "0/1/3", nullptr, look),
                node(m_pRewardHolder, "0/2"), node(m_pTypeHolder, "0/3"), node(m_pLightSprite, "0/4")}});
    if (!m_pRootNode) return false;
    // A background without a picture has no area to scale to the window.
    if (m_pBackground && m_pBackground->getContentSize().width > 0 &&
        m_pBackground->getContentSize().height > 0)
        m_pBackground->setScale(CommonFunc::getFullPicScale(m_pBackground->getContentSize()));
    if (m_pLightSprite) m_pLightSprite->setOpacity(128);
    schedule(schedule_selector(ExcitingActivities::Rotation));
    request(kDataType, nullptr, callfuncO_selector(ExcitingActivities::getServerData), {.spinner = true});
    return true;
}

void ExcitingActivities::Rotation(float) {
    // A fixed step per call with the elapsed time unused, so the speed follows the frame rate: at
    // 60 frames a second a full turn takes 6 seconds.
    m_fRotation += 1.0f;
    if (m_pLightSprite) m_pLightSprite->setRotation(m_fRotation);
}

void ExcitingActivities::getServerData(engine::Object* reply) {
    ExcitingActivitiesCfg* cfg = Singleton<ExcitingActivitiesCfg>::instance();
    // A reply that is no dictionary reaches addData as null. When addData refuses, no list is
    // built and the labels stay untouched.
    if (!cfg->addData(dynamic_cast<engine::Dictionary*>(reply))) return;
    const int start = cfg->getActivityTypeIndex();
    m_pTypeList = ExcitingActivitiesType::create(this, callfuncO_selector(ExcitingActivities::updateReward));
    if (m_pTypeList) {
        m_pTypeList->setPAnel(m_pRootNode, m_pTypeHolder, start);
        m_pTypeList->offsetByIndex(start + 1);
        if (m_pTypeHolder) m_pTypeHolder->addChild(m_pTypeList.get());
    }
    // Must be set before the updateReward call below, which adds the chosen list to this panel and
    // skips that while it is null.
    m_pRewardPanel = m_pRewardHolder;
    if (ExcitingActivitiesReward* first = ExcitingActivitiesReward::create()) {
        first->setPAnel(m_pRootNode, m_pRewardHolder);
        first->updateCell(cfg->getRewardData(start));
        // Only this first list is moved to the reward to claim: index 0 leaves it where it is,
        // index 1 asks for 2.
        if (cfg->getReceiveAwardsIndex() >= 1) first->offsetByIndex(cfg->getReceiveAwardsIndex() + 1);
        // Entered in the map so that updateReward finds this list and does not build a second one.
        // m_iCurIndex is still -1 at the first reply, so the call for the start position is not
        // taken for a repeat.
        m_mapReward[start] = first;
    }
    updateReward(engine::Integer::create(start));
}

ExcitingActivitiesReward* ExcitingActivities::getRewardList(int position) const {
    // Searched with find, since indexing the map would insert an empty entry for a position not
    // picked yet.
    auto it = m_mapReward.find(position);
    return it == m_mapReward.end() ? nullptr : it->second.get();
}

std::string ExcitingActivities::periodLine(int position) {
    ExcitingActivitiesData* record = Singleton<ExcitingActivitiesCfg>::instance()->getRewardData(position);
    if (!record) return "";
    engine::Array* values = engine::Array::create();
    // The order counts: the first value fills "{S0}", the second "{S1}".
    values->addObject(engine::String::create(panelText("monthText")));
    values->addObject(engine::String::create(panelText("Day")));
    std::string line = texts()->ReplaceStringByNotLanguage(record->getActivitiesDate(), values);
    if (!record->getMyRank().empty())
        line += "\xEF\xBC\x88" + panelText("LabelMyRanking") + record->getMyRank() + "\xEF\xBC\x89";
    return line;
}

void ExcitingActivities::updateReward(engine::Object* object) {
    auto* boxed = dynamic_cast<engine::Integer*>(object);
    if (!boxed || boxed->getValue() == m_iCurIndex) return;
    const int position = boxed->getValue();
    m_iCurIndex = position;
    // Detached, not cleaned up: each kept list keeps its rows, scroll and actions.
    for (auto& [index, list] : m_mapReward)
        if (list) list->removeFromParentAndCleanup(false);
    ExcitingActivitiesReward* list = getRewardList(position);
    if (!list) {
        list = ExcitingActivitiesReward::create();
        if (list) {
            list->setPAnel(m_pRootNode, m_pRewardHolder);
            list->updateCell(Singleton<ExcitingActivitiesCfg>::instance()->getRewardData(position));
            m_mapReward[position] = list;
        }
    }
    // Every kept list was detached above, so this one has no parent when added and is the only one
    // showing.
    if (list && m_pRewardPanel) m_pRewardPanel->addChild(list);
    ExcitingActivitiesData* record = Singleton<ExcitingActivitiesCfg>::instance()->getRewardData(position);
    if (!record) return;
    if (m_pDateLabel) m_pDateLabel->setString(periodLine(position).c_str());
    if (m_pDescLabel) m_pDescLabel->setString(record->getActivitiesDesc().c_str());
}
