/*
 * Turns one reply row into a model by copying integer fields key by key; a null row gives a model
 * with its zero defaults.
 */
#include "arena/model/ArenaShopModel.h"

#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"

ArenaShopModel* ArenaShopModel::create(const engine::Dictionary* row) {
    auto* model = engine::create<ArenaShopModel>();
    if (!row) return model;
    auto read = [row](const char* key) { return ReplyNumber::intOf(row, key); };
    model->setIeSaleId(read("Id"));
    model->setPosition(read("Pos"));
    model->setGoodsType(read("GoodsType"));
    model->setGoodsId(read("GoodsId"));
    model->setRestNum(read("RestNum"));
    model->setPrice(read("Price"));
    model->setNeedGrade(read("NeedGrade"));
    model->setRewardType(read("RewardType"));
    model->setGoodsNum(read("GoodsNum"));
    // This key fills PGrade; the separate PvpGrade field keeps its 0 here. WeekReward later
    // overwrites PGrade with the grade of the surrounding entry.
    model->setPGrade(read("PvpGrade"));
    model->setRankStart(read("RankStart"));
    model->setRankEnd(read("RankEnd"));
    model->setRewardId(read("RewardId"));
    return model;
}
