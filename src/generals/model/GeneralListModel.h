// GeneralListModel: the roster of the player's generals by general id, with its look-ups, the grouped and
// sorted lists the panels show, the formation order and entries, the advancement candidates and the
// resist list.
//
// Rules:
// - One record per general id; every walk follows insertion order, and storing a different record under a
//   held id moves it to the end (the engine dictionary's rule), which decides the ties of the sorts.
// - Only a 15013 reply with "flag" 1 replaces the roster; a refused one leaves it as it was. Another
//   player's list never comes here (the general window keeps it for its own pages).
// - The formation reply rebuilds the roster from its base and army entries; a general already held keeps
//   its stats, equipment and skills, only the formation's fields change.
// - Sorts: descending by the configured quality of the general type, then (unless quality only) by
//   level; equal records keep their walk order. A type without a configuration row sorts as quality 0.
// Reached as Singleton<GeneralListModel>::instance(); released with the feature models. Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "core/model/GeneralModel.h"
#include "engine/Dictionary.h"
#include "engine/Geometry.h"
#include "engine/Object.h"

namespace engine {
class LabelTTF;
class Node;
class Sprite;
class Array;
} // namespace engine
class RecruitModel;

class GeneralListModel : public Singleton<GeneralListModel>, public engine::Object {
public:
    static constexpr int kListType = 15013;
    static constexpr const char* kReloadEvent = "UPDATA_GENERALLISTIFNO_FROM_SERVER";

    GeneralListModel();

    // A 15013 reply: only with "flag" 1 does body "Generals" replace the roster. Returns whether it did.
    bool onGeneralListFromServeBack(engine::Object* reply);
    // Empties the roster, then adds one full-form record per element up to the first that is no
    // dictionary.
    void updateGeneralListInfo(engine::Array* generals);
    // The same without emptying first: each record adds or replaces its id.
    void setGeneralListInfo(engine::Array* generals);
    void insertGeneralInfo(GeneralModel* general);
    // Replaces the held record of the dictionary's id with a full-form one; an id not held is dropped.
    void updateGeneralModelByInfo(engine::Dictionary* info);
    // Rebuilds the roster from a formation reply's body ("GeneralBases", "GeneralArmys").
    void saveEmbattleGeneralInfo(engine::Dictionary* body);
    // A new idle general of level 1 with its type's base stats.
    void addGeneralMess(int type, int id, int location);

    GeneralModel* getGeneralFromID(int id) const;
    GeneralModel* getGeneralInfo(int id) const { return getGeneralFromID(id); }
    engine::Dictionary* getGeneralListInfo() const { return m_pGenerals.get(); }
    int getGeneralSum() const { return static_cast<int>(m_pGenerals->count()); }
    std::size_t getGeneralCount() const { return m_pGenerals->count(); }
    GeneralModel* getGeneralInfoByGeneralType(int type) const;
    bool IsHaveGeneralType(int type) const { return getGeneralInfoByGeneralType(type) != nullptr; }
    int getGeneralIdByBuildindId(int building) const;
    int getEmbattleGeneralNum() const;
    int getEmbattleSoldierNumSum(int soldierType) const;

    // New arrays of GeneralModel records.
    static engine::Array* sortByQualityAndLevel(engine::Array* records, int count, bool qualityOnly);
    engine::Array* getAllGeneralInfoByState(bool qualityOnly) const;
    void setFistGeneralStareArr(engine::Array* records);
    engine::Array* getAllGeneralInfoByIndex() const;
    engine::Array* getGeneralInfoByUntState() const;
    engine::Array* getAdvanceGeneralByStare() const;
    int pointToHightQultGeneral() const;
    static int qualityOf(int generalType);

    // Advancement candidates, separate records; with mode 1 those whose "Quality" is below 3 are left out.
    void setAdvanceGeneralInfo(engine::Array* infos, int mode);
    engine::Dictionary* getAdvanceGeneralInfo() const { return m_pAdvance.get(); }

    // The recruiting hall's offers by slot: each type text of the array becomes a new recruitable offer
    // under its position; slots beyond the array keep what they held.
    void setStoreGeneral(engine::Array* types);
    RecruitModel* getStoreGeneral(int slot) const;

    // Formation panel's bars by index (held).
    void addGenralbar(engine::Object* bar, int index);
    engine::Object* getGeneralbar(int index) const;
    void removeGeneralBarByIndex(int index);
    void removeAllGeneralBar();

    void setEmbattleGeneral(engine::Dictionary* formation);
    engine::Dictionary* getEmbattleGeneral() const { return m_pEmbattle.get(); }

    // The vassal building's resist data: the whole 15126 reply, whatever its "flag" (null keeps none), for
    // the resist panel to read when it opens.
    void setResistInfo(engine::Dictionary* reply);
    engine::Dictionary* getResistInfo() const { return m_pResist.get(); }

    // The work-position icon: sprite shows the cached frame "Armskill" + position, the general type's
    // configured work position when position is below 1; no frame (or no position) leaves it as it is.
    void refreshGeneralPosition(engine::Sprite* sprite, int generalType, int position) const;
    // A general's name line: without an advance (below 1) the advance icon hides and the name stands 25
    // left of position, else the icon shows the advance's frame and the name stands at position; the
    // level label reads "L" + level, anchored at its bottom left, scaled 0.6 (scale on the tablet), just
    // after the name's text as the engine's fixed metrics measure it at the name's size (the metrics
    // are the same for every font name, the default font's included). The level label is any label
    // node (a font label or a bitmap-font one). otherSprite and the three last values are not used.
    static void updateNamelv(int advanceNum, int level, engine::Sprite* advanceIcon,
                             engine::Sprite* otherSprite, engine::LabelTTF* nameLabel,
                             engine::Node* levelLabel, const engine::Point& position, float scale, int, int,
                             int);

private:
    void addRecords(engine::Array* generals);
    // The records split by state into the first state, the second and the rest, each group sorted; the
    // rest comes between the two when restBetween.
    static engine::Array* grouped(engine::Array* records, int firstState, int secondState, bool restBetween,
                                  bool qualityOnly);

    engine::RefPtr<engine::Dictionary> m_pGenerals;
    engine::RefPtr<engine::Dictionary> m_pBars;
    engine::RefPtr<engine::Dictionary> m_pStore;
    engine::RefPtr<engine::Array> m_pFormationOrder;
    engine::RefPtr<engine::Dictionary> m_pEmbattle;
    engine::RefPtr<engine::Dictionary> m_pAdvance;
    engine::RefPtr<engine::Dictionary> m_pResist;
};
