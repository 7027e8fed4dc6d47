#include "inventory/EquipForgeDexterous.h"

#include "config/EquipConfig.h"
#include "config/GoodsConfig.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "generals/model/GeneralListModel.h"
#include "generals/model/GeneralModel.h"
#include "inventory/model/EquipListModel.h"
#include "inventory/model/EquipModel.h"
#include "resources/LanguageManager.h"
#include "ui/PanelLayout.h"
#include "widgets/XCustomButton.h"

#include <string>

EquipForgeDexterous* EquipForgeDexterous::create() {
    return engine::create<EquipForgeDexterous>(&EquipForgeDexterous::initView);
}

bool EquipForgeDexterous::initView() {
    if (!BaseView::init()) return false;
    m_colourForm = EquipSkillQualityColor::kForgeReroll;
    if (!build({"EquipForgeDexterous",
                "EquipForgeDexterous.ccbi",
                {
                    label(m_pName, "3", nullptr, {16, 45}),
                    label(m_pPart, "4", nullptr, {14, 26}),
                    label(m_pWearer, "5", nullptr, {14, 1002}),
                    label(m_pProps[0], "7"),
                    label(m_pProps[1], "10"),
                    label(m_pProps[2], "13"),
                    label(m_pCostCaption, "16", "EquipForgeLockCost", {16, 26}),
                    label(m_pCost, "15", nullptr, {16, 28}),
                    label(m_pItemName, "21", nullptr, {16, 26}),
                    label(m_pItemNeed, "31", nullptr, {16, 1002}),
                    label(m_pItemHeld, "30", nullptr, {16, 1002}),
                    label(m_pNoSuit, "38", nullptr, {16, 26}),
                    button(m_pRerollBtn, "22", callfunc_selector(EquipRerollPage::EquipForgeResult),
                           ButtonSkins::kConfirm),
                }}))
        return false;
    if (m_pCost) m_pCost->setString("0");
    if (m_pItemNeed)
        m_pItemNeed->setString(std::string(" X" + std::to_string(EquipRerollLocks::itemsNeeded())).c_str());
    sendHeldItems();
    return true;
}

void EquipForgeDexterous::showEquipForge() {
    m_types.clear();
    m_ids.clear();
    for (const engine::DictElement* e : *Singleton<EquipListModel>::instance()->getAllEquipInfo()) {
        auto* piece = static_cast<EquipModel*>(e->getObject());
        EquipConfig* row = Singleton<GoodsConfig>::instance()->getEquipCfgByType(
            static_cast<unsigned>(piece->getEquipType()));
        if (!row || !row->isSuit()) continue;
        m_types.push_back(piece->getEquipType());
        m_ids.push_back(static_cast<int>(piece->getEquipId()));
    }
}

int EquipForgeDexterous::rowsFor(int pieces, bool* scrolls) {
    if (scrolls) *scrolls = pieces > 0;
    return pieces > 0 ? pieces / 2 + 1 : 3;
}

int EquipForgeDexterous::getEquipModeltype(int row, int slot) const {
    const size_t i = static_cast<size_t>(row * 2 + slot);
    return row >= 0 && slot >= 0 && i < m_types.size() ? m_types[i] : 0;
}

int EquipForgeDexterous::getEquipModelgoodsId2(int row, int slot) const {
    const size_t i = static_cast<size_t>(row * 2 + slot);
    return row >= 0 && slot >= 0 && i < m_ids.size() ? m_ids[i] : 0;
}

void EquipForgeDexterous::onPanelFresh(engine::Object*) {
    showEquipForge();
    const bool any = getEquipModeltype(0, 0) != 0;
    if (m_pNoSuit) {
        m_pNoSuit->setVisible(!any);
        m_pNoSuit->setString(std::string(any ? std::string() : text("EquipNoSuitDexter")).c_str());
    }
    if (!any) {
        m_chosenId = 0;
        m_locks.show(nullptr);
        for (engine::LabelTTF* l : {m_pName, m_pPart, m_pWearer, m_pProps[0], m_pProps[1], m_pProps[2]})
            if (l) l->setString("");
        if (m_pRerollBtn) m_pRerollBtn->setEnabled(false);
        return;
    }
    // The first piece again; its locks stay as they were when it is still the chosen one.
    const int first = getEquipModelgoodsId2(0, 0);
    const bool same = first == m_chosenId;
    const EquipRerollLocks kept = m_locks;
    m_chosenId = first;
    ShowSelectLogo(getEquipModeltype(0, 0), first);
    SetEquipInfo(first, 0);
    if (same) {
        m_locks.restoreLocks(kept);
        showCost();
    }
}

void EquipForgeDexterous::selectPiece(int index) {
    if (index < 0 || index >= static_cast<int>(m_ids.size())) return;
    m_chosenId = m_ids[static_cast<size_t>(index)];
    ShowSelectLogo(m_types[static_cast<size_t>(index)], m_chosenId);
    SetEquipInfo(m_chosenId, 1);
}

void EquipForgeDexterous::ShowSelectLogo(int type, int id) {
    LanguageManager* texts = Singleton<LanguageManager>::instance();
    if (m_pName) m_pName->setString(std::string(texts->getEquipNameByType(type)).c_str());
    EquipConfig* row = Singleton<GoodsConfig>::instance()->getEquipCfgByType(static_cast<unsigned>(type));
    const int part = row ? row->getEquipPart() : 0;
    if (m_pPart)
        m_pPart->setString(
            std::string(part >= 1 && part <= 6 ? text("equipPart" + std::to_string(part)) : "").c_str());
    EquipModel* piece = Singleton<EquipListModel>::instance()->getEquipModelById(id);
    GeneralModel* wearer =
        piece
            ? Singleton<GeneralListModel>::instance()->getGeneralInfo(static_cast<int>(piece->getGeneralId()))
            : nullptr;
    if (m_pWearer)
        m_pWearer->setString(
            std::string(wearer ? texts->getGeneralNameByType(wearer->getGeneralType()) : "").c_str());
}

void EquipForgeDexterous::SetEquipInfo(int id, int) {
    // Showing a piece clears its locks; the callers that keep them put them back.
    showProperties(id, "EquipForgeTipDesc");
}

bool EquipForgeDexterous::clickSelectHandler(int property) {
    if (!m_locks.toggle(property)) return false;
    showCost();
    return true;
}

void EquipForgeDexterous::afterReroll(bool accepted) {
    if (!accepted) return;
    const EquipRerollLocks kept = m_locks;
    SetEquipInfo(m_chosenId, 0);
    m_locks.restoreLocks(kept);
    showCost();
}

void EquipForgeDexterous::showHeldItems() {
    if (m_pItemName)
        m_pItemName->setString(
            std::string(Singleton<LanguageManager>::instance()->getPropNameByType(EquipRerollLocks::kItem))
                .c_str());
    if (m_pItemHeld) m_pItemHeld->setString(std::string(std::to_string(m_heldItems)).c_str());
}
