#include "rewards/ImproveAbilityTip.h"

#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "net/base/NetReply.h"
#include "rewards/ImproveAbilityTipCell.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xCheckBox.h"

ImproveAbilityTip::ImproveAbilityTip() {
    initView();
}

void ImproveAbilityTip::initView() {
    if (!BaseView::init()) return;
    m_pRoot = build(
        {"ImproveAbilityTip", "ImproveAbilityTip.ccbi", {node(m_pListArea, "3"), node(m_pBoxPlace, "5")}});
    if (!m_pRoot) return;
    if (m_pListArea) {
        const engine::Size size = m_pListArea->getContentSize();
        m_pTable = ZZ_TableView::createTable(
            engine::Rect(m_pListArea->getPosition(), size),
            panels()->getTargetRelativeViewOffset(m_pRoot->getContentSize()) + m_pListArea->getPosition(),
            engine::kScrollViewDirectionHorizontal, engine::kTableViewFillTopDown);
        if (m_pTable) {
            m_pTable->setDelegate(this);
            m_pTable->setRowNumber(kColumns);
            m_pTable->setIsScroll(false);
            m_pTable->setRowHight(size.width / kColumns);
            m_pTable->reloadData();
            addChild(m_pTable);
        }
    }
    m_pNoTipBox = xCheckBox::create();
    if (m_pNoTipBox) {
        addChild(m_pNoTipBox);
        m_pNoTipBox->setFun(this, callfunc_selector(ImproveAbilityTip::chkBoxBtn_Event));
        if (m_pBoxPlace)
            m_pNoTipBox->setPosition(m_pBoxPlace->getPosition() -
                                     engine::Point(m_pNoTipBox->getContentSize().width / 2, 0));
        m_pNoTipBox->setText(text("ImpAbility_NoTip").c_str());
        if (engine::LabelTTF* caption = m_pNoTipBox->getTextLabPtr()) {
            SystemStyle* style = ::style();
            style->setDefaultFont(caption, static_cast<float>(style->getFontSizeOf(15)), 41,
                                  SystemStyle::kDefFontName);
        }
    }
}

void ImproveAbilityTip::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    bool made = false; // a reused cell keeps what it shows
    ImproveAbilityTipCell* column = cellRowMade<ImproveAbilityTipCell>(cell, 0, made);
    if (column && made) column->refreshCellById(index);
}

namespace {
// Whether the request asked for the box ticked (its data).
bool askedTicked(engine::Object* reply) {
    return NetReply::dataInt(reply) != 0;
}
} // namespace

void ImproveAbilityTip::chkBoxBtn_Event() {
    if (!m_pNoTipBox) return;
    // The box has flipped already; the state asked for travels with the request, and only the server's
    // word keeps it so (told at once when nothing leaves).
    const bool asked = m_pNoTipBox->isSelected();
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(asked ? 0 : 1), "IsGuideAbility");
    request(kGuideType, params, callfuncO_selector(ImproveAbilityTip::getInfoOnServer),
            {.button = m_pNoTipBox->getHitButton(),
             .spinner = true,
             .data = engine::Integer::create(asked ? 1 : 0),
             .failed = callfuncO_selector(ImproveAbilityTip::onGuideFailed)});
}

// Accepted, late or not: the box shows the state the server took.
void ImproveAbilityTip::getInfoOnServer(engine::Object* reply) {
    if (m_pNoTipBox) m_pNoTipBox->setSelected(askedTicked(reply));
}

// Refused, unanswered or not sent: the box shows the state before the press.
void ImproveAbilityTip::onGuideFailed(engine::Object* reply) {
    if (m_pNoTipBox) m_pNoTipBox->setSelected(!askedTicked(reply));
}
