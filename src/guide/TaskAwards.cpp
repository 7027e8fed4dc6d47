/*
 * Reads a mission's award rows and its mission row from TaskListCfg and turns them into credits,
 * limit warnings or display text. The award's kind decides how its multiple is read: an amount for
 * kinds 0 to 3, a reward class for 4 and 5, where goodsOf takes the id and count from the mission
 * row. Both credit functions leave equipment to the caller and report it by returning true.
 */
#include "guide/TaskAwards.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "config/TaskCfg.h"
#include "config/TaskListCfg.h"
#include "config/TaskcfgInfo.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "engine/Array.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "ui/PanelText.h"
#include "ui/base/ResourcePath.h"

#include <cstdint>

namespace TaskAwards {
namespace {
// Indexed by award kind 0 to 3, as is the icon table below, so the two must keep the same order.
constexpr const char* kCurrencyName[] = {"awardType8", "coin2", "coin3", "coin1"};
constexpr const char* kCurrencyIcon[] = {"logo/coin/task_exp.jpg", "logo/coin/coin2.jpg",
                                         "logo/coin/coin3.jpg", "logo/coin/coin1.jpg"};

engine::Array* rowsOf(int mid) {
    return Singleton<TaskListCfg>::instance()->getHowAwardbyMID(mid);
}
} // namespace

// The class is passed in because its source differs: an award row's multiple in
// creditMissionAwards and shownOf, the mission row's reward type in creditMissionGoods.
Goods goodsOf(const TaskCfg* row, int kind, int awardClass) {
    if (!row || (kind != 4 && kind != 5)) return {};
    const bool first = kind == 4;
    return {awardClass, first ? row->getGoodsId1() : row->getGoodsId2(),
            first ? row->getGoodsNum1() : row->getGoodsNum2()};
}

bool creditMissionAwards(int mid) {
    engine::Array* rows = rowsOf(mid);
    if (!rows) return false;
    PlayerInfo* player = ::player();
    TaskCfg* row = Singleton<TaskListCfg>::instance()->getTasksListcfg(mid);
    bool askBag = false;
    for (engine::Object* o : *rows) {
        auto* award = dynamic_cast<TaskcfgInfo*>(o);
        const int v = award ? award->getmultiple() : 0;
        if (v == 0) continue;
        switch (award->gettindex()) {
        case 0:
            player->setUserExp(ReplyNumber::add(player->getUserExp(), v));
            break;
        case 1:
            player->setJCoin(ReplyNumber::add(player->getJCoin(), v));
            break;
        case 2:
            // Copper and gold are handed the increment alone, while experience and JCoin above are
            // handed the new total.
            player->setCopperAdd(v);
            break;
        case 3:
            player->setGoldAdd(v);
            break;
        case 4:
        case 5: {
            // Without the mission row the id and count are unknown, so the award is skipped and
            // does not ask for the bag either.
            if (!row) break;
            // Equipment records come only from the server.
            if (v == 1) {
                askBag = true;
                break;
            }
            // Here v is the class: kind 5 with v = 3 credits the row's second goods, its own count
            // of them, as class 3.
            const Goods goods = goodsOf(row, award->gettindex(), v);
            global()->attaptAttachment(goods.awardClass, goods.id, goods.count);
            break;
        }
        default:
            break;
        }
    }
    return askBag;
}

bool creditMissionGoods(int mid) {
    TaskCfg* row = Singleton<TaskListCfg>::instance()->getTasksListcfg(mid);
    if (!row) return false;
    bool askBag = false;
    for (const Goods& goods :
         {goodsOf(row, 4, row->getRewardType1()), goodsOf(row, 5, row->getRewardType2())}) {
        // Tested before the equipment case, so equipment with a count of 0 does not ask for the
        // bag.
        if (goods.awardClass == 0 || goods.count < 1) continue;
        if (goods.awardClass == 1) {
            askBag = true;
            continue;
        }
        global()->attaptAttachment(goods.awardClass, goods.id, goods.count);
    }
    return askBag;
}

// Changes nothing and compares with what the player holds now, so it must run before the awards
// are credited.
int limitNotes(int mid) {
    engine::Array* rows = rowsOf(mid);
    if (!rows) return 0;
    PlayerInfo* player = ::player();
    int notes = 0;
    for (engine::Object* o : *rows) {
        auto* award = dynamic_cast<TaskcfgInfo*>(o);
        if (!award || award->getmultiple() == 0) continue;
        const int64_t v = award->getmultiple();
        // Reaching the limit exactly is not noted: 900 + 100 against 1000 sets no bit, 901 + 100
        // does. Both sides are widened before the sum, which could overflow an int.
        if (award->gettindex() == 1 && int64_t{player->getJCoin()} + v > int64_t{player->getJCoinLimit()})
            notes |= 1;
        if (award->gettindex() == 2 && int64_t{player->getCopper()} + v > int64_t{player->getCopperLimit()})
            notes |= 2;
    }
    return notes;
}

// The division drops the remainder: 129999 is written with 12, while 99999 is still written in
// full.
std::string amountText(int amount) {
    if (amount >= 100000) return panelText("myriadLabel", {std::to_string(amount / 10000)});
    return panelText("multiplyLable", {std::to_string(amount)});
}

// An empty name means there is nothing to show, and callers test for that. This covers a zero
// multiple, an unknown kind, goods without a count and goods the configuration does not know.
Shown shownOf(int mid, int kind, int multiple) {
    if (kind >= 0 && kind <= 3) {
        if (multiple == 0) return {};
        return {panelText(kCurrencyName[kind]), ResourcePath::getResourcePath(kCurrencyIcon[kind]), multiple};
    }
    if ((kind == 4 || kind == 5) && multiple != 0) {
        const Goods goods = goodsOf(Singleton<TaskListCfg>::instance()->getTasksListcfg(mid), kind, multiple);
        if (goods.count < 1) return {};
        // The leading :: reaches the global function, which the local variable of the same name
        // hides.
        AwardConfig* award = ::goods()->getAwardConfigByClassAndType(goods.awardClass, goods.id);
        if (!award) return {};
        return {award->getAwardName(), award->getAwardIconPath(), goods.count};
    }
    return {};
}

std::string missionText(const char* prefix, int mid) {
    const char* text =
        texts()->gettaskLanguageByKey(std::string(prefix) + std::to_string(mid), nullptr, nullptr);
    // A std::string must not be built from a null pointer, so a text not found becomes an empty
    // one.
    return text ? text : "";
}

std::string summaryPart(int mid, engine::Object* row) {
    auto* award = dynamic_cast<TaskcfgInfo*>(row);
    if (!award) return std::string();
    const Shown shown = shownOf(mid, award->gettindex(), award->getmultiple());
    if (shown.name.empty()) return std::string();
    return shown.name + "+" + std::to_string(shown.amount) + " ";
}

std::string summary(int mid) {
    std::string text = panelText("legionGet");
    if (engine::Array* rows = rowsOf(mid))
        for (engine::Object* o : *rows)
            text += summaryPart(mid, o);
    return text;
}
} // namespace TaskAwards
