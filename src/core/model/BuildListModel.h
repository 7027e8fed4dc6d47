// BuildListModel: the player's city buildings by id, and the friends' gift boxes (types 501 to 516) in a
// second list, each in insertion order (a record replacing one of the same id counts as inserted last).
//
// Filled from the login reply: setBuildListInfo makes one record per server dictionary, of the record
// class of its type (the lord's mansion 1 an AcademyModel when sent with an id of 1 or more, JunXuSuoModel
// 2, ZhuBiChangeModel 5, BarracksModel 8, LiFanYuanModel 10, TieJiangPuModel 11, also the smithy link,
// ZhaoXinGuangModel 13, LegionModel 15, WallModel 19, also the wall link; a plain record otherwise); the
// academy, barracks and legion records are handed to their controllers through BuildListPort.
// A non-empty fill is the whole city and replaces both lists; a null or empty one changes nothing.
// Then the login's interacting generals, treasure-gathering time, generals' data and gift data, and
// the look-ups of the panels by id and by type (types compared as 16-bit values; a gift box's type
// looks in the gift list). It also keeps the choices of the equipment-inheritance panels, which only use
// it as a shared place (the objects held weakly). Reached as Singleton<BuildListModel>::instance().
// Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "core/model/BuildingModel.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"

#include <vector>

class GeneralModel;
class TieJiangPuModel;
class WallModel;
class LiFanYuanModel;

class BuildListModel : public engine::Object, public Singleton<BuildListModel> {
public:
    BuildListModel();
    ~BuildListModel() override;

    // Replaces the lists from the server array (see above); returns how many of its buildings occupy a
    // worker (BuildingModel::occupiesWorker), never more than the records made. The lord's mansion's
    // level goes to the player and the stock limit is updated.
    int setBuildListInfo(engine::Array* buildings);
    // The general ids that can interact, each text's leading integer; an empty or null array keeps the
    // ids held.
    void setInteractGids(engine::Array* gids);
    const std::vector<int>& getInteractGids() const { return m_interactGids; }
    // City map: whether that general can interact, and emptying the list once the good wine was opened.
    bool haveInteractGids(int id) const;
    void clearInteractGids() { m_interactGids.clear(); }
    void removeInteractGidById(int id);
    // The earlier of the time held and time wins; 0 clears it. Dispatches "OPEN_JUBAO_COUNT_DOWN" when a
    // time is held after the call.
    void setJubaoTime(long time);
    long getJubaoTime() const { return m_jubaoTime; }
    // A copy of the generals' data (an empty array for null).
    void setGeneralsInfo(engine::Array* generals);
    engine::Array* getGeneralsInfo() const { return m_pGenerals.get(); }
    // A copy replaces the gift data; an empty or null array clears it.
    void setGiveInfo(engine::Array* gifts);
    engine::Array* getGiveInfo() const { return m_pGiveInfo.get(); }
    // A copy of the smithy's goods counts, under "PropNum" of the holder getEquipPropDic gives.
    void setEquipPropDic(engine::Dictionary* goods);
    engine::Dictionary* getEquipPropDic() const { return m_pEquipProp.get(); }
    std::size_t getBuildCount() const { return m_pBuildList->count(); }
    engine::Dictionary* getBuildListInfo() const { return m_pBuildList.get(); }
    engine::Dictionary* getGiveListInfo() const { return m_pGiveList.get(); }

    // Into the gift list for a gift box's type, else the building list, under its id in decimal.
    void insertBuildInfo(BuildingModel* model);
    void removeBuildModel(long id, bool giftFlag);
    // The record of that id in the gift list (giftFlag) or the building list; null when there is none.
    BuildingModel* getBuildInfoFromID(long id, bool giftFlag) const;
    // The first record of the type; null when none.
    BuildingModel* getBuildinginfoByType(int type) const;
    // A new array of every record of the type (empty when none).
    engine::Array* getBuildsByType(int type) const;
    int getBuildSumByType(int type) const;
    // The first record's id of the type; 1 when there is none.
    int getBuildIDBybuildType(int type) const;
    // The first record of the type being built (state 1); null when none.
    BuildingModel* getBuildinginfoCreatingByType(int type) const;
    // The lord's mansion's level; 1 without one.
    int getGeneralLevel() const;
    // 2 when the player's lord's mansion is above level 10, else 1.
    int getGradebyjiangjunfuLevel() const;
    // The distinct types other than the lord's mansion, ascending.
    std::vector<int> getAllBuildType() const;
    // A new array of the producing buildings (types 2, 5, 4 and 3, in that order).
    engine::Array* getProductionBuildings() const;
    // The copper banks' (type 4) and military-fund stores' (type 3) stock: no record holds a capacity,
    // so both are 0.
    int getCopper() const { return 0; }
    int getJCoin() const { return 0; }
    LiFanYuanModel* getLiFanYuanModel() const;
    TieJiangPuModel* getBlacksmithModel() const { return m_pBlacksmith.get(); }
    WallModel* getWallModel() const { return m_pWall.get(); }
    int getWallLevel() const;
    // {"id", "time"} in decimal: of the buildings being built or upgraded with time left, the one that
    // finishes first (its end time minus the server time; the first of a tie); both "0" when none.
    engine::Dictionary* getShortestBuilding() const;

    // The smithy's counters (0 without a smithy); the count is clamped to 0 .. the maximum.
    int getCanStrengthenSum() const;
    void setCanStrengthenSum(int count);
    int getMaxCanStrengthenSum() const;
    void setMaxCanStrengthenSum(int count);
    int getStrengthenMaterialNum() const;
    void setStrengthenMaterialNum(int num);

    // The equipment-inheritance panels' choices: the passing-on side (Chuan) and the receiving side
    // (Cheng). The object, the general and the offered generals are held weakly.
    void setEquipPartChuan(int part) { m_equipPartChuan = part; }
    int getEquipPartChuan() const { return m_equipPartChuan; }
    void setEquipPartCheng(int part) { m_equipPartCheng = part; }
    int getEquipPartCheng() const { return m_equipPartCheng; }
    void setChuan(bool chosen) { m_bChuan = chosen; }
    bool getChuan() const { return m_bChuan; }
    void setCheng(bool chosen) { m_bCheng = chosen; }
    bool getCheng() const { return m_bCheng; }
    void setObj(engine::Object* object) { m_pObj = object; }
    engine::Object* getObj() const { return m_pObj.get(); }
    void setGenderal(GeneralModel* general);
    GeneralModel* getGeneral() const;
    void setChuanEquipID(int id) { m_chuanEquipId = id; }
    int getChuanEquipID() const { return m_chuanEquipId; }
    void setChengEquiID(int id) { m_chengEquipId = id; }
    int getChengEquipID() const { return m_chengEquipId; }
    void setSource(int index) { m_source = index; }
    int getSource() const { return m_source; }
    void setTar(int index) { m_target = index; }
    int getTar() const { return m_target; }
    void setGeneralIDChuan(int id) { m_generalIdChuan = id; }
    int getGeneralIDChuan() const { return m_generalIdChuan; }
    void setGeneralIDCheng(int id) { m_generalIdCheng = id; }
    int getGeneralIDCheng() const { return m_generalIdCheng; }
    void setEquipTypeChuan(int type) { m_equipTypeChuan = type; }
    int getEquipTypeChuan() const { return m_equipTypeChuan; }
    void setEquipTypeCheng(int type) { m_equipTypeCheng = type; }
    int getEquipTypeCheng() const { return m_equipTypeCheng; }
    void setGeneralByArr(engine::Array* generals) { m_pGeneralsOffered = generals; }
    engine::Array* getGeneralByArr() const { return m_pGeneralsOffered.get(); }

private:
    // The record class of the type, null when the dictionary makes no record.
    static BuildingModel* makeRecord(int type, engine::Dictionary* info);
    engine::Dictionary* listOfType(int type) const;

    engine::RefPtr<engine::Dictionary> m_pEquipProp;
    engine::RefPtr<engine::Dictionary> m_pBuildList;
    engine::RefPtr<engine::Dictionary> m_pGiveList;
    long m_jubaoTime = 0;
    std::vector<int> m_interactGids;
    engine::WeakPtr<TieJiangPuModel> m_pBlacksmith;
    engine::WeakPtr<WallModel> m_pWall;
    engine::RefPtr<engine::Array> m_pGenerals;
    engine::RefPtr<engine::Array> m_pGiveInfo;
    int m_equipPartChuan = 0;
    int m_equipPartCheng = 0;
    bool m_bChuan = false;
    bool m_bCheng = false;
    engine::WeakPtr<engine::Object> m_pObj;
    engine::WeakPtr<engine::Object> m_pGeneral;
    int m_chuanEquipId = 0;
    int m_chengEquipId = 0;
    int m_source = 0;
    int m_target = 0;
    int m_generalIdChuan = 0;
    int m_generalIdCheng = 0;
    int m_equipTypeChuan = 0;
    int m_equipTypeCheng = 0;
    engine::WeakPtr<engine::Array> m_pGeneralsOffered;
};
