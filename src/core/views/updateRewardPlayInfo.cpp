/*
 * Walks the reward rows of a reply once and sends each to the inventory, to a currency of the
 * player or to the mail toast. setUpdateRewardPlayInfo does the walk, with applyCurrency and
 * showBackpackTip as its helpers. Whether any row was mailed is gathered along the way and decides
 * the success toast after the last row.
 */
#include "core/views/updateRewardPlayInfo.h"

#include "core/PlayerInfo.h"
#include "core/model/BackPackModelList.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/ReplyNumber.h"
#include "ui/PanelText.h"

#include <algorithm>
#include <cstdint>

using engine::Array;
using engine::Dictionary;

namespace {
// The award summary stays up longer than the usual toast.
constexpr float kAwardToastSeconds = 2.0f;

// Gives null for a missing array or an index past its end, so a currency row without a gain never
// reads out of range.
const engine::Object* elementAt(const Array* a, unsigned int i) {
    return a && i < a->count() ? a->objectAtIndex(i) : nullptr;
}

} // namespace

updateRewardPlayInfo* updateRewardPlayInfo::create() {
    return engine::create<updateRewardPlayInfo>(&updateRewardPlayInfo::init);
}

void updateRewardPlayInfo::showBackpackTip() {
    panelToast("Tipbackpack");
}

// Adds amount to the balance goodsId stands for: goodsId 3 with amount 500 raises copper by 500.
// Honor differs from the rest: updateHonor is given the amount itself, not a new total.
void updateRewardPlayInfo::applyCurrency(int goodsId, int amount) {
    PlayerInfo* player = ::player();
    switch (goodsId) {
    case 1:
        player->setGold(ReplyNumber::add(player->getGold(), amount));
        break;
    case 2:
        player->setJCoin(ReplyNumber::add(player->getJCoin(), amount));
        break;
    case 3:
        player->setCopper(ReplyNumber::add(player->getCopper(), amount));
        break;
    case 4:
        player->setMcoin(ReplyNumber::add(player->getMcoin(), amount));
        break;
    case 5:
        player->updateHonor(engine::Integer::create(amount));
        break;
    case 7:
        player->setPcoin(ReplyNumber::add(player->getPcoin(), amount));
        break;
    case 8:
        player->setScoin(ReplyNumber::add(player->getScoin(), amount));
        break;
    default:
        break; // 6 and others: nothing here
    }
}

// A null list returns before any member changes, so getNothingMailed keeps its earlier value. An
// empty list counts as nothing mailed and can still show the success toast.
void updateRewardPlayInfo::setUpdateRewardPlayInfo(Array* rewards, bool showTip) {
    if (!rewards) {
        ENGINE_ASSERT(false, "null");
        return;
    }
    m_bShowTip = showTip;
    bool anyMailed = false;
    for (engine::Object* o : *rewards) {
        auto* row = dynamic_cast<Dictionary*>(o);
        if (!row) continue;
        const int goodsId = ReplyNumber::intOf(row, "GoodsId");
        const int mailed = ReplyNumber::intOf(row, "Mailed");
        const int rewardType = ReplyNumber::intOf(row, "RewardType");
        auto* gain = dynamic_cast<Array*>(row->objectForKey("Gain"));
        // Noted ahead of the switch, so a mailed row of an unlisted type also holds back the
        // success toast, though it shows no tip.
        if (mailed != 0) anyMailed = true;

        switch (rewardType) {
        case 1:
            if (mailed != 0) {
                showBackpackTip();
            } else if (gain) {
                // Each entry of the gain is one item's id and goodsId is the type they share: a
                // gain of 501 and 502 inserts two items.
                for (unsigned int i = 0; i < gain->count(); ++i)
                    bag()->insertEquipModelByIdAndType(ReplyNumber::intOf(elementAt(gain, i)), goodsId);
            }
            break;
        case 2:
        case 4:
        case 5:
            if (mailed != 0) showBackpackTip();
            break;
        case 3:
            // A mailed currency reward is credited when its mail is taken, not twice.
            if (mailed != 0)
                showBackpackTip();
            else
                applyCurrency(goodsId, ReplyNumber::intOf(elementAt(gain, 0)));
            break;
        default:
            break;
        }
    }
    m_bNothingMailed = !anyMailed;
    if (m_bNothingMailed && m_bShowTip) toastText(panelText(m_tipKey), kAwardToastSeconds);
}
