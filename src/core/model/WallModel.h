// WallModel: the record of the city wall (type 19) with its defence numbers: one decimal text per
// defence soldier (soldier class 3 of the soldier table), from the hub's defence reply ("DefenseNum").
#pragma once

#include "core/model/BuildingModel.h"
#include "engine/Dictionary.h"

class WallModel : public BuildingModel {
public:
    explicit WallModel(engine::Dictionary* info) : BuildingModel(info) {}

    // For every class-3 soldier, the text numbers holds under its id ("" when it lacks one); "0" for
    // each when numbers is null or empty. Other ids are ignored.
    void setDefenseNum(engine::Dictionary* numbers);
    engine::Dictionary* getDefenseNum() const { return m_pDefenseNum.get(); }
    // The number stored for that soldier id; 0 when none is.
    int getDefenseSumBy(int soldierId) const;
    void requestInfo() {}
    void getInfoFromServer() {}
    void setCurLevelByType(int, int) {}

private:
    engine::RefPtr<engine::Dictionary> m_pDefenseNum;
};
