/*
 * Describes two folder properties and an integer getter and setter under the namespaces `Folders`
 * and `Settings`, through a constant that is given the describing function.
 */
#include "platform/core/describe.h"
#include "platform/storage/folders.h"
#include "platform/storage/settings.h"

namespace Platform {
namespace {

void DescribeStorage() {
    DescribeNamespace("Folders")
        .StaticProperty("readOnly", &Folders::ReadOnly)
        .StaticProperty("writable", &Folders::Writable);
    DescribeNamespace("Settings")
        .StaticMethod("GetInt", &Settings::GetInt, {0})
        .StaticMethod("SetInt", &Settings::SetInt);
}

const Bindings kBindings(DescribeStorage);

}  // namespace
}  // namespace Platform
