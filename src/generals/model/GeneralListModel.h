// GeneralListModel: the player's roster of generals by general id, and the formation dictionary.
//
// setGeneralListInfo adds or replaces a record per server dictionary ("GeneralId", "GeneralType") and
// never removes one; setEmbattleGeneral copies every entry of a formation dictionary under its key.
// The rest of the record and the roster's look-ups join this same list.
// Reached as Singleton<GeneralListModel>::instance(). Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Dictionary.h"
#include "engine/Object.h"
#include "generals/model/GeneralModel.h"

#include <map>

namespace engine {
class Array;
}

class GeneralListModel : public Singleton<GeneralListModel>, public engine::Object {
public:
    void setGeneralListInfo(engine::Array* generals);
    GeneralModel* getGeneralModelById(int id) const;
    std::size_t getGeneralCount() const { return m_generals.size(); }

    void setEmbattleGeneral(engine::Dictionary* formation);
    engine::Dictionary* getEmbattleGeneral() const { return m_pEmbattle.get(); }

    // The vassal building's resistance list: keeps body "Revenge" of a 15126 reply with "flag" 1 (an
    // array; anything else keeps none).
    void setResistInfo(engine::Dictionary* reply);
    engine::Array* getResistInfo() const { return m_pResist.get(); }

private:
    std::map<int, engine::RefPtr<GeneralModel>> m_generals;
    engine::RefPtr<engine::Array> m_pResist;
    engine::RefPtr<engine::Dictionary> m_pEmbattle;
};
