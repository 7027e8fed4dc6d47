// Arbitrary bytes as a layout file into the layout reader, on the shared loader library (the built-ins and
// a game class that takes callbacks) with an owner that binds members and selectors and hears the
// notice. Resource updates replace layout files, so none may crash or leak the reader. A document whose
// root is not a non-empty dictionary gives no tree; a tree never has more nodes than the document has
// dictionaries, since each node comes from one entry; the file (built from its bytes) and its parsed
// dictionary build trees of the same shape.
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Layer.h"
#include "engine/LayoutCallbackReceiver.h"
#include "engine/LayoutMemberAssigner.h"
#include "engine/LayoutNodeLoaderListener.h"
#include "engine/LayoutReader.h"
#include "engine/LayoutSelectorResolver.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/NodeLoaderLibrary.h"
#include "engine/Object.h"
#include "engine/PropertyList.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

using namespace engine;

namespace {
void check(bool ok) {
    if (!ok) __builtin_trap();
}

struct Button : Layer, LayoutCallbackReceiver {
    static Button* create() {
        auto* b = new Button();
        b->init();
        b->autorelease();
        return b;
    }
    void setLayoutMenuCallback(const CallFuncO& callback) override { menu = callback; }
    void addLayoutControlCallback(const ControlCallback& callback, unsigned int) override {
        control = callback;
    }
    CallFuncO menu;
    ControlCallback control;
};

// Takes a few names (keeping the nodes until the run ends, as a panel does) and resolves two selectors.
struct Owner : Layer, LayoutMemberAssigner, LayoutSelectorResolver, LayoutNodeLoaderListener {
    bool onAssignCCBMemberVariable(Object*, const char* name, Node* node) override {
        const std::string n = name;
        if (n != "m_pTitle" && n != "m_pClose" && n != "m_pBg") return false;
        members.emplace_back(node);
        return true;
    }
    SEL_MenuHandler onResolveMenuItemSelector(Object*, const char* name) override {
        return std::string(name) == "onClose" ? menu_selector(Owner::onClose) : nullptr;
    }
    SEL_ControlHandler onResolveControlSelector(Object*, const char* name) override {
        return std::string(name) == "onSlide" ? control_selector(Owner::onSlide) : nullptr;
    }
    void onNodeLoaded(Node*, NodeLoader*) override { ++loaded; }
    void onClose(Object*) {}
    void onSlide(Object*, unsigned int) {}
    std::vector<RefPtr<Node>> members;
    int loaded = 0;
};

std::size_t dictionaries(Object* o) {
    if (auto* d = dynamic_cast<Dictionary*>(o)) {
        std::size_t n = 1;
        for (DictElement* e : *d)
            n += dictionaries(e->getObject());
        return n;
    }
    if (auto* a = dynamic_cast<Array*>(o)) {
        std::size_t n = 0;
        for (Object* item : *a)
            n += dictionaries(item);
        return n;
    }
    return 0;
}

// The tree as text: each node's tag and children.
std::string shape(Node* node) {
    std::string s = std::to_string(node->getTag()) + "(";
    if (Array* children = node->getChildren())
        for (Object* child : *children)
            s += shape(static_cast<Node*>(child));
    return s + ")";
}

std::size_t nodes(Node* node) {
    std::size_t n = 1;
    if (Array* children = node->getChildren())
        for (Object* child : *children)
            n += nodes(static_cast<Node*>(child));
    return n;
}

// A folder of its own for the layout file, removed when the fuzzer exits.
struct LayoutFolder {
    std::string dir = "/tmp/velmo-layout-fuzz-XXXXXX";
    std::string path;
    LayoutFolder() {
        if (!::mkdtemp(dir.data())) std::abort();
        path = dir + "/panel.ccbi";
    }
    ~LayoutFolder() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

const std::string& layoutPath() {
    static const LayoutFolder folder;
    return folder.path;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static LogCapture quiet; // bad layouts log on every run
    static NodeLoaderLibrary* library = [] {
        NodeLoaderLibrary* l = NodeLoaderLibrary::sharedNodeLoaderLibrary();
        l->registerNodeLoader("Button", [] { return static_cast<Node*>(Button::create()); });
        return l;
    }();
    const std::string& path = layoutPath();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    {
        RefPtr<Owner> owner = RefPtr<Owner>::adopt(new Owner());
        owner->init();
        // The document as the reader gets it, for the invariants.
        Dictionary* document = PropertyList::dictionaryFromDataOrNull(data, size, "fuzz.ccbi");
        LayoutReader* reader = LayoutReader::create(library, owner.get(), owner.get(), owner.get());
        Node* root = reader->readNodeGraphFromFile(path, owner.get(), Size(960, 640));
        if (!document || document->count() == 0) check(root == nullptr);
        if (root) {
            check(nodes(root) <= dictionaries(document));
            check(owner->loaded == 1);
        }
        if (document && document->count() > 0) {
            Node* again = LayoutReader::create(library, owner.get(), owner.get(), owner.get())
                              ->readNodeGraph(document, owner.get(), Size(960, 640));
            check((root == nullptr) == (again == nullptr));
            if (root && again) check(shape(root) == shape(again));
        }
    }
    AutoreleasePool::current().drain();
    quiet.clear();
    return 0;
}
