/*
 * Turns a slider position into a number of soldiers, a price and a centred row of labels. initView
 * builds the layout and the slider and then runs refreshRoom; later slider moves and soldier
 * changes also end in setContributionValue, which redraws the row. They share m_room and m_chosen,
 * which must be stored before the row is drawn because the price is worked out from them. buyTip
 * sends the chosen number, and onDonationBack takes over the reply and starts the choice again
 * from 0.
 */
#include "city/BuySoldier.h"

#include "city/CityViewIds.h"
#include "config/BuildCfgListModel.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"
#include "widgets/xSlider.h"

#include <cmath>

using namespace engine;

namespace {
constexpr const char* kLayout = "BuySoldierView.ccbi";
constexpr const char* kEvent = "UPDATA_SHIBINGSHU";
constexpr float kSliderHeight = 55;
constexpr double kSliderUnit = 10;
constexpr double kFullPrice = 500;

// A missing node counts as width 0, so the row can still be laid out without it.
float widthOf(const Node* node) {
    return node ? node->getContentSize().width : 0;
}
} // namespace

void BuySoldier::showPanel() {
    CityModalPanel::show(ViewIds::kBuySoldier);
}

BuySoldier* BuySoldier::create() {
    return engine::create<BuySoldier>(&BuySoldier::initView);
}

// The share of the limit sets the price, and the room only decides whether there is one. With n 10
// and limit 300, 10 / 300 x 500 is 16.67, rounded up to 17 before getGoldPrice; n equal to the
// limit gives 500.
int BuySoldier::priceFor(double n, double room, int limit) {
    // The limit is the divisor below, so 0 must leave here. The negated test also turns away a
    // room that is not a number.
    if (!(room > 0) || limit <= 0) return 0;
    const double raw = std::ceil(n / static_cast<double>(limit) * kFullPrice);
    return global()->getGoldPrice(static_cast<float>(raw));
}

// The margin is added only past the minimum, so the span jumps there: on a phone 160 stays 160
// while 161 becomes 171.
float BuySoldier::countSpan(float countWidth, bool tablet) {
    const float minCount = tablet ? 120 : 160;
    return countWidth > minCount ? countWidth + 10 : minCount;
}

// A price 30 wide takes 30, one 31 wide takes 41.
float BuySoldier::priceSpan(float priceWidth) {
    return priceWidth > 30 ? priceWidth + 10 : 30;
}

// On a phone, captions of 80 and 70, a price of 40 and a count of 100 give 80 + 50 + 70 + 160 =
// 360. A fraction is cut off.
int BuySoldier::rowWidthFor(float countWidth, float priceWidth, float caption1Width, float caption3Width,
                            bool tablet) {
    return static_cast<int>(caption1Width + priceSpan(priceWidth) + caption3Width +
                            countSpan(countWidth, tablet));
}

// The limit is made a double before the subtraction, so soldiers above the limit give a negative
// number that becomes 0: limit 1000 with 1200 soldiers leaves no room.
double BuySoldier::roomNow() {
    PlayerInfo* player = ::player();
    const double room = static_cast<double>(player->getSoldierLimit()) - player->getSoldierNum();
    return room > 0 ? room : 0;
}

// Measures against the stored m_room, so a new room has to be stored before this is called.
double BuySoldier::clampChosen(double value) const {
    return xSlider::amountWithin(value, m_room);
}

// Fails only when the base or the layout cannot be built. Without a slider the panel still opens,
// with the choice at 0.
bool BuySoldier::initView() {
    if (!BaseView::init()) return false;
    on(kEvent, callfuncO_selector(BuySoldier::updateAll));
    setPanelTouch(PanelTouchMode::Modal);
    const LabelLook caption{16, 26};
    const LabelLook value{16, 28};
    if (!build(
            {"BuySoldier",
             kLayout,
             {
                 node(m_pSliderPlace, "5"),
                 node(m_pRow, "13"),
                 label(m_pCaption1, "13/1", "maishibingXYHJ", caption),
                 label(m_pPriceLabel, "13/2", nullptr, value),
                 label(m_pCaption3, "13/3", "maishibingGMSL", caption),
                 label(m_pCountLabel, "13/4", nullptr, value),
                 label(m_pSpeedCaption, "20", "maibingMBSD", caption),
                 label(m_pSpeedLabel, "21", nullptr, value),
                 label(m_pCountCaption, "22", "maibingTBSL", caption),
                 label(m_pSoldiersLabel, "23", nullptr, value),
                 button(m_pOkBtn, "8", callfunc_selector(BuySoldier::buyTip), ButtonSkins::kConfirm),
                 button(m_pCancelBtn, "9", callfunc_selector(BuySoldier::cancelHandel), ButtonSkins::kCancel),
             }}))
        return false;
    // This caption anchors the row at x 0. setContributionValue places the count after it, then
    // the first caption, then the price, each from the position of the one before.
    if (m_pCaption3) m_pCaption3->setPositionX(0);
    setBaseInfo();

    if (m_pSliderPlace) {
        m_pSlider = xSlider::create();
        if (m_pSlider) {
            m_pSlider->setSize(widthOf(m_pSliderPlace), kSliderHeight);
            m_pSlider->setPosition(m_pSliderPlace->getPosition());
            m_pSlider->setCallBack(this, slider_selector(BuySoldier::changeConValue),
                                   slider_selector(BuySoldier::updateConValue));
            m_pSlider->setUnit(kSliderUnit);
            addChild(m_pSlider);
        }
    }
    m_chosen = 0;
    refreshRoom();
    return true;
}

// The order matters: the room is read first, the choice is cut to it, and then the slider and row
// show both. With 80 chosen and the room down from 100 to 50, the choice becomes 50.
void BuySoldier::refreshRoom() {
    m_room = roomNow();
    m_chosen = clampChosen(m_chosen);
    if (m_pSlider) {
        m_pSlider->setValue(m_chosen, m_room);
        m_pSlider->setRealMaxValue(m_room);
    }
    setContributionValue(m_chosen, m_room);
}

// The parameters fill only the count text; the price comes from m_chosen and m_room through
// getCost, so callers store the same values first. Both texts are set before their widths are
// measured, since the positions and the row width depend on them.
void BuySoldier::setContributionValue(double chosen, double room) {
    const bool tablet = onPad();
    if (m_pCountLabel) {
        const std::string count = std::to_string(static_cast<long long>(chosen)) + "/" +
                                  std::to_string(static_cast<long long>(room));
        m_pCountLabel->setString(count.c_str());
        m_pCountLabel->setPositionX((m_pCaption3 ? m_pCaption3->getPositionX() : 0) + widthOf(m_pCaption3));
    }
    if (m_pPriceLabel) m_pPriceLabel->setString(std::to_string(getCost()).c_str());
    const float countWidth = widthOf(m_pCountLabel);
    const float a = countSpan(countWidth, tablet);
    const float countX = m_pCountLabel ? m_pCountLabel->getPositionX() : 0;
    if (m_pCaption1) m_pCaption1->setPositionX(countX + a);
    if (m_pPriceLabel)
        m_pPriceLabel->setPositionX((m_pCaption1 ? m_pCaption1->getPositionX() : countX + a) +
                                    widthOf(m_pCaption1));
    m_rowWidth =
        rowWidthFor(countWidth, widthOf(m_pPriceLabel), widthOf(m_pCaption1), widthOf(m_pCaption3), tablet);
    // A panel 640 wide with a row of 360 puts the row at x 140.
    if (m_pRow) m_pRow->setPositionX((getContentSize().width - static_cast<float>(m_rowWidth)) / 2);
}

void BuySoldier::setBaseInfo() {
    PlayerInfo* player = ::player();
    if (m_pSpeedLabel) {
        const int speed = Singleton<BuildCfgListModel>::instance()->getSoldierSpeed();
        m_pSpeedLabel->setString(text("mubingSD", {std::to_string(speed)}).c_str());
    }
    if (m_pSoldiersLabel)
        m_pSoldiersLabel->setString(text("xingdongliSX", {std::to_string(player->getSoldierNum()),
                                                          std::to_string(player->getSoldierLimit())})
                                        .c_str());
}

// The limit is read from the player on each call, while the room is the one stored by the last
// refreshRoom.
int BuySoldier::getCost() const {
    return priceFor(m_chosen, m_room, player()->getSoldierLimit());
}

void BuySoldier::changeConValue(Object* object, void*) {
    auto* value = dynamic_cast<SizeValue*>(object);
    if (!value) return;
    m_chosen = clampChosen(value->getValue().width);
    setContributionValue(m_chosen, m_room);
    if (m_pSlider) m_pSlider->setRealMaxValue(m_room);
}

// The flag is set to 1 even when the object is not a SizeValue, and a null flag is allowed.
void BuySoldier::updateConValue(Object* object, void* flag) {
    auto* value = dynamic_cast<SizeValue*>(object);
    if (value) {
        m_chosen = clampChosen(value->getValue().width);
        setContributionValue(m_chosen, m_room);
    }
    if (flag) *static_cast<int*>(flag) = 1;
    if (m_pSlider) m_pSlider->setRealMaxValue(m_room);
}

void BuySoldier::updateAll(Object*) {
    refreshRoom();
    setBaseInfo();
}

void BuySoldier::buyTip() {
    if (isRequestPending()) return;
    // Checked before the gold, so an empty choice gets its own toast and never the shortage
    // prompt.
    if (!(m_chosen > 0)) {
        toast("maishibingGMSLBNDY");
        return;
    }
    if (!goldCovers(getCost())) return;
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(static_cast<int>(m_chosen)), "BuyNum");
    request(kBuyType, params, callfuncO_selector(BuySoldier::onDonationBack),
            {.button = m_pOkBtn, .stores = true});
}

void BuySoldier::cancelHandel() {
    closePanel();
}

void BuySoldier::onDonationBack(Object* object) {
    PlayerInfo* player = ::player();
    Dictionary* body = NetReply::body(object);
    // Cleared before the soldiers are set, because their announcement runs refreshRoom and would
    // otherwise carry the old choice into the new room.
    m_chosen = 0;
    // Soldiers first: its announcement refreshes the room, the slider and the row.
    if (body && body->objectForKey("Soldiers")) player->setSoldierNum(ReplyNumber::intOf(body, "Soldiers"));
    // Needed for a reply without "Soldiers", where no announcement has redrawn the slider and the
    // row with the choice at 0.
    refreshRoom();
    if (body && body->objectForKey("Coin1")) player->setGold(ReplyNumber::intOf(body, "Coin1"));
    toast("maishibingGMCG");
    setBaseInfo();
}
