// What an owner implements to take the nodes a layout names ("member" entries, engine/LayoutReader.h).
#pragma once

namespace engine {

class Node;
class Object;

class LayoutMemberAssigner {
public:
    virtual ~LayoutMemberAssigner() = default;
    // Once the tree is built, for each named entry in document order: whether target (the owner, or the
    // root for entries that name it) took node under that name. Owners retain what they take and refuse
    // names they do not know.
    virtual bool onAssignCCBMemberVariable(Object* target, const char* memberVariableName, Node* node) = 0;
};

} // namespace engine
