// The academy's requests whose reply writes what the server changed hold the screen while they are out,
// and their reply, once let through, still writes it: a study's start (15052, the copper and the end
// time), its speed-up (15053, the level gained) and a blessing prayer (15021, the Mcoin charged once its
// effect has played).
#include "academy/AcademyController.h"
#include "academy/AcademyStudentPanel.h"
#include "academy/AcademyTechInfoPanel.h"
#include "academy/AcademyViewIds.h"
#include "academy/Ditan.h"
#include "config/GoodsConfig.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/model/AcademyModel.h"
#include "core/model/tagTECHITEM.h"
#include "engine/Dictionary.h"
#include "net/base/CJsonReader.h"
#include "support/HeldRows.h"
#include "support/PanelNetTest.h"
#include "ui/PopUpViewManager.h"

#include <gtest/gtest.h>

namespace {

AcademyController* academy() {
    return Singleton<AcademyController>::instance();
}

class AcademyHeldRequestsTest : public testsupport::HeldRows<PanelNetTest> {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        model = AcademyModel::create(dynamic_cast<engine::Dictionary*>(
            CJsonReader::CJsonToObject(R"({"BuildingId":"9","BuildingLevel":"3"})")));
        academy()->initModel(model.get());
        player()->setVipLevel(0);
        global()->setGoldDiscount(nullptr);
        goods()->setAltarLandFee(
            dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObject(R"({"1":"10","2":"20","3":"30"})")));
        game.accept(AcademyTechInfoPanel::kStartType, "{}");
        game.accept(AcademyStudentPanel::kSpeedUpType, "{}");
    }
    template <class T> static T* shown(int id) { return dynamic_cast<T*>(panels()->getPanelById(id)); }
    engine::RefPtr<AcademyModel> model;
};

TEST_F(AcademyHeldRequestsTest, EachStoringRequestHoldsTheScreenUntilItsReplyWritesItsChange) {
    AcademyItemModel* machine = model->getModelByTypeAddID(kTechMachine, 101);
    ASSERT_NE(machine, nullptr);
    const std::vector<testsupport::HeldRow> rows = {
        {"a study's start", AcademyTechInfoPanel::kStartType,
         [&] {
             player()->setCopper(1500);
             academy()->showSoldierInfoView(machine);
         },
         [&] { shown<AcademyTechInfoPanel>(ViewIds::kAcademyTechInfo)->clickStudentHD(); },
         [&] { return player()->getCopper() == 500 && machine->getEndTime() == 600; }},
        {"a study's speed-up", AcademyStudentPanel::kSpeedUpType,
         [&] {
             machine->setEndTime(3661);
             academy()->startStudent(machine);
             player()->setGold(1000);
             academy()->showStudentView(machine);
         },
         [&] { shown<AcademyStudentPanel>(ViewIds::kAcademyStudent)->speedUp(); },
         [&] { return machine->getCurLevel() == 1 && !model->hadStudenting(); }},
        {"a blessing prayer", Ditan::kDrawType,
         [&] {
             player()->setMcoin(1000);
             panels()->open(ViewIds::kDitan, PanelArgs{.first = 7});
         },
         [&] { shown<Ditan>(ViewIds::kDitan)->pray(1); }, [&] { return player()->getMcoin() == 980; }},
    };
    // On the virtual clock: the prayer's charge waits for its effect.
    checkHeldRows(rows, true);
}

} // namespace
