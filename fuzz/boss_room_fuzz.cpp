// Arbitrary messages into one boss room's model as the boss scenes feed it: the input is a run of
// records split by the byte 0x1e, each a first byte that picks the message (the 96001 enter reply, the
// own 96009 result, pushes "201" a hit, "202" the fight-over summary, "203"/"209" a join,
// "204"/"210" a quit, a join of a whole "MemberInfo") and the rest its JSON text. After every message
// the ranking is sorted highest first with every row's map entry at its own index and no user twice,
// no row holds 0, the feed holds at most its length, every member stands under its own slot within
// the bound, the boss's HP is not below 0, the times are not below 0 and the summary's own rank is
// within its ranking.
#include "battle/model/CorpsModel.h"
#include "battle/model/HurtRewardInfo.h"
#include "battle/model/MemberInfo.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "net/base/CJsonReader.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

namespace {
void check(bool ok) {
    if (!ok) __builtin_trap();
}

void checkRoom(const CorpsModel& room) {
    engine::Array* ranking = room.getHurtRankingList();
    std::set<int> seen;
    long long above = -1;
    for (unsigned int i = 0; i < ranking->count(); ++i) {
        auto* row = dynamic_cast<HurtRankingInfo*>(ranking->objectAtIndex(i));
        check(row != nullptr);
        check(row->m_hurt > 0);
        check(above < 0 || row->m_hurt <= above);
        above = row->m_hurt;
        check(seen.insert(row->m_userId).second);
        check(room.rankIndexOf(row->m_userId) == i);
    }
    check(ranking->count() <= CorpsModel::kMaxRankingRows);
    check(room.getHurtDetailList()->count() <= CorpsModel::kFeedLength);
    check(room.getMemberInfos()->count() <= CorpsModel::kMaxMembers);
    for (engine::DictElement* e : *room.getMemberInfos()) {
        auto* member = dynamic_cast<MemberInfo*>(e->getObject());
        check(member != nullptr && member->getPosId() == e->getIntKey());
    }
    check(!room.getBossInfo() || room.getBossInfo()->getCurHp() >= 0);
    check(room.getRestTime() >= 0 && room.getFightTime() >= 0 && room.getFightRestTime() >= 0 &&
          room.getWaitTime() >= 0);
    BossFinishInfo* finish = room.getBossFinishInfo();
    check(finish->getHurtMineMyRank() >= 0);
    check(!finish->getHurtRankList() ||
          static_cast<unsigned int>(finish->getHurtMineMyRank()) <= finish->getHurtRankList()->count());
    if (finish->getHurtMineMyRank() == 0) check(finish->getHurtMineMyHurt() == 0);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::LogCapture quiet; // the model logs what it leaves out
    engine::RefPtr<CorpsModel> room = engine::RefPtr<CorpsModel>::adopt(new CorpsModel());
    room->setLoggedInPlayer(7, "me");
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::size_t at = 0;
    while (at < input.size()) {
        std::size_t end = input.find('\x1e', at);
        if (end == std::string::npos) end = input.size();
        if (end > at) {
            const int form = static_cast<unsigned char>(input[at]) % 8;
            const std::string text = input.substr(at + 1, end - at - 1);
            auto* message = dynamic_cast<engine::Dictionary*>(
                CJsonReader::CJsonToObjectHaveInt(text.c_str(), text.size()));
            switch (form) {
            case 0:
                room->initWithServiceData(message);
                break;
            case 1:
                room->handlePerHurtReward(message);
                break;
            case 2:
                room->handelBossHurtedDatas(message);
                break;
            case 3:
                room->handelCorpsFighOverDatas(message);
                break;
            case 4:
                room->joinPlayerByInfo(message);
                break;
            case 5:
                room->quitPlayer(message);
                break;
            case 6:
                room->joinPlayer(message);
                break;
            default:
                HurtRewardInfo::listOf(message ? message->objectForKey("Reward") : nullptr);
                break;
            }
            checkRoom(*room);
        }
        at = end + 1;
    }
    room = nullptr;
    engine::AutoreleasePool::current().drain();
    return 0;
}
