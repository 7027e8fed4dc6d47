#include "inventory/EquipForge.h"

#include "inventory/EquipDecoption.h"

#include "config/EquipConfig.h"
#include "config/GoodsConfig.h"
#include "config/PropConfig.h"
#include "config/base/TableRow.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Value.h"
#include "inventory/model/BackPackModelList.h"
#include "inventory/model/EquipListModel.h"
#include "inventory/model/EquipModel.h"
#include "inventory/model/EquipReplyReader.h"
#include "inventory/views/EquipSkillQualityColor.h"
#include "net/base/NetReply.h"
#include "resources/LanguageManager.h"
#include "ui/PanelLayout.h"
#include "widgets/XCustomButton.h"

#include <algorithm>
#include <string>

namespace {
constexpr int kRowParts[EquipForge::kRows] = {3, 2, 1, 4, 5, 6};
const LabelLook kCaption{13, 26};
const LabelLook kCount{14, 1002};

LanguageManager* texts() {
    return Singleton<LanguageManager>::instance();
}

} // namespace

EquipForge* EquipForge::create() {
    return engine::create<EquipForge>(&EquipForge::initView);
}

int EquipForge::partOfRow(int row) {
    return row >= 0 && row < kRows ? kRowParts[row] : 0;
}

bool EquipForge::initView() {
    if (!BaseView::init()) return false;
    const LabelLook plain{};
    if (!build({"EquipForge",
                "EquipForge.ccbi",
                {
                    label(m_pName, "5", nullptr, {16, 45}),
                    label(m_pPart, "6", nullptr, kCaption),
                    label(m_pLevelCaption, "7", "EquipLevelContent", kCaption),
                    label(m_pLevel, "33", nullptr, {13, 28}),
                    label(m_pHeading, "26", "EquipForgeNeed", {16, 45}),
                    label(m_pMaterialName[0], "10", nullptr, plain),
                    label(m_pMaterialName[1], "13", nullptr, plain),
                    label(m_pMaterialName[2], "16", nullptr, plain),
                    label(m_pMaterialNeed[0], "30", nullptr, kCount),
                    label(m_pMaterialNeed[1], "31", nullptr, kCount),
                    label(m_pMaterialNeed[2], "32", nullptr, kCount),
                    label(m_pMaterialHeld[0], "23", nullptr, kCount),
                    label(m_pMaterialHeld[1], "24", nullptr, kCount),
                    label(m_pMaterialHeld[2], "25", nullptr, kCount),
                    button(m_pForgeBtn, "17", callfunc_selector(EquipForge::EquipForgeResult),
                           ButtonSkins::kConfirm),
                }}))
        return false;
    if (m_pForgeBtn) m_pForgeBtn->setEnabled(false);
    SaveSuit();
    const std::vector<int>& weapons = getPartList(3);
    if (!weapons.empty()) setsShowSelectEquip(0, weapons.front());
    return true;
}

void EquipForge::SaveSuit() {
    for (auto& list : m_parts)
        list.clear();
    engine::Dictionary* equips = Singleton<GoodsConfig>::instance()->getPossibleEquip();
    if (!equips) return;
    for (const engine::DictElement* e : *equips) {
        TableRow row(e->getObject());
        const int part = row.integer("EquipPart");
        if (row.integer("SuitType") <= 0 || part < 1 || part > kRows) continue;
        std::vector<int>& list = m_parts[static_cast<size_t>(part - 1)];
        const int type = row.integer("EquipType");
        list.insert(std::upper_bound(list.begin(), list.end(), type), type);
    }
}

void EquipForge::SaveEquip() {
    m_candidateTypes.clear();
    m_candidateIds.clear();
    for (const EquipDecoption::Candidate& c : EquipDecoption::unwornResolvable()) {
        m_candidateTypes.push_back(c.type);
        m_candidateIds.push_back(c.id);
    }
}

int EquipForge::getEquipModel1(int row, int index) const {
    const int part = partOfRow(row);
    if (part == 0 || index < 0) return 0;
    const std::vector<int>& list = getPartList(part);
    return index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : 0;
}

void EquipForge::selectSlot(int row, int index) {
    if (index >= kSlotsPerRow) return;
    if (const int type = getEquipModel1(row, index)) setsShowSelectEquip(row, type);
}

void EquipForge::setsShowSelectEquip(int row, int type) {
    m_chosenType = type;
    m_chosenRow = row;
    EquipConfig* cfg = Singleton<GoodsConfig>::instance()->getEquipCfgByType(static_cast<unsigned>(type));
    if (m_pName) {
        m_pName->setVisible(true);
        m_pName->setString(std::string(texts()->getEquipNameByType(type)).c_str());
    }
    if (m_pLevel)
        m_pLevel->setString(
            std::string(std::to_string(cfg ? cfg->getRequireLevel() : 0) + text("EquipLevelTip")).c_str());
    if (m_pLevel && m_pLevelCaption)
        m_pLevel->setPositionX(m_pLevelCaption->getPositionX() + m_pLevelCaption->getContentSize().width);
    if (m_pPart) m_pPart->setString(std::string(text("equipPart" + std::to_string(partOfRow(row)))).c_str());
    SetForgeNeed(type);
}

int EquipForge::heldGoods(int goodsId) const {
    return m_pHeldCounts ? TableRow(m_pHeldCounts.get()).integer(std::to_string(goodsId)) : 0;
}

void EquipForge::SetForgeNeed(int type) {
    SaveEquip();
    for (int k = 0; k < 3; ++k)
        m_held[k] = m_needed[k] = 0;
    m_hasCost = false;
    engine::Dictionary* costs = Singleton<GoodsConfig>::instance()->getEquipSuit();
    TableRow cost;
    if (costs)
        for (const engine::DictElement* e : *costs)
            if (TableRow row(e->getObject()); row.integer("EquipId") == type) cost = row;
    m_hasCost = cost.exists();
    for (int k = 1; k <= 3; ++k) {
        const std::string n = std::to_string(k);
        const int kind = cost.integer("GoodsType" + n);
        const int id = cost.integer("GoodsId" + n);
        const bool shown = k == 1 ? kind == 1 : kind >= 1;
        engine::LabelTTF* widgets[] = {m_pMaterialName[k - 1], m_pMaterialNeed[k - 1],
                                       m_pMaterialHeld[k - 1]};
        for (engine::LabelTTF* w : widgets)
            if (w) w->setVisible(shown);
        if (!shown) continue;
        m_needed[k - 1] = cost.integer("GoodsNum" + n);
        int quality = 0;
        std::string name;
        if (k == 1) {
            m_held[0] = static_cast<int>(std::count(m_candidateTypes.begin(), m_candidateTypes.end(), id));
            EquipConfig* row =
                Singleton<GoodsConfig>::instance()->getEquipCfgByType(static_cast<unsigned>(id));
            quality = row ? row->getQuality() : 0;
            name = texts()->getEquipNameByType(id);
        } else {
            m_held[k - 1] = heldGoods(id);
            PropConfig* prop = Singleton<GoodsConfig>::instance()->getPropConfigByType(id);
            quality = prop ? prop->getQuality() : 0;
            name = texts()->getPropNameByType(id);
        }
        if (engine::LabelTTF* l = m_pMaterialName[k - 1]) {
            EquipSkillQualityColor::apply(l, quality, EquipSkillQualityColor::kMaterial);
            l->setString(std::string(name).c_str());
        }
        if (engine::LabelTTF* l = m_pMaterialNeed[k - 1])
            l->setString(std::string("X" + std::to_string(m_needed[k - 1])).c_str());
        if (engine::LabelTTF* l = m_pMaterialHeld[k - 1])
            l->setString(std::string(std::to_string(m_held[k - 1])).c_str());
    }
    if (m_pForgeBtn) m_pForgeBtn->setEnabled(canForge());
}

bool EquipForge::canForge() const {
    // Material 1 is needed as often as its row says, like the two goods.
    return m_hasCost && m_held[0] >= std::max(m_needed[0], 1) && m_held[1] >= m_needed[1] &&
           m_held[2] >= m_needed[2];
}

int EquipForge::getHeld(int material) const {
    return material >= 1 && material <= 3 ? m_held[material - 1] : 0;
}

int EquipForge::getNeeded(int material) const {
    return material >= 1 && material <= 3 ? m_needed[material - 1] : 0;
}

engine::LabelTTF* EquipForge::getMaterialName(int material) const {
    return material >= 1 && material <= 3 ? m_pMaterialName[material - 1] : nullptr;
}

void EquipForge::onPanelFresh(engine::Object*) {
    SendMsgGoodsNum(true);
}

void EquipForge::SendMsgGoodsNum(bool) {
    send(kGoodsNumType, this, callfuncO_selector(EquipForge::GetMsgGoodsNum), engine::Dictionary::create(),
         nullptr);
}

void EquipForge::GetMsgGoodsNum(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    if (!body) return;
    m_pHeldCounts = dynamic_cast<engine::Dictionary*>(body->objectForKey("GoodsNum"));
    if (!m_pHeldCounts) m_pHeldCounts = engine::Dictionary::create();
    setsShowSelectEquip(m_chosenRow, m_chosenType);
}

void EquipForge::EquipForgeResult() {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(m_chosenType), "ST");
    request(kForgeType, params, callfuncO_selector(EquipForge::GetMsgSuit),
            {.button = m_pForgeBtn, .refused = callfuncO_selector(EquipForge::onForgeRefused)});
}

void EquipForge::onForgeRefused(engine::Object* reply) {
    engine::log("EquipForge: forging refused (flag %d)", NetReply::flagOf(reply));
    SetForgeNeed(m_chosenType);
}

void EquipForge::GetMsgSuit(engine::Object* reply) {
    if (EquipReplyReader::readForge(NetReply::body(reply), m_chosenType) ==
        EquipReplyReader::Forge::Refetch) {
        engine::Dictionary* params = engine::Dictionary::create();
        params->setObject(engine::Integer::create(1), "GoodsType");
        send(kBagType, this, callfuncO_selector(EquipForge::onBagAgain), params, nullptr);
    } else {
        toast("EquipForgeSuccess");
    }
    SendMsgGoodsNum(true);
    SetForgeNeed(m_chosenType);
}

void EquipForge::onBagAgain(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    if (!body) return;
    Singleton<BackPackModelList>::instance()->setNewEquipOrTreasureData(body);
    EquipReplyReader::readBagPieces(body);
    SetForgeNeed(m_chosenType);
}
