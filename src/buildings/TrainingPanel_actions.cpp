// The training ground's five actions and their prices.
#include "buildings/TrainingPanel.h"

#include "config/BuildCfgListModel.h"
#include "config/BuildingCfgModel.h"
#include "config/GeneralConfigList.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/model/GeneralModel.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "generals/GeneralsViewIds.h"
#include "guide/NewIndexController.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "ui/MessagePrompt.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/RequestDesk.h"
#include "ui/StyleCommon.h"
#include "ui/Tip.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"

#include <algorithm>

using namespace engine;

namespace {
// Style colours of the rapid-training price label: the first when the balance left no longer
// covers the price shown, the second when it does.
constexpr int kShortColour = 1006;
constexpr int kValueColour = 28;

// Gives null for a missing body, a "General" entry of another type and an empty dictionary alike,
// so the reply handlers need one test before they touch a record.
Dictionary* generalOf(Dictionary* body) {
    auto* general = body ? dynamic_cast<Dictionary*>(body->objectForKey("General")) : nullptr;
    return general && general->count() > 0 ? general : nullptr;
}

// The main building's row of the player's level.
BuildingCfgModel* mansionRow() {
    // A level of 0 or less reads the row of level 1. The row can still be null, and both callers
    // then count its value as 0.
    return Singleton<BuildCfgListModel>::instance()->getConfigByLevel(
        std::max(1, player()->getShugunLevel()));
}

// The value sent is the new total, not the change: with 5,000 copper and a cost of 1,200 the event
// carries 3,800.
void dispatchValue(const char* event, int value) {
    GameEventListener::shareGameEventListener()->dispatcherEvent(event, Integer::create(value));
}

// Values are int only, which is why the callers cast the long building and general ids.
Dictionary* paramsOf(std::initializer_list<std::pair<const char*, int>> values) {
    Dictionary* params = Dictionary::create();
    for (const auto& [key, value] : values)
        params->setObject(Integer::create(value), key);
    return params;
}
} // namespace

int TrainingPanel::trainCopperCost() const {
    BuildingCfgModel* row = mansionRow();
    // The product is formed in float and converted once at the end, so a long training at a high
    // rate cannot overflow an int multiplication. A rate of 50 over 480 minutes gives 24,000; a
    // missing row gives 0.
    const float cost =
        static_cast<float>(row ? row->getTrainCost() : 0) * static_cast<float>(m_maxPractiseMinutes);
    return ReplyNumber::toInt(cost);
}

// Depends on the configured seconds alone, so this price stays put while the cooldown runs.
int TrainingPanel::rapidGoldCost() const {
    return global()->getQuickenCostGold(static_cast<float>(m_rapidPractiseTime), kQuickenTrain);
}

// Follows the seconds left and so changes with each tick; a price shown in a prompt may differ
// from the one worked out when it is confirmed.
int TrainingPanel::cooldownGoldCost() const {
    return global()->getQuickenCostGold(static_cast<float>(m_cdValue), kQuickenTrain);
}

// Reads the price of the next queue, which an accepted purchase replaces; whoever needs the price
// just paid must call this before m_addQueCost is overwritten.
int TrainingPanel::queueGoldCost() const {
    return global()->getGoldPrice(static_cast<float>(m_addQueCost));
}

// --- training and cancelling -------------------------------------------------------------------------------

void TrainingPanel::buttonCallBack() {
    // Done ahead of the null test, so the guide's hand goes even when no general is selected.
    removeHandUpdate();
    GeneralModel* general = selectedModel();
    if (!general) return;
    // The state is tested before the button: a general in training can be cancelled even while the
    // button is disabled for want of a free queue.
    if (general->getTrainingState() == 1) {
        Tip::showTip(text("cancelTrainTip"), this, callfunc_selector(TrainingPanel::cancelGeneralTrain),
                     nullptr, nullptr, false);
        return;
    }
    if (!m_pTrainButton || !m_pTrainButton->getEnabled()) return;
    // Set before the prompt because trainGeneral sends this field. The prompt itself shows the
    // hours, the request carries the minutes.
    m_practiseTime = m_maxPractiseMinutes;
    Tip::showTip(
        text("trainCopperTip", {std::to_string(trainCopperCost()), std::to_string(m_maxPractiseHours)}), this,
        callfunc_selector(TrainingPanel::trainGeneral), nullptr, nullptr, false);
}

void TrainingPanel::trainGeneral() {
    // Price and copper are compared at the moment of confirming, since either may have moved while
    // the prompt was open. On a shortage the prompt gets this same method as its callback, so a
    // second attempt passes the check again.
    const int cost = trainCopperCost();
    if (player()->getCopper() < cost) {
        panels()->showGoodsNotEnough(MessagePrompt::kCopperShortage, cost, this,
                                     callfunc_selector(TrainingPanel::trainGeneral), nullptr, nullptr);
        return;
    }
    // The general's id travels with the request as its data, so the reply can be matched to that
    // general after the selection has moved.
    request(kTrainType,
            paramsOf({{"BuildingId", static_cast<int>(m_buildingId)},
                      {"GeneralId", static_cast<int>(m_generalId)},
                      {"PractiseTime", m_practiseTime},
                      {"Flag", 1}}),
            callfuncO_selector(TrainingPanel::practiseGeneral),
            {.data = Integer::create(static_cast<int>(m_generalId)), .stores = true});
}

void TrainingPanel::practiseGeneral(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    PlayerInfo* player = ::player();
    if (body && body->objectForKey("Cost"))
        dispatchValue("PLAYER_RESET_COPPER_EVENT",
                      ReplyNumber::subtract(player->getCopper(),
                                            ReplyNumber::intOf(body, "Cost", ReplyNumber::kPrice)));
    if (m_pTrainButton) m_pTrainButton->setVisible(true);
    Dictionary* entry = generalOf(body);
    if (entry) {
        // Counted before the record is looked up, so a queue taken by a general missing from the
        // list still counts. An entry whose "IsTraining" is not 1 leaves the count alone.
        if (ReplyNumber::intOf(entry, "IsTraining") == 1) ++m_trainingCount;
        if (GeneralModel* general = getModelByGeneralId(ReplyNumber::intOf(entry, "GeneralId"))) {
            general->setTrainingState(ReplyNumber::intOf(entry, "IsTraining"));
            general->setStartTime(ReplyNumber::intOf(entry, "StartTime", ReplyNumber::kTime));
            general->setCompleteTime(ReplyNumber::intOf(entry, "CompleteTime", ReplyNumber::kTime));
            general->setTrainExp(ReplyNumber::intOf(entry, "TrainExp", ReplyNumber::kCount));
        }
    }
    // Comes after the record and the count are written, so the redraw works from the new state.
    showView();
    Global* global = ::global();
    global->setFreeTrainNum(std::max(0, global->getFreeTrainNum() - 1));
    // The general the training was for, wherever the selection moved meanwhile.
    GeneralModel* trained = getModelByGeneralId(NetReply::dataInt(reply));
    // Reaching the need is enough here: with 1,000 needed, an "ExpValue" of 1,000 toasts and 999
    // does not. Without an entry or a known general nothing is said.
    if (entry && trained &&
        ReplyNumber::intOf(entry, "ExpValue") >=
            Singleton<GeneralConfigList>::instance()->getNextGeneralLevelExp(trained->getGeneralLevel()))
        toast("GetExpNeedAdvance1");
}

void TrainingPanel::cancelGeneralTrain() {
    request(kCancelType, paramsOf({{"GeneralId", static_cast<int>(m_generalId)}, {"Flag", 1}}),
            callfuncO_selector(TrainingPanel::cancelTrain),
            {.data = Integer::create(static_cast<int>(m_generalId)), .stores = true});
}

void TrainingPanel::cancelTrain(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    PlayerInfo* player = ::player();
    if (body && body->objectForKey("GainValue"))
        dispatchValue("PLAYER_RESET_COPPER_EVENT",
                      ReplyNumber::add(player->getCopper(),
                                       ReplyNumber::intOf(body, "GainValue", ReplyNumber::kCount)));
    // The general comes from the request's data, not from the reply's body, and a general no
    // longer in the list is skipped while the counters below still change.
    if (GeneralModel* general = getModelByGeneralId(NetReply::dataInt(reply))) general->setTrainingState(0);
    m_trainingCount = std::max(0, m_trainingCount - 1);
    // The queue is free again only now that the server has agreed.
    Global* global = ::global();
    global->setFreeTrainNum(ReplyNumber::add(global->getFreeTrainNum(), 1));
    showGeneralInfo(m_selectedIndex);
    // The refresh is stopped first so that it can start again at the short interval. Going from 2
    // trainings to 1 restarts it; going from 1 to 0 leaves it stopped.
    unschedule(schedule_selector(TrainingPanel::updateInfo));
    if (m_trainingCount >= 1) schedule(schedule_selector(TrainingPanel::updateInfo), 0.1f);
}

// --- rapid training ---------------------------------------------------------------------------------------

void TrainingPanel::suddenTrain() {
    PlayerInfo* player = ::player();
    // Gold is checked against a price worked out from the training seconds, the other two
    // currencies against the configured cost. A type outside these three sends nothing.
    switch (m_rapidCostType) {
    case 1:
        if (player->getGold() < rapidGoldCost()) {
            panels()->showGoldNotEnough();
            return;
        }
        break;
    case 8:
        if (player->getScoin() < m_rapidCost) {
            toast("ScoinShortage");
            return;
        }
        break;
    case 4:
        if (player->getMcoin() < m_rapidCost) {
            toast("McoinNoEnough");
            return;
        }
        break;
    default:
        return;
    }
    // Switched off before sending, so a second tap cannot send another request while this one is
    // out.
    if (m_pRapidButton) m_pRapidButton->setEnabled(false);
    request(kRapidType,
            paramsOf({{"BuildingId", static_cast<int>(m_buildingId)},
                      {"GeneralId", static_cast<int>(m_generalId)}}),
            callfuncO_selector(TrainingPanel::suddenTraining),
            {.data = Integer::create(static_cast<int>(m_generalId)),
             .failed = callfuncO_selector(TrainingPanel::onRapidLapsed),
             .stores = true});
}

void TrainingPanel::onRapidLapsed(Object* reply) {
    // A refusal leaves the button off until the next redraw.
    if (!RequestDesk::isStandIn(reply)) return;
    // Unanswered or not sent: the button as the panel's state has it.
    styleRapidLine();
    // Follows the styling, so the training-maximum check has the last word on the button.
    disableAtTrainingMax();
}

void TrainingPanel::suddenTraining(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    // Raised before showView so that the redraw below already finds it set.
    m_animateExp = true;
    // A key absent from the reply keeps the value the panel had; a negative cooldown is stored as
    // 0.
    if (body && body->objectForKey("IsOverFlow")) m_isOverFlow = ReplyNumber::intOf(body, "IsOverFlow");
    if (body && body->objectForKey("CDValue")) m_cdValue = std::max(0, ReplyNumber::intOf(body, "CDValue"));
    const int multiple = ReplyNumber::intOf(body, "Multiple");
    const int gained = ReplyNumber::intOf(body, "TrainExp");
    const int paid = ReplyNumber::intOf(body, "CostValue", ReplyNumber::kPrice);
    int newExp = 0;
    if (Dictionary* entry = generalOf(body)) {
        if (GeneralModel* general = getModelByGeneralId(ReplyNumber::intOf(entry, "GeneralId"))) {
            // Stays 0 when the general is not in the list, since the message further down compares
            // it with the next level's need.
            newExp = ReplyNumber::intOf(entry, "ExpValue");
            general->setTrainingState(ReplyNumber::intOf(entry, "IsTraining"));
            general->setStartTime(ReplyNumber::intOf(entry, "StartTime", ReplyNumber::kTime));
            general->setCompleteTime(ReplyNumber::intOf(entry, "CompleteTime", ReplyNumber::kTime));
            general->setExpValue(newExp);
            const int level = ReplyNumber::intOf(entry, "GeneralLevel", ReplyNumber::kCount);
            // Must be taken before the new level is stored: from 12 to 14 gives 2, whereas
            // afterwards the difference would be 0.
            m_levelsGained = ReplyNumber::subtract(level, general->getGeneralLevel());
            general->setGeneralLevel(level);
        }
    }
    showView();
    m_rapidLeft = std::max(0, m_rapidLeft - 1);
    applyCooldown();

    PlayerInfo* player = ::player();
    switch (m_rapidCostType) {
    case 1: {
        // The colour below reads the player's gold again, so it relies on this event having been
        // handled by then. With 100 gold, 30 paid and a price of 80, the 70 left show the short
        // colour.
        dispatchValue("PLAYER_RESET_GOLD_EVENT", ReplyNumber::subtract(player->getGold(), paid));
        const int price = rapidGoldCost();
        setLabel(19, std::to_string(price));
        restyle(19, player->getGold() < price ? kShortColour : kValueColour, 0);
        break;
    }
    case 8:
        // Scoin and Mcoin are written straight to the player, without an event. The label takes
        // the amount just paid, and the balance left is compared with it.
        player->setScoin(ReplyNumber::subtract(player->getScoin(), paid));
        setLabel(19, std::to_string(paid));
        restyle(19, player->getScoin() < paid ? kShortColour : kValueColour, 0);
        break;
    case 4:
        player->setMcoin(ReplyNumber::subtract(player->getMcoin(), paid));
        setLabel(19, std::to_string(paid));
        restyle(19, player->getMcoin() < paid ? kShortColour : kValueColour, 0);
        break;
    default:
        break;
    }
    disableAtTrainingMax();

    // The texts read the general the training was for, wherever the selection moved meanwhile.
    GeneralModel* trained = getModelByGeneralId(NetReply::dataInt(reply));
    // The level was already updated above, so this is the need from the new level on.
    const int next =
        trained ? Singleton<GeneralConfigList>::instance()->getNextGeneralLevelExp(trained->getGeneralLevel())
                : 0;
    LanguageManager* texts = ::texts();
    std::string message;
    // The first match wins: a gained level, then experience strictly above the next level's need,
    // then the multiple. Experience equal to the need falls through to the multiple, and a
    // multiple with no text, such as 4, leaves the message empty.
    if (m_levelsGained >= 1) {
        message = texts->getOnespellLanguage(trained ? trained->getGeneralLevel() : 0, "updateLevelPromit");
    } else if (newExp > next) {
        message = texts->getOnespellLanguage(gained, "GetExpNeedAdvance");
    } else {
        const char* key = multiple == 1   ? "sealedBookPracticeTile"
                          : multiple == 2 ? "sealedBookPracticeTile2"
                          : multiple == 3 ? "sealedBookPracticeTile3"
                          : multiple == 5 ? "sealedBookPracticeTile4"
                                          : nullptr;
        if (key) message = texts->getOnespellLanguage(gained, key);
    }
    toastText(message);
    // The guide goes on to the generals window's close button (not from a page the window hides).
    if (guideLeadsHere() && isRunning()) pointCloseButton();
}

void TrainingPanel::pointCloseButton() {
    NewIndexController* guide = ::guide();
    // The mask's opening moves from the rapid-training button to the close button, which the mask
    // would otherwise keep from the player's touch.
    StyleCommon* frame = panels()->getViewById(ViewIds::kGeneralsInfoControl);
    // Without the window or its button the mask keeps its opening, but the guide is still told to
    // point.
    if (XCustomButton* close = frame ? frame->getCloseBtn() : nullptr) {
        const engine::Size size = close->getContentSize();
        // The button's centre in its own coordinates, turned into screen-wide ones: a 60 x 40
        // button gives the local point (30, 20).
        guide->CreateClipNewindexCell(
            close->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2)), size, 7, 81, 0);
    }
    guide->PointCloseButton(ViewIds::kGeneralsInfoControl, 7, 81);
}

void TrainingPanel::suddenCallBack() {
    m_practiseTime = 30;
    BuildingCfgModel* row = mansionRow();
    // Thirty minutes at the row's rate: 20 a minute reads as 600, and no row as 0.
    const int exp = row ? 30 * row->getTrainExp() : 0;
    Tip::showTip(text("suddenCopperTip", {std::to_string(trainCopperCost()), std::to_string(exp)}), this,
                 callfunc_selector(TrainingPanel::suddenTrain), nullptr, nullptr, false);
}

// --- the cooldown and the queues
// ----------------------------------------------------------------------------

void TrainingPanel::clickButton() {
    Tip::showTip(text("speedTip", {std::to_string(cooldownGoldCost())}), this,
                 callfunc_selector(TrainingPanel::speedTime), nullptr, nullptr, false);
}

void TrainingPanel::speedTime() {
    // Worked out anew because the cooldown kept running behind the prompt, so the price may have
    // dropped since.
    const int cost = cooldownGoldCost();
    const int gold = player()->getGold();
    if (gold < cost) {
        // Hands over the shortfall, where the copper prompt in trainGeneral gets the whole cost: a
        // cost of 50 with 20 gold passes 30.
        panels()->showGoodsNotEnough(MessagePrompt::kGoldShortage, ReplyNumber::subtract(cost, gold), this,
                                     callfunc_selector(TrainingPanel::speedTime), nullptr, nullptr);
        return;
    }
    // "IsSpeed" marks the paid request, as the cooldown timer's own query uses the same message
    // type. No general is attached because the cooldown belongs to the panel.
    request(kCooldownType, paramsOf({{"IsSpeed", 1}}), callfuncO_selector(TrainingPanel::speedUpPractise),
            {.stores = true});
}

void TrainingPanel::speedUpPractise(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    if (body && body->objectForKey("CDValue")) m_cdValue = std::max(0, ReplyNumber::intOf(body, "CDValue"));
    if (body && body->objectForKey("IsOverFlow")) m_isOverFlow = ReplyNumber::intOf(body, "IsOverFlow");
    PlayerInfo* player = ::player();
    // The gold taken is what the server reports, not the price shown in the prompt; without the
    // key the gold stays as it is.
    if (body && body->objectForKey("GoldenCost"))
        dispatchValue("PLAYER_RESET_GOLD_EVENT",
                      ReplyNumber::subtract(player->getGold(),
                                            ReplyNumber::intOf(body, "GoldenCost", ReplyNumber::kPrice)));
    // The new cooldown and overflow flag must be stored before these calls, which bring the
    // controls and the timer in line with them.
    styleRapidLine();
    disableAtTrainingMax();
    applyCooldown();
}

void TrainingPanel::clickBuyqueque() {
    // Checked before the prompt, so a player at the maximum is never asked to pay.
    if (m_trainQueNum >= m_maxTrainQueNum) {
        toast("MaxQuequeNumTile");
        return;
    }
    panels()->showPayGoldMsg(queueGoldCost(), this, callfunc_selector(TrainingPanel::sendMsgBuyQue), nullptr,
                             text("AddQuequeTile"), MessagePrompt::kPayGold);
}

void TrainingPanel::sendMsgBuyQue() {
    // The gold may have been spent while the prompt was open, so it is compared again before
    // sending.
    if (player()->getGold() < queueGoldCost()) {
        panels()->showGoldNotEnough();
        return;
    }
    request(kBuyQueueType, nullptr, callfuncO_selector(TrainingPanel::getMsgQue), {.stores = true});
}

void TrainingPanel::getMsgQue(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    PlayerInfo* player = ::player();
    // Must precede the "NextQueCost" assignment: if this queue cost 20 and the next costs 40, the
    // reverse order would take 40.
    player->setGold(ReplyNumber::subtract(player->getGold(), queueGoldCost()));
    if (body && body->objectForKey("NextQueCost"))
        m_addQueCost = ReplyNumber::intOf(body, "NextQueCost", ReplyNumber::kPrice);
    m_trainQueNum = ReplyNumber::add(m_trainQueNum, 1);
    // With 3 queues after the purchase and 2 trainings running, 1 is free, so the train button
    // comes on.
    const int free = ReplyNumber::subtract(m_trainQueNum, m_trainingCount);
    setLabel(6, text("trainNumLabel", {std::to_string(free), std::to_string(m_trainQueNum)}));
    // The last permitted queue has been bought, so the button is disabled and hidden.
    if (m_maxTrainQueNum <= m_trainQueNum && m_pQueueButton) {
        m_pQueueButton->setEnabled(false);
        m_pQueueButton->setVisible(false);
    }
    if (m_pTrainButton) m_pTrainButton->setEnabled(free >= 1);
    disableAtTrainingMax();
    Global* global = ::global();
    global->setFreeTrainNum(ReplyNumber::add(global->getFreeTrainNum(), 1));
    showView();
}
