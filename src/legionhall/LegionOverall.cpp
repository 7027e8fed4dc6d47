#include "legionhall/LegionOverall.h"

#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/String.h"
#include "legion/LegionController.h"
#include "legion/LegionViewIds.h"
#include "legion/model/LegionModel.h"
#include "net/base/NetReply.h"
#include "ui/PopUpViewManager.h"

using namespace engine;

namespace {
int intOf(Dictionary* d, const char* key) {
    auto* text = d ? dynamic_cast<String*>(d->objectForKey(key)) : nullptr;
    return text ? text->intValue() : 0;
}
} // namespace

LegionOverall* LegionOverall::create(LegionModel* model) {
    return engine::create<LegionOverall>(&LegionOverall::initWithModel, model);
}

bool LegionOverall::initWithModel(LegionModel* model) {
    if (!BaseView::init()) return false;
    m_pModel = model;
    setContentSize(Director::sharedDirector()->getWinSize());
    on("LEGION_SHOW_OVERALLREFRESH", callfuncO_selector(LegionOverall::refreshData));
    refreshData();
    return true;
}

void LegionOverall::refreshData(Object*) {
    request(kInfoType, nullptr, callfuncO_selector(LegionOverall::showLegionInfo), {.spinner = true});
}

void LegionOverall::showLegionInfo(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    LegionController* legion = Singleton<LegionController>::instance();
    Dictionary* mine = body ? dynamic_cast<Dictionary*>(body->objectForKey("MyInfo")) : nullptr;
    legion->setColonel(intOf(mine, "MemberType"));
    const int devote = intOf(mine, "DevoteCurrent");
    legion->setCurContribution(devote);
    legion->setCurContributionGold(intOf(body, "DevoteGold"));
    legion->setCurContributionCopper(intOf(body, "DevoteValue"));
    legion->setIsCrop(intOf(body, "IsCrop"));
    legion->setProductionNum(intOf(body, "ProductRest"));
    legion->setRewardState1(intOf(body, "IsFinPost1"));
    legion->setRewardState2(intOf(body, "IsFinPost2"));
    legion->setRewardState3(intOf(body, "IsFinPost3"));
    legion->setRewardComplete1(intOf(body, "IsAccPost1"));
    legion->setRewardComplete2(intOf(body, "IsAccPost2"));
    legion->setRewardComplete3(intOf(body, "IsAccPost3"));
    legion->setPurchaseState(intOf(body, "IsFinProcure"));
    legion->setPurchaseComplete(intOf(body, "IsAccProcure"));
    if (!m_pModel) return;
    m_pModel->applyInfo(body);
    m_pModel->setCanUseContribution(devote);
    m_pModel->setFightStartTime(intOf(body, "FightTime"));
    m_pModel->setFightEndTime(intOf(body, "FightEndTime"));
    m_pModel->setHasSoldier(intOf(body, "HasSoldier"));
}

void LegionOverall::showMembers() {
    panels()->open(ViewIds::kLegionMembers, PanelArgs{});
}
