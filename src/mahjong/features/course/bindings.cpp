/*
 * Registers the course's entry points under their string names. The static object at the end takes
 * `DescribeCourse`, so nothing in this namespace has to call it.
 */
#include "mahjong/features/course/baodian_interface.h"
#include "platform/core/describe.h"

namespace Halmora {

using namespace Platform;

void DescribeCourse() {
    DescribeNamespace("ModuleManager").StaticMethod("Init", &ModuleManager::Init);
    DescribeNamespace("BaodianInterface")
        .StaticMethod("OpenBaodianWin", &BaodianInterface::OpenBaodianWin)
        .StaticMethod("SendBaoDianGaLog", &BaodianInterface::SendBaoDianGaLog, {"", "", "", "", "", ""});
}

static const Bindings kBindings(DescribeCourse);

}  // namespace Halmora
