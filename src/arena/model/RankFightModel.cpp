/*
 * Keeps the last dictionary reply; null or another type leaves it unchanged.
 */
#include "arena/model/RankFightModel.h"

void RankFightModel::getModelInfo(engine::Object* reply) {
    if (auto* dict = dynamic_cast<engine::Dictionary*>(reply)) m_pInfo = dict;
}
