/*
 * Rebuilds a numbered list of achievement models from a reply and searches it for claimable rows.
 * The text of the row number is the link between filling and reading: getAchievementInfo turns its
 * index into the same text under which the model was stored.
 */
#include "buildings/model/AchievementModelList.h"

#include "buildings/model/AchievementModel.h"

AchievementModelList::AchievementModelList() : m_pList(engine::Dictionary::create()) {}

void AchievementModelList::setAchievementListInfo(engine::Dictionary* achieves) {
    m_pList->removeAllObjects();
    if (!achieves) return;
    int row = 0;
    for (engine::DictElement* element : *achieves) {
        // A value that is not a dictionary reaches create as null, yet still uses up a row number.
        m_pList->setObject(AchievementModel::create(dynamic_cast<engine::Dictionary*>(element->getObject())),
                           std::to_string(row));
        ++row;
    }
}

AchievementModel* AchievementModelList::getAchievementInfo(int row) const {
    if (row < 0) return nullptr;
    return dynamic_cast<AchievementModel*>(m_pList->objectForKey(std::to_string(row)));
}

int AchievementModelList::getWardNo() const {
    const int rows = static_cast<int>(m_pList->count());
    for (int row = 0; row < rows; ++row) {
        const AchievementModel* model = getAchievementInfo(row);
        if (model && model->isReadyToClaim()) return row + 1;
    }
    // This result also stands for a ready first row, so checCanReceiveAward is needed to tell the
    // two apart.
    return 1;
}

bool AchievementModelList::checCanReceiveAward() const {
    for (engine::DictElement* element : *m_pList) {
        const auto* model = dynamic_cast<AchievementModel*>(element->getObject());
        if (model && model->isReadyToClaim()) return true;
    }
    return false;
}
