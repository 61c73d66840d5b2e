/*
 * Loads the decorations of the personal space and two tables of ways to obtain them. A decoration
 * carries a list of method ids, and each method table is a map keyed by such an id, with its own
 * loader and getter. Nothing here joins the tables: a caller takes the ids from a decoration and
 * looks each one up itself, once the tables it needs are loaded.
 */
#include "fishing/config/ondemand/personal_space.h"

#include "fishing/config/loader.h"
#include "fishing/config/lookup.h"

namespace Fish {

using namespace Platform;
using namespace Tables;

void Config::CfgPersonalInfo::LoadData() {
    // Zeros in `method` are kept, so "3,0,7" yields three ids, unlike in `CfgPersonalDec`, which
    // drops them. `Width` stays text and is not converted to a number.
    Load("ct_personal_info", Emptying::AfterRead, List(_decorationTables), [](const Row& row) {
        return DecorationTable{
            .DecorationId = row["id"],
            .DecorationType = row["type"],
            .Quality = row["quality"],
            .SortId = row["sort"],
            .Show = row["show"],
            .Suite = row["suite"],
            .BundleName = row["ab_name"],
            .ShowType = row["show_type"],
            .Name = row["name"],
            .NameIcon = row["name_icon"],
            .Desc = row["tag"],
            .MethodList = row["method"].List<int32_t>(','),
            .TimeLimit = row["time_limit"],
            .Audio = row["audio"],
            .Width = row["width"],
        };
    });
}

std::shared_ptr<Config::CfgPersonalInfo::DecorationTable> Config::CfgPersonalInfo::GetDecorationTable(
    int64_t decorationId) {
    return OrLog(Lookup(_decorationTables, &DecorationTable::DecorationId, decorationId), LogLevel::Warning,
                 "Not found decoration table : {0}", decorationId);
}

// Searches the list directly instead of calling `GetDecorationTable`, so that a miss is logged
// once, as an error, and not also as a warning.
int32_t Config::CfgPersonalInfo::GetDecorationType(int64_t decorationId) {
    const auto table = Lookup(_decorationTables, &DecorationTable::DecorationId, decorationId);
    return FieldOr(OrLog(table, LogLevel::Error, "Not found decoration table : {0}", decorationId),
                   &DecorationTable::DecorationType);
}

// Splits by the rules of the `method` column when given a comma, and likewise leaves zeros in
// place.
std::vector<int32_t> Config::CfgPersonalInfo::StringToIntList(std::string_view str, char separator) {
    return Cell(str).List<int32_t>(separator);
}

void Config::CfgPersonalInfoPath::LoadData() {
    // The first row with a given id is the one kept: if id 4 appears twice, the later row is
    // ignored, so adding an override at the end of the file has no effect.
    Load("ct_personal_info_path", Emptying::AfterRead, Map(_decorationPathDic, "id", Duplicate::FirstWins),
         [](const Row& row) {
             return DecorationPathTable{
                 .MethodId = row["id"],
                 .MethodType = row["type"],
                 .MethodDesc = row["tag"],
                 .Jump = row["jump"],
             };
         });
}

// A miss is not logged here, so a caller that needs a trace of an unknown method has to write it.
std::shared_ptr<Config::CfgPersonalInfoPath::DecorationPathTable> Config::CfgPersonalInfoPath::GetDecorationPathTable(
    int64_t methodId) {
    return Lookup(_decorationPathDic, methodId);
}

void Config::CfgPersonalMethod::LoadData() {
    // Despite the shared name, this map is separate from the one in `CfgPersonalInfoPath`, and the
    // rows differ: these have an action number in place of a type and a jump flag. Repeated ids
    // are settled in the same way, in favour of the earlier row.
    Load("ct_personal_method", Emptying::AfterRead, Map(_decorationPathDic, "id", Duplicate::FirstWins),
         [](const Row& row) {
             return DecMethodTable{
                 .MethodId = row["id"],
                 .MethodDesc = row["desc"],
                 .Action = row["action"],
             };
         });
}

// Finds only methods from `ct_personal_method`; an id that exists just in the path table is a
// miss.
std::shared_ptr<Config::CfgPersonalMethod::DecMethodTable> Config::CfgPersonalMethod::GetDecMethodTable(
    int64_t methodId) {
    return Lookup(_decorationPathDic, methodId);
}

}  // namespace Fish
