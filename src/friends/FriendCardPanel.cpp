/*
 * Shows one player's card, filled from a reply that initCard requests by user id.
 * getFriendCardInfo writes the texts and pictures, then turns the medal list into ids and
 * descriptions and has updateCell build the medal table. m_pMedalList, m_medalIds and m_medalDescs
 * share one index per medal, so they have to be filled together before the table asks for its
 * rows. The generals button sends a second request, and its reply either replaces the card with
 * the generals panel or corrects the card in place.
 */
#include "friends/FriendCardPanel.h"

#include "academy/AcademyViewIds.h"
#include "academy/LuckListReturn.h"
#include "buildings/MedalCell.h"
#include "chat/views/ChatIconTip.h"
#include "config/BuffConfig.h"
#include "config/GoodsConfig.h"
#include "core/Global.h"
#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/TextMetrics.h"
#include "engine/Value.h"
#include "friends/FriendController.h"
#include "friends/FriendsViewIds.h"
#include "gems/GrowthProperty.h"
#include "generals/GeneralsViewIds.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "ui/CellRow.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/ResourcePath.h"
#include "ui/base/SystemStyle.h"
#include "widgets/AreaList.h"
#include "widgets/XButtonExt.h"
#include "widgets/ZZ_TableView.h"

#include <string>

using namespace engine;

namespace {
constexpr int kMedalTag = 0;
constexpr int kIPhone = 4;
constexpr int kGeneralsLayout = 3; // details and skills
constexpr DEFCOLOR kCaptionColour = 26;
constexpr DEFCOLOR kValueColour = 28;
// Captions and values share the style's label default size, so each value, placed by its caption's
// text measured at that size, starts where the caption ends.

bool loadSheet(const char* name) {
    return SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath(name));
}

// The value label stands right behind its caption's text.
void behind(LabelTTF* value, LabelTTF* caption) {
    if (!value || !caption) return;
    SystemStyle* style = ::style();
    // Measures the caption's string rather than reading the label's size. The font size is cut to
    // a whole number first. A caption at x 100 whose text is 64 wide puts the value at 164.
    const Size text = measureText(caption->getString(), style->getDefaultFont(),
                                  static_cast<float>(static_cast<int>(style->getLabelDefaultFontSize())),
                                  kTextAlignmentCenter, Size(0, 0));
    value->setPositionX(caption->getPositionX() + text.width);
}
} // namespace

FriendCardPanel* FriendCardPanel::create(int userId, const Point& point) {
    return engine::create<FriendCardPanel>(&FriendCardPanel::initCard, userId, point);
}

// Both are still null when no accepted reply has come. The table has this panel as its delegate,
// so it is removed while the panel still exists.
FriendCardPanel::~FriendCardPanel() {
    if (m_pMedalList) m_pMedalList->removeAllObjects();
    if (m_pMedalTable) m_pMedalTable->removeFromParentAndCleanup(true);
}

bool FriendCardPanel::initCard(int userId, const Point& point) {
    if (!BaseView::init()) return false;
    // Stored before the request below, which sends m_userId; the generals request later uses the
    // same field.
    m_userId = userId;
    m_point = point;
    setPanelTouch(PanelTouchMode::Modal);
    const LabelLook caption{LabelLook::kLabelDefaultSize, kCaptionColour};
    const LabelLook value{LabelLook::kLabelDefaultSize, kValueColour};
    using P = FriendCardPanel;
    Node* root = build({"FriendCardPanel",
                        "FriendCard.ccbi",
                        {node(this, &P::setAvatar, "0"),
                         label(this, &P::setLevel, "1"),
                         label(this, &P::setName, "2", nullptr, caption),
                         label(this, &P::setHonourLabel, "4", "honourLabel", caption),
                         label(this, &P::setRankLabel, "5", "rankLabel", caption),
                         label(this, &P::setClubNameLabel, "6", "clubNameLabel", caption),
                         label(this, &P::setGeneralNumLabel, "7", "generalNumLabel", caption),
                         label(this, &P::setBuildingNumLabel, "8", "buildingNumLabel", caption),
                         label(this, &P::setVipLevel, "9", nullptr, value),
                         label(this, &P::setHonour, "10", nullptr, value),
                         label(this, &P::setRank, "11", nullptr, {18, kValueColour}),
                         label(this, &P::setClubName, "12", nullptr, value),
                         label(this, &P::setGeneralNum, "13", nullptr, value),
                         label(this, &P::setBuildingNum, "14", nullptr, value),
                         node(this, &P::setLocateNode, "16"),
                         node(this, &P::setCamp, "17"),
                         node(m_pLevelFont, "18"),
                         node(m_pRoleType, "19"),
                         node(m_pButtonPlace, "20"),
                         node(m_pMedalArea, "21")}});
    if (root) {
        // The building count stays hidden: getFriendCardInfo still writes its number but does not
        // make the labels visible.
        for (LabelTTF* building : {getBuildingNumLabel(), getBuildingNum()})
            if (building) building->setVisible(false);
        m_pGeneralsButton = XButtonExt::create(text("ViewGenerals"), this,
                                               callfuncO_selector(FriendCardPanel::friendGeneraInfo),
                                               Integer::create(1), 2, 110, 49, 0, 0);
        // No position is set: with the anchor point in its middle and respected, the button is
        // centred on the origin of the place node.
        if (m_pGeneralsButton && m_pButtonPlace) {
            m_pButtonPlace->addChild(m_pGeneralsButton);
            m_pGeneralsButton->ignoreAnchorPointForPosition(false);
            m_pGeneralsButton->setAnchorPoint(Point(0.5f, 0.5f));
        }
    }
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(m_userId), "FriendUserId");
    request(kCardType, params, callfuncO_selector(FriendCardPanel::getFriendCardInfo), {.quiet = true});
    Singleton<FriendController>::instance()->setLastOpenUserID(userId);
    return true;
}

// Gives exactly one entry per id, in the same order, so a medal's index also finds its
// description.
std::vector<std::string> FriendCardPanel::medalDescriptions(const std::vector<int>& medalIds) {
    std::vector<std::string> descs;
    for (int medal : medalIds) {
        std::string desc;
        if (Array* buffs = global()->getBuffListByType(medal)) {
            // Each pass overwrites desc, so the last buff decides even when it has no config.
            // Buffs named "A" then "B" give "B"; if the second has no config, the result is empty
            // and not "A".
            for (Object* o : *buffs) {
                // An entry may be a number object or a string holding a number; anything else
                // counts as buff id 0.
                const int buffId = dynamic_cast<Integer*>(o)  ? static_cast<Integer*>(o)->getValue()
                                   : dynamic_cast<String*>(o) ? ReplyNumber::intOf(o)
                                                              : 0;
                BuffConfig* buff = goods()->getBuffCfgByBuffId(buffId);
                desc = buff ? buff->getBuffName() : std::string();
            }
        }
        // Pushed even when empty. Without this, a medal that has no buffs would shift the
        // descriptions of all medals after it.
        descs.push_back(desc);
    }
    return descs;
}

void FriendCardPanel::getFriendCardInfo(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    if (!body) return;
    m_pMedalList = dynamic_cast<Array*>(body->objectForKey("MedalList"));
    // A missing or wrongly typed list becomes an empty one, so the loop below and updateCell can
    // use it without a further test.
    if (!m_pMedalList) m_pMedalList = Array::create();
    if (m_pLevelFont)
        m_pLevelFont->setString(("L" + std::to_string(ReplyNumber::intOf(body, "UserLevel"))).c_str());
    if (LabelTTF* name = getName()) name->setString(body->valueForKey("NickName")->getCString());
    if (LabelTTF* rank = getRank()) rank->setString(std::to_string(ReplyNumber::intOf(body, "Rank")).c_str());
    // The positions depend on the captions alone, so the legion name can be placed here although
    // its text is only set further down.
    behind(getRank(), getRankLabel());
    behind(getClubName(), getClubNameLabel());
    if (LabelTTF* generals = getGeneralNum())
        generals->setString(std::to_string(ReplyNumber::intOf(body, "GeneralNum")).c_str());
    if (LabelTTF* buildings = getBuildingNum())
        buildings->setString(std::to_string(ReplyNumber::intOf(body, "BuildingNum")).c_str());
    loadSheet("icon.plist");
    showFrame(getCamp(), "camp_" + std::to_string(ReplyNumber::intOf(body, "UserCamp")) + ".png");
    const std::string club = body->valueForKey("ClubName")->getString();
    // The pointer taken from text() is used within the same statement, so it is still valid when
    // setString reads it.
    if (LabelTTF* clubName = getClubName())
        clubName->setString(club.empty() ? text("NoCorps").c_str() : club.c_str());
    // One number selects the portrait, the role picture and the growth line: 3 gives
    // playerPic3.png and RoleType_3.png.
    const int icon = ReplyNumber::intOf(body, "UserIcon");
    if (Sprite* avatar = getAvatar()) {
        const std::string picture = "logo/player/playerPic" + std::to_string(icon) + ".png";
        // The portrait is enlarged only when its picture loaded and the platform matches;
        // otherwise the scale stays as it was.
        if (avatar->initWithFile(ResourcePath::getResourcePath(picture.c_str())) &&
            Application::getTargetPlatform() == kIPhone)
            avatar->setScale(1.2f);
    }
    // Everything below depends on this sheet. If it does not load, the texts, camp and portrait
    // set above stay, while the role picture, growth line, generals button and medal table keep
    // their former state.
    if (!loadSheet("playerPanel.plist")) return;
    showFrame(m_pRoleType, "RoleType_" + std::to_string(icon) + ".png");
    // The growth line is written into the caption's own label and replaces the caption text; the
    // value label beside it is not touched.
    if (LabelTTF* honour = getHonourLabel()) {
        RefPtr<GrowthProperty> growth(GrowthProperty::create());
        if (growth)
            honour->setString(
                growth->getGrowthPropertyDesc(ReplyNumber::intOf(body, "UserLevel"), icon).c_str());
    }
    if (m_pGeneralsButton) {
        const bool any = ReplyNumber::intOf(body, "GeneralNum") >= 1;
        m_pGeneralsButton->setEnabled(any);
        m_pGeneralsButton->setVisible(any);
    }
    // Cleared first, so a second reply does not add its medals behind the old ones.
    m_medalIds.clear();
    for (Object* o : *m_pMedalList) {
        auto* id = dynamic_cast<String*>(o);
        // An entry that is neither string nor number still adds a 0, which keeps the ids in step
        // with m_pMedalList: "12", 30 and some other object give 12, 30, 0.
        m_medalIds.push_back(id                          ? ReplyNumber::intOf(id)
                             : dynamic_cast<Integer*>(o) ? static_cast<Integer*>(o)->getValue()
                                                         : 0);
    }
    // Has to come before updateCell, because the rows are filled from both the ids and the
    // descriptions.
    m_medalDescs = medalDescriptions(m_medalIds);
    updateCell();
}

// Builds a new table on each call, so the old one is removed first or both would stay on the card.
// The medal area is only handed to makeAreaList; the table itself becomes a child of the panel.
void FriendCardPanel::updateCell() {
    if (!m_pMedalArea || !m_pMedalList) return;
    if (m_pMedalTable) m_pMedalTable->removeFromParentAndCleanup(true);
    m_pMedalTable =
        makeAreaList(m_pMedalArea, getContentSize(), this,
                     {.rows = static_cast<int>(m_pMedalList->count()), .scrolls = true, .rowsInView = 4});
    if (!m_pMedalTable) return;
    addChild(m_pMedalTable);
}

void FriendCardPanel::tableListCellWithShowed(TableViewCell* cell, int index, bool) {
    if (!cell || !m_pMedalList) return;
    auto* row = cellRowTagged<MedalCell>(cell, kMedalTag);
    if (!row) return;
    // The same index is used for the list, the descriptions and the ids, which holds as long as
    // all three come from the same reply.
    row->setInfo(index, m_pMedalList.get(), m_medalDescs);
    row->setIcon(index, m_medalIds);
}

void FriendCardPanel::TableListCellWithSelected(TableViewCell*, int index) {
    // The index is used unchecked further down, so it is tested here against the ids: with 3
    // medals, only 0 to 2 pass.
    if (index < 0 || index >= static_cast<int>(m_medalIds.size())) return;
    m_selectedMedal = index;
    ChatIconTip* tip = Singleton<ChatIconTip>::instance();
    tip->initView();
    const Size size = tip->getSize();
    const Size win = Director::sharedDirector()->getWinSize();
    // This is the upper left corner of a box centred in the window, with y counted upwards. A
    // window of 960 by 640 and a tip of 200 by 100 give (380, 370).
    tip->show(m_medalIds[static_cast<std::size_t>(index)],
              Point((win.width - size.width) / 2, (win.height + size.height) / 2));
}

// Asks for the count again instead of using the one on the card, which may be out of date by the
// time of the press; getGeneralInfo decides what to show.
void FriendCardPanel::friendGeneraInfo(Object*) {
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(m_userId), "FriendUserId");
    request(kGeneralsType, params, callfuncO_selector(FriendCardPanel::getGeneralInfo), {.quiet = true});
}

void FriendCardPanel::getGeneralInfo(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    if (!body) return;
    // close() below may drop the last other reference to the card, so this one keeps it alive
    // until the method returns.
    RefPtr<FriendCardPanel> keep(this);
    if (ReplyNumber::intOf(body, "GeneralNum") != 0) {
        // Copied before the card closes, so opening the next panel does not depend on the card's
        // fields.
        const int user = m_userId;
        panels()->close(ViewIds::kFriendCard);
        panels()->open(ViewIds::kGeneralsInfoControl, {.first = kGeneralsLayout, .second = user});
        return;
    }
    toast("noGeneraTip");
    // The card may still show an earlier count above 0, so the number and the button are brought
    // into line with this answer.
    if (LabelTTF* generals = getGeneralNum()) generals->setString("0");
    if (m_pGeneralsButton) {
        m_pGeneralsButton->setEnabled(false);
        m_pGeneralsButton->setVisible(false);
    }
}

void FriendCardPanel::backtoLuckNotice() {
    // closePanel may release the card while this method is still running.
    RefPtr<FriendCardPanel> keep(this);
    closePanel();
    int building = 0;
    int type = 0;
    // Without a stored list to go back to, every panel goes.
    if (!LuckListReturn::read(building, type)) {
        panels()->removeAllView();
        return;
    }
    panels()->open(ViewIds::kLuckNotice, {.first = building, .second = type});
}
