/*
 * Turns a report reply into a sorted list of models and looks them up by id. Each reply starts a
 * new array, so nothing carries over from the previous one.
 */
#include "arena/BattleReportControl.h"

BattleReportControl::BattleReportControl()
    : m_pReports(engine::RefPtr<engine::Array>::adopt(new engine::Array())) {}

void BattleReportControl::getBattleReportFromService(engine::Dictionary* reply) {
    // Replaced before the reply is read, so a null reply or one without a list leaves an empty
    // list, never a null one.
    m_pReports = engine::RefPtr<engine::Array>::adopt(new engine::Array());
    engine::Object* body = reply ? reply->objectForKey("body") : nullptr;
    engine::Array* list = dynamic_cast<engine::Array*>(body);
    if (auto* d = dynamic_cast<engine::Dictionary*>(body))
        list = dynamic_cast<engine::Array*>(d->objectForKey("BattleReport"));
    if (!list) return;
    for (engine::Object* entry : *list) {
        auto* report = dynamic_cast<engine::Dictionary*>(entry);
        // The first entry that is not a dictionary ends the reading; the models before it are kept
        // and sorted.
        if (!report) break;
        BattleReportModel* model = BattleReportModel::create();
        model->read(report);
        m_pReports->addObject(model);
    }
    sortById(m_pReports.get());
}

void BattleReportControl::sortById(engine::Array* reports) {
    if (!reports || reports->count() < 2) return;
    const unsigned int n = reports->count();
    for (unsigned int i = 0; i + 1 < n; ++i)
        for (unsigned int j = 0; j + 1 < n - i; ++j) {
            auto* left = dynamic_cast<BattleReportModel*>(reports->objectAtIndex(j));
            auto* right = dynamic_cast<BattleReportModel*>(reports->objectAtIndex(j + 1));
            // The strict comparison keeps equal ids in order. Ids 3, 5, 8 become 5, 8, 3 after the
            // first pass and 8, 5, 3 after the second.
            if (left && right && left->getBrBattleReportId() < right->getBrBattleReportId())
                reports->exchangeObjectAtIndex(j, j + 1);
        }
}

BattleReportModel* BattleReportControl::getBattleReportModelById(int id) const {
    for (engine::Object* o : *m_pReports)
        if (auto* model = dynamic_cast<BattleReportModel*>(o); model && model->getBrBattleReportId() == id)
            return model;
    return nullptr;
}
