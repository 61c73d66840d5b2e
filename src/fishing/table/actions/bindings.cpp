/*
 * Hands the description of `StopWhenDestroy`, as a kind of `Component`, to a namespace-scope
 * `Bindings` constant.
 */
#include "fishing/table/actions/action_manager.h"
#include "platform/core/describe.h"

namespace Fish {

using namespace Platform;

namespace {

void DescribeActions() { Describe<StopWhenDestroy, Component>("StopWhenDestroy"); }

const Bindings kBindings(DescribeActions);

}  // namespace
}  // namespace Fish
