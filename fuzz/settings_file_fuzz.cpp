// Arbitrary bytes as the local settings file into its reader. A damaged file must change no field; a
// file that reads must give values that the writer writes and the reader reads back unchanged.
#include "bridge/VerifyMgr.h"

#include <cstdint>
#include <vector>

namespace {
void check(bool ok) {
    if (!ok) __builtin_trap();
}

bool same(const VerifyMgr::Fields& a, const VerifyMgr::Fields& b) {
    return a.currentVerNum == b.currentVerNum && a.userName == b.userName && a.pwd == b.pwd &&
           a.identification == b.identification && a.confirmFlag == b.confirmFlag &&
           a.activeFlag == b.activeFlag && a.firstChannel == b.firstChannel &&
           a.secondChannel == b.secondChannel && a.currentUpResAimNum == b.currentUpResAimNum &&
           a.isFinishTrainingFlag == b.isFinishTrainingFlag && a.isPkgCompleteFlag == b.isPkgCompleteFlag;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<unsigned char> bytes(data, data + size);
    VerifyMgr::Fields start;
    start.userName = "before";
    VerifyMgr::Fields f = start;
    if (!VerifyMgr::decodeFile(bytes, f)) {
        check(same(f, start));
        return 0;
    }
    const std::string file = VerifyMgr::encodeFile(f, f.pwd);
    const std::vector<unsigned char> again(file.begin(), file.end());
    VerifyMgr::Fields g;
    check(VerifyMgr::decodeFile(again, g));
    check(same(f, g));
    (void)VerifyMgr::integerValue(f.currentVerNum);
    return 0;
}
