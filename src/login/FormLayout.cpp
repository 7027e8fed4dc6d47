/*
 * Fills a login form by passing its layout file to buildLayout.
 */
#include "login/FormLayout.h"

#include "ui/PanelLayout.h"

engine::Node* FormLayout::attach(engine::Node* form, const char* file) {
    return buildLayout(form, {"FormLayout", file, {}});
}
