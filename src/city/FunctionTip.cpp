/*
 * Fetches or receives a tip's kind and id, shows its text in a child dialog and acts on the
 * dialog's button. An id comes in through getServer or setMsg(kind, id), goes through tipText into
 * initDate, and the button comes back to callFunc, which leads on by id. m_nTipsType and m_nTipsId
 * carry the choice from one step to the next, so they must be set before the dialog is built. The
 * paths on which a dialog can be lacking or go away end in removeIfEmpty, which takes the tip down
 * unless a dialog or the ranking's reply still needs it.
 */
#include "city/FunctionTip.h"

#include "arena/ArenaViewIds.h"
#include "buildings/BuildingsViewIds.h"
#include "campaign/CampaignViewIds.h"
#include "city/CityContext.h"
#include "city/FunctionTipCallFunc.h"
#include "city/MainUI.h"
#include "core/CityPort.h"
#include "core/Global.h"
#include "core/model/BuildListModel.h"
#include "core/model/BuildingModel.h"
#include "core/model/RankFightModel.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/Layer.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "friends/FriendsViewIds.h"
#include "generals/GeneralsViewIds.h"
#include "generals/model/GeneralListModel.h"
#include "guide/NewIndexController.h"
#include "net/NetMessage.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "rewards/RewardsViewIds.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/RequestDesk.h"

using namespace engine;

namespace {
constexpr int kNotice = 2;
constexpr int kTip = 1;
constexpr float kRefusalToastSeconds = 2.0f;
} // namespace

FunctionTip* FunctionTip::create(MainUI* mainUI) {
    return engine::create<FunctionTip>([](FunctionTip* tip, MainUI* ui) { return tip->init(ui); }, mainUI);
}

bool FunctionTip::init(MainUI* mainUI) {
    if (!BaseView::init()) return false;
    m_pMainUI = mainUI;
    return true;
}

// The tag and the shown mark belong together: removeIfEmpty looks for the same tag on the parent
// before it clears the mark.
void FunctionTip::showOn(engine::Layer* popup) {
    if (!popup) return;
    popup->addChild(this, 0, PopUpViewManager::kFunctionTipTag);
    panels()->setShowFunTip(true);
}

void FunctionTip::callServer() {
    // A refusal's message stays up longer than the usual toast.
    request(kAskType, nullptr, callfuncO_selector(FunctionTip::getServer),
            {.refused = callfuncO_selector(FunctionTip::onAskRefused),
             .quiet = true,
             .failed = callfuncO_selector(FunctionTip::onRequestEnded)});
}

// Refused, unanswered or not sent: a tip with nothing to show goes.
void FunctionTip::onRequestEnded(Object*) {
    // removeIfEmpty may drop the parent's reference, so the tip is held until this handler
    // returns.
    RefPtr<FunctionTip> hold(this);
    m_bWaitingRank = false;
    removeIfEmpty();
}

void FunctionTip::getServer(Object* reply) {
    auto* message = dynamic_cast<Dictionary*>(reply);
    auto* body = message ? dynamic_cast<Dictionary*>(message->objectForKey("body")) : nullptr;
    m_nTipsId = ReplyNumber::intOf(body, "TipsId");
    m_nTipsType = ReplyNumber::intOf(body, "TipsType");
    // An id of 0 or less builds no dialog, and removeIfEmpty then takes the tip down at once.
    if (m_nTipsId > 0) setMsg();
    removeIfEmpty();
}

void FunctionTip::onAskRefused(Object* reply) {
    RequestDesk::showRefusal(reply, kRefusalToastSeconds);
    removeIfEmpty();
}

// The values are stored even when the id is 0 or less; in that case no dialog is built, and a
// dialog already up stays.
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
    // A kind without a section, an absent language table and an absent section all arrive here as
    // null. Kind 1 with id 3, for example, gets past this and looks up the key "3" in
    // "tips_dialog_cn".
    if (!entries) return "";
    const String* entry = entries->valueForKey(std::to_string(id));
    return entry ? entry->getString() : "";
}

void FunctionTip::initDate(const std::string& message) {
    // The old dialog goes first, so a second message replaces it and the tag names one child;
    // removeIfEmpty and callFunc find the dialog by that tag.
    removeChildByTag(kDialogTag, true);
    FunctionTipCallFunc* dialog = FunctionTipCallFunc::create();
    if (!dialog) return;
    dialog->setMainUiObj(m_pMainUI.get());
    // The dialog is filled before it joins the tip. Its button calls callFunc with a null
    // argument, and empty text still gives a dialog.
    dialog->showFuntionTip(message, this, callfuncO_selector(FunctionTip::callFunc), nullptr,
                           panelText(m_nTipsType == kNotice ? "IKnow" : "goto"));
    addChild(dialog, 1, kDialogTag);
}

// Runs inside the dialog's button press. The dialog goes first, so that removeIfEmpty at the end
// no longer counts it.
void FunctionTip::callFunc(Object*) {
    RefPtr<FunctionTip> hold(this);
    removeChildByTag(kDialogTag, true);
    // A notice leads nowhere: it brings back the bottom menu and ends the guide's dialog step, as
    // a touch outside the dialog does.
    if (m_nTipsType == kNotice) {
        cityPort().showRoleButtomMenuItem();
        guide()->finishdlgCallBack10(nullptr);
    }
    // Open views are cleared before the switch, so the feature's own view is opened afterwards and
    // not swept away with them.
    panels()->removeAllView();
    if (m_nTipsType != kNotice) {
        // Taken from the city context and not from m_pMainUI, which is null for a tip made by the
        // city scene. Without a main interface, ids 1, 2 and 6 do nothing.
        MainUI* mainUI = Singleton<CityContext>::instance()->getMainUI();
        switch (m_nTipsId) {
        case 1:
        case 2:
            if (mainUI) mainUI->clicktaskHD(nullptr);
            break;
        case 3: {
            Dictionary* params = Dictionary::create();
            params->setObject(Integer::create(1), "mapId");
            params->setObject(Integer::create(1), "storyId");
            params->setObject(Integer::create(1), "hideReturn");
            cityPort().openViewByViewId(0, ViewIds::kWorldMap, 0, 0, params);
            break;
        }
        case 4:
            panels()->open(ViewIds::kInteraction);
            break;
        case 5:
            // The tip stays until the ranking's request ends.
            m_bWaitingRank = true;
            request(kRankFightType, nullptr, callfuncO_selector(FunctionTip::onGetRankFightInfo),
                    {.failed = callfuncO_selector(FunctionTip::onRequestEnded)});
            break;
        case 6:
            if (mainUI) mainUI->callFuncBackBox(Integer::create(0));
            break;
        case 7:
        case 8:
            // The training ground of no building, on no general.
            panels()->open(ViewIds::kTraining);
            break;
        case 9:
            panels()->open(ViewIds::kGallery);
            break;
        default:
            break;
        }
    }
    removeIfEmpty();
}

void FunctionTip::onGetRankFightInfo(Object* reply) {
    RefPtr<FunctionTip> hold(this);
    // Cleared whatever the reply holds; a reply that is no dictionary opens no window, yet the tip
    // still goes.
    m_bWaitingRank = false;
    if (auto* message = dynamic_cast<Dictionary*>(reply)) {
        Singleton<RankFightModel>::instance()->getModelInfo(message);
        initRankFightView();
    }
    removeIfEmpty();
}

// Called after getModelInfo, so the model is filled by the time the window opens.
void FunctionTip::initRankFightView() {
    // The drill-ground window on its arena page.
    panels()->open(ViewIds::kPlayPorce);
}

void FunctionTip::toGetOwnUserGeneralMess(Object* reply) {
    // The success check is made here because this reply does not come through the tip's own
    // request call, which has separate handlers for refusals.
    if (!NetReply::succeeded(reply)) return;
    Dictionary* body = NetReply::body(reply);
    Singleton<GeneralListModel>::instance()->updateGeneralListInfo(
        body ? dynamic_cast<Array*>(body->objectForKey("Generals")) : nullptr);
    // The training window of the training hall (building type 18).
    BuildingModel* hall = Singleton<BuildListModel>::instance()->getBuildinginfoByType(kTrainingHallType);
    // Without a training hall the window is opened with building id 0.
    panels()->open(ViewIds::kGeneralTrain, {.first = hall ? hall->getBuildId() : 0});
}

void FunctionTip::removeIfEmpty() {
    if (getChildByTag(kDialogTag) || m_bWaitingRank) return;
    engine::Node* parent = getParent();
    // A tip not yet placed on a layer has nothing to be removed from, and the manager's mark is
    // left alone.
    if (!parent) return;
    RefPtr<FunctionTip> hold(this);
    // The parent was read beforehand because getParent gives null after this. The mark is cleared
    // only when no other tip with the same tag remains on that parent; otherwise the newer tip
    // would lose it.
    removeFromParentAndCleanup(true);
    PopUpViewManager* manager = panels();
    if (manager->getShowFunTip() && !parent->getChildByTag(PopUpViewManager::kFunctionTipTag))
        manager->setShowFunTip(false);
}
