/*
 * Shows one defence report in a row built from a tagged layout. init binds the nodes and sets the
 * unselected look, setInfo then copies a record's values into them, and setSelect swaps the two
 * backgrounds without touching those values. The cell keeps the report's id and not the record
 * itself.
 */
#include "arena/BattleReportCell.h"

#include "arena/model/BattleReportModel.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/base/ResourcePath.h"
#include "ui/base/SystemStyle.h"

namespace {
constexpr int kTextColour = 28;
} // namespace

BattleReportCell* BattleReportCell::create() {
    return engine::create<BattleReportCell>(&BattleReportCell::init);
}

bool BattleReportCell::init() {
    if (!Node::init()) return false;
    setCellNode(buildLayout(
        this, {"BattleReportCell",
               "BattleReportCell.ccbi",
               {node(m_pPortrait, "4"), node(m_pPortraitFrame, "10"), label(m_pTitle, "6"),
                label(m_pTime, "7"), label(m_pLevel, "9", nullptr, {12, 41}), node(m_pResult, "8"),
                node(m_pNormal, "1"), node(m_pSelectedBg, "2"), node(m_pHolder, "5")}}));
    if (!getCellNode()) return false;
    // The title and the time at the style's default size (a size below 0).
    for (engine::LabelTTF* text : {m_pTitle, m_pTime})
        style()->setDefaultFont(text, -1, kTextColour, SystemStyle::kDefFontName);
    // Starts with one background visible and the holder mark hidden, so the row looks right before
    // setInfo has run.
    setSelect(false);
    if (m_pHolder) m_pHolder->setVisible(false);
    return true;
}

void BattleReportCell::setSelect(bool selected) {
    m_selected = selected;
    if (m_pNormal) m_pNormal->setVisible(!selected);
    if (m_pSelectedBg) m_pSelectedBg->setVisible(selected);
}

void BattleReportCell::setInfo(BattleReportModel* report) {
    // A null report leaves the row and its stored id as they were.
    if (!report) return;
    m_reportId = report->getBrBattleReportId();
    // Result 1 picks the failure picture; any other value picks the success one. The path is also
    // kept for getResultPicture.
    m_result = ResourcePath::resourcePath(report->getBrDefenseResult() == 1
                                              ? "logo/battleReport/battlereportfailurelogo.png"
                                              : "logo/battleReport/battlereportsuccesslogo.png");
    showPicture(m_pResult, m_result);
    if (m_pTime) m_pTime->setString(report->getBrCreateTime().c_str());
    if (m_pLevel) m_pLevel->setString(std::to_string(report->getBrFighterLevel()).c_str());
    if (m_pHolder) m_pHolder->setVisible(report->getIsHolder() == 1);
    if (m_pPortrait) {
        showPicture(m_pPortrait,
                    Singleton<PathManager>::instance()->getPlayerIconFile(report->getFighterIconId()));
        // Fitted again for each report, as portraits may differ in size.
        fitWidth(m_pPortrait, m_pPortraitFrame);
    }
    const int kind = report->getBrbattleWay();
    // Kind 3 gives the attacker's name followed by text 3 of "reportBattleType". Kind 0 or 7
    // leaves the title already shown, which in a reused row is the previous report's.
    if (m_pTitle && kind >= 1 && kind <= 6)
        m_pTitle->setString((report->getBrFighterName() + kindText("reportBattleType", kind)).c_str());
}
