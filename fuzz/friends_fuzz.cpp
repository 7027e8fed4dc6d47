// Arbitrary JSON bodies into the friends' readers: the first byte picks the reader (the friend list
// 19001, the applications 19002, the candidates 19005, a friend's generals 19008, a visit 21001/21010,
// and one interactions row of 19013-19017; a first byte of 0xf0 or more: the treasure gathering's state
// 19030, whose text is then the whole reply), the rest is the body's JSON text. Whatever the body,
// nothing crashes and no list holds more records than the body has entries: the positions "0" to "n-1"
// are all there is, a visit's friends and gift entries are at most the body's own, and every gathering
// row has at least its three slots.
#include "core/model/FriendModel.h"
#include "core/model/VisitsModel.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "friends/model/FriendModelList.h"
#include "friends/model/InteractionInfoModel.h"
#include "friends/model/JubaoModel.h"
#include "net/base/CJsonReader.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {
void check(bool ok) {
    if (!ok) __builtin_trap();
}

unsigned int entries(engine::Dictionary* body, const char* key) {
    if (!body) return 0;
    engine::Object* list = body->objectForKey(key);
    if (auto* a = dynamic_cast<engine::Array*>(list)) return a->count();
    if (auto* d = dynamic_cast<engine::Dictionary*>(list)) return d->count();
    return 0;
}

// A list kept by position: exactly the positions 0 to count-1.
template <class Get> void positions(engine::Dictionary* list, unsigned int bound, Get get) {
    check(list->count() <= bound);
    for (unsigned int i = 0; i < list->count(); ++i)
        check(get(std::to_string(i)) != nullptr);
    check(get(std::to_string(list->count())) == nullptr);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::LogCapture quiet;
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    engine::RefPtr<engine::Object> parsed(CJsonReader::CJsonToObjectHaveInt(text.c_str(), text.size()));
    auto* body = dynamic_cast<engine::Dictionary*>(parsed.get());
    FriendModelList* lists = Singleton<FriendModelList>::instance();
    if (data[0] >= 0xf0) {
        auto* reply = body;
        auto* state = reply ? dynamic_cast<engine::Dictionary*>(reply->objectForKey("body")) : nullptr;
        engine::RefPtr<engine::Array> players(engine::Array::create());
        JubaoFriendModel* shown = JubaoFriendModel::fill(reply, data[0] & 3, 1, 20, players.get());
        check(players->count() <= entries(state, "FriendInfo"));
        check(!shown || players->containsObject(shown));
        for (engine::Object* o : *players) {
            auto* player = static_cast<JubaoFriendModel*>(o);
            check(player->getCollectInfo() && player->getCollectInfo()->count() >= 3);
            const int next = JubaoFriendModel::nextSlotToOpen(player->getCollectInfo());
            check(next >= 0 && next <= 3);
            for (engine::Object* s : *player->getCollectInfo())
                static_cast<JubaoModel*>(s)->state();
        }
        engine::AutoreleasePool::current().drain();
        return 0;
    }
    switch (data[0] % 6) {
    case 0:
        lists->setFriendListInfo(body);
        positions(lists->getFriendListInfo(), entries(body, "FriendList"),
                  [&](const std::string& p) { return lists->getFriendInfo(p); });
        check(lists->getFriendListInfo()->count() == 0 ||
              lists->getMaxFavorIndex() < static_cast<int>(lists->getFriendListInfo()->count()));
        break;
    case 1:
        lists->setFriendApplyListInfo(body);
        positions(lists->getFriendApplyListInfo(), entries(body, "ApplyList"),
                  [&](const std::string& p) { return lists->getFriendApplyInfo(p); });
        break;
    case 2:
        lists->setUserByRankListInfo(body);
        positions(lists->getUserByRankListInfo(), entries(body, "RankList"),
                  [&](const std::string& p) { return lists->getUserByRankInfo(p); });
        break;
    case 3:
        lists->setFriendGeneralListInfo(body);
        positions(lists->getFriendGeneralListInfo(), entries(body, "GeneralList"),
                  [&](const std::string& p) { return lists->getFriendGeneralInfo(p); });
        break;
    case 4: {
        engine::RefPtr<VisitsModel> visit = engine::RefPtr<VisitsModel>::adopt(new VisitsModel());
        visit->setVisitsInfo(body);
        positions(visit->getFriendList(), entries(body, "FriendList"),
                  [&](const std::string& p) { return visit->getFriendInfo(std::stoi(p)); });
        check(visit->getGeneralList() && visit->getGeneralList()->count() <= entries(body, "Generals"));
        check(!visit->getGiveInfo() || visit->getGiveInfo()->count() == entries(body, "SendInfo"));
        check(visit->getBuildListInfo()->count() + visit->getGiveList()->count() <=
              entries(body, "BuildingInfo"));
        check(visit->getBuyLand().size() <= entries(body, "BuyMapInfo"));
        check(visit->getCanGiveCount() == 0 || visit->getCanGiveCount() == 1);
        if (!visit->isFriend())
            check(!visit->getAwardFlag() && visit->getTalkGeneralId() == 0 && !visit->haveBox());
        visit->getTalkGeneralType();
        break;
    }
    default: {
        engine::RefPtr<InteractionInfoModel> row(InteractionInfoModel::create(body));
        check(row->getGiveId() >= 0 && row->getGiveId() <= 3);
        break;
    }
    }
    engine::AutoreleasePool::current().drain();
    return 0;
}
