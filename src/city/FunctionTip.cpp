#include "city/FunctionTip.h"
#include "city/CityContext.h"
#include "net/base/NetReply.h"

#include "arena/PlayPorceView.h"
#include "arena/RankRewardView.h"
#include "arena/model/RankFightModel.h"
#include "buildings/BuildLayerController.h"
#include "buildings/TrainingPanel.h"
#include "city/FunctionTipCallFunc.h"
#include "city/MainUI.h"
#include "core/Global.h"
#include "core/views/CustomTip.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "friends/InteractionPanel.h"
#include "guide/NewIndexController.h"
#include "net/NetMessage.h"
#include "resources/LanguageManager.h"
#include "rewards/Gallery.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/xTab.h"

using namespace engine;

namespace {
constexpr int kNotice = 2;
constexpr int kTip = 1;
constexpr float kRefusalToastSeconds = 2.0f;
constexpr int kTitleColour = 45;
constexpr int kCampaignViewId = 241;
constexpr int kInteractionViewId = 562;
constexpr int kGalleryViewId = 346;

// A panel opened the way every action of the tip opens one: no close callback, frame style 0.
void popUp(BaseView* view, const char* titleKey, int viewId, bool showToolBar) {
    if (!view) return;
    Singleton<PopUpViewManager>::instance()->PopUpView(
        view, static_cast<unsigned int>(viewId),
        {.title = panelText(titleKey), .showToolBar = showToolBar, .titleColor = kTitleColour});
}

void showRoleMenu() {
    if (BuildLayerController* hub = Singleton<CityContext>::instance()->getBuildLayerController())
        hub->showRoleButtomMenuItem();
}
} // namespace

FunctionTip* FunctionTip::create(MainUI* mainUI) {
    return engine::create<FunctionTip>([](FunctionTip* tip, MainUI* ui) { return tip->init(ui); }, mainUI);
}

bool FunctionTip::init(MainUI* mainUI) {
    if (!BaseView::init()) return false;
    m_pMainUI = mainUI;
    return true;
}

void FunctionTip::callServer() {
    send(kAskType, this, callfuncO_selector(FunctionTip::getServer), nullptr, nullptr);
}

void FunctionTip::getServer(Object* reply) {
    auto* message = dynamic_cast<Dictionary*>(reply);
    if (NetReply::succeeded(message)) {
        auto* body = dynamic_cast<Dictionary*>(message->objectForKey("body"));
        m_nTipsId = NetMessage::intOf(body, "TipsId");
        m_nTipsType = NetMessage::intOf(body, "TipsType");
        if (m_nTipsId > 0) setMsg();
    } else {
        Dictionary* text = message ? dynamic_cast<Dictionary*>(message->objectForKey("message")) : nullptr;
        CustomTip::showTip(texts()->getMessageByServerMsg(text, nullptr, nullptr),
                           Singleton<Global>::instance()->getScreenCenter(), kRefusalToastSeconds, 0);
    }
    removeIfEmpty();
}

void FunctionTip::setMsg(int kind, int id) {
    m_nTipsType = kind;
    m_nTipsId = id;
    if (m_nTipsId > 0) setMsg();
}

void FunctionTip::setMsg() {
    initDate(tipText(m_nTipsType, m_nTipsId));
}

std::string FunctionTip::tipText(int kind, int id) {
    const char* section = kind == kNotice ? "common_dialog_cn" : kind == kTip ? "tips_dialog_cn" : nullptr;
    Dictionary* language = texts()->getLanguageDict();
    auto* entries =
        section && language ? dynamic_cast<Dictionary*>(language->objectForKey(section)) : nullptr;
    if (!entries) return "";
    const String* entry = entries->valueForKey(std::to_string(id));
    return entry ? entry->getString() : "";
}

void FunctionTip::initDate(const std::string& message) {
    removeChildByTag(kDialogTag, true);
    FunctionTipCallFunc* dialog = FunctionTipCallFunc::create();
    if (!dialog) return;
    dialog->setMainUiObj(m_pMainUI.get());
    dialog->showFuntionTip(message, this, callfuncO_selector(FunctionTip::callFunc), nullptr,
                           panelText(m_nTipsType == kNotice ? "IKnow" : "goto"));
    addChild(dialog, 1, kDialogTag);
}

void FunctionTip::callFunc(Object*) {
    RefPtr<FunctionTip> hold(this);
    removeChildByTag(kDialogTag, true);
    if (m_nTipsType == kNotice) {
        showRoleMenu();
        Singleton<NewIndexController>::instance()->finishdlgCallBack10(nullptr);
    }
    Singleton<PopUpViewManager>::instance()->removeAllView();
    if (m_nTipsType != kNotice) {
        Global* global = Singleton<Global>::instance();
        MainUI* mainUI = Singleton<CityContext>::instance()->getMainUI();
        switch (m_nTipsId) {
        case 1:
        case 2:
            if (mainUI) mainUI->clicktaskHD(nullptr);
            break;
        case 3:
            if (BuildLayerController* hub = Singleton<CityContext>::instance()->getBuildLayerController()) {
                Dictionary* params = Dictionary::create();
                params->setObject(Integer::create(1), "mapId");
                params->setObject(Integer::create(1), "storyId");
                params->setObject(Integer::create(1), "hideReturn");
                hub->openViewByViewId(0, kCampaignViewId, 0, 0, params);
            }
            break;
        case 4:
            popUp(InteractionPanel::create(), "interactionTitle", kInteractionViewId, false);
            break;
        case 5:
            send(kRankFightType, this, callfuncO_selector(FunctionTip::onGetRankFightInfo), nullptr, nullptr);
            m_bWaitingRank = !getPendingKeys().empty() && !getPendingKeys().back().empty();
            break;
        case 6:
            if (mainUI) mainUI->callFuncBackBox(Integer::create(0));
            break;
        case 7:
        case 8:
            global->setSelectGenInfo(0);
            if (TrainingPanel* training = TrainingPanel::create(0, 0)) {
                popUp(training, "trainTitle", TrainingPanel::kViewId, true);
                training->ShowfreshInfo(0);
            }
            break;
        case 9:
            popUp(Gallery::create(), "ActivitiesName10", kGalleryViewId, true);
            break;
        default:
            break;
        }
    }
    removeIfEmpty();
}

void FunctionTip::onGetRankFightInfo(Object* reply) {
    RefPtr<FunctionTip> hold(this);
    m_bWaitingRank = false;
    auto* message = dynamic_cast<Dictionary*>(reply);
    if (!NetReply::succeeded(message)) {
        texts()->printMessageByServerMsg(message);
    } else {
        Singleton<RankFightModel>::instance()->getModelInfo(message);
        initRankFightView();
    }
    removeIfEmpty();
}

void FunctionTip::initRankFightView() {
    RefPtr<PlayPorceView> play(PlayPorceView::create());
    RefPtr<RankRewardView> rank(RankRewardView::create());
    xTab* tab = xTab::create(Director::sharedDirector()->getWinSize(), 1);
    if (!play || !rank || !tab) return;
    // The tab takes over one reference of each page.
    play->retain();
    rank->retain();
    tab->initWithLayers(play.get(), rank.get(), nullptr);
    const std::string drill = panelText("ywcTitle");
    const std::string rewards = panelText("pmjlTitle");
    tab->intiLabel(drill.c_str(), rewards.c_str(), nullptr);
    tab->addFun(play.get(), callfuncO_selector(PlayPorceView::refresh), nullptr);
    tab->addFun(rank.get(), callfuncO_selector(RankRewardView::refresh), nullptr);
    tab->switchTo(0);
    // The drill-ground page's return handler runs when the window closes.
    tab->setCloseCallBackFun(play.get(), callfunc_selector(PlayPorceView::returnfightPanel));
    Singleton<PopUpViewManager>::instance()->PopUpView(tab, kRankViewId,
                                                       {.style = 3, .titleColor = kTitleColour});
}

void FunctionTip::removeIfEmpty() {
    if (getChildByTag(kDialogTag) || m_bWaitingRank) return;
    engine::Node* parent = getParent();
    if (!parent) return;
    RefPtr<FunctionTip> hold(this);
    removeFromParentAndCleanup(true);
    PopUpViewManager* manager = Singleton<PopUpViewManager>::instance();
    if (manager->getShowFunTip() && !parent->getChildByTag(PopUpViewManager::kFunctionTipTag))
        manager->setShowFunTip(false);
}
