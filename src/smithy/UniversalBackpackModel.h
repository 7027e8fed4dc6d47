// UniversalBackpackModel: the inheritance's shared state. It asks for the bag (13061) and turns its
// equipment into the picker's rows of four, without the pieces that sit in the two slots; it computes
// the value a pass-on piece gives and the level the receiving piece reaches; it keeps the drag flag and
// the inheritance panel's widgets for the picker's buttons.
//
// Rules:
// - The bag is asked through the request helper with the spinner, until its reply or its time-out; a
//   second ask may go beside the first, and a refused reply shows nothing.
// - Only a 13061 reply with "flag" 1 brings bag goods ("GS", "Size"), late or not; another, the
//   time-out or an ask that could not go leaves none, and the exchange button stays hidden and off
//   until a later accepted reply.
// - Rows: row r holds the pieces 4r .. 4r + 3 (the GoodsType 1 entries of "GS" in the reply's order);
//   the excluded ids (the two choices) are left out; 0 and -1 exclude nothing.
// - setcost: the strengthen costs of the pass-on piece's levels 1 to L summed.
// - setStrengtheningLV: levels bought in turn while the value lasts, a remainder of exactly 0 still
//   buying one, never past the table's highest level ("EquipStrengthen" of the goods table) nor, for a
//   worn receiving piece, the player's level plus their level offset. Those limits only cap what is
//   added: the level reached is never below the receiving piece's own level.
// - Without "EquipStrengthen" or a cost row up to the level reached no inheritance is offered (value
//   0, the receiving piece's own level), logged.
// Lives for the process. Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Node.h"

#include <vector>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class EquipModel;
class GeneralModel;
class Inheritance;
class RequestDesk;
class UniversalBackpack;
class XButton;
class XCustomButton;

class UniversalBackpackModel : public Singleton<UniversalBackpackModel>, public engine::Object {
public:
    static constexpr int kBagType = 13061;
    static constexpr int kRowSize = 4;
    static constexpr int kExchangeButtonTag = 100;

    UniversalBackpackModel();

    // Bag data.
    bool callServer();
    void getServerInfo(engine::Object* reply);
    bool setInheritanceModelData();
    engine::Array* getInheritanceModelData() const { return m_rows.get(); }
    engine::Array* getEquipList() const { return m_equips.get(); }
    engine::Dictionary* getBagGoods() const { return m_bagGoods.get(); }
    int getBackPackSize() const { return m_bagSize; }

    // Exclusions.
    void setUpdateDate1(int id);
    void setUpdateDate2(int id);
    void updateDate();
    void updateDate1();
    void updateDate2();
    int getUpdateDate1ID() const { return m_chosen1; }
    int getUpdateDate2ID() const { return m_chosen2; }

    // Arithmetic.
    void setcost(const EquipModel* item);
    int getcost() const { return m_cost; }
    void setStrengtheningLV(const EquipModel* item);
    int getStrengtheningLV() const { return m_level; }
    void setCurrentStrengtheningLV() { m_maxLevel = highestLevel(); }
    int getCurrentStrengtheningLV() const { return m_maxLevel; }
    // The number of strengthen levels the table has.
    static int highestLevel();

    // Plain state.
    void setSelectNo(int n) { m_selectNo = n; }
    int getSelectNo() const { return m_selectNo; }
    void setTouchState(bool dragging) { m_dragging = dragging; }
    bool getTouchState() const { return m_dragging; }
    void setIsBackPack(bool worn) { m_worn = worn; }
    bool getIsBackPack() const { return m_worn; }
    void setEquipTypeByChuan(int type) { m_typeChuan = type; }
    int getEquipTypeByChuan() const { return m_typeChuan; }
    void setEquipTypeByCheng(int type) { m_typeCheng = type; }
    int getEquipTypeByCheng() const { return m_typeCheng; }

    // The inheritance panel's widgets (owned by its scene graph).
    void setSourceSize(engine::Node* slot, engine::Sprite* picture);
    engine::Node* getSourceSize() const { return m_sourceSlot.get(); }
    engine::Sprite* getSourceSpr() const { return m_sourcePicture.get(); }
    void setTarSize(engine::Node* slot, engine::Sprite* picture);
    engine::Node* getTarSize() const { return m_targetSlot.get(); }
    engine::Sprite* getTarSpr() const { return m_targetPicture.get(); }
    void setShowApanl(engine::Node* layer) { m_dragLayer = layer; }
    engine::Node* getShowApanl() const { return m_dragLayer.get(); }
    void setShowNode(engine::Node* area) { m_pickerArea = area; }
    engine::Node* getShowNode() const { return m_pickerArea.get(); }
    void setOldNum(engine::LabelTTF* l);
    engine::LabelTTF* getOldNum() const;
    void setNewNum(engine::LabelTTF* l);
    engine::LabelTTF* getNewNum() const;
    void setRightSpr(engine::Sprite* s);
    engine::Sprite* getRightSpr() const;
    void setEquipName(engine::LabelTTF* l);
    engine::LabelTTF* getEquipName() const;
    void setTip(engine::LabelTTF* l);
    engine::LabelTTF* getTip() const;
    void setSourceEquipQiangHuaLvTTF(engine::LabelTTF* l);
    engine::LabelTTF* getSourceEquipQiangHuaLvTTF() const;
    void setTarEquipQiangHuaLvTTF(engine::LabelTTF* l);
    engine::LabelTTF* getTarEquipQiangHuaLvTTF() const;
    void setXbutton(engine::Node* button) { m_inheritButton = button; }
    engine::Node* getXbutton() const { return m_inheritButton.get(); }
    void setBackPackPoint(UniversalBackpack* picker);
    UniversalBackpack* getBackPackPoint() const;
    void setEquipCellBySex(const std::vector<engine::Node*>& cells);
    std::vector<engine::Node*> getEquipCellBySex() const;
    void setInheritancePoint(Inheritance* panel);
    Inheritance* getInheritancePoint() const;
    // The result line, once both sides are chosen (BuildListModel): when the level reached is above the
    // receiving piece's own, "+old" and "+new" with the arrow, the piece's name in its quality colour, an
    // empty tip and the inherit button on (true); otherwise the button off, the levels, the arrow and the
    // name cleared and the tip "chuanChengFailure". With a side empty nothing changes (false).
    bool showResult(const EquipModel* receiving);
    // A piece's configured name in the quality colour of its type, shown.
    static void showName(engine::LabelTTF* label, int equipType);
    // The inherit button (a text or a picture button) on or off.
    void setInheritEnabled(bool on);
    // The holder and its child tag 100, the exchange button.
    void setExchangeBut(engine::Node* holder);
    XCustomButton* getExchangeBut() const;

private:
    // Rebuilds the equipment list and the rows without the ids given.
    void rebuild(std::initializer_list<int> excluded);
    void updateDate1and2();
    void showExchange(bool on);
    // The cost of reaching level k for the type; 0 when the table has no such row.
    static int levelCost(int type, int k);

    int m_selectNo = 0;
    bool m_dragging = false;
    int m_maxLevel = 0;
    engine::RefPtr<RequestDesk> m_pDesk; // the bag's asks
    engine::RefPtr<engine::Array> m_rows;
    engine::RefPtr<engine::Array> m_equips;
    engine::RefPtr<engine::Dictionary> m_bagGoods;
    int m_bagSize = 0;
    engine::WeakPtr<engine::Node> m_sourceSlot;
    engine::WeakPtr<engine::Node> m_targetSlot;
    engine::WeakPtr<engine::Sprite> m_sourcePicture;
    engine::WeakPtr<engine::Sprite> m_targetPicture;
    engine::WeakPtr<engine::Node> m_dragLayer;
    int m_chosen1 = 0;
    int m_chosen2 = 0;
    int m_cost = 0;
    int m_level = 0;
    engine::WeakPtr<engine::Node> m_oldNum;
    engine::WeakPtr<engine::Node> m_newNum;
    engine::WeakPtr<engine::Node> m_arrow;
    engine::WeakPtr<engine::Node> m_name;
    engine::WeakPtr<engine::Node> m_tip;
    engine::WeakPtr<engine::Node> m_inheritButton;
    engine::WeakPtr<engine::Node> m_pickerArea;
    engine::WeakPtr<engine::Node> m_sourceLevel;
    engine::WeakPtr<engine::Node> m_targetLevel;
    engine::WeakPtr<engine::Node> m_picker;
    std::vector<engine::WeakPtr<engine::Node>> m_cells;
    int m_typeChuan = 0;
    int m_typeCheng = 0;
    engine::WeakPtr<engine::Node> m_panel;
    bool m_worn = false;
    engine::WeakPtr<engine::Node> m_exchangeHolder;
};
