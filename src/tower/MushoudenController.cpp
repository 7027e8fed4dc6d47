/*
 * Takes the instance and partner replies into engine containers that the panels read back, and
 * moves the player between the instance tabs and the partner selection. Each instance reply
 * rebuilds the lists and prices from nothing. Both moves between the panels raise BattleGlobal's
 * operating flag before they close one, which keeps MushoudenView::toCheckGotoCity from changing
 * the scene.
 */
#include "tower/MushoudenController.h"

#include "battle/BattleViewIds.h"
#include "battle/scenes/BattleGlobal.h"
#include "engine/Create.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "tower/model/TeamWardInfo.h"
#include "ui/PopUpViewManager.h"

int MushoudenController::m_nBackupIndex = 1;

void MushoudenController::enter(int back) {
    ++m_entries;
    m_lastFrom = back;
    panels()->open(ViewIds::kTeamInstanceFirst, PanelArgs{.first = back ? 1 : 0});
}

void MushoudenController::enterSelectPartner(TeamWardInfo* ward) {
    // Tested before anything closes, so a refusal leaves the tabs as they are.
    if (!ward || !PanelCatalog::shared().find(ViewIds::kTeamInstanceSecond)) return;
    Singleton<BattleGlobal>::instance()->setIsOperationing(true);
    m_nBackupIndex = ward->m_difficult;
    panels()->close(ViewIds::kTeamInstanceFirst);
    panels()->open(ViewIds::kTeamInstanceSecond,
                   PanelArgs{.first = ward->m_teamWardId, .second = ward->m_difficult});
}

void MushoudenController::onPanelCBBack() {
    Singleton<BattleGlobal>::instance()->setIsOperationing(true);
    panels()->close(ViewIds::kTeamInstanceSecond);
    enter(1);
}

MushoudenController::MushoudenController()
    : m_pAll(engine::Array::create()), m_pByDifficulty(engine::Dictionary::create()),
      m_pCosts(engine::Dictionary::create()), m_pPartners(engine::create<SelectPartnerInfo>()) {
    // The member is static and would otherwise keep the difficulty of an earlier controller.
    m_nBackupIndex = 1;
}

void MushoudenController::setMushoudenViewInfo(engine::Object* reply) {
    // Emptied before the body is looked at: a reply without one leaves empty lists, not the former
    // ones.
    m_pByDifficulty = engine::Dictionary::create();
    m_pAll = engine::Array::create();
    m_pCosts = engine::Dictionary::create();
    engine::Dictionary* body = NetReply::body(reply);
    if (!body) return;
    if (auto* wards = dynamic_cast<engine::Array*>(body->objectForKey("TeamWards")))
        for (engine::Object* o : *wards) {
            auto* entry = dynamic_cast<engine::Dictionary*>(o);
            if (!entry) continue;
            TeamWardInfo* ward = TeamWardInfo::createFrom(entry);
            m_pAll->addObject(ward);
            auto* list = dynamic_cast<engine::Array*>(m_pByDifficulty->objectForKey(ward->m_difficult));
            if (!list) {
                list = engine::Array::create();
                m_pByDifficulty->setObject(list, ward->m_difficult);
            }
            // Searched from the end for the last smaller id. With 3 and 7 listed, 5 stops at the 3
            // and lands at 1, between them; without a smaller id it stays at 0.
            unsigned at = 0;
            for (unsigned i = list->count(); i > 0; --i)
                if (static_cast<TeamWardInfo*>(list->objectAtIndex(i - 1))->m_teamWardId <
                    ward->m_teamWardId) {
                    at = i;
                    break;
                }
            list->insertObject(ward, at);
        }
    auto* resets = dynamic_cast<engine::Dictionary*>(body->objectForKey("ResetCfg"));
    // The reply keys its rows by text ("1" to "3"), the prices here by number; each of the three
    // gets an entry even without a row.
    for (int d = 1; d <= 3; ++d) {
        auto* row =
            resets ? dynamic_cast<engine::Dictionary*>(resets->objectForKey(std::to_string(d))) : nullptr;
        m_pCosts->setObject(engine::Integer::create(row ? ReplyNumber::intOf(row, "ResetCost") : 0), d);
    }
}

engine::Array* MushoudenController::getMushoudenViewInfo(int difficulty) const {
    auto* list = dynamic_cast<engine::Array*>(m_pByDifficulty->objectForKey(difficulty));
    // This array is not kept in the dictionary, so additions to it would be lost.
    return list ? list : engine::Array::create();
}

int MushoudenController::getCostByDifficult(int difficulty) const {
    auto* cost = dynamic_cast<engine::Integer*>(m_pCosts->objectForKey(difficulty));
    return cost ? cost->getValue() : 0;
}

void MushoudenController::setSelectPartnerViewInfo(engine::Object* reply) {
    m_pPartners = engine::create<SelectPartnerInfo>();
    m_pPartners->read(NetReply::body(reply));
}
