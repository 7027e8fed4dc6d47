// BackPackModel: one entry of the player's bag, as the bag reply (13061) lists it, or one made in code.
//
// What GoodsId and EquipType hold depends on the goods kind (GoodsType): 1 equipment (the owned
// equipment's id, its configuration type), 2 prop (the prop's id), 4 war book and 5 treasure (the owned
// record's "EquipId", its type), 10 gem (its gem type in EquipType). Strengthening is a sort key the
// orderings of BackPackModelList write; IsGou, IsShowIcon, ClickPos, Quality and StrengthenLv belong
// to the grids that show the entry. Main thread only.
#pragma once

#include "core/model/SortKeyStamp.h"
#include "engine/Geometry.h"
#include "engine/Object.h"

#include <cstdint>

namespace engine {
class Dictionary;
}

class BackPackModel final : public engine::Object {
public:
    // An entry made in code: GoodsId 1 and Quality 1, everything else zero.
    BackPackModel();
    static BackPackModel* create();
    // An entry of the reply: the seven keys read as integers (missing ones 0); null gives all zero.
    static BackPackModel* create(const engine::Dictionary* entry);
    void initWithEntry(const engine::Dictionary* entry);

    int getBagId() const { return m_BagId; }
    void setBagId(int v) { m_BagId = v; }
    int getUserId() const { return m_UserId; }
    void setUserId(int v) { m_UserId = v; }
    int getPosition() const { return m_Position; }
    void setPosition(int v) { m_Position = v; }
    int getGoodsType() const { return m_GoodsType; }
    void setGoodsType(int v) {
        m_GoodsType = v;
        SortKeyStamp::keyWritten();
    }
    int getGoodsId() const { return m_GoodsId; }
    void setGoodsId(int v) {
        m_GoodsId = v;
        SortKeyStamp::keyWritten();
    }
    int getGoodsNum() const { return m_GoodsNum; }
    void setGoodsNum(int v) { m_GoodsNum = v; }
    int getEquipType() const { return m_EquipType; }
    void setEquipType(int v) {
        m_EquipType = v;
        SortKeyStamp::keyWritten();
    }
    int getStrengthening() const { return m_Strengthening; }
    void setStrengthening(int v) {
        m_Strengthening = v;
        SortKeyStamp::strengtheningWritten();
    }
    bool getIsGou() const { return m_IsGou; }
    void setIsGou(bool v) { m_IsGou = v; }
    bool getIsShowIcon() const { return m_IsShowIcon; }
    void setIsShowIcon(bool v) { m_IsShowIcon = v; }
    engine::Point getClickPos() const { return m_ClickPos; }
    void setClickPos(const engine::Point& v) { m_ClickPos = v; }
    int getQuality() const { return m_Quality; }
    void setQuality(int v) { m_Quality = v; }
    int16_t getStrengthenLv() const { return m_StrengthenLv; }
    void setStrengthenLv(int16_t v) { m_StrengthenLv = v; }

private:
    int m_BagId = 0;
    int m_UserId = 0;
    int m_Position = 0;
    int m_GoodsType = 0;
    int m_GoodsId = 0;
    int m_GoodsNum = 0;
    int m_EquipType = 0;
    int m_Strengthening = 0;
    bool m_IsGou = false;
    bool m_IsShowIcon = false;
    engine::Point m_ClickPos;
    int m_Quality = 0;
    int16_t m_StrengthenLv = 0;
};
