// Arbitrary JSON into the inventory's readers and the sweep's round handler, as the game server sends
// them: the bag (13061) into the inventory and into the backpack, the expansion (13063), the sale
// (16004) and the use (20004) into a backpack with an entry selected, and push "111" into a sweep under
// way. The first byte of an input picks the reader, the rest is the body's JSON (a reply with "flag" 1).
// With the first byte's top bit the campaign's replies go to their panels' own handlers instead (its low
// three bits pick one, bit 0x40 makes the reply a refusal): the sweep's start (91005) and stop (91006),
// the chapter pass reward's claim (91024), and the action-point purchase (91004) on the chapter view and
// on the world map.
// Whatever the body: no bag entry without its bag id, no count or size below 0, every entry the grid
// lists inside its rows, the views kept up to date through changed levels equal to those of a new read,
// the sweep's round count never past the pushes it took, a sweep's reply ends it, a claim marks its
// chapter claimed, and the count of purchases never goes back.
#include "battle/scenes/BattleGlobal.h"
#include "battle/scenes/WarModel.h"
#include "campaign/BattleStartSaoDang.h"
#include "campaign/PassReward.h"
#include "campaign/WorldMapView.h"
#include "campaign/ZhanYiView.h"
#include "core/Global.h"
#include "core/base/SingletonRegistry.h"
#include "core/model/BackPackModel.h"
#include "core/model/BackPackModelList.h"
#include "core/model/EquipListModel.h"
#include "core/model/EquipModel.h"
#include "core/model/WarbookModel.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Value.h"
#include "inventory/BackpackPanel.h"
#include "net/base/CJsonReader.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {
void check(bool ok) {
    if (!ok) __builtin_trap();
}

// A small bag so that the sale and the use have an entry to act on.
constexpr const char* kBag =
    R"({"Full":0,"Size":8,"GS":{"a":{"BagId":1,"Position":1,"GoodsType":2,"GoodsId":1710,"GoodsNum":5},)"
    R"("b":{"BagId":2,"Position":2,"GoodsType":10,"GoodsId":0,"GoodsNum":3,"EquipType":5}}})";

engine::Dictionary* replyOf(engine::Object* body) {
    engine::Dictionary* reply = engine::Dictionary::create();
    reply->setObject(engine::Integer::create(1), "flag");
    if (body) reply->setObject(body, "body");
    return reply;
}

void checkBag(BackpackPanel* panel) {
    BackPackModelList* bag = ::bag();
    check(bag->getSize() >= 0);
    for (engine::Object* o : *bag->getBackPackListInfo()) {
        auto* entry = dynamic_cast<BackPackModel*>(o);
        check(entry != nullptr);
        check(entry->getGoodsNum() >= 0);
    }
    if (panel && panel->getRowCount() > 0)
        check(panel->getRowCount() * BackpackPanel::kColumns >= panel->listedCount());
}

// The bag ids of the sorted bag by key, of the props-first view and of the equipment list, in order.
std::vector<int> viewIds() {
    BackPackModelList* bag = ::bag();
    std::vector<int> ids;
    engine::Dictionary* sorted = bag->getEquipSequenceListInfo();
    for (unsigned int i = 0; i < sorted->count(); ++i) {
        BackPackModel* e = bag->getEquipSequenceInfo(std::to_string(i));
        check(e != nullptr);
        ids.push_back(e->getBagId());
    }
    ids.push_back(-1);
    for (engine::Object* o : *bag->getPropsListInfo())
        ids.push_back(static_cast<BackPackModel*>(o)->getBagId());
    ids.push_back(-1);
    for (engine::Object* o : *bag->getEquipList())
        ids.push_back(static_cast<BackPackModel*>(o)->getBagId());
    return ids;
}

// Strengthens the bag's equipment and war books by the input's bytes, then checks that the views the
// inventory keeps up to date are those a new read of the same bag builds.
void checkChangedViews(engine::Dictionary* body, const uint8_t* data, size_t size) {
    BackPackModelList* bag = ::bag();
    EquipListModel* equips = Singleton<EquipListModel>::instance();
    size_t at = 1;
    auto next = [&] { return at < size ? data[at++] : 0; };
    for (engine::Object* o : *bag->getBackPackListInfo()) {
        auto* e = static_cast<BackPackModel*>(o);
        const int level = next() % 16;
        if (e->getGoodsType() == 1 && e->getGoodsId() > 0) {
            if (!equips->getEquipModelById(e->getGoodsId()))
                equips->insertEquipModelByIdAndType(e->getGoodsId(), e->getEquipType());
            if (EquipModel* record = equips->getEquipModelById(e->getGoodsId()))
                record->setStrengthenLevel(level);
        } else if (e->getGoodsType() == 4) {
            if (WarbookModel* book = bag->getWarBooKModelByGoodsId(e->getGoodsId()))
                book->setStrengthenLevel(level);
        }
        // Every other view read is a rebuild of its own, with one more change.
        if (level % 4 == 0) viewIds();
    }
    const std::vector<int> kept = viewIds();
    bag->setBackPackListInfo(body);
    check(viewIds() == kept);
}

// The campaign's replies, each into the handler of a live panel of its own.
void campaignReply(int pick, engine::Object* body, int flag) {
    engine::Dictionary* reply = replyOf(body);
    reply->setObject(engine::Integer::create(flag), "flag");
    BattleServiceController* service = Singleton<BattleGlobal>::instance()->getBattleServiceController();
    engine::RefPtr<engine::Dictionary> chapter(engine::Dictionary::create());
    chapter->setObject(engine::Integer::create(1), "mapId");
    chapter->setObject(engine::Integer::create(1), "storyId");
    chapter->setObject(engine::Integer::create(1), "campaignModel");
    switch (pick) {
    case 0:
    case 1: {
        engine::RefPtr<BattleStartSaoDang> sweep(BattleStartSaoDang::create());
        check(sweep != nullptr);
        if (pick == 0)
            sweep->onSaoDangBack(reply);
        else
            sweep->onStopSaoDangBack(reply);
        check(sweep->isFinished());
        break;
    }
    case 2: {
        engine::RefPtr<PassReward> claim(PassReward::create());
        check(claim != nullptr);
        claim->setData(1);
        claim->onGetHandler(reply);
        check(Singleton<BattleGlobal>::instance()->canGetStoryPassReward(1) == BattleGlobal::kPassClaimed);
        break;
    }
    default: {
        const int before = service->getBuyTime();
        if (pick == 3) {
            engine::RefPtr<ZhanYiView> view(ZhanYiView::create(chapter.get()));
            check(view != nullptr);
            view->onBuyBack(reply);
        } else {
            engine::RefPtr<WorldMapView> view(WorldMapView::create(chapter.get(), 1));
            check(view != nullptr);
            view->onBuyBack(reply);
        }
        check(service->getBuyTime() >= before);
        break;
    }
    }
}

struct Stage {
    engine::RefPtr<BackpackPanel> panel;
    engine::RefPtr<BattleStartSaoDang> sweep;
    engine::RefPtr<WarModel> war;
    engine::Layer* popup = nullptr;
};

void build(Stage& stage) {
    engine::Director* director = engine::Director::sharedDirector();
    if (!director->getRunningScene()) {
        director->runWithScene(engine::Scene::create());
        director->step(0);
    }
    stage.popup = engine::Layer::create();
    director->getRunningScene()->addChild(stage.popup);
    global()->setPopupLayer(stage.popup);
    stage.panel = BackpackPanel::create(kBackpackAll);
    stage.war = WarModel::create();
    stage.war->setWarId(101);
    stage.war->setStoryId(1);
    stage.war->setNeedPoint(6);
    stage.sweep = BattleStartSaoDang::create();
    check(stage.panel && stage.sweep);
    stage.sweep->setData(stage.war.get());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::LogCapture quiet; // the readers log what they leave out
    static bool ready = false;
    static Stage stage;
    static int runs = 0;
    if (!ready) {
        engine::FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
        ready = true;
    }
    if (!stage.panel) build(stage);
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    engine::Object* body = CJsonReader::CJsonToObjectHaveInt(text.c_str(), text.size());
    BackpackPanel* panel = stage.panel.get();
    if (data[0] & 0x80) {
        campaignReply((data[0] & 7) % 5, body, data[0] & 0x40 ? 2 : 1);
    } else {
        switch (data[0] % 6) {
        case 0:
            bag()->setBackPackListInfo(dynamic_cast<engine::Dictionary*>(body));
            checkBag(nullptr);
            checkChangedViews(dynamic_cast<engine::Dictionary*>(body), data, size);
            break;
        case 1:
            panel->onMsgGetGoods(replyOf(body));
            checkBag(panel);
            break;
        case 2:
            panel->onMsgExpandBag(replyOf(body));
            checkBag(panel);
            break;
        case 3:
        case 4: {
            bag()->setBackPackListInfo(
                dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObjectHaveInt(kBag)));
            panel->selectGoods(0, data[0] % 2);
            if (data[0] % 6 == 3)
                panel->onMsgSellItem(replyOf(body));
            else
                panel->onMsgUseItem(replyOf(body));
            checkBag(panel);
            break;
        }
        default: {
            engine::Dictionary* push = replyOf(body);
            push->setObject(engine::Integer::create(111), "opt_id");
            const int before = stage.sweep->getRoundsReceived();
            stage.sweep->resultBack(push);
            check(stage.sweep->getRoundsReceived() - before <= 1);
            check(stage.sweep->getRoundsReceived() >= 0);
            break;
        }
        }
    }
    // The toasts, tips and spinner the handlers put up go with the run.
    stage.popup->removeAllChildrenWithCleanup(true);
    engine::Scene* scene = engine::Director::sharedDirector()->getRunningScene();
    while (scene->getChildrenCount() > 1)
        for (engine::Object* o : *scene->getChildren())
            if (o != stage.popup) {
                static_cast<engine::Node*>(o)->removeFromParentAndCleanup(true);
                break;
            }
    engine::Director::sharedDirector()->step(0);
    // Now and then everything goes, as between logins.
    if (++runs % 256 == 0) {
        stage = Stage();
        SingletonRegistry::releaseAllForTests();
    }
    quiet.clear();
    return 0;
}
