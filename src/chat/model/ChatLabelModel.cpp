/*
 * Both values are read from the shared chat metrics on each call.
 */
#include "chat/model/ChatLabelModel.h"

#include "chat/model/ChatTool.h"

std::string ChatLabelModel::getFont() const {
    return ChatTool::getMetrics().font;
}

float ChatLabelModel::getFontSize() const {
    return ChatTool::getMetrics().fontSize;
}
