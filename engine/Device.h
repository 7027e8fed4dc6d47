// Device values the host reports: the screen's DPI (the helper's getDPI, "()I"; 160 when the host does
// not answer or answers nonsense). Any thread.
#pragma once

namespace engine {

int deviceDpi();

} // namespace engine
