/*
 * Describes to scripts, by name, the host types that they handle: the interpreter domain and its
 * adaptors, three kinds of config row, and the messages of the update flow. Each group has its own
 * function, which a `Bindings` object at the end takes. The names given here are the ones scripts
 * must use, and some differ from the C++ names.
 */
#include "fishing/config/ondemand/assets.h"
#include "fishing/config/ondemand/bosses.h"
#include "fishing/config/ondemand/decorations.h"
#include "fishing/shell/boot/resource_events.h"
#include "fishing/shell/hotupdate/interpreter/adaptors.h"
#include "platform/core/describe.h"

namespace Fish {

using namespace Platform;

namespace {

// Describes the domain and its adaptors. A script reaches the first through the global `Domain`
// and gets the others from its `Adapt`, so no constructor is described for them.
void DescribeInterpreter() {
    // `MakeCallback` is called `Callback` on the script side; the other two keep their names.
    Describe<InterpreterDomain>("InterpreterDomain")
        .Method("Callback", &InterpreterDomain::MakeCallback)
        .Method("Convert", &InterpreterDomain::Convert)
        .Method("Adapt", &InterpreterDomain::Adapt);

    // `ToString` is described once, on the base that the four adaptors below name as their second
    // argument.
    Describe<Adaptor>("Adaptor").Method("ToString", &Adaptor::ToString);
    Describe<EnumeratorAdaptor, Adaptor>("EnumeratorAdaptor")
        .Method("MoveNext", &EnumeratorAdaptor::MoveNext)
        .Property("Current", &EnumeratorAdaptor::Current)
        .Method("Reset", &EnumeratorAdaptor::Reset)
        .Method("StartOn", [](EnumeratorAdaptor& self, const Ref<Component>& owner) {
            // The owner runs the routine, while the routine holds its own reference to the
            // enumerator. The enumerator therefore lasts until the routine is gone, even if the
            // script drops it after `StartOn`.
            return owner->StartRoutine(self.AsRoutine());
        });
    Describe<ComparableAdaptor, Adaptor>("ComparableAdaptor").Method("CompareTo", &ComparableAdaptor::CompareTo);
    Describe<FloatComparerAdaptor, Adaptor>("FloatComparerAdaptor").Method("Compare", &FloatComparerAdaptor::Compare);
    Describe<AsyncStateMachineAdaptor, Adaptor>("AsyncStateMachineAdaptor")
        .Method("MoveNext", &AsyncStateMachineAdaptor::MoveNext)
        .Method("SetStateMachine", &AsyncStateMachineAdaptor::SetStateMachine);
}

/// The rows that scripts may be asked to compare.
void DescribeRows() {
    using Decoration = Config::CfgPersonalDec::DecorationTable;
    using Music = Config::CfgGameMusic::MusicData;
    using Tag = Config::CfgAssetUpdateTag::Table;
    // These three rows are also the parameter types of the comparison shapes that
    // `HotUpdateRegister` registers, such as "int(DecorationTable, DecorationTable)". A comparison
    // script can read just the fields described here.
    Describe<Decoration>("DecorationTable")
        .State("DecorationId", &Decoration::DecorationId)
        .State("DecorationType", &Decoration::DecorationType)
        .State("SortId", &Decoration::SortId)
        .State("Show", &Decoration::Show)
        .State("ShowType", &Decoration::ShowType)
        .State("BundleName", &Decoration::BundleName)
        .State("NameIcon", &Decoration::NameIcon)
        .State("MethodList", &Decoration::MethodList)
        .State("ItemId", &Decoration::ItemId)
        .State("Time", &Decoration::Time)
        .State("SuitList", &Decoration::SuitList)
        .State("Price", &Decoration::Price);
    Describe<Music>("MusicData").State("priority", &Music::priority).State("musicName", &Music::musicName);
    // The C++ type is called plain `Table`; scripts and the shape names know it as
    // "AssetUpdateTag".
    Describe<Tag>("AssetUpdateTag")
        .State("FunctionTag", &Tag::FunctionTag)
        .State("FunctionName", &Tag::FunctionName)
        .State("DownloadMethod", &Tag::DownloadMethod)
        .State("WeaponUnlock", &Tag::WeaponUnlock)
        .State("DownloadPriorityA", &Tag::DownloadPriorityA)
        .State("DownloadPriorityB", &Tag::DownloadPriorityB)
        .State("SubAssetNameA", &Tag::SubAssetNameA)
        .State("SubAssetNameB", &Tag::SubAssetNameB)
        .State("SubAssetPriorityA", &Tag::SubAssetPriorityA)
        .State("SubAssetPriorityB", &Tag::SubAssetPriorityB);
}

// Describes the message that wraps the given fields, with `EventMessage` as its base, and returns
// the description so that the caller can chain the fields onto it.
template <class Fields>
auto DescribeMessage(std::string_view name) {
    return Describe<BootMessage<Fields>, EventMessage>(name);
}

/// Those that the update flow sends. Any other reaches a script as a bare "EventMessage".
void DescribeBootMessages() {
    using namespace ResourceEventMessageDefine;
    Describe<EventMessage>("EventMessage");
    DescribeMessage<StatesChange>("StatesChange").State("CurrentStates", &StatesChange::CurrentStates);
    DescribeMessage<FoundUpdateFiles>("FoundUpdateFiles")
        .State("TotalCount", &FoundUpdateFiles::TotalCount)
        .State("TotalSizeBytes", &FoundUpdateFiles::TotalSizeBytes);
    DescribeMessage<DownloadProgress>("DownloadProgress")
        .State("TotalDownloadCount", &DownloadProgress::TotalDownloadCount)
        .State("CurrentDownloadCount", &DownloadProgress::CurrentDownloadCount)
        .State("TotalDownloadSizeBytes", &DownloadProgress::TotalDownloadSizeBytes)
        .State("CurrentDownloadSizeBytes", &DownloadProgress::CurrentDownloadSizeBytes);
    DescribeMessage<ClearCacheProgress>("ClearCacheProgress").State("Progress", &ClearCacheProgress::Progress);
    // This message, `ManifestUpdateFailed` and `LowStorageSpace` have no fields described, so a
    // script learns from them only which event happened.
    DescribeMessage<ResourceInitFailed>("ResourceInitFailed");
    DescribeMessage<ManifestUpdateFailed>("ManifestUpdateFailed");
    DescribeMessage<WebFileDownloadFailed>("WebFileDownloadFailed").State("Name", &WebFileDownloadFailed::Name);
    DescribeMessage<LowStorageSpace>("LowStorageSpace");
}

// These three are built in the order written. Nothing else refers to them, and the whole file sits
// in an unnamed namespace, so if it is linked from a static library, something must make the
// linker keep it.
const Bindings kBindings(DescribeInterpreter);
const Bindings kRows(DescribeRows);
const Bindings kBootMessages(DescribeBootMessages);

}  // namespace
}  // namespace Fish
