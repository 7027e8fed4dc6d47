/*
 * Keeps a list of bonus records by interior type and turns a base value into the value after the
 * bonus. The list is replaced as a whole from a dictionary, while an event changes one part of one
 * record in place. Values are computed on demand from the stored total, so a change takes effect
 * at the next query and results obtained earlier don't follow it.
 */
#include "buildings/InteriorBonusController.h"

#include "core/base/GameEventListener.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"

#include <algorithm>
#include <cstdlib>

namespace {
constexpr const char* kResetEvent = "INTERIOR_BONUS_RESET";

// Integer boxes read back as decimal text, so the sender's engine integers and texts read alike.
int integerOf(engine::Dictionary* d, const char* key) {
    return ReplyNumber::intOf(d, key);
}
} // namespace

InteriorBonusController::~InteriorBonusController() {
    // Pairs with registerEvent; an instance that did not subscribe leaves the listener alone.
    if (m_bSubscribed) GameEventListener::shareGameEventListener()->removeEventListener(this, kResetEvent);
}

void InteriorBonusController::initialization() {
    requestInteriorInfo();
    registerEvent();
    m_bInitialized = true;
}

void InteriorBonusController::registerEvent() {
    // initialization may run again, for example at another login; the flag keeps the event from
    // being subscribed twice.
    if (m_bSubscribed) return;
    GameEventListener::shareGameEventListener()->addEventListener(
        this, callfuncO_selector(InteriorBonusController::resetBonus), kResetEvent, nullptr);
    m_bSubscribed = true;
}

void InteriorBonusController::setInteriorInfo(engine::Dictionary* inters) {
    // Cleared before the null check, so null empties the list. This destroys the models, so a
    // pointer obtained from find must not be kept across the call.
    cleanList();
    if (!inters) return;
    for (engine::DictElement* element : *inters) {
        auto* row = dynamic_cast<engine::Dictionary*>(element->getObject());
        if (!row) continue;
        auto model = std::make_unique<InteriorBonusModel>();
        model->setType(ReplyNumber::intOf(engine::String::create(element->getStrKey())));
        model->setVipBonus(row->valueForKey("Vip")->floatValue());
        model->setInterBonus(row->valueForKey("Tech")->floatValue());
        // The record has no general part; it starts at 0 until a reset event with bonus type 3
        // sets it.
        model->setGeneralBonus(0);
        model->setTotalBonus(row->valueForKey("Total")->floatValue());
        m_list.push_back(std::move(model));
    }
}

void InteriorBonusController::onInteriorInfoBack(engine::Object* object) {
    auto* reply = dynamic_cast<engine::Dictionary*>(object);
    if (!NetReply::succeeded(reply)) {
        engine::log("申请失败");
        return;
    }
    // A failed reply keeps the present list, but a successful one whose body is not a dictionary
    // passes null here and empties it.
    setInteriorInfo(dynamic_cast<engine::Dictionary*>(reply->objectForKey("body")));
}

void InteriorBonusController::resetBonus(engine::Object* object) {
    auto* info = dynamic_cast<engine::Dictionary*>(object);
    if (!info) return;
    // Parsed from text; strtod gives 0 for text that doesn't start with a number, and that 0 is
    // then stored.
    const float value =
        static_cast<float>(std::strtod(info->valueForKey("bonusValue")->getCString(), nullptr));
    resetBonus(integerOf(info, "interiorType"), integerOf(info, "bonusType"), value);
}

// The parts are independent: setting part 1, 2 or 3 does not recompute the total, and
// getBonusValue reads the total alone. A new total has to come as bonus type 4.
void InteriorBonusController::resetBonus(enumINTERIORTYPE type, enumBONUSTYPE bonusType, float value) {
    InteriorBonusModel* model = find(type);
    if (!model) return;
    switch (bonusType) {
    case 1:
        model->setVipBonus(value);
        break;
    case 2:
        model->setInterBonus(value);
        break;
    case 3:
        model->setGeneralBonus(value);
        break;
    case 4:
        model->setTotalBonus(value);
        break;
    default:
        break;
    }
}

InteriorBonusModel* InteriorBonusController::find(enumINTERIORTYPE type) {
    for (const auto& model : m_list)
        if (model->getType() == type) return model.get();
    return nullptr;
}

int InteriorBonusController::getBonusEffect(int type) {
    if (type >= 1 && type <= 3) return 1;
    if (type >= 4 && type <= 10) return 2;
    return 0;
}

int InteriorBonusController::getTotalBonusByType(enumINTERIORTYPE type) {
    InteriorBonusModel* model = find(type);
    return model ? model->getTotalBonus() : 0;
}

double InteriorBonusController::getBonusValue(enumINTERIORTYPE type, double value) {
    const int effect = getBonusEffect(type);
    if (effect == 0) return value;
    // The total is in thousandths, and the double divisor keeps the fraction. With a total of 150,
    // a value of 2000 becomes 2300 for type 3 and 1700 for type 7.
    const double share = getTotalBonusByType(type) / 1000.0;
    if (effect == 1) return value * (1.0 + share);
    // A total above 1000 would turn the value negative; 1200 gives a share of 1.2 and the result
    // is held at 0.
    return std::max(0.0, value * (1.0 - share));
}
