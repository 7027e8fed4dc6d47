/*
 * Supplies the applicant-specific parts of the member list: how a reply entry becomes a record,
 * what a tapped row offers and how an answer is sent. A tap leads from rowChosen through the
 * shared menu to agreeJoin or refusedJoin, and both go through answer. The reply ends in refresh,
 * which asks for the list again. The member counts kept by readExtra decide which menu a tap
 * opens.
 */
#include "legion/LegionApplyPanel.h"

#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "legion/LegionController.h"
#include "legion/LegionMemberItem.h"
#include "net/base/ReplyNumber.h"
#include "ui/Menu.h"
#include "widgets/ZZ_TableView.h"

using namespace engine;

namespace {
constexpr int kApplyMenu = 4;
constexpr int kAgreeItem = 7;
constexpr int kRefuseItem = 8;
} // namespace

LegionApplyPanel* LegionApplyPanel::create() {
    return engine::create<LegionApplyPanel>(&LegionApplyPanel::init);
}

tagLEGIONMEMBERIFNO LegionApplyPanel::readRecord(Dictionary* entry) const {
    tagLEGIONMEMBERIFNO record;
    record.userId = ReplyNumber::intOf(entry, "UserId");
    auto* name = entry ? dynamic_cast<String*>(entry->objectForKey("NickName")) : nullptr;
    // A missing name, or one that is not a String, becomes an empty string.
    record.name = name ? name->getString() : std::string();
    record.vipLevel = ReplyNumber::intOf(entry, "VipLevel");
    record.honour = ReplyNumber::intOf(entry, "UserHonour");
    // Only 1 counts as online; another value, such as 2, is stored as 0. MemberType below is
    // reduced the same way.
    record.online = ReplyNumber::intOf(entry, "Onlined") == 1 ? 1 : 0;
    record.offlineDays = ReplyNumber::intOf(entry, "OffLineTime");
    record.level = ReplyNumber::intOf(entry, "UserLevel");
    record.memberType = ReplyNumber::intOf(entry, "MemberType") == 1 ? 1 : 0;
    record.iconId = ReplyNumber::intOf(entry, "UserIcon");
    record.power = ReplyNumber::intOf(entry, "Power");
    return record;
}

void LegionApplyPanel::readExtra(Dictionary* body) {
    auto* count = body ? dynamic_cast<Dictionary*>(body->objectForKey("MemberNum")) : nullptr;
    m_curNum = ReplyNumber::intOf(count, "CurNum");
    m_maxNum = ReplyNumber::intOf(count, "MaxNum");
}

void LegionApplyPanel::refresh(Object*) {
    // The menu's callbacks carry the id of a row from the old list, so it is closed before that
    // list is replaced.
    Singleton<Menu>::instance()->closeMenu();
    LegionMemberPanel::refresh();
}

void LegionApplyPanel::registerWithTouchDispatcher() {
    LegionMemberPanel::registerWithTouchDispatcher();
}

void LegionApplyPanel::rowChosen(LegionMemberItem* row) {
    const Point& at = getTouchPoint();
    Menu* menu = Singleton<Menu>::instance();
    // The menu's callbacks take an Object, so the user id is wrapped here and unwrapped again in
    // answer.
    Integer* id = Integer::create(row->getID());
    // At 30 of 30 the agree item is disabled and gets no callback, while 29 of 30 goes on to the
    // check of the post. Both counts start at 0, which also counts as full until readExtra has
    // stored others.
    if (m_curNum >= m_maxNum) {
        Array* disabled = Array::create();
        disabled->addObject(Integer::create(kAgreeItem));
        menu->show(kApplyMenu, at, disabled, 0);
        menu->setCBFun(kRefuseItem, this, callfuncO_selector(LegionApplyPanel::refusedJoin), id);
        return;
    }
    const int post = Singleton<LegionController>::instance()->getColonel();
    // With any other post the tap opens no menu.
    if (post != 1 && post != 2) return;
    menu->show(kApplyMenu, at, nullptr, 0);
    menu->setCBFun(kAgreeItem, this, callfuncO_selector(LegionApplyPanel::agreeJoin), id);
    menu->setCBFun(kRefuseItem, this, callfuncO_selector(LegionApplyPanel::refusedJoin), id);
}

void LegionApplyPanel::answer(int type, Object* id) {
    auto* user = dynamic_cast<Integer*>(id);
    // A null or an object of another type ends here, before a request is sent.
    if (!user) return;
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(user->getValue()), "UserId");
    // Whatever the answer, the list is fetched again; a refusal shows nothing.
    request(type, params, callfuncO_selector(LegionApplyPanel::onApplyBack),
            {.refused = callfuncO_selector(LegionApplyPanel::onApplyBack), .quiet = true});
}

void LegionApplyPanel::agreeJoin(Object* id) {
    answer(kAgreeType, id);
}

void LegionApplyPanel::refusedJoin(Object* id) {
    answer(kRefuseType, id);
}

void LegionApplyPanel::onApplyBack(Object*) {
    // The reply itself is not read; the new rows come with the list that refresh asks for.
    refresh();
}
