#include "city/BuyActionPoint.h"

#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "resources/LanguageManager.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"

#include <cmath>

using namespace engine;

namespace {
constexpr const char* kLayout = "buyActionView.ccbi";
constexpr const char* kFont = "FZZhunYuan-M02S";
constexpr int kPriceTag = 5;
constexpr int kOkPlaceTag = 6;
constexpr int kCancelPlaceTag = 7;

// Label tags 1 to 5 and their colour roles.
constexpr DEFCOLOR kColours[] = {26, 28, 26, 28, 28};

LanguageManager* texts() {
    return Singleton<LanguageManager>::instance();
}

} // namespace

void BuyActionPoint::showPanel() {
    CityModalPanel::show(create());
}

BuyActionPoint* BuyActionPoint::create() {
    return engine::create<BuyActionPoint>(&BuyActionPoint::init);
}

std::string BuyActionPoint::speedText(float speed) {
    char text[64];
    std::snprintf(text, sizeof text, std::ceil(speed) == speed ? "%0.0f" : "%0.1f", speed);
    return text;
}

bool BuyActionPoint::init() {
    if (!BaseView::init()) return false;
    Node* root = loadLayout(kLayout);
    if (!root) return false;

    for (int i = 0; i < 4; ++i)
        m_pLabels[i] = dynamic_cast<LabelTTF*>(root->getChildByTag(i + 1));
    m_pPriceLabel = dynamic_cast<LabelTTF*>(root->getChildByTag(kPriceTag));
    m_pOkBtn = addButton(root->getChildByTag(kOkPlaceTag), callfunc_selector(BuyActionPoint::clickOKHandler),
                         "tipsurebtn.png", "tipsurebtnOver.png");
    m_pCancelBtn =
        addButton(root->getChildByTag(kCancelPlaceTag), callfunc_selector(BuyActionPoint::clickCancelHandler),
                  "tipconcalbtn.png", "tipconcalbtnOver.png");

    SystemStyle* style = Singleton<SystemStyle>::instance();
    const float size = static_cast<float>(style->getFontSize16());
    for (int tag = 1; tag <= 5; ++tag) {
        if (LabelTTF* label = getLabel(tag))
            style->setDefaultFont(label, size, kColours[tag - 1], kFont);
        else
            engine::log("BuyActionPoint: label %d is missing from %s", tag, kLayout);
    }

    PlayerInfo* player = Singleton<PlayerInfo>::instance();
    Global* global = Singleton<Global>::instance();
    const std::string lines[] = {
        texts()->getLanguageByKey("xingdongliHF", nullptr, nullptr),
        texts()->getLanguageByKey("huifuSD", nullptr, textValues({speedText(player->getActionSpeed())})),
        texts()->getLanguageByKey("xingdongXY", nullptr, nullptr),
        texts()->getLanguageByKey("xingdongliSX", nullptr,
                                  textValues({std::to_string(player->getActionPoint()),
                                              std::to_string(player->getActionPointLimit())})),
        texts()->getLanguageByKeyReplaceArray(
            "yaohuafeijinbeigoumai",
            textValues({std::to_string(global->getBuyActionCost(player->getBuyActionCount() + 1)),
                        std::to_string(global->getBuyActionPre())})),
    };
    for (int tag = 1; tag <= 5; ++tag)
        if (LabelTTF* label = getLabel(tag)) label->setString(lines[tag - 1].c_str());
    return true;
}

LabelTTF* BuyActionPoint::getLabel(int tag) const {
    if (tag == kPriceTag) return m_pPriceLabel;
    return tag >= 1 && tag <= 4 ? m_pLabels[tag - 1] : nullptr;
}

void BuyActionPoint::clickOKHandler() {
    if (isRequestPending()) return;
    PlayerInfo* player = Singleton<PlayerInfo>::instance();
    const int price = Singleton<Global>::instance()->getBuyActionCost(player->getBuyActionCount() + 1);
    if (!goldCovers(price)) return;
    sendOnce(kBuyType, callfuncO_selector(BuyActionPoint::onInfoBack), nullptr, m_pOkBtn);
}

void BuyActionPoint::clickCancelHandler() {
    closeSelf();
}

void BuyActionPoint::onInfoBack(Object* object) {
    endRequest();
    Dictionary* reply = accepted(object);
    if (!reply) {
        // Refused: the server's message; the player's values stay as they are.
        if (auto* refused = dynamic_cast<Dictionary*>(object)) texts()->printMessageByServerMsg(refused);
        return;
    }
    PlayerInfo* player = Singleton<PlayerInfo>::instance();
    auto* body = dynamic_cast<Dictionary*>(reply->objectForKey("body"));
    if (body && body->objectForKey("RestPoint"))
        player->setActionPoint(body->valueForKey("RestPoint")->intValue());
    const int count = player->getBuyActionCount();
    const int price = Singleton<Global>::instance()->getBuyActionCost(count + 1);
    player->setBuyActionCount(count + 1);
    player->setGoldSub(price);
    closeSelf();
}
