/*
 * Describes the target match's eight window classes to the platform, each with HostUIBase as its
 * base and its class name as a string. StandardManager and the windows pass the same strings when
 * they open windows or fill in pages and cells, so a name changed here must be changed there too.
 */
#include "mahjong/features/target_match/standard_match_entry_view.h"
#include "mahjong/features/target_match/standard_match_rule_view.h"
#include "mahjong/features/target_match/standard_match_table_result.h"
#include "mahjong/features/target_match/standard_match_zhuan_pan.h"
#include "platform/core/describe.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

void DescribeTargetMatch() {
    Describe<StandardMatchEntryView, HostUIBase>("StandardMatchEntryView");
    Describe<StandardMatchEntryCell, HostUIBase>("StandardMatchEntryCell");
    Describe<StandardMatchRuleView, HostUIBase>("StandardMatchRuleView");
    Describe<StandardMathRule, HostUIBase>("StandardMathRule");
    Describe<StandardMathRecord, HostUIBase>("StandardMathRecord");
    Describe<StandardMathRecordCell, HostUIBase>("StandardMathRecordCell");
    Describe<StandardMatchTableResult, HostUIBase>("StandardMatchTableResult");
    Describe<StandardMatchZhuanPan, HostUIBase>("StandardMatchZhuanPan");
}

const Bindings kBindings(DescribeTargetMatch);

}  // namespace

}  // namespace Halmora
