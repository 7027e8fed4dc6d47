// Fixture for the inventory: the core fixture with the sample assets as the one search path (the goods,
// gem and war book tables), and bag bodies written as JSON.
// Header only: it reads VELMO_ASSETS, which only the test program defines.
#pragma once

#include "core/model/BackPackModel.h"
#include "core/model/BackPackModelList.h"
#include "core/model/EquipListModel.h"
#include "engine/Dictionary.h"
#include "engine/FileUtils.h"
#include "net/base/CJsonReader.h"
#include "support/CoreTest.h"

#include <string>
#include <vector>

class InventoryTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::FileUtils::resetShared();
        engine::FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
    }
    void TearDown() override {
        CoreTest::TearDown();
        engine::FileUtils::resetShared();
    }

    static engine::Dictionary* json(const std::string& text) {
        return dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObjectHaveInt(text.c_str()));
    }
    // An owned equipment record of that id, type and strengthen level.
    static void own(int id, int type, int level) {
        EquipListModel* list = Singleton<EquipListModel>::instance();
        list->insertEquipModelByIdAndType(id, type);
        list->getEquipModelById(id)->setStrengthenLevel(level);
    }
    // The bag ids of a list, in order.
    static std::vector<int> bagIds(engine::Array* list) {
        std::vector<int> ids;
        if (list)
            for (engine::Object* o : *list)
                ids.push_back(static_cast<BackPackModel*>(o)->getBagId());
        return ids;
    }
    // The bag ids of the sorted bag by key "0", "1", ...
    static std::vector<int> sortedIds() {
        std::vector<int> ids;
        engine::Dictionary* sorted = bag()->getEquipSequenceListInfo();
        for (unsigned int i = 0; i < sorted->count(); ++i) {
            BackPackModel* e = bag()->getEquipSequenceInfo(std::to_string(i));
            ids.push_back(e ? e->getBagId() : -1);
        }
        return ids;
    }
};

// One "GS" entry's JSON.
inline std::string gsEntry(int bagId, int kind, int goodsId, int equipType, int num = 1, int position = 0) {
    return "\"k" + std::to_string(bagId) + "\":{\"BagId\":" + std::to_string(bagId) +
           ",\"UserId\":812,\"Position\":" + std::to_string(position ? position : bagId) +
           ",\"GoodsType\":" + std::to_string(kind) + ",\"GoodsId\":" + std::to_string(goodsId) +
           ",\"GoodsNum\":" + std::to_string(num) + ",\"EquipType\":" + std::to_string(equipType) + "}";
}
