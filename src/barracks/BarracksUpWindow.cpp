/*
 * Builds the upgrade window from its layout and fills it from its own copy of the position's
 * record, whose "UpInfo" holds both the costs and the stats. A press on the button checks the
 * costs and sends the request; the reply deducts the costs, merges the new record, redraws the
 * window and passes the changed positions on. Two members steer the control flow: m_closeMode
 * turns the button from upgrading to closing, and m_pRoot is null once the window has closed.
 * Labels are addressed by their layout tag, so the index into m_labels is the name of the node in
 * the layout.
 */
#include "barracks/BarracksUpWindow.h"

#include "barracks/BarracksController.h"
#include "barracks/BarracksNewScience.h"
#include "config/GoodsConfig.h"
#include "core/PlayerInfo.h"
#include "core/base/StringUtils.h"
#include "core/views/UpgradeEffectSing.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/Touch.h"
#include "engine/Value.h"
#include "generals/GuideHand.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PanelTouch.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"

using namespace engine;

namespace {
// Values of a cost's "RewardType". Costs of other types are skipped alike by the shortage check,
// the display and the deduction.
constexpr int kCopper = 3;
constexpr int kItem = 2;

// Null for a null object as well as for one of another type, so lookups can be chained and tested
// once at the end.
Dictionary* asDictionary(Object* object) {
    return dynamic_cast<Dictionary*>(object);
}

Dictionary* upInfoOf(Dictionary* record) {
    return record ? asDictionary(record->objectForKey("UpInfo")) : nullptr;
}

Array* costsOf(Dictionary* record) {
    Dictionary* up = upInfoOf(record);
    return up ? dynamic_cast<Array*>(up->objectForKey("UpGradeNeed")) : nullptr;
}

// Every type but copper is counted as a goods item, so callers sort out other types first.
int heldOf(int type, int goodsId) {
    if (type == kCopper) return player()->getCopper();
    return goods()->getPropNumByitemId(goodsId);
}

// Puts label at the right end of after: x 100 and width 40 give x 140. The width follows the text,
// so after must have its final string before this runs. Only x changes; the row's height stays as
// laid out.
void place(LabelTTF* label, const LabelTTF* after) {
    if (label && after) label->setPositionX(after->getPositionX() + after->getContentSize().width);
}
} // namespace

// The record and position must be set before buildView, which ends by drawing them. As the copy is
// shallow, merging a reply into it leaves the caller's dictionary as it was, while nested objects
// are still shared.
BarracksUpWindow::BarracksUpWindow(Dictionary* record, int positionId)
    : m_pRecord(record ? Dictionary::createWithDictionary(record) : Dictionary::create()),
      m_positionId(positionId) {
    BaseView::init();
    buildView();
}

// Tags outside 0 to 30 give null, and so do tags in range that buildView binds no label to, such
// as 14, which is the frame.
LabelTTF* BarracksUpWindow::getLabel(int tag) const {
    return tag >= 0 && tag < static_cast<int>(m_labels.size()) ? m_labels[static_cast<std::size_t>(tag)]
                                                               : nullptr;
}

void BarracksUpWindow::buildView() {
    // The upgrade button stands in its place node, its corner on the place's origin.
    std::vector<PanelRow> rows = {node(m_pPicture, "5"), node(m_pFrame, "14"), node(m_pPictureBox, "30"),
                                  textButton(m_pButton, "4",
                                             callfunc_selector(BarracksUpWindow::SendMsgBarrackUpGrage),
                                             "BarracksScuenceUpBtnTile", {0, 50, 37, 2, 0},
                                             {ButtonPlace::Parent::Place, ButtonPlace::Align::Corner})};
    // The stat names in 26, the increases in 1002, the target level in 1005, every other text in 28.
    for (int tag : {1, 2, 10, 11, 12, 13, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28}) {
        // For example, tag 12 gets colour 26, tag 22 gets 1002, tag 27 gets 1005 and tag 17 gets
        // 28. Some of these are only starting colours: showBarracksInfo sets those of the title,
        // the heading and the cost amounts again.
        const int colour = tag >= 10 && tag <= 13   ? 26
                           : tag >= 21 && tag <= 24 ? 1002
                           : tag == 27              ? 1005
                                                    : 28;
        rows.push_back(
            label(m_labels[static_cast<std::size_t>(tag)], std::to_string(tag), nullptr, {16, colour}));
    }
    // The four stat parts are the nodes "6" to "9", kept at indexes 0 to 3.
    for (int i = 0; i < 4; ++i)
        rows.push_back(node(m_pStatParts[static_cast<std::size_t>(i)], std::to_string(6 + i)));
    rows.push_back(node(m_pSkillPart, "29"));
    m_pRoot = build({"BarracksUpWindow", "BarrackScienceUpgrade2.ccbi", rows});
    PanelTouch::follow(this, -125, false);
    setTouchEnabled(true);
    // Comes last because it writes into the labels, picture and button that build has just bound.
    showBarracksInfo();
}

// The division drops the remainder: 99999 gives "X99999", 100000 gives "X10" and the unit, and
// 129999 gives "X12" and the unit.
std::string BarracksUpWindow::copperText(int amount, const std::string& unit) {
    if (amount >= 100000) return "X" + std::to_string(amount / 10000) + unit;
    return "X" + std::to_string(amount);
}

// A fall brings its own minus sign from to_string, so only a rise needs one added: 5 gives " ( +5
// )" and -3 gives " ( -3 )".
std::string BarracksUpWindow::increaseText(int difference) {
    if (difference >= 1) return " ( +" + std::to_string(difference) + " )";
    if (difference < 0) return " ( " + std::to_string(difference) + " )";
    return "";
}

// For an item the second value is its goods id; for copper it is the amount needed, which the
// shortage prompt takes. With 100 copper held against 500, and one of item 7 held against 3, the
// result is (2, 7) even if copper is listed first. With enough of the item it is (3, 500).
std::pair<int, int> BarracksUpWindow::firstShortage(Array* costs) {
    if (!costs) return {0, 0};
    std::pair<int, int> copper{0, 0};
    for (Object* item : *costs) {
        Dictionary* cost = asDictionary(item);
        const int type = ReplyNumber::intOf(cost, "RewardType");
        if (type != kCopper && type != kItem) continue;
        const int goods = ReplyNumber::intOf(cost, "GoodsId");
        // Holding exactly the needed amount is enough.
        if (heldOf(type, goods) >= ReplyNumber::intOf(cost, "GoodsNum")) continue;
        // A short item is named before any copper shortage.
        if (type == kItem) return {type, goods};
        // Keeps the first copper shortage and reads on, since a later item may still take
        // precedence.
        if (copper.first == 0) copper = {type, ReplyNumber::intOf(cost, "GoodsNum")};
    }
    return copper;
}

void BarracksUpWindow::showBarracksInfo() {
    SystemStyle* style = ::style();
    LanguageManager* language = texts();
    const std::string picture = Singleton<PathManager>::instance()->getBarrcksSciencePath(m_positionId, 1);
    // Scales the picture to the width of its box: a box 90 wide and a picture 180 wide give 0.5.
    // The check for a width above 0 keeps the division valid.
    if (m_pPicture && !picture.empty() && m_pPicture->initWithFile(picture) && m_pPictureBox &&
        m_pPicture->getContentSize().width > 0)
        m_pPicture->setScale(m_pPictureBox->getContentSize().width / m_pPicture->getContentSize().width);
    Dictionary* record = m_pRecord.get();
    const int bright = ReplyNumber::intOf(record, "Bright");
    const int level = ReplyNumber::intOf(record, "Lv");
    const int maxLevel = ReplyNumber::intOf(record, "MaxLv");
    Dictionary* upInfo = upInfoOf(record);
    const std::string name = text("BarrackNewScienceName" + std::to_string(m_positionId));
    LabelTTF* title = m_labels[1];
    LabelTTF* heading = m_labels[2];
    // Widened before adding so that the largest int cannot overflow. With a maximum of 5, level 4
    // can still be upgraded (5 > 5 is false) and level 5 cannot.
    const bool atMax = static_cast<long long>(level) + 1 > maxLevel;
    // Hides the cost names (15, 26), their amounts (16, 25) and the target level (27) at the
    // maximum, where there is no next level to pay for.
    for (int tag : {15, 25, 26, 16, 27})
        if (m_labels[static_cast<std::size_t>(tag)])
            m_labels[static_cast<std::size_t>(tag)]->setVisible(!atMax);
    if (atMax) {
        if (heading) {
            style->setColor(heading, 28);
            heading->setString(text("BarracksScienceDescribe2", {name}).c_str());
        }
        if (title) {
            style->setColor(title, 28);
            title->setString(name.c_str());
        }
        if (m_pButton) m_pButton->setLabelText(text("close"));
        // Nothing sets this back to false, so from here on the button only closes the window.
        m_closeMode = true;
    } else {
        if (heading) {
            style->setColor(heading, 28);
            heading->setString(text("upgradeNeed").c_str());
        }
        // There is one row for copper and one for an item, so a second cost of the same type would
        // overwrite the first. The heading's text is set before this loop because both rows are
        // placed by its width.
        if (Array* costs = costsOf(record))
            for (Object* item : *costs) {
                Dictionary* cost = asDictionary(item);
                const int type = ReplyNumber::intOf(cost, "RewardType");
                const int goods = ReplyNumber::intOf(cost, "GoodsId");
                const int amount = ReplyNumber::intOf(cost, "GoodsNum");
                // The cost's name after the heading, then its amount, red while too little is held.
                auto showCost = [&](LabelTTF* caption, const std::string& what, LabelTTF* value,
                                    const std::string& needed) {
                    place(caption, heading);
                    if (caption) caption->setString(what.c_str());
                    // The caption has its new text by now, so the amount lands right behind it.
                    place(value, caption);
                    if (value) {
                        style->setColor(value, heldOf(type, goods) < amount ? 1006 : 1002);
                        value->setString(needed.c_str());
                    }
                };
                if (type == kCopper)
                    showCost(m_labels[15], language->getCoinNameByType(goods), m_labels[16],
                             copperText(amount, text("MillionContent")));
                else if (type == kItem)
                    showCost(m_labels[26], language->getPropNameByType(goods), m_labels[25],
                             "X" + std::to_string(amount));
            }
        if (title) {
            style->setColor(title, 26);
            title->setString((name + text("barracksUpLevelTile")).c_str());
        }
        if (LabelTTF* next = m_labels[27]) {
            place(next, title);
            next->setString(("Lv." + std::to_string(level + 1)).c_str());
        }
    }
    // This holds at the maximum level too: unless "Bright" is 1 the close button is hidden, and a
    // touch outside the frame is what closes the window.
    if (m_pButton) {
        m_pButton->setEnabled(bright == 1);
        m_pButton->setVisible(bright == 1);
    }
    if (m_pPicture) m_pPicture->setGrey(bright != 1);
    showStats(upInfo, level, maxLevel);
}

// The flag matters because showBarracksInfo runs again after an upgrade, and each move starts from
// the current positions, so a second run would shift the labels further.
void BarracksUpWindow::moveForMaximum() {
    if (m_movedForMaximum) return;
    m_movedForMaximum = true;
    LabelTTF* title = m_labels[1];
    LabelTTF* heading = m_labels[2];
    for (int tag : {16, 15, 25, 26})
        if (LabelTTF* label = m_labels[static_cast<std::size_t>(tag)]) label->setVisible(false);
    m_closeMode = true;
    // The title moves first, while the heading is still at its old height. With the title at 100,
    // the heading at 60 and the item name at 20, the title goes to 80 and the heading then to 40.
    if (title && heading) title->setPositionY((title->getPositionY() + heading->getPositionY()) / 2);
    if (heading) {
        ::style()->setColor(heading, 26);
        if (LabelTTF* itemName = m_labels[26])
            heading->setPositionY((heading->getPositionY() + itemName->getPositionY()) / 2);
    }
}

void BarracksUpWindow::showArmsOrSkill(int) {
    // Any type but 0 shows the stat rows; only type 1 fills them.
    const bool stats = ReplyNumber::intOf(upInfoOf(m_pRecord.get()), "IsSold") != 0;
    for (Node* part : m_pStatParts)
        if (part) part->setVisible(stats);
    // Covers 10 to 13 and 17 to 24. Tags 14 to 16 are left out: 14 is the frame, and 15 and 16 are
    // the copper cost, whose visibility showBarracksInfo decides.
    for (int tag = 10; tag <= 24; ++tag)
        if (LabelTTF* label = getLabel(tag); label && (tag <= 13 || tag >= 17)) label->setVisible(stats);
    if (LabelTTF* skill = m_labels[28]) skill->setVisible(!stats);
    if (m_pSkillPart) m_pSkillPart->setVisible(!stats);
}

// "NextLv" has two shapes: for soldier stats it is a dictionary of values, otherwise a number that
// getSkillDesc turns into text. The visibility of the rows is settled last, even without an
// "UpInfo".
void BarracksUpWindow::showStats(Dictionary* upInfo, int level, int maxLevel) {
    const bool soldiers = ReplyNumber::intOf(upInfo, "IsSold") == 1;
    if (upInfo && !soldiers) {
        if (level == maxLevel) moveForMaximum();
        if (LabelTTF* skill = m_labels[28])
            skill->setString(texts()->getSkillDesc(ReplyNumber::intOf(upInfo, "NextLv")).c_str());
    }
    if (upInfo && soldiers) showSoldierStats(upInfo, level, maxLevel);
    showArmsOrSkill(m_positionId);
}

void BarracksUpWindow::showSoldierStats(Dictionary* upInfo, int level, int maxLevel) {
    // At level 0 the values of the first level stand in for the current ones, and no increase is
    // shown.
    Dictionary* current = asDictionary(upInfo->objectForKey(level == 0 ? "NextLv" : "CurLv"));
    Dictionary* next = asDictionary(upInfo->objectForKey("NextLv"));
    static const char* const kNames[] = {"BarrackAttackNum", "BarrackDefenseNum", "BarrackLifeNum",
                                         "BarrackSpeedNum"};
    static const char* const kKeys[] = {"Attack", "Defense", "Life"};
    // Row i uses the labels 10 + i, 17 + i and 21 + i, so the defense row (i = 1) is 11, 18 and
    // 22. At level 3 of 5, an attack of 120 now and 135 next reads ": 120" and " ( +15 )".
    for (int i = 0; i < 4; ++i) {
        LabelTTF* name = m_labels[static_cast<std::size_t>(10 + i)];
        LabelTTF* value = m_labels[static_cast<std::size_t>(17 + i)];
        LabelTTF* rise = m_labels[static_cast<std::size_t>(21 + i)];
        if (name) name->setString(text(kNames[i]).c_str());
        std::string shown;
        std::string increase;
        // Attack, defense and life are whole numbers read through kKeys, which has only three
        // entries; the fourth row reads the float "AttackFre" instead.
        if (i < 3) {
            shown = ": " + std::to_string(ReplyNumber::intOf(current, kKeys[i]));
            if (level > 0 && level < maxLevel)
                increase = increaseText(ReplyNumber::subtract(ReplyNumber::intOf(next, kKeys[i]),
                                                              ReplyNumber::intOf(current, kKeys[i])));
        } else {
            const float frequency = current ? current->valueForKey("AttackFre")->floatValue() : 0;
            shown = ": " + StringUtils::floatToString(frequency);
            if (level > 0 && level < maxLevel && next) {
                const float d = next->valueForKey("AttackFre")->floatValue() - frequency;
                if (d > 0) increase = " ( +" + StringUtils::floatToString(d) + " )";
                if (d < 0) increase = " ( " + StringUtils::floatToString(d) + " )";
            }
        }
        // Name, value and increase are filled from left to right, as each is placed by the
        // finished width of the one before.
        if (value) {
            place(value, name);
            value->setString(shown.c_str());
        }
        if (rise) {
            place(rise, value);
            rise->setString(increase.c_str());
        }
    }
    if (level == maxLevel) moveForMaximum();
}

void BarracksUpWindow::closeWindow() {
    // Removal from the parent may drop the last reference, so this one keeps the window alive
    // until the method returns.
    RefPtr<BarracksUpWindow> hold(this);
    // Marks the window as closed, so that a further touch is ignored by ccTouchBegan.
    m_pRoot = nullptr;
    removeFromParentAndCleanup(true);
    Singleton<BarracksController>::instance()->setCanOpenUpWindow(true);
}

bool BarracksUpWindow::scienceGuided() {
    return GuideHand::mark("t_buildtype") == 6 && GuideHand::mark("t_tag") >= 1;
}

void BarracksUpWindow::NewindexTask(Object* target, SEL_CallFunc selector) {
    if (!scienceGuided()) return;
    // Stored before the button is looked at, so an outside touch runs the callback even when there
    // is no enabled button to point at.
    m_guide = CallFunc(target, selector);
    NewIndexController* guide = ::guide();
    if (!m_pButton || !m_pButton->getEnabled()) {
        guide->removeNewIndex();
        return;
    }
    const Size size = m_pButton->getContentSize();
    guide->CreateClipNewindexCell(GuideHand::worldAnchor(m_pButton), Size(size.width + 5, size.height + 5), 2,
                                  77, 0);
}

void BarracksUpWindow::SendMsgBarrackUpGrage() {
    tasks()->removeTaskHand();
    guide()->removeClipAndNewindexCell();
    // Comes before the cost check, so at the maximum level nothing is checked or sent.
    if (m_closeMode) {
        closeWindow();
        return;
    }
    const auto [type, value] = firstShortage(costsOf(m_pRecord.get()));
    if (type == kItem) {
        const std::string text =
            this->text("BarrackUpNoProp") + "，" + texts()->getGoodsLackTipByGoodsType(value);
        toastText(text);
        return;
    }
    if (type == kCopper) {
        // The prompt gets this same method as its callback, so a run from there checks all costs
        // again before anything is sent.
        panels()->showGoodsNotEnough(
            3, value, this, callfunc_selector(BarracksUpWindow::SendMsgBarrackUpGrage), nullptr, nullptr);
        return;
    }
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(m_positionId), "PosId");
    params->setObject(Integer::create(ReplyNumber::intOf(m_pRecord.get(), "TechId")), "TechId");
    // The button is off until the reply; a refusal leaves it off (the window is closed and opened again
    // to retry).
    request(kUpgradeType, params, callfuncO_selector(BarracksUpWindow::getMsgBarrackUpGrage),
            {.refused = callfuncO_selector(BarracksUpWindow::onUpgradeRefused),
             .textButton = m_pButton,
             .spinner = true});
}

void BarracksUpWindow::onUpgradeRefused(Object*) {
    // The request helper has turned the button back on; a refused upgrade keeps it off.
    if (m_pButton) m_pButton->setEnabled(false);
    tasks()->removeAndUpdate();
}

// A reply without a body changes nothing. The costs must be deducted before the merge, because the
// merge can replace the "UpInfo" they are read from with that of the next level.
void BarracksUpWindow::getMsgBarrackUpGrage(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    if (!body) return;
    Singleton<UpgradeEffectSing>::instance()->setUpgradeEffectType(1);
    if (Array* costs = costsOf(m_pRecord.get()))
        for (Object* item : *costs) {
            Dictionary* cost = asDictionary(item);
            const int type = ReplyNumber::intOf(cost, "RewardType");
            const int goods = ReplyNumber::intOf(cost, "GoodsId");
            const int amount = ReplyNumber::intOf(cost, "GoodsNum");
            if (type == kCopper) {
                PlayerInfo* player = ::player();
                player->setCopper(ReplyNumber::subtract(player->getCopper(), amount));
            } else if (type == kItem) {
                GoodsConfig* goodsConfig = ::goods();
                goodsConfig->setPropNumByitemId(
                    goods, ReplyNumber::subtract(goodsConfig->getPropNumByitemId(goods), amount));
            }
        }
    // Without "PosInfoUp" the costs are still taken and the window redrawn from the old record,
    // but the listener is not called.
    auto* changed = asDictionary(body->objectForKey("PosInfoUp"));
    if (changed) {
        upDataPdic(m_pRecord.get(), asDictionary(changed->objectForKey(std::to_string(m_positionId))));
    }
    showBarracksInfo();
    // Runs last, when the window already shows the new record, and passes all changed positions,
    // not just this one.
    if (changed) m_result.invoke(changed);
}

void BarracksUpWindow::upDataPdic(Dictionary* target, Dictionary* source) {
    BarracksNewScience::upDataPdic(target, source);
}

void BarracksUpWindow::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}

bool BarracksUpWindow::ccTouchBegan(Touch* touch, Event*) {
    // The bounding box is in the coordinates of the frame's parent, so the touch is converted to
    // that space. Returning false leaves touches inside the frame unclaimed, for the button to
    // receive.
    if (m_pFrame && m_pFrame->getParent() &&
        m_pFrame->boundingBox().containsPoint(
            m_pFrame->getParent()->convertToNodeSpace(touch->getLocation())))
        return false;
    if (!m_pRoot) return false;
    // closeWindow gives up its own hold when it returns, and m_guide is still read after that.
    RefPtr<BarracksUpWindow> hold(this);
    closeWindow();
    guide()->removeNewIndex();
    // The guide's callback runs only after the window is gone and the pointer removed.
    if (m_guide.isSet()) m_guide.invoke();
    return true;
}
