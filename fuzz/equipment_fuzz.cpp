// Arbitrary JSON into the equipment records and the blacksmith's shop list, as the game server's replies
// reach them. The first byte picks the form (its value modulo 11): 0 a login "Equipments" array, 1 a
// 16005 body (the shop list), 2 a 16010 body (forging), 3 a 16011 body (a re-roll), 4 a 16006 body
// (inheritance), 5 a 16009 body (decomposition); 6 to 10 a whole reply into a live panel's own handler:
// 6 the re-roll page's 13065 (the held items), 7 the forging page's 16001 (the held materials), 8 the
// equipment change's 15016 (a take-off) and 15015 (a put-on), 9 the treasure panel's 15016 and 15015,
// 10 the blacksmith's 16005 list and then its 16002 purchase. Whatever the input, nothing crashes,
// every equipment record has an id above 0 stored under that id, the shop list's positions run
// "0".."n-1" with the catalogue first, and every shop record map holds each record under the decimal
// text of its own id, above 0.
#include "fuzz/FormInput.h"
#include "fuzz/PanelReplies.h"

#include "core/model/BackPackModelList.h"
#include "core/model/EquipListModel.h"
#include "core/model/EquipModel.h"
#include "core/model/RepoGoodsModel.h"
#include "core/model/RepoGoodsModelList.h"
#include "core/model/TreasureModel.h"
#include "core/model/WarbookModel.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "inventory/ArtTreasures.h"
#include "inventory/ChangeEquip.h"
#include "inventory/EquipForge.h"
#include "inventory/EquipForgeDexterous.h"
#include "inventory/model/EquipReplyReader.h"
#include "net/base/CJsonReader.h"
#include "smithy/BlacksmithShopPanel.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {
void check(bool ok) {
    if (!ok) __builtin_trap();
}

void checkRecords() {
    EquipListModel* list = Singleton<EquipListModel>::instance();
    int n = 0;
    for (engine::DictElement* e : *list->getAllEquipInfo()) {
        auto* record = dynamic_cast<EquipModel*>(e->getObject());
        check(record != nullptr);
        check(record->getEquipId() > 0 && record->getEquipId() <= 0x7fffffffu);
        check(static_cast<intptr_t>(record->getEquipId()) == e->getIntKey());
        check(list->getEquipModelById(static_cast<int>(e->getIntKey())) == record);
        check(record->getSkills() != nullptr);
        ++n;
    }
    check(n == list->getEquipCount());
}

template <class Record> void checkMap(engine::Dictionary* map) {
    for (engine::DictElement* e : *map) {
        auto* record = dynamic_cast<Record*>(e->getObject());
        check(record != nullptr);
        check(record->getEquipId() > 0);
        check(e->getStrKey() == std::to_string(record->getEquipId()));
    }
}

void checkShop() {
    RepoGoodsModelList* shop = Singleton<RepoGoodsModelList>::instance();
    const int n = shop->getShopCount();
    check(shop->getBaseEquipSum() <= n);
    for (int i = 0; i < n; ++i) {
        RepoGoodsModel* entry = shop->getShopInfo(i);
        check(entry != nullptr);
        if (i < shop->getBaseEquipSum()) check(entry->getSaleId() == 0 && entry->getGoodsType() == 1);
    }
    check(shop->getShopInfo(n) == nullptr);
    checkMap<EquipModel>(shop->getEquipMap());
    checkMap<WarbookModel>(shop->getWarBookMap());
    checkMap<TreasureModel>(shop->getTreasureMap());
}
constexpr int kForms = 11;
constexpr int kFirstPanelForm = 6;

// The live panels whose own reply handlers the forms 6 to 10 call.
struct Panels {
    engine::Layer* stage = nullptr;
    EquipForgeDexterous* reroll = nullptr;
    EquipForge* forge = nullptr;
    ChangeEquip* change = nullptr;
    ArtTreasures* treasures = nullptr;
    BlacksmithShopPanel* shop = nullptr;
};

Panels makePanels() {
    Panels p;
    p.stage = fuzzpanels::newStage();
    p.reroll = EquipForgeDexterous::create();
    p.forge = EquipForge::create();
    p.change = ChangeEquip::create(1);
    p.treasures = ArtTreasures::create();
    p.shop = BlacksmithShopPanel::create();
    fuzzpanels::addAll(p.stage, {p.reroll, p.forge, p.change, p.treasures, p.shop});
    return p;
}

void panelReply(Panels& p, int form, engine::Object* reply) {
    switch (form) {
    case 6:
        p.reroll->GetMsgDexterGoodsNum(reply);
        p.reroll->onPanelFresh();
        break;
    case 7:
        p.forge->GetMsgGoodsNum(reply);
        for (int material = 1; material <= 3; ++material)
            p.forge->getHeld(material);
        break;
    case 8:
        p.change->onChangeEquipCallBack(reply);
        p.change->onChangeNoEquipCallBack(reply);
        p.change->onChangeHaveEquipCallBack(reply);
        break;
    case 9:
        p.treasures->onChangeEquipCallBack(reply);
        p.treasures->onChangeNoEquipCallBack(reply);
        p.treasures->onChangeHaveEquipCallBack(reply);
        break;
    default:
        p.shop->onGetShowEquipsInfo(reply);
        p.shop->onBuyEquip(reply);
        checkShop();
        break;
    }
    checkRecords();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    quietOnSampleAssets();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::LogCapture quiet; // malformed input logs on every run
    if (size >= 1 && data[0] % kForms >= kFirstPanelForm) {
        // Purchases add records: the list starts again now and then, as the readers' forms do.
        if (Singleton<EquipListModel>::instance()->getEquipCount() > 4096)
            Singleton<EquipListModel>::instance()->releaseSelf();
        static Panels panels;
        const int form = data[0] % kForms;
        return fuzzpanels::runReply(
            data, size, panels, makePanels,
            [&](uint8_t, engine::Object* reply) { panelReply(panels, form, reply); }, [] { return false; });
    }
    FormInput input;
    if (!readFormInput(data, size, kForms, input)) return 0;
    const int form = input.form;
    engine::Object* parsed = input.parsed;
    auto* body = dynamic_cast<engine::Dictionary*>(parsed);
    EquipListModel* list = Singleton<EquipListModel>::instance();
    if (list->getEquipCount() > 4096) list->releaseSelf();
    list = Singleton<EquipListModel>::instance();
    // A few pieces for the replies to act on.
    for (int id : {1, 2, 3})
        list->insertEquipModelByIdAndType(id, 1006 + id);
    switch (form) {
    case 0:
        list->initByBackgroundData(dynamic_cast<engine::Array*>(parsed));
        if (body) list->initByBackgroundData(dynamic_cast<engine::Array*>(body->objectForKey("Equipments")));
        break;
    case 1:
        Singleton<RepoGoodsModelList>::instance()->setShopReply(body);
        checkShop();
        break;
    case 2: {
        int forged = 0;
        if (EquipReplyReader::readForge(body, 1007, &forged) == EquipReplyReader::Forge::Forged)
            check(forged > 0 && list->getEquipTypeById(forged) == 1007);
        break;
    }
    case 3:
        EquipReplyReader::readReroll(body, 1);
        break;
    case 4:
        EquipReplyReader::readInheritance(body, 1, 2);
        break;
    default:
        for (int id : EquipReplyReader::readDecompose(body, {{1, 1}, {10, 5}})) {
            check(id > 0);
            check(!list->hasEquip(id));
        }
        break;
    }
    checkRecords();
    engine::AutoreleasePool::current().drain();
    return 0;
}
