/*
 * Counts a study down one tick at a time and, when it reaches zero, raises the level and tells the
 * listeners. update calls finishStudent at the end of a countdown; a direct call finishes the
 * study at once.
 */
#include "core/model/AcademyItemModel.h"

#include "config/AcademyTable.h"
#include "core/base/GameEventListener.h"
#include "core/base/StringUtils.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/ReplyNumber.h"

#include <algorithm>

using namespace engine;

AcademyItemModel::AcademyItemModel(tagTECHITEM* item) : m_item(item ? item : new tagTECHITEM()) {}

AcademyItemModel* AcademyItemModel::create(tagTECHITEM* item) {
    auto* model = engine::create<AcademyItemModel>(item);
    return model;
}

std::string AcademyItemModel::keyOf(int type, int id) {
    return std::to_string(type) + "_" + std::to_string(id);
}

void AcademyItemModel::update() {
    // Noted before the count drops: an item at 0 goes to -1, is put back to 0 and does not finish,
    // while one at 1 reaches 0 and does.
    m_wasStudying = m_endTime > 0;
    --m_endTime;
    if (m_endTime > 0) return;
    m_endTime = 0;
    if (m_wasStudying) {
        finishStudent();
        m_wasStudying = false;
    }
}

void AcademyItemModel::finishStudent() {
    // A listener may drop the last other reference to this item; this one keeps it alive until the
    // function returns.
    RefPtr<AcademyItemModel> keep(this);
    m_endTime = 0;
    AcademyTable* table = Singleton<AcademyTable>::instance();
    const int max = table->getMaxLevel(m_item->type, m_item->id);
    // With a maximum of 10, level 9 becomes 10, 10 stays, and a 12 kept from the server falls to
    // 10.
    m_item->curLevel = std::min(ReplyNumber::add(m_item->curLevel, 1), std::max(max, 0));
    GameEventListener* bus = GameEventListener::shareGameEventListener();
    Dictionary* info = Dictionary::create();
    if (m_item->type == kTechInterior) {
        const tagTECHNOLOGYSIMPLEINFO row = table->getInterTechByIDAddLevel(m_item->id, m_item->curLevel);
        info->setObject(Integer::create(m_item->id), "interiorType");
        info->setObject(Integer::create(2), "bonusType");
        info->setObject(String::create(StringUtils::floatToString(row.interEffect)), "bonusValue");
        bus->dispatcherEvent("INTERIOR_BONUS_RESET", info);
    } else {
        info->setObject(Integer::create(m_item->curLevel), m_item->id);
        bus->dispatcherEvent("UPDATE_SOLDIERS_LEVEL_EVENT", info);
    }
    bus->dispatcherEvent(kFinishedEvent, this);
}
