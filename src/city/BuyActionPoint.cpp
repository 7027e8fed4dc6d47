/*
 * Runs the modal panel in which the player buys action points for gold. Opening it builds the
 * labels and buttons from a table of layout tags and fills in the recovery speed, the points with
 * their limit, and the price of the next purchase. Confirming checks the gold and sends the
 * request; onInfoBack then updates the player's points, purchase count and gold and closes the
 * panel. The price is derived from the purchase count each time, not stored in the panel.
 */
#include "city/BuyActionPoint.h"

#include "city/CityViewIds.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "ui/PanelLayout.h"

#include <cmath>

using namespace engine;

namespace {
constexpr const char* kLayout = "buyActionView.ccbi";
} // namespace

void BuyActionPoint::showPanel() {
    CityModalPanel::show(ViewIds::kBuyActionPoint);
}

BuyActionPoint* BuyActionPoint::create() {
    return engine::create<BuyActionPoint>(&BuyActionPoint::init);
}

std::string BuyActionPoint::speedText(float speed) {
    char text[64];
    // Whole speeds lose their decimals: 2.0 gives 2 and 1.5 gives 1.5, while 2.04 is not whole and
    // gives 2.0. The buffer holds even the largest float, which has 39 digits.
    std::snprintf(text, sizeof text, std::ceil(speed) == speed ? "%0.0f" : "%0.1f", speed);
    return text;
}

bool BuyActionPoint::init() {
    if (!BaseView::init()) return false;
    setPanelTouch(PanelTouchMode::Modal);
    const LabelLook caption{16, 26};
    const LabelLook value{16, 28};
    PlayerInfo* player = ::player();
    // Ties each layout tag to its member. Labels 2, 4 and 5 get no text key because their strings
    // carry player values and are set after the build.
    if (!build({"BuyActionPoint",
                kLayout,
                {
                    label(m_pLabels[0], "1", "xingdongliHF", caption),
                    label(m_pLabels[1], "2", nullptr, value),
                    label(m_pLabels[2], "3", "xingdongXY", caption),
                    label(m_pLabels[3], "4", nullptr, value),
                    label(m_pPriceLabel, "5", nullptr, value),
                    button(m_pOkBtn, "6", callfunc_selector(BuyActionPoint::clickOKHandler),
                           ButtonSkins::kConfirm),
                    button(m_pCancelBtn, "7", callfunc_selector(BuyActionPoint::clickCancelHandler),
                           ButtonSkins::kCancel),
                }}))
        return false;

    Global* global = ::global();
    // Values are read once, while the panel is being built; nothing here updates these labels
    // later. A label that is null is skipped and the others are still filled.
    if (m_pLabels[1]) m_pLabels[1]->setString(text("huifuSD", {speedText(player->getActionSpeed())}).c_str());
    if (m_pLabels[3])
        m_pLabels[3]->setString(text("xingdongliSX", {std::to_string(player->getActionPoint()),
                                                      std::to_string(player->getActionPointLimit())})
                                    .c_str());
    if (m_pPriceLabel)
        m_pPriceLabel->setString(texts()
                                     ->getLanguageByKeyReplaceArray(
                                         "yaohuafeijinbeigoumai",
                                         textValues({std::to_string(global->getBuyActionCost(
                                                         ReplyNumber::add(player->getBuyActionCount(), 1))),
                                                     std::to_string(global->getBuyActionPre())}))
                                     .c_str());
    return true;
}

LabelTTF* BuyActionPoint::getLabel(int tag) const {
    // Takes layout tags, not array indexes: tags 1 to 4 map to m_pLabels 0 to 3, and tag 5 is held
    // separately. Other tags give null.
    if (tag == 5) return m_pPriceLabel;
    return tag >= 1 && tag <= 4 ? m_pLabels[tag - 1] : nullptr;
}

void BuyActionPoint::clickOKHandler() {
    // Stops a second click from sending another purchase while the first is unanswered.
    if (isRequestPending()) return;
    PlayerInfo* player = ::player();
    // Priced by the number of the purchase about to be made: after 2 purchases it asks for the
    // cost of the third.
    const int price = global()->getBuyActionCost(ReplyNumber::add(player->getBuyActionCount(), 1));
    if (!goldCovers(price)) return;
    // A refusal shows the server's message; the player's values stay as they are.
    request(kBuyType, nullptr, callfuncO_selector(BuyActionPoint::onInfoBack),
            {.button = m_pOkBtn, .stores = true});
}

void BuyActionPoint::clickCancelHandler() {
    closePanel();
}

void BuyActionPoint::onInfoBack(Object* object) {
    PlayerInfo* player = ::player();
    Dictionary* body = NetReply::body(object);
    // The reply carries the new total of points, not an amount to add; without the key the points
    // stay as they are.
    if (body && body->objectForKey("RestPoint"))
        player->setActionPoint(ReplyNumber::intOf(body, "RestPoint"));
    // Read once, before the count is raised, so price and new count refer to the same purchase:
    // from 2, the cost of the third is deducted and 3 is stored.
    const int count = player->getBuyActionCount();
    const int price = global()->getBuyActionCost(ReplyNumber::add(count, 1));
    player->setBuyActionCount(ReplyNumber::add(count, 1));
    player->setGoldSub(price);
    closePanel();
}
