// AliveObject: an empty polymorphic base.
#pragma once

class AliveObject {
public:
    virtual ~AliveObject() = default;
};
