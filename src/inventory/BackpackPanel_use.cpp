// The backpack's use flow: the use button by item, the request 20004 and its reply by result kind.
#include "inventory/BackpackPanel.h"

#include "barracks/BarracksController.h"
#include "barracks/BarracksViewIds.h"
#include "buildings/BuildingsViewIds.h"
#include "buildings/DianJiangTai.h"
#include "buildings/NewBuilding.h"
#include "buildings/model/RisingModel.h"
#include "chat/ChatController.h"
#include "chat/ChatGlobal.h"
#include "city/CityContext.h"
#include "city/CityViewIds.h"
#include "city/NewCityLayer.h"
#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "config/GoodsConfig.h"
#include "config/ProtectionItems.h"
#include "core/CityPort.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/TimerManager.h"
#include "core/model/BackPackModel.h"
#include "core/model/BackPackModelList.h"
#include "core/views/UpgradeEffectSing.h"
#include "engine/Application.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "gems/BigTipPanel.h"
#include "gems/GemsViewIds.h"
#include "generals/GeneralsViewIds.h"
#include "generals/model/GeneralListModel.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "inventory/InventoryViewIds.h"
#include "inventory/NumInputPanel.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "recruit/RecruitViewIds.h"
#include "resources/LanguageManager.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/Tip.h"
#include "widgets/ZZ_TableView.h"

#include <algorithm>
#include <climits>

namespace {
constexpr int kEquip = 1;
constexpr int kProp = 2;
constexpr int kGem = 10;
// The guide step during which a use carries GuideProcessId, and whose end is handled with the
// reply.
constexpr int kGuideProcess = 11;
// In seconds, eight hours: protection that would last longer than this after the use is confirmed
// first.
constexpr int kMostProtection = 28800;
// Generals of a quality above this one light their platform.
constexpr int kBestQuality = 4;

// A missing map or building counts as closed, so callers need a single test.
bool buildingOpen(int type) {
    NewCityLayer* map = Singleton<CityContext>::instance()->getCityMapLayer();
    NewBuilding* building = map ? map->getBuildingByType(static_cast<BuildType>(type), 1) : nullptr;
    return building && building->getBuildOpen();
}
// The amount one pack of 201-203 (gold coin) or 301-303 (copper) brings; 0 for other items.
int packAmount(int goodsId) {
    // The last two digits choose the pack's size and the hundreds choose the coin. 302 leaves 2
    // and 3, hence 50000; 1702 also leaves 2, but its 17 hundreds give 0.
    switch (goodsId % 100) {
    case 1:
        return goodsId / 100 == 2 || goodsId / 100 == 3 ? 10000 : 0;
    case 2:
        return goodsId / 100 == 2 || goodsId / 100 == 3 ? 50000 : 0;
    case 3:
        return goodsId / 100 == 2 || goodsId / 100 == 3 ? 200000 : 0;
    default:
        return 0;
    }
}
} // namespace

// The first match wins: props with a window of their own, then whatever is shown on the equipment
// layer, then protection items, and last the plain uses that go to the server. Each group returns,
// so a new special id has to stand before the general part.
void BackpackPanel::onBtnUse() {
    BackPackModel* entry = m_pSelected.get();
    if (!entry || isRequestPending()) return;
    TaskIndexController* task = tasks();
    if (task->getNumbyTag("markflag") == 101) task->removeAndUpdate();
    // removeAllView can take away the last outside reference to this panel, and the code goes on
    // using it afterwards, for the toast among others. The reference lasts until the method
    // returns.
    engine::RefPtr<BackpackPanel> hold(this);
    const int id = entry->getGoodsId();
    if (entry->getGoodsType() == kProp) {
        if (id == 701) {
            // The windows close before the generals are counted, so a player without one sees the
            // toast with the backpack already gone.
            panels()->removeAllView();
            if (Singleton<GeneralListModel>::instance()->getGeneralSum() == 0) {
                toast("notGeneral");
                return;
            }
            task->setRequire(0);
            // The formation window on its assist tab, asking the formation at once.
            panels()->open(ViewIds::kEmbattle, {.second = 1});
            return;
        }
        if (id == 801) {
            panels()->removeAllView();
            // Without a chat controller the windows close and nothing more happens.
            if (ChatController* chat = Singleton<ChatGlobal>::instance()->getChatController()) {
                chat->setShowHorn();
                chat->showChat();
            }
            return;
        }
        if (id == 1701 || id == 1721) {
            panels()->removeAllView();
            panels()->open(ViewIds::kGeneralExclusiveSkill);
            return;
        }
        if (id >= 1702 && id <= 1704) {
            panels()->removeAllView();
            panels()->close(ViewIds::kQuickFun);
            panels()->open(ViewIds::kGeneralsRecruited);
            return;
        }
        if (id == 1705 || id == 1706) {
            // Tested before anything closes, so a player without the building stays in the
            // backpack. Item 1720 follows the same order.
            if (!buildingOpen(14)) {
                toast("notBuildingYet");
                return;
            }
            panels()->removeAllView();
            panels()->open(ViewIds::kRisingStar);
            return;
        }
        // The range is 1711 to 1719 without 1716. Item 1719 differs from the rest in the first
        // argument alone.
        if ((id >= 1711 && id <= 1715) || id == 1717 || id == 1718 || id == 1719) {
            panels()->removeAllView();
            cityPort().openEquipStrenXianlian(id == 1719 ? 1 : 0, 0, 0);
            return;
        }
        if (id == 1720) {
            if (!buildingOpen(6)) {
                toast("notBuildingYet");
                return;
            }
            panels()->removeAllView();
            // The science panel shares view 170 with the training panel: it is opened by its row's name.
            panels()->open(ViewIds::kTraining, {.panel = "BarracksNewScience"});
            return;
        }
    }
    // The visible layer tells what the detail pane last showed: the fills for equipment, war books
    // and gems turn it on, the one for props turns it off. These kinds send no use request from
    // here.
    if (m_pLayerEquip && m_pLayerEquip->isVisible()) {
        // Taken before the panel closes, so that nothing is read from the entry afterwards.
        const int kind = entry->getGoodsType();
        panels()->close(ViewIds::kBackpack);
        // Equipment and war books only close the backpack: their hub target does nothing yet.
        if (kind == kGem) panels()->open(ViewIds::kArtTreasures);
        return;
    }
    // What is compared is the time left after the use. With an end at 30000, now at 4000 and 7200
    // to add, 33200 seconds would remain, which is over the limit and asks first; an end at 10000
    // gives 13200 and is sent at once. The sum is made in a wide type, so it cannot overflow.
    if (const int add = protectionSecondsOf(id)) {
        const long long end = static_cast<long long>(player()->getProtectEndTime()) + add -
                              Singleton<TimerManager>::instance()->getServerTime();
        if (end <= kMostProtection)
            onPanelCBEnterUseOne();
        else
            Tip::showTip(text("ProtectTimeFull"), this,
                         callfunc_selector(BackpackPanel::onPanelCBEnterUseOne), nullptr, nullptr, false);
        return;
    }
    engine::Dictionary* table = goods()->getbackpackGoods();
    auto* row = table ? dynamic_cast<engine::Dictionary*>(table->objectForKey(std::to_string(id))) : nullptr;
    // A missing table or row reads as 0, which rules out the quantity panel but not a single use.
    const int used = row ? row->valueForKey("Used")->intValue() : 0;
    int most = entry->getGoodsNum();
    // Coin packs are limited by the room left under the player's cap as well as by the stock. Room
    // for 120000 takes two packs of 50000, even from a stack of five. At or over the cap the room
    // counts as 0, and so does the number of packs.
    if (const int amount = packAmount(id)) {
        const long long room =
            id / 100 == 2 ? static_cast<long long>(player()->getJCoinLimit()) - player()->getJCoin()
                          : static_cast<long long>(player()->getCopperLimit()) - player()->getCopper();
        most = ReplyNumber::saturated(std::min<long long>(most, std::max<long long>(room, 0) / amount));
    }
    // A choice of quantity needs a stack, a "Used" of exactly 1 and room for at least one. The
    // table is locked only when the panel opened, as its callbacks are what unlock it.
    if (entry->getGoodsNum() >= 2 && used == 1 && most >= 1) {
        if (NumInputPanel::showPanel(1, this, callfuncO_selector(BackpackPanel::onPanelCBEnterUse),
                                     callfuncO_selector(BackpackPanel::onPanelCBCancelUse), 1, most, id, 0) &&
            m_pTable)
            m_pTable->setIsScroll(false);
        return;
    }
    // A single item, or one whose "Used" is not 1, goes out one at a time without a question.
    if (most >= 1 && !(entry->getGoodsNum() >= 2 && used == 1)) {
        onPanelCBEnterUseOne();
        return;
    }
    // What is left is a limit below 1, as for a pack that no longer fits.
    toast(id == 1001 ? "NewSoilderPromit" : "ExceedStockPromit");
}

// Gives the confirming tip a callback without arguments, which useItem with its count could not
// be.
void BackpackPanel::onPanelCBEnterUseOne() {
    useItem(1);
}

void BackpackPanel::onPanelCBEnterUse(engine::Object* quantity) {
    // Unlocked before the number is checked, so a rejected quantity does not leave the list stuck.
    if (m_pTable) m_pTable->setIsScroll(true);
    auto* number = dynamic_cast<engine::Integer*>(quantity);
    if (number && number->getValue() >= 1) useItem(number->getValue());
}

void BackpackPanel::onPanelCBCancelUse(engine::Object*) {
    if (m_pTable) m_pTable->setIsScroll(true);
}

// Every use request leaves from here, whether sent at once, confirmed by the tip or counted in the
// panel. The selection is read again, because the tip and the panel answer later than the press.
void BackpackPanel::useItem(int count) {
    BackPackModel* entry = m_pSelected.get();
    if (!entry || count < 1) return;
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(entry->getGoodsId()), "ItemId");
    params->setObject(engine::Integer::create(count), "ItemNum");
    params->setObject(engine::Integer::create(entry->getPosition()), "Position");
    // The field is added during this guide step alone; at other times the request goes without it.
    if (guide()->getNewTaskProcessid() == kGuideProcess)
        params->setObject(engine::Integer::create(kGuideProcess), "GuideProcessId");
    // What the use is for travels with it: its reply acts on this entry, wherever the selection is then.
    request(kUseType, params, callfuncO_selector(BackpackPanel::onMsgUseItem),
            {.refused = callfuncO_selector(BackpackPanel::onMsgUseRefused),
             .textButton = m_pUseBtn,
             .spinner = true,
             .data = actionMemo(count)});
}

// A refusal during the guide's step would leave the guide waiting for a use that did not happen,
// so it is updated here just as when the item is missing.
void BackpackPanel::onMsgUseRefused(engine::Object*) {
    if (guide()->getNewTaskProcessid() == kGuideProcess) guide()->updateNewTask(0, 0);
}

void BackpackPanel::openAssistFight(engine::Object* reply) {
    engine::RefPtr<BackpackPanel> hold(this);
    // The body belongs to the reply and the panel to the view manager. Both are held, so that
    // neither goes while the views are being removed.
    engine::RefPtr<engine::Dictionary> formation(NetReply::body(reply));
    panels()->removeAllView();
    // The answer is the formation: the window stores it and builds its page from it without asking again.
    if (formation) panels()->open(ViewIds::kEmbattle, {.second = 1, .obj = formation.get()});
}

// The reply is searched before the window opens: with no eligible general the player gets a toast
// and stays where they are.
void BackpackPanel::openRisingStar(engine::Object* reply) {
    if (!RisingModel::anyEligible(reply))
        toast("noThreeStar");
    else
        panels()->open(ViewIds::kRisingStar);
}

// Books one result by its kind and leaves in amount the text for the tip that onMsgUseItem shows.
// RT 11 does not come here, as the caller deals with it first.
void BackpackPanel::applyUseResult(int rt, engine::Dictionary* body, const Action& use, std::string& amount) {
    const int result = ReplyNumber::intOf(body, "Result");
    // This is the default text. For kind 8 "Result" is a dictionary rather than a number, but no
    // tip is made for that kind, so the text goes unused.
    amount = std::to_string(result);
    auto* info = dynamic_cast<engine::Dictionary*>(body->objectForKey("GeneralInfo"));
    switch (rt) {
    case 1:
        player()->updateGold(engine::Integer::create(result));
        break;
    case 3:
        player()->updateCopper(engine::Integer::create(result));
        break;
    case 4:
        player()->setMcoinAdd(result);
        break;
    case 5: {
        const int id = use.entry ? use.entry->getGoodsId() : 0;
        // For these three items the tip names the total instead of the reply's number: three of
        // 502 give 3 * 10000 = 30000. Another id keeps the default text.
        const int each = id == 501 ? 1000 : id == 502 ? 10000 : id == 503 ? 50000 : 0;
        if (each) amount = std::to_string(static_cast<long long>(use.count) * each);
        // The level noted when the request was sent is the yardstick, so the effect is set when
        // the player now stands above it.
        if (player()->getLevel() > use.levelBefore)
            Singleton<UpgradeEffectSing>::instance()->setUpgradeEffectType(6);
        break;
    }
    case 6:
        player()->updateHonor(engine::Integer::create(result));
        break;
    case 7:
        player()->updateProtectEndTime(engine::Integer::create(result));
        break;
    case 8: {
        auto* gained = dynamic_cast<engine::Dictionary*>(body->objectForKey("Result"));
        // In this dictionary the key is the equipment's type and the value its id. The key is
        // wrapped in a String so that intOf can read it like any other reply value.
        auto* equips = gained ? dynamic_cast<engine::Dictionary*>(gained->objectForKey("EquipIds")) : nullptr;
        if (equips)
            for (engine::DictElement* e : *equips)
                bag()->insertEquipModelByIdAndType(
                    ReplyNumber::intOf(e->getObject()),
                    ReplyNumber::intOf(engine::String::create(e->getStrKey())));
        if (info) {
            // The general comes in two parts: type and location from GeneralInfo, the id from
            // "Result".
            m_nGainedGeneral = ReplyNumber::intOf(info, "GeneralType");
            const int generalId = ReplyNumber::intOf(gained, "GeneralId");
            Singleton<GeneralListModel>::instance()->addGeneralMess(m_nGainedGeneral, generalId,
                                                                    ReplyNumber::intOf(info, "Location"));
            // A general above purple lights the platform that holds it.
            GeneralConfig* cfg =
                Singleton<GeneralConfigList>::instance()->getGeneralFromType(m_nGainedGeneral);
            NewCityLayer* map = Singleton<CityContext>::instance()->getCityMapLayer();
            // Quality 5 lights the platform, 4 does not. The table row, the map and the platform
            // may each be absent, and then the effect is left out.
            if (cfg && cfg->getQuality() > kBestQuality && map)
                if (DianJiangTai* platform = map->getDianJiangTai(generalId)) platform->showBestEff(true);
        }
        // The guide's use has succeeded: the server is told of step 11 and the guide moves on to
        // 12.
        if (guide()->getNewTaskProcessid() == kGuideProcess) {
            guide()->informServerbyIndex(kGuideProcess);
            guide()->updateNewTask(12, 0);
        }
        break;
    }
    case 9:
        if (info) {
            // Soldiers are counted both in the barracks and on the player, so both totals rise by
            // the same number. The sums are made in a wide type and brought back into int range by
            // saturated.
            const int soldiers = ReplyNumber::intOf(info, "SoldierNum");
            BarracksController* barracks = Singleton<BarracksController>::instance();
            barracks->setAllSoldierNum(
                ReplyNumber::saturated(static_cast<long long>(barracks->getAllSoldierNum()) + soldiers));
            player()->setSoldierNum(
                ReplyNumber::saturated(static_cast<long long>(player()->getSoldierNum()) + soldiers));
        }
        break;
    case 10:
        if (info) {
            // The same two bag values that an expansion sets, except that the size arrives here as
            // "CurNum".
            bag()->setSize(ReplyNumber::intOf(info, "CurNum"));
            bag()->setFull(ReplyNumber::intOf(info, "Full"));
        }
        break;
    case 12:
        // The result is a gain, not a new total, so it is added to what the player has. Kind 13
        // does the same for action points.
        player()->setScoin(ReplyNumber::saturated(static_cast<long long>(player()->getScoin()) + result));
        break;
    case 13:
        player()->setActionPoint(
            ReplyNumber::saturated(static_cast<long long>(player()->getActionPoint()) + result));
        break;
    default:
        break;
    }
}

// The memo sent with the request says which entry was used and how many, so a selection moved in
// the meantime does not matter. A reward list (RT 11) gets its own window; other kinds are booked
// by applyUseResult and end in a tip.
void BackpackPanel::onMsgUseItem(engine::Object* reply) {
    const Action use = actionOf(reply);
    BackPackModel* entry = use.entry.get();
    engine::Dictionary* body = NetReply::body(reply);
    if (!entry) return;
    const int rt = ReplyNumber::intOf(body, "RT");
    // Worked out before the entry's number is changed further down: 2 used of 5 leaves 3.
    const int left = ReplyNumber::subtract(entry->getGoodsNum(), use.count);
    if (rt == 11) {
        auto* rewards = body ? dynamic_cast<engine::Array*>(body->objectForKey("Result")) : nullptr;
        if (rewards)
            for (engine::Object* o : *rewards) {
                auto* r = dynamic_cast<engine::Dictionary*>(o);
                if (!r) continue;
                const int type = ReplyNumber::intOf(r, "GoodsType");
                const int goodsId = ReplyNumber::intOf(r, "GoodsId");
                const int num = ReplyNumber::intOf(r, "GoodsNum");
                // Equipment arrives as a list of ids that share one type, and ids below 1 are
                // passed over. Of the coins, goods id 1 goes to the gold and 3 to the copper.
                // Rewards of another type change no totals here.
                if (type == kEquip) {
                    if (auto* ids = dynamic_cast<engine::Array*>(r->objectForKey("Gain")))
                        for (engine::Object* id : *ids)
                            if (ReplyNumber::intOf(id) >= 1)
                                bag()->insertEquipModelByIdAndType(ReplyNumber::intOf(id), goodsId);
                } else if (type == 3 && goodsId == 1) {
                    player()->updateGold(engine::Integer::create(num));
                } else if (type == 3 && goodsId == 3) {
                    player()->updateCopper(engine::Integer::create(num));
                }
            }
        // The window needs the popup layer. Without one the rewards are still booked and
        // askAfterAction still follows.
        if (global()->getPopupLayer()) {
            auto* tip = panels()->lay<BigTipPanel>(
                ViewIds::kBigTip,
                {.operation = BigTipUseReward, .obj = reply, .target = this, .tag = NumInputPanel::kTag});
            if (!tip) return;
            tip->setDesc(text("BackPackUseReward"));
            tip->setTitle("X" + std::to_string(use.count), 44);
            // The picture and its background come from the memo, so they show the item that was
            // used and not the one selected now.
            tip->setIconByPath(use.icon, 0.5f);
            tip->setPanleTipBgByPath(use.iconBg, 1.0f);
            tip->sCaleIconPcture();
            tip->setAnchorPoint(engine::Point(0.5f, 0.5f));
            const engine::Size content = tip->getCurPanelContentSize();
            const bool tablet = engine::Application::getTargetPlatform() == engine::kTargetIpad;
            // Shifts the window from where it was laid by a share of its content. For 250 by 160,
            // a tablet moves it by 100 and 100, another device by 50 and about 53.
            tip->setPosition(tip->getPosition() + engine::Point(content.width / (tablet ? 2.5f : 5.0f),
                                                                content.height / (tablet ? 1.6f : 3.0f)));
        }
        askAfterAction(use, left);
        return;
    }
    std::string amount;
    if (body) applyUseResult(rt, body, use, amount);
    std::string tipText;
    if (rt != 8) {
        // The two arrays are parallel: each placeholder in the item's tip is paired with the value
        // at the same index, here {S0} with the amount.
        engine::Array* placeholders = engine::Array::create();
        placeholders->addObject(engine::String::create("{S0}"));
        engine::Array* values = engine::Array::create();
        values->addObject(engine::String::create(amount));
        tipText = texts()->getGoodsTipByGoodsType(entry->getGoodsId(), placeholders, values);
    }
    if (left >= 1) {
        entry->setGoodsNum(left);
    } else {
        // The index is found by bag id, and the entry standing there is compared with that id once
        // more before it is removed, so a lookup that misses cannot take out another entry.
        BackPackModelList* bag = ::bag();
        const int index = bag->byBagIdGetKey(entry->getBagId());
        BackPackModel* at = bag->getBackPackInfo(index);
        if (at && at->getBagId() == entry->getBagId()) bag->byKeyRemoveBackPackInfo(index);
    }
    askAfterAction(use, left);
    // The text is empty for kind 8, which therefore shows no tip.
    if (!tipText.empty()) toastText(tipText);
}
