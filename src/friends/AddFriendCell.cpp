/*
 * Builds and fills a list row that shows two candidates side by side. initView binds the layout's
 * nodes to two Cell records and adds a button to each half; setInfo then fills the halves from
 * FriendModelList by position. A button press goes through ask to the owning window, which sends
 * the request and later calls getApplyFrinedResult on its rows. Between the press and the answer
 * the nickname is the only link, so a row may show other candidates by then.
 */
#include "friends/AddFriendCell.h"

#include "core/model/FriendModel.h"
#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "friends/AddFriendPanel.h"
#include "friends/model/FriendModelList.h"
#include "net/base/NetReply.h"
#include "resources/PathManager.h"
#include "ui/BaseView.h"
#include "ui/PanelLayout.h"
#include "ui/base/ResourcePath.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"

#include <string>
#include <vector>

using namespace engine;

namespace {
constexpr int kIPhone = 4;

// A half's nodes, from its layer (tag 1 or 2) into its record.
void addHalfRows(std::vector<PanelRow>& rows, Cell* record, const std::string& half) {
    rows.push_back(node(record, &Cell::setAvatar, half + "/1"));
    rows.push_back(node(record, &Cell::setName, half + "/2"));
    rows.push_back(node(record, &Cell::setGrade, half + "/3"));
    rows.push_back(node(record, &Cell::setSprite, half + "/4"));
    rows.push_back(node(record, &Cell::setVipLevel, half + "/5"));
}
} // namespace

AddFriendCell* AddFriendCell::create(BaseView* owner) {
    return engine::create<AddFriendCell>(&AddFriendCell::initView, owner);
}

// The records are plain objects owned by this row, so they are deleted here, after letting go of
// the nodes they hold.
AddFriendCell::~AddFriendCell() {
    for (Cell* record : {m_pOne, m_pTwo}) {
        if (!record) continue;
        record->setAvatar(nullptr);
        record->setName(nullptr);
        record->setGrade(nullptr);
        record->setVipLevel(nullptr);
        record->setSprite(nullptr);
        delete record;
    }
}

bool AddFriendCell::initView(BaseView* owner) {
    if (!CellView::init()) return false;
    m_pOwner = owner;
    // Registers the row so that the window can reach it when an answer comes. A row with another
    // kind of owner is not registered, and its buttons send nothing.
    if (auto* window = dynamic_cast<AddFriendPanel*>(owner)) window->addRow(this);
    // Made before the layout is built, because the layout's entries point into these records.
    m_pOne = new Cell();
    m_pTwo = new Cell();
    PanelLayout layout{"AddFriendCell",
                       "AddFriendCell.ccbi",
                       {node(this, &AddFriendCell::setlayerOne, "1"),
                        node(this, &AddFriendCell::setlayerTwo, "2"),
                        node(this, &AddFriendCell::setnode, "3")}};
    addHalfRows(layout.rows, m_pOne, "1");
    addHalfRows(layout.rows, m_pTwo, "2");
    Node* root = buildLayout(this, layout);
    // Without a layout the row still counts as created, only empty; the later methods check each
    // node before using it.
    if (!root) return true;
    SystemStyle* style = ::style();
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("icon.plist"));
    const SEL_CallFunc handlers[] = {callfunc_selector(AddFriendCell::cellOneButton),
                                     callfunc_selector(AddFriendCell::cellTwoButton)};
    Node* halves[] = {getlayerOne(), getlayerTwo()};
    Cell* records[] = {m_pOne, m_pTwo};
    for (int i = 0; i < 2; ++i) {
        // Both halves stay hidden until setInfo finds a candidate for them.
        if (halves[i]) halves[i]->setVisible(false);
        if (LabelTTF* name = records[i]->getName())
            style->setDefaultFont(name, style->getLabelDefaultFontSize(), 28, SystemStyle::kDefFontName);
        if (LabelTTF* grade = records[i]->getGrade())
            style->setDefaultFont(grade, style->getLevelFontSize(), 41, SystemStyle::kDefFontName);
        Sprite* place = records[i]->getSprite();
        // The placeholder only lends its position to the button, so it is never shown.
        if (place) place->setVisible(false);
        XCustomButton* add = XCustomButton::create(this, handlers[i], "addIcon.png", "addIconSelect.png",
                                                   "addIconEnabled.png", "icon.plist", -25);
        // Leaves the record's button null, which setInfo and getApplyFrinedResult allow for.
        if (!add || !halves[i]) continue;
        if (place) add->setPosition(place->getPosition());
        if (Application::getTargetPlatform() == kIPhone) {
            add->setScale(1.2f);
            add->setDefaultScale(1.2f);
        }
        // As a child of its half, the button is hidden and shown along with it.
        halves[i]->addChild(add);
        records[i]->button = add;
    }
    return true;
}

// Shows the candidates at positions 2 * row and 2 * row + 1. With 7 candidates, row 3 covers
// positions 6 and 7: 6 fills the first half and 7 is past the end, so the second stays hidden.
// Hiding both halves first is what makes the early returns leave no old candidate in view.
void AddFriendCell::setInfo(int row) {
    Node* halves[] = {getlayerOne(), getlayerTwo()};
    for (Node* half : halves)
        if (half) half->setVisible(false);
    FriendModelList* list = Singleton<FriendModelList>::instance();
    const int count = static_cast<int>(list->getUserByRankListInfo()->count());
    for (int j = 0; j < 2; ++j) {
        const int position = 2 * row + j;
        if (position >= count) return;
        FriendModel* candidate = list->getUserByRankInfo(std::to_string(position));
        if (!candidate) return;
        m_pCurrent = candidate;
        Cell* record = j == 0 ? m_pOne : m_pTwo;
        // Set in both directions, since the row may have shown someone already asked before this
        // one.
        if (record->button) record->button->setEnabled(candidate->getIsSelect() == 0);
        if (Node* half = halves[j]) half->setVisible(true);
        if (LabelTTF* name = record->getName()) name->setString(candidate->getNickName().c_str());
        if (LabelTTF* grade = record->getGrade())
            grade->setString(std::to_string(candidate->getUserLevel()).c_str());
        if (LabelBMFont* power = record->getVipLevel())
            power->setString(std::to_string(candidate->getPower()).c_str());
        if (Sprite* avatar = record->getAvatar()) {
            const std::string logo =
                "logo/player/playerLogo_" + std::to_string(candidate->getUserIcon()) + ".jpg";
            Node* frame = getnode();
            if (avatar->initWithFile(ResourcePath::getResourcePath(logo.c_str())) && frame) {
                const float w = avatar->getTextureRect().size.width;
                // Fits the portrait to the frame's width: a frame 80 wide and a picture 160 wide
                // give 0.5. The width is read after loading because it belongs to the new picture,
                // and a zero width would divide by zero.
                if (w > 0) avatar->setScale(frame->getContentSize().width / w);
            }
        }
    }
}

void AddFriendCell::cellOneButton() {
    ask(m_pOne);
}

void AddFriendCell::cellTwoButton() {
    ask(m_pTwo);
}

// Takes the nickname from the label, so the candidate asked is the one on screen. The same text
// travels as the request's data and comes back with the answer.
void AddFriendCell::ask(Cell* record) {
    if (!record || !record->getName()) return;
    Dictionary* params = Dictionary::create();
    const std::string name = record->getName()->getString();
    params->setObject(String::create(name), "NickName");
    // The window answers, on the nickname asked: this row may show others, or be gone, by then.
    if (auto* window = dynamic_cast<AddFriendPanel*>(m_pOwner.get()))
        if (window->request(AddFriendPanel::kApplyType, params,
                            callfuncO_selector(AddFriendPanel::onCandidateAsked),
                            {.data = String::create(name)}))
            m_pPressed = record;
}

void AddFriendCell::getApplyFrinedResult(Object* reply) {
    // The half showing the candidate asked, if this row shows him now.
    const std::string name = NetReply::dataText(reply);
    // A hidden half may still carry an old name and match here; that does not last, as setInfo
    // sets the button anew when the half is next used.
    for (Cell* half : {m_pOne, m_pTwo})
        if (half && half->button && half->getName() && name == half->getName()->getString())
            half->button->setEnabled(false);
}
