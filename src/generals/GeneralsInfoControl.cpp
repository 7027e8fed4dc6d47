#include "generals/GeneralsInfoControl.h"

#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "generals/GeneralDetailsInfo.h"
#include "generals/GeneralExclusiveSkill.h"
#include "generals/model/GeneralListModel.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "ui/PanelCatalog.h"
#include "ui/PopUpViewManager.h"

using namespace engine;

GeneralsInfoControl::GeneralsInfoControl()
    : m_pDesk(engine::RefPtr<RequestDesk>::adopt(new RequestDesk(this))),
      m_pReloadDesk(engine::RefPtr<RequestDesk>::adopt(new RequestDesk(this))) {
    m_pShown = Array::create();
}

GeneralsInfoControl::~GeneralsInfoControl() {
    m_pDesk->forget();
    m_pReloadDesk->forget();
}

void GeneralsInfoControl::registerReload() {
    GameEventListener::shareGameEventListener()->addEventListener(
        this, callfuncO_selector(GeneralsInfoControl::updateGeneralListFromServe),
        GeneralListModel::kReloadEvent, nullptr);
}

void GeneralsInfoControl::updateGeneralListFromServe(Object*) {
    // The roster's reload goes beside the window's own request; the model logs a refusal.
    m_pReloadDesk->request(
        GeneralListModel::kListType, nullptr,
        callfuncO_selector(GeneralsInfoControl::onGeneralListFromServeBack),
        {.refused = callfuncO_selector(GeneralsInfoControl::onGeneralListFromServeBack), .quiet = true});
}

void GeneralsInfoControl::onGeneralListFromServeBack(Object* reply) {
    Singleton<GeneralListModel>::instance()->onGeneralListFromServeBack(reply);
}

void GeneralsInfoControl::openPanel(eOpenPanelType type, int userId, bool closeAll) {
    if (closeAll) panels()->removeAllView();
    if (type != kOpenPanelSkill && type != kOpenPanelInfoAndSkill && type != kOpenPanelDetailAndSkill) {
        prepare(type, userId);
        return;
    }
    panels()->open(viewIdOf(type), PanelArgs{.first = type, .second = userId});
}

void GeneralsInfoControl::prepare(eOpenPanelType type, int userId) {
    // The player's own id is his own generals.
    const std::string own = player()->getUserId();
    m_userId = !own.empty() && std::to_string(userId) == own ? 0 : userId;
    m_openedType = type;
    ++m_openRequests;
    engine::log("GeneralsInfoControl: layout %d for %s", static_cast<int>(type),
                m_userId ? "another player" : "the player");
}

void GeneralsInfoControl::showPages(GeneralDetailsInfo* details, GeneralExclusiveSkill* skill) {
    m_pDetails = details;
    m_pSkill = skill;
    callGeneralInfo();
}

void GeneralsInfoControl::callGeneralInfo() {
    Dictionary* params = nullptr;
    if (m_userId != 0) {
        params = Dictionary::create();
        params->setObject(Integer::create(m_userId), "UserId");
    }
    m_pDesk->request(m_userId != 0 ? kOtherType : kOwnType, params,
                     callfuncO_selector(GeneralsInfoControl::getGeneralInfo), {.spinner = true});
}

void GeneralsInfoControl::getGeneralInfo(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    if (!body) return;
    auto* generals = dynamic_cast<Array*>(body->objectForKey("Generals"));
    m_pShown = Array::create();
    Array* shown = nullptr;
    if (m_userId == 0) {
        Singleton<GeneralListModel>::instance()->updateGeneralListInfo(generals);
        shown = Singleton<GeneralListModel>::instance()->getAllGeneralInfoByState(false);
    } else {
        // Another player's generals stay with the window.
        if (generals)
            for (Object* item : *generals) {
                auto* info = dynamic_cast<Dictionary*>(item);
                if (!info) break;
                m_pShown->addObject(GeneralModel::create(info));
            }
        shown = GeneralListModel::sortByQualityAndLevel(m_pShown.get(), static_cast<int>(m_pShown->count()),
                                                        false);
    }
    const int pills = ReplyNumber::intOf(body, "ItemNum");
    const bool locked = m_userId != 0;
    if (GeneralDetailsInfo* details = m_pDetails.get(); details && m_openedType == kOpenPanelInfoAndSkill) {
        details->showGenerals(shown);
        if (locked) details->setIsLock(true);
    }
    if (GeneralExclusiveSkill* skill = m_pSkill.get(); skill && m_openedType != kOpenPanelInfo) {
        if (locked) skill->setSuccinctBtnByEnabled(false);
        skill->showGenerals(shown, pills);
    }
}

void GeneralsInfoControl::onTabClosed() {
    // Layout 4 ends the exclusive-skill guide step as it closes.
    if (m_openedType == kOpenPanelDetailAndSkill)
        if (GeneralExclusiveSkill* skill = m_pSkill.get()) skill->closeGeneralSkill();
    onWindowClosed();
}

void GeneralsInfoControl::onWindowClosed(Object*) {
    // A reply still on its way finds no callback.
    m_pDesk->forget();
    m_pSkill = nullptr;
    m_pDetails = nullptr;
}
