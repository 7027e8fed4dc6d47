// The record classes of building kinds that the list does not make: each reads the common building
// fields from its dictionary as every record does, starts its own values at zero and keeps each value
// apart from the others.
#include "buildings/model/BingYingModel.h"
#include "buildings/model/DianJiangTaiModel.h"
#include "buildings/model/GongFangModel.h"
#include "buildings/model/JiaoChangModel.h"
#include "buildings/model/JunZiKuModel.h"
#include "buildings/model/QianZhuangModel.h"
#include "buildings/model/ShuYuanModel.h"
#include "buildings/model/YanWuChangModel.h"
#include "buildings/model/YongBingChuModel.h"
#include "engine/Dictionary.h"
#include "engine/String.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Gives the dictionary of a building under upgrade, with its values as text as the server sends
// them. State 2 is what the records read as the upgrade flag, and the completion time needs more
// than 16 bits. It holds none of the kinds' own values, so those must come from the records'
// defaults. The dictionary is auto-released, so it has to be used at once.
engine::Dictionary* upgrading(int type) {
    engine::Dictionary* d = engine::Dictionary::create();
    d->setObject(engine::String::create("77"), "BuildingId");
    d->setObject(engine::String::create(std::to_string(type)), "BuildingType");
    d->setObject(engine::String::create("6"), "BuildingLevel");
    d->setObject(engine::String::create("2"), "BuildingState");
    d->setObject(engine::String::create("1700000500"), "CompleteTime");
    d->setObject(engine::String::create("35"), "Storage");
    return d;
}

// One record kind: made from a dictionary, its own values read back as numbers, and a writer per value.
struct Kind {
    const char* name;
    // Returns a record that the caller owns through the reference from new.
    std::function<BuildingModel*(engine::Dictionary*)> make;
    // The order has to match that of the writers, since the tests pair the two by index.
    std::function<std::vector<double>(BuildingModel*)> values;
    // Each writer sets one value and converts the number to that value's own type.
    std::vector<std::function<void(BuildingModel*, double)>> writers;
};

// The cast is unchecked, so it may be used only on a record made by the same entry's make
// function.
template <class T> T* as(BuildingModel* m) {
    return static_cast<T*>(m);
}

// Each entry hides its concrete class behind functions on the common base, so one loop can test
// them all. A new kind needs an entry here whose getters and setters are listed in the same order.
std::vector<Kind> kinds() {
    return {
        {"JunZiKuModel",
         [](engine::Dictionary* d) { return new JunZiKuModel(d); },
         [](BuildingModel* m) { return std::vector<double>{double(as<JunZiKuModel>(m)->getCapacity())}; },
         {[](BuildingModel* m, double v) { as<JunZiKuModel>(m)->setCapacity(int(v)); }}},
        {"QianZhuangModel",
         [](engine::Dictionary* d) { return new QianZhuangModel(d); },
         [](BuildingModel* m) { return std::vector<double>{double(as<QianZhuangModel>(m)->getCapacity())}; },
         {[](BuildingModel* m, double v) { as<QianZhuangModel>(m)->setCapacity(int(v)); }}},
        {"BingYingModel",
         [](engine::Dictionary* d) { return new BingYingModel(d); },
         [](BuildingModel* m) { return std::vector<double>{double(as<BingYingModel>(m)->getTrainLimit())}; },
         {[](BuildingModel* m, double v) { as<BingYingModel>(m)->setTrainLimit(int(v)); }}},
        {"JiaoChangModel",
         [](engine::Dictionary* d) { return new JiaoChangModel(d); },
         [](BuildingModel* m) {
             return std::vector<double>{double(as<JiaoChangModel>(m)->getStationedTroops())};
         },
         {[](BuildingModel* m, double v) { as<JiaoChangModel>(m)->setStationedTroops(int(v)); }}},
        {"GongFangModel",
         [](engine::Dictionary* d) { return new GongFangModel(d); },
         [](BuildingModel* m) {
             return std::vector<double>{double(as<GongFangModel>(m)->getMachineCount())};
         },
         {[](BuildingModel* m, double v) { as<GongFangModel>(m)->setMachineCount(int(v)); }}},
        {"YongBingChuModel",
         [](engine::Dictionary* d) { return new YongBingChuModel(d); },
         [](BuildingModel* m) {
             return std::vector<double>{double(as<YongBingChuModel>(m)->getMercenaryCount())};
         },
         {[](BuildingModel* m, double v) { as<YongBingChuModel>(m)->setMercenaryCount(int(v)); }}},
        {"ShuYuanModel",
         [](engine::Dictionary* d) { return new ShuYuanModel(d); },
         [](BuildingModel* m) { return std::vector<double>{double(as<ShuYuanModel>(m)->getLessenScale())}; },
         {[](BuildingModel* m, double v) { as<ShuYuanModel>(m)->setLessenScale(float(v)); }}},
        {"YanWuChangModel",
         [](engine::Dictionary* d) { return new YanWuChangModel(d); },
         [](BuildingModel* m) {
             // The one kind with two values, experience speed before the general count, and so the
             // one that can show a writer touching its neighbour.
             auto* r = as<YanWuChangModel>(m);
             return std::vector<double>{double(r->getExpSpeed()), double(r->getTrainGeneralSum())};
         },
         {[](BuildingModel* m, double v) { as<YanWuChangModel>(m)->setExpSpeed(int(v)); },
          [](BuildingModel* m, double v) { as<YanWuChangModel>(m)->setTrainGeneralSum(int(v)); }}},
        {"DianJiangTaiModel",
         [](engine::Dictionary* d) { return new DianJiangTaiModel(d); },
         [](BuildingModel* m) {
             // The time is unsigned, so its writer may be given only numbers from zero up. The
             // test's values are all positive.
             return std::vector<double>{double(as<DianJiangTaiModel>(m)->getDevelopTime())};
         },
         {[](BuildingModel* m, double v) { as<DianJiangTaiModel>(m)->setDevelopTime(uint32_t(v)); }}},
    };
}

} // namespace

TEST(BuildingRecordKindsTest, EachKindReadsTheCommonFieldsAndStartsItsOwnAtZero) {
    for (const Kind& k : kinds()) {
        SCOPED_TRACE(k.name);
        // The holder adds a reference to the one from new. The release on the next line gives up
        // the first, so the record is freed when the holder leaves the loop.
        engine::RefPtr<BuildingModel> record(k.make(upgrading(14)));
        record->release();
        EXPECT_EQ(record->getBuildId(), 77);
        EXPECT_EQ(record->getBuildType(), 14);
        EXPECT_EQ(record->getBuildLevel(), 6);
        EXPECT_TRUE(record->getUpGradeFlag());
        EXPECT_EQ(record->getUpTime(), 1700000500u);
        EXPECT_EQ(record->getBuildStorage(), 35);
        for (double v : k.values(record.get()))
            EXPECT_EQ(v, 0.0);
    }
}

TEST(BuildingRecordKindsTest, EachValueIsWrittenAloneAndTheCommonFieldsStay) {
    for (const Kind& k : kinds()) {
        SCOPED_TRACE(k.name);
        engine::RefPtr<BuildingModel> record(k.make(upgrading(9)));
        record->release();
        const size_t n = k.writers.size();
        // Asserted and not merely expected, because the loops below index the values up to the
        // number of writers.
        ASSERT_EQ(k.values(record.get()).size(), n);
        for (size_t i = 0; i < n; ++i) {
            // Each writer gets a number of its own with a half in it: 11.5 for the first and 21.5
            // for the second. A value stored in the wrong place or rounded thus shows up.
            k.writers[i](record.get(), 1.5 + 10.0 * double(i + 1));
            // All values are read again after each write, so a later write that disturbs an
            // earlier value is caught as well.
            const std::vector<double> now = k.values(record.get());
            for (size_t j = 0; j < n; ++j) {
                if (j > i) {
                    EXPECT_EQ(now[j], 0.0) << "value " << j << " after writing " << i;
                } else if (k.name == std::string("ShuYuanModel")) {
                    // This is the one fractional value. It is kept as a float, which holds 11.5
                    // exactly, so the comparison needs no wider tolerance.
                    EXPECT_DOUBLE_EQ(now[j], 1.5 + 10.0 * double(j + 1));
                } else {
                    // Counts and times are whole: the half is dropped.
                    EXPECT_EQ(now[j], 1.0 + 10.0 * double(j + 1));
                }
            }
        }
        EXPECT_EQ(record->getBuildId(), 77);
        EXPECT_EQ(record->getBuildLevel(), 6);
    }
}

TEST(BuildingRecordKindsTest, TheFundStoreHoldsOneHundredMillionWhateverItsCapacity) {
    engine::RefPtr<JunZiKuModel> store(new JunZiKuModel(upgrading(3)));
    store->release();
    // The limit is there before a capacity has been set and is the same afterwards, so it does not
    // follow from the capacity.
    EXPECT_EQ(store->getStockLimit(), 100000000);
    store->setCapacity(250);
    EXPECT_EQ(store->getStockLimit(), 100000000);
    EXPECT_EQ(store->getCapacity(), 250);
    // A record made without a dictionary is empty but for that limit.
    JunZiKuModel empty;
    // Made on the stack without a dictionary, so each number comes from the defaults.
    EXPECT_EQ(empty.getBuildId(), 0);
    EXPECT_EQ(empty.getCapacity(), 0);
    EXPECT_EQ(empty.getStockLimit(), 100000000);
}
