// FormLayout: a login form's layout file as the form's whole content: read, added to the form, which
// takes its size, anchor (0, 0) and position (0, 0). Main thread only.
#pragma once

namespace engine {
class Node;
}

class FormLayout {
public:
    // The layout's root, a child of form; null (form unchanged) when the file cannot be read.
    static engine::Node* attach(engine::Node* form, const char* file);
};
