#include "fishing/shell/hotupdate/interpreter/adaptors.h"
#include "platform/core/describe.h"

namespace Fish {

using namespace Platform;

namespace {

void DescribeInterpreter() {
    Describe<InterpreterDomain>("InterpreterDomain")
        .Method("Callback", &InterpreterDomain::MakeCallback)
        .Method("Convert", &InterpreterDomain::Convert)
        .Method("Adapt", &InterpreterDomain::Adapt);

    Describe<Adaptor>("Adaptor").Method("ToString", &Adaptor::ToString);
    Describe<EnumeratorAdaptor, Adaptor>("EnumeratorAdaptor")
        .Method("MoveNext", &EnumeratorAdaptor::MoveNext)
        .Property("Current", &EnumeratorAdaptor::Current)
        .Method("Reset", &EnumeratorAdaptor::Reset)
        .Method("StartOn", [](EnumeratorAdaptor& self, const Ref<Component>& owner) {
            return owner->StartRoutine(self.AsRoutine());
        });
    Describe<ComparableAdaptor, Adaptor>("ComparableAdaptor").Method("CompareTo", &ComparableAdaptor::CompareTo);
    Describe<FloatComparerAdaptor, Adaptor>("FloatComparerAdaptor").Method("Compare", &FloatComparerAdaptor::Compare);
    Describe<AsyncStateMachineAdaptor, Adaptor>("AsyncStateMachineAdaptor")
        .Method("MoveNext", &AsyncStateMachineAdaptor::MoveNext)
        .Method("SetStateMachine", &AsyncStateMachineAdaptor::SetStateMachine);
}

const Bindings kBindings(DescribeInterpreter);

}  // namespace
}  // namespace Fish
