#include "generals/GeneralsInfoControl.h"

#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "generals/GeneralDetailsInfo.h"
#include "generals/GeneralExclusiveSkill.h"
#include "generals/ReplyBody.h"
#include "generals/model/GeneralListModel.h"
#include "net/base/NetReply.h"
#include "recruit/UserSkill.h"
#include "resources/LanguageManager.h"
#include "ui/LoadingView.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/xTab.h"

using namespace engine;

GeneralsInfoControl::GeneralsInfoControl() {
    BaseView::init();
    m_pShown = Array::create();
}

void GeneralsInfoControl::registerReload() {
    GameEventListener::shareGameEventListener()->addEventListener(
        this, callfuncO_selector(GeneralsInfoControl::updateGeneralListFromServe),
        GeneralListModel::kReloadEvent, nullptr);
}

void GeneralsInfoControl::updateGeneralListFromServe(Object*) {
    send(GeneralListModel::kListType, this,
         callfuncO_selector(GeneralsInfoControl::onGeneralListFromServeBack), nullptr, nullptr);
}

void GeneralsInfoControl::onGeneralListFromServeBack(Object* reply) {
    Singleton<GeneralListModel>::instance()->onGeneralListFromServeBack(reply);
}

void GeneralsInfoControl::openPanel(eOpenPanelType type, int userId, bool closeAll) {
    // The player's own id is his own generals.
    const std::string own = Singleton<PlayerInfo>::instance()->getUserId();
    m_userId = !own.empty() && std::to_string(userId) == own ? 0 : userId;
    m_openedType = type;
    ++m_openRequests;
    if (closeAll) Singleton<PopUpViewManager>::instance()->removeAllView();
    engine::log("GeneralsInfoControl: layout %d for %s", static_cast<int>(type),
                m_userId ? "another player" : "the player");
    switch (type) {
    case kOpenPanelSkill:
        initSkillView();
        break;
    case kOpenPanelInfoAndSkill:
        initInfoAndSkillView();
        break;
    case kOpenPanelDetailAndSkill:
        initDetailsAndSkillView();
        break;
    default:
        return;
    }
    callGeneralInfo();
}

void GeneralsInfoControl::initSkillView() {
    auto* skill = new GeneralExclusiveSkill();
    m_pSkill = skill;
    PopUpViewManager* manager = Singleton<PopUpViewManager>::instance();
    manager->PopUpView(skill, kSkillViewId, {.title = panelText("userspecialist")});
    manager->addCloseViewCallBack(kSkillViewId, this, callfuncO_selector(GeneralsInfoControl::onWindowClosed),
                                  nullptr);
    skill->release();
}

void GeneralsInfoControl::initInfoAndSkillView() {
    // The tab takes over the pages' references.
    auto* skill = new GeneralExclusiveSkill();
    auto* details = new GeneralDetailsInfo();
    xTab* tab = details->initView() ? xTab::create(skill->getContentSize(), 1) : nullptr;
    if (!tab) {
        skill->release();
        details->release();
        return;
    }
    m_pSkill = skill;
    m_pDetails = details;
    tab->initWithLayers(details, skill, nullptr);
    const std::string first = panelText("infoTitle");
    const std::string second = panelText("userspecialist");
    tab->intiLabel(first.c_str(), second.c_str(), nullptr);
    tab->switchTo(0);
    showTab(tab);
}

void GeneralsInfoControl::initDetailsAndSkillView() {
    auto* skill = new GeneralExclusiveSkill();
    auto* skills = new UserSkill(3);
    xTab* tab = xTab::create(skill->getContentSize(), 1);
    if (!tab) {
        skill->release();
        skills->release();
        return;
    }
    m_pSkill = skill;
    tab->initWithLayers(skill, skills, nullptr);
    const std::string first = panelText("userspecialist");
    const std::string second = panelText("UserSkill3");
    tab->intiLabel(first.c_str(), second.c_str(), nullptr);
    tab->switchTo(0);
    showTab(tab);
    skills->refresh();
}

void GeneralsInfoControl::showTab(xTab* tab) {
    tab->setCloseCallBackFun(this, callfunc_selector(GeneralsInfoControl::onTabClosed));
    Singleton<PopUpViewManager>::instance()->PopUpView(tab, kViewId, {.title = ""});
}

void GeneralsInfoControl::callGeneralInfo() {
    Singleton<LoadingView>::instance()->showLoading();
    if (m_userId != 0) {
        Dictionary* params = Dictionary::create();
        params->setObject(Integer::create(m_userId), "UserId");
        send(kOtherType, this, callfuncO_selector(GeneralsInfoControl::getGeneralInfo), params, nullptr);
    } else {
        send(kOwnType, this, callfuncO_selector(GeneralsInfoControl::getGeneralInfo), nullptr, nullptr);
    }
}

void GeneralsInfoControl::getGeneralInfo(Object* reply) {
    Singleton<LoadingView>::instance()->closeLoading();
    Dictionary* body = ReplyBody::orMessage(reply);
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
    const int pills = body->valueForKey("ItemNum")->intValue();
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
    forgetRequests();
    m_pSkill = nullptr;
    m_pDetails = nullptr;
}
