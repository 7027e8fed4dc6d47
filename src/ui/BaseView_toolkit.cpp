// The panel toolkit's half of BaseView: layouts, touch modes, owned subscriptions, the request helper,
// texts and toasts.
#include "ui/BaseView.h"

#include "net/base/RequestTimeout.h"

#include "core/base/GameEventListener.h"
#include "engine/Director.h"
#include "engine/Geometry.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutMemberAssigner.h"
#include "engine/LayoutReader.h"
#include "engine/Log.h"
#include "engine/NodeLoaderLibrary.h"
#include "engine/Touch.h"
#include "net/base/RequestTimeout.h"
#include "ui/NodePlace.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PanelTouch.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <utility>

namespace {
constexpr float kShadowOpacity = 1.0f;

// The node at a tag path ("13/4") below root; null when a step is missing or the path does not read.
engine::Node* nodeAtPath(engine::Node* root, const std::string& path) {
    // An empty path never enters the loop and so gives root itself; "13/4" takes root's child
    // tagged 13, then that node's child tagged 4.
    engine::Node* node = root;
    std::size_t at = 0;
    while (node && at < path.size()) {
        // On the last step find gives npos, which min cuts down to the path's length, so substr
        // takes the rest and the new start lies past the end and stops the loop.
        const std::size_t slash = std::min(path.find('/', at), path.size());
        const std::string step = path.substr(at, slash - at);
        char* end = nullptr;
        const long tag = std::strtol(step.c_str(), &end, 10);
        // strtol stops at the first character it cannot read, so "4x" leaves end on the x and is
        // refused. An empty step, as in "13//4", would read as tag 0 with end on the terminator,
        // hence its own test.
        if (step.empty() || *end != '\0') return nullptr;
        node = node->getChildByTag(static_cast<int>(tag));
        at = slash + 1;
    }
    return node;
}

// Asserts a row that could not be bound, once per panel and place for the whole process: the text,
// then the panel's source file, function and line, as the battle's assertions write them. The panel
// opens without the member; this is not counted among the engine's failed assertions.
void logUnbound(const PanelLayout& layout, const PanelRow& row, const std::string& place, bool missing) {
    // The set keeps its own copies of both names; emplace reports false for a pair already held,
    // which ends the call before anything is written.
    static std::set<std::pair<std::string, std::string>> logged;
    if (!logged.emplace(layout.panel, place).second) return;
    engine::logError("%s (%s): %s %s \"%s\"", layout.panel, layout.file,
                     missing ? "no node" : "the node is of another class",
                     row.find == PanelRow::Find::Name ? "named" : "at tag path", place.c_str());
    engine::logError("%s function:%s line:%d", layout.sourceFile, layout.sourceFunction, layout.sourceLine);
}

// The size field picks how the font is set: one of three named constants, 0 for the label's own
// font, or a positive style sheet size. Stroke, shadow and text are applied after the font, each
// only if the row asks for it.
void styleLabel(engine::LabelTTF* label, const PanelRow& row) {
    SystemStyle* style = ::style();
    if (row.look.size == LabelLook::kLayoutSize) style->setColor(label, row.look.colour);
    if (row.look.size == LabelLook::kLabelDefaultSize)
        style->setDefaultFont(label, -1, row.look.colour, style->getDefFontName().c_str());
    if (row.look.size == LabelLook::kNameLabelSize)
        style->setDefaultFont(label, style->getNameLabelDefaultFontSize(), row.look.colour,
                              style->getDefFontName().c_str());
    // The label's own face and size are handed back, so just the colour is new; with size 0 and
    // colour 0 no font call is made. The face is copied into a local string so that the pointer
    // passed stays valid while the label's font is being set.
    if (row.look.size == 0 && row.look.colour != 0) {
        const std::string face = label->getFontName();
        style->setDefaultFont(label, label->getFontSize(), row.look.colour, face.c_str());
    }
    // A positive size is a number for getFontSizeOf to translate, not the font size itself.
    if (row.look.size > 0)
        style->setDefaultFont(label, static_cast<float>(style->getFontSizeOf(row.look.size)), row.look.colour,
                              style->getDefFontName().c_str());
    const LabelLook& look = row.look;
    if (look.strokeWidth > 0) label->enableStroke(look.stroke, look.strokeWidth);
    // One nonzero part is enough: an offset without blur still gives a shadow.
    if (look.shadowBlur > 0 || look.shadowOffset.width != 0 || look.shadowOffset.height != 0)
        label->enableShadow(look.shadowOffset, kShadowOpacity, look.shadowBlur);
    // A null key leaves the text the label already has.
    if (row.textKey) label->setString(panelText(row.textKey).c_str());
}
} // namespace

namespace {
// Turns a row made by node() into a label row: its path and bind stay as node() set them, and only
// the kind, text key and look are written.
PanelRow asLabel(PanelRow row, const char* textKey, LabelLook look) {
    row.kind = PanelRow::Kind::Label;
    row.textKey = textKey;
    row.look = look;
    return row;
}
} // namespace

PanelRow label(engine::LabelTTF*& member, std::string path, const char* textKey, LabelLook look) {
    return asLabel(node(member, std::move(path)), textKey, look);
}

PanelRow label(engine::RefPtr<engine::LabelTTF>& member, std::string path, const char* textKey,
               LabelLook look) {
    return asLabel(node(member, std::move(path)), textKey, look);
}

// Nothing is made yet: the row keeps the address of the caller's pointer, and buildLayout writes
// the button, or null, through it. The member must therefore still exist when the row is used.
PanelRow button(XCustomButton*& member, std::string placePath, engine::SEL_CallFunc handler,
                const ButtonSkin& skin, ButtonPlace place, ButtonCaption caption) {
    PanelRow row;
    row.kind = PanelRow::Kind::Button;
    row.path = std::move(placePath);
    // A node of whatever class will do as a place, because the new button only takes a position, a
    // parent or a box from it; a missing node leaves the row unbound.
    row.bind = [](engine::Node* place) { return place != nullptr; };
    row.handler = handler;
    row.skin = skin;
    row.button = &member;
    row.place = place;
    row.caption = caption;
    return row;
}

// Differs from button() in filling textButton instead of button, which is the field makeButton
// tests to choose the class to create. The text key goes into the button itself, so no caption is
// set.
PanelRow textButton(XButton*& member, std::string placePath, engine::SEL_CallFunc handler,
                    const char* textKey, TextButtonLook look, ButtonPlace place) {
    PanelRow row;
    row.kind = PanelRow::Kind::Button;
    row.path = std::move(placePath);
    row.bind = [](engine::Node* place) { return place != nullptr; };
    row.handler = handler;
    row.textButton = &member;
    row.textKey = textKey;
    row.textLook = look;
    row.place = place;
    return row;
}

// Looks up the label by the tag addCaption gave it; null for a null button, one without a caption,
// or a child of another class under that tag.
engine::LabelTTF* buttonCaption(XCustomButton* button) {
    return button ? dynamic_cast<engine::LabelTTF*>(button->getChildByTag(kButtonCaptionTag)) : nullptr;
}

namespace {
constexpr int kDefaultCaptionColour = 35; // the style sheet's button text colour
constexpr int kCaptionZ = 1;

void addCaption(XCustomButton* button, const ButtonCaption& caption) {
    if (!caption.textKey) return;
    SystemStyle* style = ::style();
    // A positive size is translated by the style sheet; zero or less takes the default button
    // size.
    const float size = caption.size > 0 ? static_cast<float>(style->getFontSizeOf(caption.size))
                                        : style->getDefaultButtonFontSize();
    engine::LabelTTF* label =
        engine::LabelTTF::create(panelText(caption.textKey).c_str(), style->getDefFontName().c_str(), size);
    if (!label) return;
    // Colour 0 means "not given" and becomes the default, so 0 itself cannot be chosen as a
    // caption colour.
    style->setDefaultFont(label, size, caption.colour != 0 ? caption.colour : kDefaultCaptionColour,
                          style->getDefFontName().c_str());
    label->updateTexture();
    // The centre is worked out once from the button's present size, so a 120 x 40 button puts the
    // label at (60, 20); resizing the button later does not move it.
    const engine::Size box = button->getContentSize();
    label->setAnchorPoint(engine::Point(0.5f, 0.5f));
    label->setPosition(engine::Point(box.width / 2, box.height / 2));
    button->addChild(label, kCaptionZ, kButtonCaptionTag);
}

// The button row's button, made on owner; null when it cannot be made.
engine::Node* makeButton(engine::Node* owner, const PanelRow& row) {
    // Either branch stores the result in the panel's member even when creation gave null, so the
    // member does not keep an older pointer. A null text key is turned into "" first, because a
    // std::string must not be built from null.
    if (row.textButton) {
        XButton* made = XButton::create(panelText(row.textKey ? row.textKey : ""), owner, row.handler,
                                        row.textLook.layout1, row.textLook.minWidth, row.textLook.layout3,
                                        row.textLook.style, row.textLook.fontSize);
        *row.textButton = made;
        return made;
    }
    XCustomButton* made = XCustomButton::create(owner, row.handler, row.skin.normal, row.skin.selected,
                                                row.skin.disabled, row.skin.sheet, row.skin.priority);
    *row.button = made;
    if (made) addCaption(made, row.caption);
    return made;
}

// Puts a made button where its row's place says: its parent and the point its centre or corner takes.
void placeButton(engine::Node* owner, engine::Node* root, engine::Node* place, const PanelRow& row,
                 engine::Node* made) {
    using Parent = ButtonPlace::Parent;
    engine::Node* placeParent = place->getParent();
    // True when the place is the root, a direct child of it, or has no parent. In those cases the
    // default puts the button on the owner; a deeper place gets the button as its sibling.
    const bool topLevel = place == root || placeParent == root || !placeParent;
    engine::Node* parent = owner;
    // This point is in the space of the place's own parent and is passed on unconverted, whichever
    // parent is chosen below; only the Place case replaces it.
    engine::Point at = place->getPosition();
    switch (row.place.parent) {
    case Parent::Default:
        parent = topLevel ? owner : placeParent;
        break;
    case Parent::Panel:
        break;
    case Parent::PlaceParent:
        parent = placeParent ? placeParent : owner;
        break;
    // The button becomes a child of the place, so the point is counted from the place's own
    // corner: a 200 x 60 place gives (100, 30) for a centred button and (0, 0) otherwise.
    case Parent::Place: {
        parent = place;
        const engine::Size box = place->getContentSize();
        at = row.place.align == ButtonPlace::Align::Centre ? engine::Point(box.width / 2, box.height / 2)
                                                           : engine::Point(0, 0);
        break;
    }
    }
    if (row.place.align == ButtonPlace::Align::Centre)
        placeByCentre(made, at);
    else
        placeByCorner(made, at);
    // Without a tag the overload that takes none is called, so kNoTag is never stored as a real
    // tag.
    if (row.place.tag != ButtonPlace::kNoTag)
        parent->addChild(made, row.place.z, row.place.tag);
    else
        parent->addChild(made, row.place.z);
}
} // namespace

namespace {
// Where member i of a row is found: its tag path or its member name.
std::string rowPlace(const PanelRow& row, int index) {
    // A counted row numbers its places: path "3/", first 10, suffix "/1" and index 2 give
    // "3/12/1". With count 0 the path stands alone.
    return row.count > 0 ? row.path + std::to_string(row.first + index) + row.suffix : row.path;
}

// Splits on the same count test as rowPlace, so that the place numbered for an index and the
// member bound for it stay together.
bool bindRow(const PanelRow& row, int index, engine::Node* found) {
    return row.count > 0 ? row.bindAt(index, found) : row.bind(found);
}

// Binds the named rows as the reader offers the owner's members, and tells afterwards what each took.
class NamedRows final : public engine::LayoutMemberAssigner {
public:
    // Kept even when the row refused the node, so that buildLayout can tell a node of another
    // class from one that was never offered.
    struct Offer {
        engine::Node* node = nullptr;
        bool bound = false;
    };

    NamedRows(engine::Object* owner, const std::vector<PanelRow>& rows) : m_owner(owner), m_rows(rows) {}

    // Called while the layout is being read. Offers for another target are declined, and the
    // result is true as soon as one matching row has bound the node, even if another row of that
    // name refused it.
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override {
        if (target != m_owner || !name) return false;
        bool taken = false; // every row of that name takes it
        for (std::size_t r = 0; r < m_rows.size(); ++r) {
            const PanelRow& row = m_rows[r];
            if (row.find != PanelRow::Find::Name) continue;
            // A single row has count 0 and still needs one pass, hence the max; buildLayout walks
            // the rows in the same way, so the {row, index} keys agree.
            for (int i = 0; i < std::max(row.count, 1); ++i) {
                if (rowPlace(row, i) != name) continue;
                // If a name is offered twice, the later offer replaces the earlier one.
                Offer& offer = m_offers[{r, i}];
                offer = {node, bindRow(row, i, node)};
                taken = offer.bound || taken;
            }
        }
        return taken;
    }
    // Null when the file never offered it.
    const Offer* offer(std::size_t row, int index) const {
        const auto it = m_offers.find({row, index});
        return it == m_offers.end() ? nullptr : &it->second;
    }

private:
    engine::Object* m_owner;
    // A reference, not a copy: the layout's rows must outlive this object, which buildLayout keeps
    // as a local for one build.
    const std::vector<PanelRow>& m_rows;
    std::map<std::pair<std::size_t, int>, Offer> m_offers;
};

engine::Node* readLayoutRoot(engine::Node* owner, const PanelLayout& layout, NamedRows& named) {
    PopUpViewManager* panels = ::panels();
    // A plain load is given neither the owner nor the named rows, so no member is offered and rows
    // found by name stay without a node; such a layout needs rows found by tag path.
    if (layout.load == PanelLayout::Load::Plain)
        return panels->openCcbiFile(layout.file, "", nullptr, layout.directory);
    if (!layout.directory) return panels->openCCBIFile(layout.file, owner, &named);
    // Directory and file name are joined as they stand, so the directory must bring its own
    // separator: "a/" and "b" read "a/b".
    return engine::LayoutReader::create(nullptr, &named, nullptr, nullptr)
        ->readNodeGraphFromFile(std::string(layout.directory) + layout.file, owner,
                                engine::Director::sharedDirector()->getWinSize());
}
} // namespace

// The library is the shared one in which DlgImple::OpenCCBi also registers its loaders, so the
// purge is not limited to one panel.
void purgeLayoutLoaders() {
    engine::NodeLoaderLibrary::sharedNodeLoaderLibrary()->purge();
}

// Reads the layout, attaches it, then walks the rows in order. Named rows were already bound while
// the reader ran, so the loop only looks up their outcome; path rows are searched now that the
// tree exists. A row that fails is logged and skipped and the root is still returned; null means
// no owner or an unreadable layout.
engine::Node* buildLayout(engine::Node* owner, const PanelLayout& layout) {
    if (!owner) return nullptr;
    NamedRows named(owner, layout.rows);
    engine::Node* root = readLayoutRoot(owner, layout, named);
    if (!root) {
        engine::log("%s: the layout %s cannot be read", layout.panel, layout.file);
        return nullptr;
    }
    // With None the root is returned without a parent, and adding it is left to the caller.
    if (layout.attach != PanelLayout::Attach::None) owner->addChild(root);
    // Fit overwrites the size, anchor and position the owner had before the call.
    if (layout.attach == PanelLayout::Attach::Fit) {
        owner->setContentSize(root->getContentSize());
        owner->setAnchorPoint(engine::Point(0, 0));
        owner->setPosition(engine::Point(0, 0));
    }
    for (std::size_t r = 0; r < layout.rows.size(); ++r) {
        const PanelRow& row = layout.rows[r];
        for (int i = 0; i < std::max(row.count, 1); ++i) {
            const std::string place = rowPlace(row, i);
            engine::Node* found = nullptr;
            bool bound = false;
            if (row.find == PanelRow::Find::Path) {
                found = nodeAtPath(root, place);
                bound = bindRow(row, i, found);
            } else if (const NamedRows::Offer* offer = named.offer(r, i)) {
                found = offer->node;
                bound = offer->bound;
            } else {
                // Never offered: bind is called with null, just as for a tag path that finds
                // nothing, so both kinds of missing node take the same route.
                bound = bindRow(row, i, nullptr);
            }
            if (!bound) {
                logUnbound(layout, row, place, found == nullptr);
                // makeButton, which otherwise writes these members, is not reached for this row,
                // so they are cleared here rather than left with an older value.
                if (row.button) *row.button = nullptr;
                if (row.textButton) *row.textButton = nullptr;
                continue;
            }
            // The cast is unchecked and relies on the row's bind having refused a node that is not
            // a label.
            if (row.kind == PanelRow::Kind::Label) styleLabel(static_cast<engine::LabelTTF*>(found), row);
            if (row.kind != PanelRow::Kind::Button) continue;
            // The handler is called on the owner, even when placeButton hangs the button under
            // another node.
            if (engine::Node* made = makeButton(owner, row)) placeButton(owner, root, found, row, made);
        }
    }
    return root;
}

// The panel is its own owner, so the reader's offers for it fill its members and the buttons call
// its handlers.
engine::Node* BaseView::build(const PanelLayout& layout) {
    return buildLayout(this, layout);
}

void BaseView::setPanelTouch(PanelTouchMode mode, int priorityOffset) {
    m_touchMode = mode;
    if (mode == PanelTouchMode::None) {
        setTouchEnabled(false);
        setTouchPriorityFrom({});
        return;
    }
    // The priority is arranged before touches are enabled, so that a registration made by enabling
    // already finds it.
    PanelTouch::follow(this, priorityOffset);
    setTouchEnabled(true);
}

// Whether the touch lies on the close frame's (or the panel's) bounding box, in its parent's space.
bool BaseView::onCloseFrame(engine::Touch* touch) const {
    // Without a close frame the whole panel serves as one. boundingBox() is given in the parent's
    // coordinates, so the touch is converted to that space; a node without a parent is compared
    // with the touch's location as it is.
    const engine::Node* frame = m_pCloseFrame ? m_pCloseFrame : this;
    const engine::Node* parent = frame->getParent();
    const engine::Point at = parent ? parent->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    return frame->boundingBox().containsPoint(at);
}

bool BaseView::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    // This mode closes as soon as the touch begins, without waiting for its end. The test is made
    // in the panel's own space: in a 600 x 400 panel a touch at (-1, 50) is outside and closes it.
    if (m_touchMode == PanelTouchMode::ModalCloseOutside && touch) {
        const engine::Point at = convertToNodeSpace(touch->getLocation());
        const engine::Size size = getContentSize();
        if (!engine::Rect(0, 0, size.width, size.height).containsPoint(at)) closePanel();
    }
    // Remembered for ccTouchEnded, which needs both ends of the touch; a null touch counts as
    // begun outside.
    if (m_touchMode == PanelTouchMode::ModalCloseOutsideFrame)
        m_bTouchBeganInFrame = touch && onCloseFrame(touch);
    // Every mode but None claims the touch wherever it lies, which is what makes the panel modal.
    return m_touchMode != PanelTouchMode::None;
}

void BaseView::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    if (m_touchMode == PanelTouchMode::ModalCloseOnTap) {
        closePanel();
        return;
    }
    if (m_touchMode != PanelTouchMode::ModalCloseOutsideFrame) return;
    // The panel stays open only if the touch both began and ended on the frame; dragging in from
    // outside or out from inside closes it.
    if (!m_bTouchBeganInFrame || !touch || !onCloseFrame(touch)) closePanel();
}

void BaseView::on(const char* event, engine::SEL_CallFuncO handler) {
    if (!event) return;
    GameEventListener::shareGameEventListener()->addEventListener(this, handler, event, nullptr);
    // A listener is added on each call, but a name already in m_events is not recorded again, so
    // that list does not count subscriptions.
    if (std::find(m_events.begin(), m_events.end(), event) == m_events.end()) m_events.emplace_back(event);
}

bool BaseView::request(int type, engine::Dictionary* params, engine::SEL_CallFuncO handler,
                       const RequestOptions& options) {
    return m_pDesk->request(type, params, handler, options);
}

std::string BaseView::text(const std::string& key, std::initializer_list<std::string> values) const {
    return panelText(key, values);
}

void BaseView::toast(const std::string& key, std::initializer_list<std::string> values) const {
    panelToast(key, values);
}

void BaseView::closePanel() {
    // Closing can drop the last other reference to the panel, so this one keeps it alive until the
    // method returns.
    engine::RefPtr<BaseView> hold(this);
    PopUpViewManager* panels = ::panels();
    const int viewId = m_pViewBaseInfo ? m_pViewBaseInfo->viewId : 0;
    // The manager closes by id, so it is asked only when the panel it holds under that id is this
    // one; otherwise another panel could be closed. A panel without a view record has id 0 and is
    // simply removed from its parent.
    if (viewId > 0 && panels->getPanelById(viewId) == this) {
        panels->close(viewId);
        return;
    }
    removeFromParentAndCleanup(true);
}

float BaseView::requestTimeout() {
    return RequestTimeout::seconds();
}

// The value is not kept per panel but handed to RequestTimeout, so a change is not limited to the
// panel that made it.
void BaseView::setRequestTimeout(float seconds) {
    RequestTimeout::set(seconds);
}
