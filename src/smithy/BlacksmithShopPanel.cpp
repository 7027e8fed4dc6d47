#include "smithy/BlacksmithShopPanel.h"

#include "config/GoodsConfig.h"
#include "config/PropConfig.h"
#include "config/TreasureData.h"
#include "config/WarBookConfig.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/views/CustomTip.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "guide/TaskIndexController.h"
#include "inventory/model/BackPackModelList.h"
#include "inventory/model/EquipListModel.h"
#include "inventory/model/EquipModel.h"
#include "inventory/model/WarbookModel.h"
#include "net/base/NetReply.h"
#include "resources/LanguageManager.h"
#include "smithy/model/RepoGoodsModel.h"
#include "smithy/model/RepoGoodsModelList.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XCustomButton.h"

#include <algorithm>
#include <cstdio>

namespace {
constexpr int kCopperPrompt = 3;

RepoGoodsModelList* shop() {
    return Singleton<RepoGoodsModelList>::instance();
}

LanguageManager* texts() {
    return Singleton<LanguageManager>::instance();
}

// An owned copy of a shop or catalogue record.
EquipModel* copyOf(const EquipModel* source) {
    EquipModel* copy = EquipModel::createZeroModel();
    copy->initWithOthorModel(source);
    return copy;
}
} // namespace

BlacksmithShopPanel* BlacksmithShopPanel::create() {
    return engine::create<BlacksmithShopPanel>(&BlacksmithShopPanel::initView);
}

bool BlacksmithShopPanel::initView() {
    if (!BaseView::init()) return false;
    if (!build({"BlacksmithShopPanel",
                "BlacksmithPanel.ccbi",
                {
                    label(m_pEmpty, "1"),
                    label(m_pName, "2/2", nullptr, {16, 45}),
                    label(m_pPrice, "2/3", nullptr, {14, 28}),
                    button(m_pBuyBtn, "6", callfunc_selector(BlacksmithShopPanel::toClickBuyButton),
                           ButtonSkins::kConfirm),
                }}))
        return false;
    if (m_pEmpty) m_pEmpty->setString("");
    sendShowEquipsInfo();
    return true;
}

void BlacksmithShopPanel::sendShowEquipsInfo() {
    send(kListType, this, callfuncO_selector(BlacksmithShopPanel::onGetShowEquipsInfo),
         engine::Dictionary::create(), nullptr);
}

void BlacksmithShopPanel::onGetShowEquipsInfo(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    if (!body) {
        texts()->printMessageByServerMsg(dynamic_cast<engine::Dictionary*>(reply));
        return;
    }
    shop()->setShopReply(body);
    setShopTableView();
}

int BlacksmithShopPanel::rowsFor(int goods) {
    return std::max((goods + 3) / 4, 4);
}

void BlacksmithShopPanel::setShopTableView() {
    m_shown = -1;
    if (shop()->getShopCount() > 0) showGoodsInfo(std::min(m_selected, shop()->getShopCount() - 1));
}

void BlacksmithShopPanel::showGoodsInfo(int position) {
    if (!shop()->getShopInfo(position)) return;
    m_selected = m_shown = position;
    if (m_pName) m_pName->setString(nameOf(position).c_str());
    if (m_pPrice) m_pPrice->setString(std::to_string(priceOf(position)).c_str());
}

int BlacksmithShopPanel::priceOf(int position) {
    RepoGoodsModel* entry = shop()->getShopInfo(position);
    if (!entry) return 0;
    GoodsConfig* goods = Singleton<GoodsConfig>::instance();
    switch (entry->getGoodsType()) {
    case 1: {
        if (position < shop()->getBaseEquipSum()) {
            EquipModel* base = shop()->getBaseEquipInfo(position);
            return base ? static_cast<int>(base->getPrice()) : 0;
        }
        EquipModel* sold = shop()->getEquipsInfo(entry->getGoodsId());
        return sold ? static_cast<int>(sold->getPrice()) : 0;
    }
    case 2: {
        PropConfig* prop = goods->getPropConfigByType(entry->getGoodsId());
        return prop ? prop->getSellingPrice() * entry->getGoodsNum() : 0;
    }
    case 4: {
        WarbookModel* book = shop()->getWarBookInfo(entry->getGoodsId());
        WarBookConfig* row = book ? goods->getWarBookConfigByType(book->getEquipType()) : nullptr;
        return row ? row->getPrice() * entry->getGoodsNum() : 0;
    }
    case 10: {
        TreasureData* gem = goods->getEquipGemCfgBytype(entry->getEquipType());
        return gem ? gem->getPrice() * entry->getGoodsNum() : 0;
    }
    default:
        return 0;
    }
}

std::string BlacksmithShopPanel::nameOf(int position) {
    RepoGoodsModel* entry = shop()->getShopInfo(position);
    if (!entry) return std::string();
    switch (entry->getGoodsType()) {
    case 1: {
        const bool base = position < shop()->getBaseEquipSum();
        EquipModel* record =
            base ? shop()->getBaseEquipInfo(position) : shop()->getEquipsInfo(entry->getGoodsId());
        return record ? texts()->getEquipNameByType(record->getEquipType()) : std::string();
    }
    case 2:
        return texts()->getPropNameByType(entry->getGoodsId()) + "x" + std::to_string(entry->getGoodsNum());
    case 4: {
        WarbookModel* book = shop()->getWarBookInfo(entry->getGoodsId());
        return book ? texts()->getWarBookNameByType(book->getEquipType()) : std::string();
    }
    case 10:
        return texts()->getTreasureNameByType(entry->getEquipType());
    default:
        return std::string();
    }
}

void BlacksmithShopPanel::pointToBuyBtn() {
    TaskIndexController* task = Singleton<TaskIndexController>::instance();
    if (task->getNumbyTag("markflag") != 0 || task->getNumbyTag("t_buildtype") != kGuideBuildType) return;
    if (!m_pBuyBtn || !m_pBuyBtn->getParent()) return;
    engine::Point point = m_pBuyBtn->getParent()->convertToWorldSpace(m_pBuyBtn->getPosition());
    point.y += m_pBuyBtn->getContentSize().height / 3;
    task->setButtonPos(point, kGuideBuildType, kGuideHandKind, nullptr);
}

void BlacksmithShopPanel::toClickBuyButton() {
    RepoGoodsModel* entry = shop()->getShopInfo(m_selected);
    if (!entry) return;
    const int price = priceOf(m_selected);
    if (price > Singleton<PlayerInfo>::instance()->getCopper()) {
        Singleton<PopUpViewManager>::instance()->showGoodsNotEnough(
            kCopperPrompt, price, this, callfunc_selector(BlacksmithShopPanel::toClickBuyButton), nullptr,
            nullptr);
        return;
    }
    engine::Dictionary* params = engine::Dictionary::create();
    const RequestOptions options{.button = m_pBuyBtn,
                                 .refused = callfuncO_selector(BlacksmithShopPanel::onBuyRefused)};
    if (entry->getSaleId() != 0) {
        params->setObject(engine::Integer::create(entry->getSaleId()), "SID");
        request(kBuyBackType, params, callfuncO_selector(BlacksmithShopPanel::onBackgroudBuyEquip), options);
    } else {
        params->setObject(engine::Integer::create(entry->getGoodsId()), "EquipType");
        request(kBuyType, params, callfuncO_selector(BlacksmithShopPanel::onBuyEquip), options);
    }
}

void BlacksmithShopPanel::showToast(const std::string& text) {
    m_lastToast = text;
    CustomTip::showTip(text.c_str(), Singleton<Global>::instance()->getScreenCenter(), 0.2f, 0);
}

void BlacksmithShopPanel::onBuyRefused(engine::Object* reply) {
    texts()->printMessageByServerMsg(dynamic_cast<engine::Dictionary*>(reply));
}

void BlacksmithShopPanel::onBuyEquip(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    EquipModel* base = shop()->getBaseEquipInfo(m_selected);
    const int id = body ? body->valueForKey("EquipId")->intValue() : 0;
    if (!base || id <= 0) return;
    EquipModel* owned = copyOf(base);
    owned->setEquipId(static_cast<unsigned>(id));
    owned->setPrice(base->getPrice() / 2);
    Singleton<EquipListModel>::instance()->insertEquipModel(owned);
    Singleton<BackPackModelList>::instance()->insertEquip(id);
    const int cost = static_cast<int>(base->getPrice());
    Singleton<PlayerInfo>::instance()->setCopperSub(cost);
    showToast(text("shopBuyTip", {std::to_string(cost), texts()->getEquipNameByType(base->getEquipType())}));
}

void BlacksmithShopPanel::onBackgroudBuyEquip(engine::Object*) {
    RepoGoodsModel* entry = shop()->getShopInfo(m_selected);
    if (!entry) return;
    const int cost = priceOf(m_selected);
    if (entry->getGoodsType() == 1)
        if (EquipModel* sold = shop()->getEquipsInfo(entry->getGoodsId())) {
            Singleton<EquipListModel>::instance()->insertEquipModel(copyOf(sold));
            Singleton<BackPackModelList>::instance()->insertEquip(static_cast<int>(sold->getEquipId()));
        }
    const std::string name = nameOf(m_selected);
    Singleton<PlayerInfo>::instance()->setCopperSub(cost);
    sendShowEquipsInfo();
    showToast(text("shopBuyTip", {std::to_string(cost), name}));
    m_selected = std::max(m_selected - 1, 0);
}
