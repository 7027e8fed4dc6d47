// BigTipModel: the possible rewards a reward preview shows, as reward groups: dictionaries keyed "0",
// "1", ... of records {"GoodsId", "GoodsNum", "GoodsType"} (decimal texts). Sources by type: the altar
// table ("tb_cfg_altar.plist", the entries of the player's residence grade, "GoodsType" their quality),
// the legion boxes ("tb_cfg_club_box.plist", rows with a "Ratio" of 1 or more), the camp packs
// ("tb_cfg_gift_camp.plist"; types 6, 7, 8 read camps 3, 2, 1) and four server forms.
//
// Rules:
// - The current group is group n (from 1) when it exists, else the first; none without groups.
// - A selection replaces the groups of any earlier one.
// - Rows missing from a table and entries that are not dictionaries are skipped; a missing field
//   reads 0. A missing server dictionary or entry loads no group.
// - The server data is not held; it is read during setSelected only.
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "engine/Dictionary.h"

#include <string>

enum BigTipModelType {
    BigTipAltarSky = 1,
    BigTipAltarGround = 2,
    BigTipLuckyBronze = 3,
    BigTipLuckySilver = 4,
    BigTipLuckyGold = 5,
    BigTipCampThree = 6,
    BigTipCampTwo = 7,
    BigTipCampOne = 8,
    BigTipServerResult = 9,
    BigTipServerRewardInfo = 10,
    BigTipServerAwards = 11,
    BigTipServerBodyResult = 12,
    // The name the item-use reply's callers know it by.
    BigTipUseReward = BigTipServerBodyResult,
};

class BigTipModel : public engine::Object {
public:
    BigTipModel();
    ~BigTipModel() override;

    void setServerData(engine::Object* data) { m_serverData = data; }
    void setSelected(int groupNumber, BigTipModelType type);
    void loadDate(BigTipModelType type);
    void Altar_DataReconstruction(const std::string& altarRow);
    void Lucky_DataReconstruction(const std::string& boxRow);
    void Camp_DataReconstruction(const std::string& campRow);

    engine::Dictionary* getSkyOne() const;
    int getCount() const;
    int getSelected() const { return m_groupNumber; }
    BigTipModelType getCurType() const { return m_type; }
    int getGroupCount() const { return static_cast<int>(m_groups->count()); }
    engine::Dictionary* getGroup(int index) const;

private:
    void appendGroup(engine::Dictionary* group);
    void appendFromArray(engine::Object* list, const char* typeKey);

    BigTipModelType m_type = BigTipAltarSky;
    engine::RefPtr<engine::Array> m_groups;
    int m_groupNumber = 0;
    engine::WeakPtr<engine::Object> m_serverData;
};
