/*
 * Fills a player's card from one server reply and lists that player's medals. initView binds the
 * layout's nodes to members and sends the request; getPlayerInfo receives both the answer and a
 * refusal. On an answer it fills the fields, then readMedals builds the id and name vectors, and
 * updateCell makes the table from them. That order matters, because the table is made once with
 * the row count of that moment. The table calls back for the rows it shows and for taps, indexing
 * the same vectors. The remaining methods close the card and open another view.
 */
#include "buildings/PlayerInfoPanel.h"

#include "academy/AcademyViewIds.h"
#include "academy/LuckListReturn.h"
#include "buildings/BuildingsViewIds.h"
#include "buildings/MedalCell.h"
#include "chat/views/ChatIconTip.h"
#include "config/BuffConfig.h"
#include "config/ExpLevelConfigList.h"
#include "config/GoodsConfig.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/model/BuildListModel.h"
#include "engine/Application.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "gems/GrowthProperty.h"
#include "generals/GeneralsViewIds.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/ResourcePath.h"
#include "ui/base/SystemStyle.h"
#include "widgets/AreaList.h"
#include "widgets/KWProgressBar.h"
#include "widgets/XButtonExt.h"
#include "widgets/ZZ_TableView.h"

using namespace engine;

namespace {
// Applied only on an iPhone and only after the avatar file has loaded.
constexpr float kIPhoneAvatarScale = 1.23f;
constexpr int kInfoAndSkillLayout = 3;

// Returns whether the sheet was read; getPlayerInfo stops filling when it was not.
bool addSheet(const char* name) {
    return SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath(name));
}

// The frame is looked up by name in the shared cache, so its sheet must have been added before. A
// null sprite is passed over.
void showFrame(Sprite* sprite, const std::string& frame) {
    if (sprite) sprite->initWithSpriteFrameName(frame);
}

// The value label just after its caption's text.
void followCaption(LabelTTF* value, LabelTTF* caption) {
    // Only x moves. A caption at x 100 with a text 60 wide puts the value at 160, which is the end
    // of the text when the caption is anchored at its left.
    if (value && caption) value->setPositionX(caption->getPositionX() + caption->getContentSize().width);
}

void setText(LabelTTF* label, const std::string& text) {
    if (label) label->setString(text.c_str());
}

} // namespace

// The id is settled here, so m_userId holds a real id even for create(0), and getPlayerInfo can
// compare it with the player's to recognise the own card.
PlayerInfoPanel* PlayerInfoPanel::create(int userId) {
    return engine::create<PlayerInfoPanel>(&PlayerInfoPanel::initView,
                                           userId > 0 ? userId : player()->getID());
}

PlayerInfoPanel::~PlayerInfoPanel() {
    m_medalNames.clear();
    m_medalIds.clear();
    // The table was built with this panel as its handler, so the children go while the panel's
    // members still exist.
    removeAllChildrenWithCleanup(true);
}

bool PlayerInfoPanel::initView(int userId) {
    if (!BaseView::init()) return false;
    m_userId = userId;
    const LabelLook caption{16, 26};
    const LabelLook value{0, 28}; // colour 28 at the layout's own size
    // The quoted numbers are the layout's node names, and each ties one node to one member. The
    // code below tests the members it uses for null before touching them.
    m_root = build({"PlayerInfoPanel",
                    "PlayerInfo.ccbi",
                    {
                        node(m_pAvatar, "0"),
                        label(m_pName, "2", nullptr, {16, 32}),
                        label(m_pTalent, "4", nullptr, caption),
                        label(m_pRankCaption, "5", "rankLabel", caption),
                        label(m_pClubCaption, "6", "clubNameLabel", caption),
                        label(m_pGeneralCaption, "7", "generalNumLabel", caption),
                        label(m_pBuildingCaption, "8", "buildingNumLabel", caption),
                        label(m_pVipLevel, "9", nullptr, value),
                        label(m_pHonour, "10", nullptr, value),
                        label(m_pRank, "11", nullptr, value),
                        label(m_pClubName, "12", nullptr, value),
                        label(m_pGeneralNum, "13", nullptr, value),
                        label(m_pBuildingNum, "14", nullptr, value),
                        node(m_pButtonHolder, "15"),
                        node(m_pLocateNode, "16"),
                        node(m_pCamp, "17"),
                        node(m_pLevelBadge, "18"),
                        node(m_pRoleIcon, "19"),
                        node(m_pListArea, "20"),
                    }});
    // The building count is not shown.
    if (m_pBuildingCaption) m_pBuildingCaption->setVisible(false);
    // getPlayerInfo still writes the number into this hidden label.
    if (m_pBuildingNum) m_pBuildingNum->setVisible(false);
    m_pGeneralsButton =
        XButtonExt::create(panelText("ViewGenerals"), this, callfuncO_selector(PlayerInfoPanel::generaInfo),
                           Integer::create(1), 2, 110, 49, 0, 0);
    if (m_pGeneralsButton && m_pButtonHolder) {
        m_pGeneralsButton->ignoreAnchorPointForPosition(false);
        m_pButtonHolder->addChild(m_pGeneralsButton);
    }
    // The answer and the refusal share one handler, which tells them apart by whether the reply
    // has a body.
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(m_userId), "UserId");
    // A refusal fills nothing and shows the empty list.
    request(kCardType, params, callfuncO_selector(PlayerInfoPanel::getPlayerInfo),
            {.refused = callfuncO_selector(PlayerInfoPanel::getPlayerInfo)});
    return true;
}

void PlayerInfoPanel::getPlayerInfo(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    if (!body) {
        // No medals have been read at this point, so this makes a table with no rows.
        updateCell();
        return;
    }
    // A key the reply lacks leaves what it would have set as it is.
    auto has = [body](const char* key) { return body->objectForKey(key) != nullptr; };
    // Held by the member, because rows are filled from it long after the reply has been handled.
    m_medalList = dynamic_cast<Array*>(body->objectForKey("MedalList"));
    // Used below only where the reply is known to have "UserLevel".
    const int level = ReplyNumber::intOf(body, "UserLevel");
    PlayerInfo* player = ::player();
    // The last condition keeps a second reply from adding a second bar.
    if (player->getID() == m_userId && has("UserLevel") && has("UserExp") && m_pLocateNode && m_root &&
        !m_pExpBar) {
        const int exp = ReplyNumber::intOf(body, "UserExp");
        const int need = Singleton<ExpLevelConfigList>::instance()->getExp(level);
        const std::string label = text("friendNum", {std::to_string(exp), std::to_string(need)});
        // The marker node only lends its width and position; the bar itself becomes a child of the
        // root.
        m_pExpBar = KWProgressBar::createProgressBar(exp, need, m_pLocateNode->getContentSize().width,
                                                     label.c_str(), 2, nullptr, 0, 0);
        if (m_pExpBar) {
            m_pExpBar->ignoreAnchorPointForPosition(false);
            m_pExpBar->setPosition(m_pLocateNode->getPosition());
            m_root->addChild(m_pExpBar);
        }
    }
    // Comes before the first showFrame, which finds its frames in the cache. Stopping here also
    // leaves out the medal list.
    if (!addSheet("icon.plist")) {
        engine::log("PlayerInfoPanel: no icon sheet; the card stops filling");
        return;
    }
    // Level 12 shows as "L12".
    if (m_pLevelBadge && has("UserLevel")) m_pLevelBadge->setString(("L" + std::to_string(level)).c_str());
    if (has("NickName")) setText(m_pName, body->valueForKey("NickName")->getString());
    if (has("Rank")) {
        setText(m_pRank, std::to_string(ReplyNumber::intOf(body, "Rank")));
        followCaption(m_pRank, m_pRankCaption);
    }
    if (has("GeneralNum")) setText(m_pGeneralNum, std::to_string(ReplyNumber::intOf(body, "GeneralNum")));
    if (has("BuildingNum")) setText(m_pBuildingNum, std::to_string(ReplyNumber::intOf(body, "BuildingNum")));
    // Picture names take the server's numbers as integers only.
    const int icon = ReplyNumber::intOf(body, "UserIcon");
    // Camp 2 gives "playerCamp_2.png".
    if (has("UserCamp"))
        showFrame(m_pCamp, "playerCamp_" + std::to_string(ReplyNumber::intOf(body, "UserCamp")) + ".png");
    if (has("ClubName")) {
        const std::string club = body->valueForKey("ClubName")->getString();
        // An empty name means no legion and shows the stock text instead; a missing key leaves the
        // label untouched.
        setText(m_pClubName, club.empty() ? text("NoCorps") : club);
        followCaption(m_pClubName, m_pClubCaption);
    }
    // The conditions run in order: the file is loaded in the middle one, on every platform, and
    // only the scaling depends on the last.
    if (m_pAvatar && has("UserIcon") &&
        m_pAvatar->initWithFile(
            ResourcePath::resourcePath("logo/player/playerPic" + std::to_string(icon) + ".png")) &&
        Application::getTargetPlatform() == SystemStyle::kIPhone)
        m_pAvatar->setScale(kIPhoneAvatarScale);
    // By now the texts and the avatar are in place, so a failure here costs the role icon, the
    // talent line, the button's update and the medals.
    if (!addSheet("playerPanel.plist")) {
        engine::log("PlayerInfoPanel: no player sheet; the card stops filling");
        return;
    }
    if (has("UserIcon")) showFrame(m_pRoleIcon, "RoleType_" + std::to_string(icon) + ".png");
    if (m_pTalent && has("UserIcon") && has("UserLevel")) {
        // Its width kept, its height free for the whole text.
        m_pTalent->setDimensions(Size(m_pTalent->getDimensions().width > 0
                                          ? m_pTalent->getDimensions().width
                                          : m_pTalent->getContentSize().width,
                                      0));
        GrowthProperty* growth = GrowthProperty::create();
        m_pTalent->setString(growth->getGrowthPropertyDesc(level, icon).c_str());
    }
    // A player without generals loses the button; without the key it stays as it was made.
    if (m_pGeneralsButton && has("GeneralNum"))
        m_pGeneralsButton->setVisible(ReplyNumber::intOf(body, "GeneralNum") > 0);
    readMedals();
    updateCell();
}

// Rebuilds both vectors from scratch, one element per list entry, so an index means the same medal
// in m_medalList, m_medalIds and m_medalNames.
void PlayerInfoPanel::readMedals() {
    m_medalIds.clear();
    m_medalNames.clear();
    if (!m_medalList) return;
    GoodsConfig* goods = ::goods();
    for (Object* o : *m_medalList) {
        auto* entry = dynamic_cast<String*>(o);
        // An entry that is not a string still takes a place, as kind 0; skipping it would shift
        // the medals after it.
        const int type = entry ? ReplyNumber::intOf(entry) : 0;
        m_medalIds.push_back(type);
        Array* buffs = global()->getBuffListByType(type);
        // The fallback is the name before it: if the first medal is named "A" and the second kind
        // has no buffs, the names are "A", "A". A first medal without buffs has an empty name.
        std::string name = m_medalNames.empty() ? std::string() : m_medalNames.back();
        if (buffs->count() > 0) {
            auto* last = dynamic_cast<String*>(buffs->lastObject());
            BuffConfig* row = last ? goods->getBuffCfgByBuffId(ReplyNumber::intOf(last)) : nullptr;
            // A kind that has buffs but no config row for the last one gets an empty name, not the
            // one before it.
            name = row ? row->getBuffName() : std::string();
        }
        m_medalNames.push_back(name);
    }
}

void PlayerInfoPanel::updateCell() {
    // Makes the table once; a later call changes nothing, not even the number of rows.
    if (m_table || !m_pListArea) return;
    m_table = makeAreaList(m_pListArea, m_root ? m_root->getContentSize() : getContentSize(), this,
                           {.rows = static_cast<int>(m_medalIds.size()),
                            .scrolls = true,
                            .rowsInView = kVisibleRows,
                            .drawnAtArea = false});
    if (!m_table) return;
    addChild(m_table);
}

void PlayerInfoPanel::tableListCellWithShowed(TableViewCell* cell, int index, bool) {
    MedalCell* row = cellRowTagged<MedalCell>(cell, kMedalTag);
    if (!row) return;
    // The name and the icon come from separate sources, the list with the names and the ids, read
    // at the same index.
    row->setInfo(index, m_medalList.get(), m_medalNames);
    row->setIcon(index, m_medalIds);
}

void PlayerInfoPanel::TableListCellWithSelected(TableViewCell*, int index) {
    // Negative is tested before the cast to an unsigned type. A refused index leaves
    // m_selectedMedal as it was.
    if (index < 0 || static_cast<std::size_t>(index) >= m_medalIds.size()) return;
    m_selectedMedal = index;
    ChatIconTip* tip = Singleton<ChatIconTip>::instance();
    // The tip is one shared object, set up again on each tap before its size is measured.
    tip->initView();
    const Size win = Director::sharedDirector()->getWinSize();
    const Size size = tip->getSize();
    tip->show(m_medalIds[static_cast<std::size_t>(index)],
              Point((win.width - size.width) / 2, (win.height + size.height) / 2));
}

void PlayerInfoPanel::generaInfo(Object*) {
    // closePanel may drop the last reference to this card; this one keeps it alive until the
    // method returns.
    RefPtr<PlayerInfoPanel> keep(this);
    closePanel();
    // Has to run before the open below, or it would take the new view away as well.
    panels()->removeAllView();
    panels()->open(ViewIds::kGeneralsInfoControl,
                   {.first = kInfoAndSkillLayout, .second = player()->getID()});
}

void PlayerInfoPanel::backtoLuckNotice() {
    RefPtr<PlayerInfoPanel> keep(this);
    // The card closes first, so it is gone even when there is no list to return to.
    closePanel();
    int building = 0;
    int type = 0;
    // Stored settings can hold anything: only an altar type and a listed building go back.
    if (!LuckListReturn::read(building, type) ||
        !Singleton<BuildListModel>::instance()->getBuildInfoFromID(building, false)) {
        engine::log("PlayerInfoPanel: no lucky list to go back to");
        return;
    }
    panels()->open(ViewIds::kLuckNotice, {.first = building, .second = type});
}

void PlayerInfoPanel::callBackFun() {
    panels()->close(kCardWindow);
    openOwnCard(false);
}

PlayerInfoPanel* PlayerInfoPanel::openOwnCard(bool fromLuckNotice) {
    if (fromLuckNotice)
        panels()->open(ViewIds::kPlayerInfo, {.panel = "own card from the lucky list"});
    else
        panels()->open(ViewIds::kPlayerInfo);
    // The panel is fetched back from the manager by its view id; the result is null when no panel,
    // or one of another class, is found there.
    return dynamic_cast<PlayerInfoPanel*>(panels()->getPanelById(ViewIds::kPlayerInfo));
}
