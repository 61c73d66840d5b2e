#include "platform/core/describe.h"
#include "platform/storage/folders.h"

namespace Platform {
namespace {

void DescribeFolders() {
    DescribeNamespace("Folders")
        .StaticProperty("readOnly", &Folders::ReadOnly)
        .StaticProperty("writable", &Folders::Writable);
}

const Bindings kBindings(DescribeFolders);

}  // namespace
}  // namespace Platform
