#include "config/FriendConfigList.h"

#include "config/FriendGradeConfig.h"
#include "config/base/TableFile.h"
#include "config/base/TableRow.h"
#include "engine/Create.h"

#include <algorithm>

FriendConfigList::FriendConfigList() : m_pGrades(engine::Dictionary::create()) {
    m_pFile = TableFile::readRelative("config/city/tb_cfg_friend_grade.plist");
    if (!m_pFile) return;
    for (engine::DictElement* e : *m_pFile) {
        auto* cfg = engine::create<FriendGradeConfig>();
        cfg->setFriendGrade(TableRow::toInt(e->getStrKey()));
        cfg->setFavor(TableRow(e->getObject()).integer("Favor"));
        m_pGrades->setObject(cfg, TableRow::key(cfg->getFriendGrade()));
        m_maxGrade = std::max(m_maxGrade, cfg->getFriendGrade());
    }
}

FriendConfigList::~FriendConfigList() {
    m_pGrades->removeAllObjects();
}

FriendGradeConfig* FriendConfigList::grade(int n) const {
    return dynamic_cast<FriendGradeConfig*>(m_pGrades->objectForKey(TableRow::key(n)));
}

int FriendConfigList::getFriendGrade(int favor) {
    // From the highest grade, so that a gap in the grades hides none above it.
    for (int n = m_maxGrade; n >= 1; --n) {
        FriendGradeConfig* g = grade(n);
        if (g && favor >= g->getFavor()) return g->getFriendGrade();
    }
    return 0;
}

int FriendConfigList::getFavorByGrade(int n) {
    if (n > m_maxGrade)
        n = m_maxGrade;
    else if (n < 1)
        return 0;
    FriendGradeConfig* g = grade(n);
    return g ? g->getFavor() : 0;
}
