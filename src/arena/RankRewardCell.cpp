/*
 * Fills one list row from the reward box the model holds under an id, and switches the row between
 * its plain and its selected look. The row is bound to its layout once in init; initContent can
 * then refill it for another id. Filling gives the band its unselected colour, so a caller that
 * refills a selected row must call setSelectState afterwards.
 */
#include "arena/RankRewardCell.h"

#include "core/model/RankFightModel.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/base/SystemStyle.h"

RankRewardCell* RankRewardCell::create(int id) {
    return engine::create<RankRewardCell>([id](RankRewardCell* c) { return c->init(id); });
}

bool RankRewardCell::init(int id) {
    if (!Layer::init()) return false;
    m_index = id;
    if (!buildLayout(this, {"RankRewardCell",
                            "rankFightCell.ccbi",
                            {node(m_pBright, "4"), node(m_pNormal, "1"), node(m_pSelectedBg, "3"),
                             node(m_pBand, "2")}}))
        return false;
    initContent(id);
    return true;
}

// Equal ends are tested first, so 5 to 5 gives "5" however large the rank. An upper end of exactly
// kOpenEnd still counts as closed and is printed; from 1000000 on it is dropped, so 5001 to
// 1000000 gives "5001~".
std::string RankRewardCell::bandText(const RankRewardModel& box) {
    if (box.getRankFrom() == box.getRankTo()) return std::to_string(box.getRankFrom());
    if (box.getRankTo() <= kOpenEnd)
        return std::to_string(box.getRankFrom()) + "~" + std::to_string(box.getRankTo());
    return std::to_string(box.getRankFrom()) + "~";
}

void RankRewardCell::initContent(int id) {
    m_index = id;
    RankRewardModel* box = Singleton<RankFightModel>::instance()->getRankRewardModelByIndex(id);
    if (!box) {
        // No box of that id: nothing of an earlier one stays on the row.
        if (m_pBand) m_pBand->setString("");
        if (m_pBright) m_pBright->setVisible(false);
        return;
    }
    if (m_pBand) {
        SystemStyle* style = ::style();
        style->setDefaultFont(m_pBand, static_cast<float>(style->getFontSize16()), static_cast<DEFCOLOR>(32),
                              "FZZhunYuan-M02S");
        m_pBand->setString(
            panelText(box->getRankTo() > kOpenEnd ? "secTion" : "rank", {bandText(*box)}).c_str());
    }
    if (m_pBright) m_pBright->setVisible(box->getBright() == 1);
}

void RankRewardCell::setSelectState(bool on) {
    m_selected = on;
    if (m_pNormal) m_pNormal->setVisible(!on);
    if (m_pSelectedBg) m_pSelectedBg->setVisible(on);
    // The backgrounds are switched before this test, so a row without a band label still shows its
    // selection.
    if (!m_pBand) return;
    SystemStyle* style = ::style();
    style->setDefaultFont(m_pBand, static_cast<float>(style->getFontSize16()),
                          static_cast<DEFCOLOR>(on ? 44 : 32), "FZZhunYuan-M02S");
}
