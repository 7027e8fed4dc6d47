// The view ids of mail/: each is named here once, and everything else says ViewIds::kName.
#pragma once

namespace ViewIds {
// The mail window: received, sent and write pages (MailController)
inline constexpr int kMailWindow = 211;
// The recipient picker: friends and legion members (MailPlayerList)
inline constexpr int kMailPlayerList = 212;
} // namespace ViewIds
