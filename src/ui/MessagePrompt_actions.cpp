// MessagePrompt's buttons, its three requests (20001 buy a currency with gold, 15004 finish a building
// with gold, 13001 hire a worker), their replies and how the prompt closes.
#include "ui/MessagePrompt.h"

#include "core/CityPort.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/model/BuildListModel.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "ui/PopUpViewManager.h"
#include "ui/UiViewIds.h"

#include <climits>

namespace {
// All three numbers go out through sendOk and come back to onRequest.
constexpr int kBuyCoin = 20001;
constexpr int kFinishBuilding = 15004;
constexpr int kHireWorker = 13001;

// The ids the standard prompts are shown under by type, for a prompt that was never shown; any other
// type is the titled-button message's.
struct CloseId {
    int type;
    long viewId;
};
// Types that share an id close the same view: JCoin and copper shortage both map to 2, the two pay
// prompts both to 54.
constexpr CloseId kCloseIds[] = {
    {MessagePrompt::kGoldShortage, 1},   {MessagePrompt::kJCoinShortage, 2},
    {MessagePrompt::kCopperShortage, 2}, {MessagePrompt::kNoFreeWorker, 50},
    {MessagePrompt::kBuyWorker, 53},     {MessagePrompt::kPayGold, 54},
    {MessagePrompt::kPayCopper, 54},     {MessagePrompt::kPlainMessage, 55},
};
constexpr long kOtherCloseId = 4;

// A linear scan in table order. Type 101 gives 53, while a type without a row, such as 7, gives 4.
long closeIdOfType(int type) {
    for (const CloseId& row : kCloseIds)
        if (row.type == type) return row.viewId;
    return kOtherCloseId;
}

// Gives null both for a null object and for one of another class, so callers test the result once
// instead of checking the kind first.
engine::Dictionary* dictionaryOf(engine::Object* object) {
    return dynamic_cast<engine::Dictionary*>(object);
}

} // namespace

// The id recorded when the prompt was shown wins over the type's default. Without view info, or
// with an id of 0 or less, the fallback is used.
long MessagePrompt::shownViewId(long fallback) const {
    const ViewBase* info = getViewBaseInfo();
    return info && info->viewId > 0 ? info->viewId : fallback;
}

// The weak target is resolved at the moment of the call, so a target destroyed while the prompt
// was open arrives here as null.
void MessagePrompt::run(engine::SEL_CallFunc sel) const {
    engine::CallFunc(m_pTarget.get(), sel).invoke();
}

void MessagePrompt::restoreRoleMenu() const {
    cityPort().showRoleButtomMenuItem();
}

// --- OK and cancel -------------------------------------------------------------------------------------

void MessagePrompt::toClickOk() {
    // The selectors and the closing calls below may drop the last outside reference to the prompt.
    // This one keeps it alive until the method returns.
    engine::RefPtr<MessagePrompt> hold(this);
    // Tested before the type is looked at, so no request can leave a prompt that was built without
    // enough gold.
    if (!m_bGoldEnough) {
        engine::log("黄金不足打开充值页面");
        run(m_shortageSelector);
        panels()->removeAllView();
        global()->openShoppingMall();
        return;
    }
    PlayerInfo* player = ::player();
    switch (m_nType) {
    case kJCoinShortage:
        buyShortfall(player->getJCoin());
        return;
    case kCopperShortage:
        buyShortfall(player->getCopper());
        return;
    case kNoFreeWorker: {
        BuildingModel* building =
            m_nBuildingId >= 1
                ? Singleton<BuildListModel>::instance()->getBuildInfoFromID(m_nBuildingId, false)
                : nullptr;
        // The building is looked up again on the click, because it may have been finished since
        // the prompt was built. An id below 1 skips the lookup and counts as not busy.
        const bool busy = building && (building->getUpGradeFlag() || building->getCreatingFlag());
        // With nothing left to speed up, or a worker free again, there is no reason to pay: the
        // caller's action goes ahead without a request and no gold is taken.
        if (!busy || player->getFreeWorker() > 0) {
            run(m_okSelector);
            closePanel();
            break;
        }
        engine::Dictionary* params = engine::Dictionary::create();
        params->setObject(engine::Integer::create(m_nBuildingId), "BuildingId");
        sendOk(kFinishBuilding, params, engine::Integer::create(m_nBuildingId));
        return;
    }
    case kBuyWorker:
        sendOk(kHireWorker, nullptr, nullptr);
        return;
    case kPayGold:
    case kPlainMessage:
        run(m_okSelector);
        closePanel();
        break;
    case kPayCopper:
        // Copper is compared at the click, not when the prompt was built, so copper spent or
        // earned in between counts.
        if (m_nValue > player->getCopper()) {
            // Taken as a strong reference before closing, since m_pTarget is weak and closing may
            // release the target that the next prompt needs.
            engine::RefPtr<engine::Object> target(m_pTarget.get());
            closePanel();
            // The copper shortage prompt's success is this prompt's success.
            if (target && m_okSelector)
                panels()->showGoodsNotEnough(kCopperShortage, m_nValue, target.get(), m_okSelector, nullptr,
                                             nullptr);
            return;
        }
        // Only the caller's selector acts on the payment; the prompt itself takes no copper here.
        run(m_okSelector);
        closePanel();
        break;
    default:
        break;
    }
}

void MessagePrompt::sendOk(int type, engine::Dictionary* params, engine::Object* data) {
    // One request at a time, OK off and the screen held until its reply (a refusal shows the server's
    // message).
    request(type, params, callfuncO_selector(MessagePrompt::onRequest),
            {.button = m_pOkButton, .data = data, .stores = true});
}

void MessagePrompt::buyShortfall(int64_t held) {
    // Widened before subtracting, so the difference can't overflow an int. A value of 1250 with
    // 1000 held leaves 250, which is rounded to 300.
    const int64_t rounded = roundUpToHundred(static_cast<int64_t>(m_nValue) - held);
    // The rounded amount is tested, not the raw one: a shortfall of 2147483647 rounds to
    // 2147483700 and is stopped here, which keeps the cast to int below exact.
    if (rounded > INT_MAX) {
        toast("buyGoodsError");
        // Stays enabled: nothing was sent.
        return;
    }
    // The player may have gained enough since the prompt was built. Holding 1300 against 1250
    // gives -50, which rounds up to 0 and ends here.
    if (rounded <= 0) {
        run(m_okSelector);
        closePanel();
        return;
    }
    engine::Dictionary* params = engine::Dictionary::create();
    // The same coin numbers come back in the reply, where applyCoinPurchase reads 2 as JCoin.
    params->setObject(engine::Integer::create(m_nType == kJCoinShortage ? 2 : 3), "CoinType");
    params->setObject(engine::Integer::create(static_cast<int>(rounded)), "CoinValue");
    sendOk(kBuyCoin, params, nullptr);
}

void MessagePrompt::toClickCancel() {
    engine::RefPtr<MessagePrompt> hold(this);
    // Runs while the prompt is still open, before the view is closed.
    run(m_cancelSelector);
    panels()->closeCurView(shownViewId(closeIdOfType(m_nType)), false, false);
    if (m_nType == kBuyWorker) restoreRoleMenu();
}

// Runs neither selector: callers that owe the player an action run it before calling this.
void MessagePrompt::closePanel() {
    engine::RefPtr<MessagePrompt> hold(this);
    if (m_nType == kBuyWorker) restoreRoleMenu();
    panels()->closeCurView(shownViewId(closeIdOfType(m_nType)), false, false);
}

void MessagePrompt::tipBtn1Callback() {
    engine::RefPtr<MessagePrompt> hold(this);
    // The titled buttons have a target and selectors of their own, separate from those of OK and
    // cancel. The prompt closes even when there is no selector to run.
    engine::CallFunc(m_pTipTarget.get(), m_tipSelector1).invoke();
    panels()->closeCurView(shownViewId(ViewIds::kTitleBtnMessage), false, false);
    restoreRoleMenu();
}

void MessagePrompt::tipBtn2Callback() {
    engine::RefPtr<MessagePrompt> hold(this);
    engine::CallFunc(m_pTipTarget.get(), m_tipSelector2).invoke();
    panels()->closeCurView(shownViewId(ViewIds::kTitleBtnMessage), false, false);
    restoreRoleMenu();
}

// --- replies -------------------------------------------------------------------------------------------

void MessagePrompt::onRequest(engine::Object* object) {
    engine::RefPtr<MessagePrompt> hold(this);
    engine::Dictionary* reply = dictionaryOf(object);
    // Anything but a dictionary is dropped before the player's state is touched, and the prompt
    // stays open.
    if (!reply) return;
    engine::Dictionary* body = dictionaryOf(reply->objectForKey("body"));
    PlayerInfo* player = ::player();
    // The reply is matched by the prompt's type, not by a request number, so m_nType must not
    // change while a request is pending.
    switch (m_nType) {
    case kJCoinShortage:
    case kCopperShortage:
        // Credited before the OK selector runs, so the caller's action already sees the new
        // balance.
        applyCoinPurchase(body);
        run(m_okSelector);
        closePanel();
        break;
    case kNoFreeWorker:
        player->setGoldSub(ReplyNumber::intOf(body, "Cost"));
        run(m_okSelector);
        closePanel();
        break;
    case kBuyWorker:
        applyWorkerHire(body);
        closePanel();
        break;
    default:
        break;
    }
}

void MessagePrompt::applyCoinPurchase(engine::Dictionary* body) {
    PlayerInfo* player = ::player();
    // The amounts come from the reply, not from what was asked for. CoinType 2, CoinValue 300 and
    // GoldUsed 5 add 300 to both JCoin counters and take 5 gold.
    const int value = ReplyNumber::intOf(body, "CoinValue");
    if (ReplyNumber::intOf(body, "CoinType") == 2) {
        player->setJCoinAdd(value);
        player->setCurCoin2Add(value);
    } else {
        player->setCopperAdd(value);
        player->setCurCoin3Add(value);
    }
    player->setGoldSub(ReplyNumber::intOf(body, "GoldUsed"));
}

void MessagePrompt::applyWorkerHire(engine::Dictionary* body) {
    PlayerInfo* player = ::player();
    // Tells a missing Cost from a Cost of 0: a reply that says 0 charges nothing, while one
    // without the key charges the price shown in the prompt.
    const bool priced = body && body->objectForKey("Cost");
    player->setGoldSub(priced ? ReplyNumber::intOf(body, "Cost") : m_nGoldCost);
    // A body without the total leaves the one the player has.
    if (body && body->objectForKey("WorkerTotal"))
        player->setWorkerTotal(
            static_cast<unsigned short>(ReplyNumber::intOf(body, "WorkerTotal", ReplyNumber::kUnsigned16)));
    // The hired worker starts out free, so the free count rises by one even when the reply carries
    // no total.
    player->setFreeWorker(ReplyNumber::narrow<unsigned short>(player->getFreeWorker() + 1));
}

// --- the use-prop button and the worker price ------------------------------------------------------------

void MessagePrompt::useProp() {
    // Needed because removeAllView may release this prompt, and m_nCoinType is still read
    // afterwards.
    engine::RefPtr<MessagePrompt> hold(this);
    panels()->removeAllView();
    engine::Dictionary* request = engine::Dictionary::create();
    request->setObject(engine::Integer::create(34), "operateType");
    request->setObject(engine::Integer::create(1), "viewindex");
    request->setObject(engine::Integer::create(m_nCoinType), "GoodsType");
    GameEventListener::shareGameEventListener()->dispatcherEvent("OPEN_BACKPACK", request);
}

void MessagePrompt::purchaseRes() {
    engine::RefPtr<MessagePrompt> hold(this);
    panels()->open(ViewIds::kResourcePurchase);
}

int MessagePrompt::getBuyWorkerCost(int total) const {
    // The configuration is read from disk on each call, so avoid calling this in a loop or once
    // per frame.
    const std::string path = Singleton<PathManager>::instance()->getCommonCfgFile();
    if (!engine::FileUtils::sharedFileUtils()->isFileExist(path)) {
        engine::log("MessagePrompt: no common configuration %s", path.c_str());
        return 0;
    }
    engine::Dictionary* config = engine::PropertyList::dictionaryFromFile(path);
    engine::Dictionary* prices = config ? dictionaryOf(config->objectForKey("HireWorkerPrice")) : nullptr;
    // Prices are keyed by the worker total written as text: a total of 3 looks up "3".
    return prices ? prices->valueForKey(std::to_string(total))->intValue() : 0;
}
