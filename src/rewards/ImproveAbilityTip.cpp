#include "rewards/ImproveAbilityTip.h"

#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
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

void ImproveAbilityTip::chkBoxBtn_Event() {
    if (!m_pNoTipBox) return;
    // The box has flipped already; the server's word keeps it so.
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(m_pNoTipBox->isSelected() ? 0 : 1), "IsGuideAbility");
    if (!request(kGuideType, params, callfuncO_selector(ImproveAbilityTip::getInfoOnServer),
                 {.button = m_pNoTipBox->getHitButton(),
                  .refused = callfuncO_selector(ImproveAbilityTip::onGuideRefused),
                  .spinner = true}))
        m_pNoTipBox->setSelected(!m_pNoTipBox->isSelected());
}

void ImproveAbilityTip::getInfoOnServer(engine::Object*) {
    // Accepted: the box stays as the player set it.
}

void ImproveAbilityTip::onGuideRefused(engine::Object*) {
    if (m_pNoTipBox) m_pNoTipBox->setSelected(!m_pNoTipBox->isSelected());
}
