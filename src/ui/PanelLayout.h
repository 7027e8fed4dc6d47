// PanelLayout: a panel's layout file and the table of what it takes from it. BaseView::build reads the
// file, sizes the panel to the layout's root, then binds every row: the node at the row's tag path goes
// into the row's member (a node, a label, a sprite) or, for a button row, a button is made at that
// node's place. Labels take the row's text and look.
//
// Rules:
// - A tag path is tags separated by '/', from the layout's root ("13/4": the child tagged 4 of the root's
//   child tagged 13); an empty path is the root itself.
// - A named row (named(row)) finds its node by the member name the layout file gives it instead: an
//   entry's "member" whose target is the owner, in an owned read (Load::Owned) of an owner that binds
//   no members itself. A name offered twice binds the later node; a name the file never offers is
//   missing; every row of a name binds it. An indexed named row binds prefix + (first + i) + suffix
//   ("labelCount", 1: "labelCount1").
// - A row whose node is missing, or of another class than its member, leaves the member null and is
//   logged once per panel name and path for the whole process, so reopening a panel does not repeat it.
// - A label's look comes from the style sheet: the default face, the device size of the nominal size
//   and the colour id, with the colour's outline and shadow. A size of 0 keeps the layout's size and
//   face: with a colour id ({0, colour}) the label takes that colour's fill, outline and shadow at that
//   size; without one ({0, 0}) the layout's look stays. kLayoutSize keeps the layout's size (truncated)
//   in the default face with the colour. kLabelDefaultSize is the style's label default size
//   (getLabelDefaultFontSize) in the default face with the colour, kNameLabelSize the style's name-label
//   size (getNameLabelDefaultFontSize) the same way. A row's own outline or shadow replaces the
//   colour's. A text key is looked up in the language table (the key itself when it has no text).
// - A button row makes a picture button (button(), with an optional caption: a label centred on it) or
//   a text button (textButton(), an XButton). ButtonPlace says where it goes: by default a place that
//   is a direct child of the layout's root (or the root) puts it on the panel, a nested place in the
//   place's parent, so the button lands where its place is; Panel puts it on the panel at the place's
//   own (local) position; PlaceParent in the place's parent at the place's position; Place inside the
//   place node, at its origin (Align::Corner) or its centre (Align::Centre). Align::Centre stands the
//   button's centre on that point, Align::Corner its lower-left corner, whichever node class the
//   button is (ui/NodePlace.h). The button is added at the place's z-order and tag given (z 0, no tag
//   by default).
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Object.h"
#include "ui/base/ButtonSkin.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class LabelTTF;
class Node;
class Sprite;
} // namespace engine
class XButton;
class XCustomButton;

// A label's look: a nominal font size (0 keeps the layout's look) and a colour id of the style sheet,
// which brings its outline and shadow; an outline of strokeWidth (above 0) and a drop shadow at
// shadowOffset blurred by shadowBlur (either not 0) replace those, the shadow at full opacity.
struct LabelLook {
    static constexpr int kLayoutSize = -1;
    static constexpr int kLabelDefaultSize = -2;
    static constexpr int kNameLabelSize = -3;

    int size = 0;
    int colour = 0;
    engine::Color3B stroke;
    float strokeWidth = 0;
    engine::Size shadowOffset;
    float shadowBlur = 0;
};

// Where a button row puts its button, and which of its points stands on the place node's position.
struct ButtonPlace {
    enum class Parent { Default, Panel, PlaceParent, Place };
    enum class Align { Centre, Corner };
    static constexpr int kNoTag = -1;
    // Default: a place that is a direct child of the layout's root goes on the panel as before; a
    // nested place goes in the place's parent (so the button lands on its place).
    // PlaceParent: the place's parent, at the place's position. Place: in the place node itself,
    // at (0, 0) of it (Align::Centre: centred on the place's centre).
    Parent parent = Parent::Default;
    Align align = Align::Centre; // Corner: the button's lower-left corner at the position
    int z = 0;
    int tag = kNoTag;
};
// A caption on a picture button: a text key (looked up in the language table), a style size name
// (0: the style's default button size) and a colour id (0: the style's default).
struct ButtonCaption {
    const char* textKey = nullptr;
    int size = 0;
    int colour = 0;
};
// The text button (XButton) row: XButton::create(text of textKey, owner, handler, layout1, minWidth,
// layout3, style, fontSize), fontSize 0 = the button's own default size; priority as XButton's default
// unless set (setButtonPriority).
struct TextButtonLook {
    int layout1 = 0;
    int minWidth = 50;
    int layout3 = 49;
    int style = 1;
    int fontSize = 0;
};

struct PanelRow {
    enum class Kind { Node, Label, Button };
    // Where the node is found: at the tag path, or as the layout's member of that name.
    enum class Find { Path, Name };

    Kind kind = Kind::Node;
    Find find = Find::Path;
    std::string path; // the tag path, or the member name
    // Takes the node found at the path; false when it is of the wrong class.
    std::function<bool(engine::Node*)> bind;
    // A row of several members that differ only by index (count > 0): member i binds at the path
    // followed by first + i and the suffix ("10/" and 1: "10/1", "10/2", ...; with "/3": "10/1/3", ...).
    int count = 0;
    int first = 0;
    std::string suffix;
    std::function<bool(int index, engine::Node*)> bindAt;
    // Labels.
    const char* textKey = nullptr;
    LabelLook look;
    // Buttons: made at the place node's position. A picture button (button) of skin with caption, or
    // a text button (textButton) of textKey and textLook.
    engine::SEL_CallFunc handler = nullptr;
    ButtonSkin skin{};
    XCustomButton** button = nullptr;
    XButton** textButton = nullptr;
    ButtonPlace place;
    ButtonCaption caption;
    TextButtonLook textLook;
};

struct PanelLayout {
    // How the file is read: plainly, or with the panel as the owner of its member bindings.
    enum class Load { Plain, Owned };
    // Where the root goes: added with the owner taking its size at (0, 0) with anchor (0, 0); added at
    // its layout position with the owner left as it is; or not added (the caller places it).
    enum class Attach { Fit, Add, None };

    const char* panel; // the panel's name, for the log
    const char* file;  // in the layout folder, or in directory
    std::vector<PanelRow> rows;
    Load load = Load::Plain;
    Attach attach = Attach::Fit;
    // A folder of its own (the tablets' layouts); null: the layout folder. An owned read from a folder
    // of its own takes the window as the parent size and is not stretched.
    const char* directory = nullptr;
    // Where the table is written (the panel's source), for the binder's assertion lines.
    const char* sourceFile = __builtin_FILE();
    const char* sourceFunction = __builtin_FUNCTION();
    int sourceLine = __builtin_LINE();
};

// BaseView::build for a layer that is not a panel (a bar, a scene's layer, a cell): the same reading,
// binding and styling, the root attached as layout.attach says, its buttons calling their handlers on
// owner. Null (logged) when the file cannot be read or there is no owner.
engine::Node* buildLayout(engine::Node* owner, const PanelLayout& layout);

// Drops the layout reader's registered node loaders, which the next read registers again: a scene that
// goes, and a new panel manager, start from none.
void purgeLayoutLoaders();

// Row makers. The member is filled by build(); it stays null when the row cannot be bound. A member is
// a plain pointer or a counted one (engine::RefPtr) to the node's class.
namespace panelrow {
template <class M> struct Held;
template <class T> struct Held<T*> { using type = T; };
template <class T> struct Held<engine::RefPtr<T>> { using type = T; };
} // namespace panelrow

template <class M, class T = typename panelrow::Held<M>::type> PanelRow node(M& member, std::string path) {
    PanelRow row;
    row.path = std::move(path);
    row.bind = [&member](engine::Node* found) {
        member = dynamic_cast<T*>(found);
        return static_cast<bool>(member);
    };
    return row;
}
PanelRow label(engine::LabelTTF*& member, std::string path, const char* textKey = nullptr,
               LabelLook look = {});
PanelRow label(engine::RefPtr<engine::LabelTTF>& member, std::string path, const char* textKey = nullptr,
               LabelLook look = {});
// The row found by member name instead of tag path: named(label(m_pTitle, "labelTitle", nullptr, {16, 26})).
inline PanelRow named(PanelRow row) {
    row.find = PanelRow::Find::Name;
    return row;
}
// Members that differ only by index: members[i] at prefix + (first + i) + suffix (the suffix reaches a
// child of each indexed node: "0/", 1, "/2" binds "0/1/2", "0/2/2", ...).
template <class M, std::size_t N, class T = typename panelrow::Held<M>::type>
PanelRow nodes(M (&members)[N], std::string prefix, int first, std::string suffix = {}) {
    PanelRow row;
    row.path = std::move(prefix);
    row.count = static_cast<int>(N);
    row.first = first;
    row.suffix = std::move(suffix);
    row.bindAt = [&members](int index, engine::Node* found) {
        members[index] = dynamic_cast<T*>(found);
        return static_cast<bool>(members[index]);
    };
    return row;
}
template <std::size_t N>
PanelRow labels(engine::LabelTTF* (&members)[N], std::string prefix, int first, LabelLook look = {},
                std::string suffix = {}) {
    PanelRow row = nodes(members, std::move(prefix), first, std::move(suffix));
    row.kind = PanelRow::Kind::Label;
    row.look = look;
    return row;
}
// A picture button of skin at the place node, calling handler on the panel, with its caption if given.
PanelRow button(XCustomButton*& member, std::string placePath, engine::SEL_CallFunc handler,
                const ButtonSkin& skin, ButtonPlace place = {}, ButtonCaption caption = {});
// The caption label a picture button row gave its button (the button's child tagged kButtonCaptionTag);
// null for none.
inline constexpr int kButtonCaptionTag = 7301;
engine::LabelTTF* buttonCaption(XCustomButton* button);
// A text button (XButton) of the text of textKey at the place node, calling handler on the panel.
PanelRow textButton(XButton*& member, std::string placePath, engine::SEL_CallFunc handler,
                    const char* textKey, TextButtonLook look = {}, ButtonPlace place = {});
