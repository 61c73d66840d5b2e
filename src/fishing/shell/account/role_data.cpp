#include "fishing/shell/account/role_data.h"

#include "fishing/shell/account/certificate.h"
#include "fishing/shell/event_center.h"
#include "platform/core/lasting.h"
#include "platform/json/record.h"

namespace Fish {

using namespace Platform;

namespace {

struct ListedRole {
    int64_t user_id = 0;
    std::string name;
    std::string purl;
    std::string token;
    int64_t regist_time = 0;
};
BOOST_DESCRIBE_STRUCT(ListedRole, (), (user_id, name, purl, token, regist_time))

}  // namespace

int64_t RoleData::userId = 0;
int32_t RoleData::userType = 0;
bool RoleData::privacyChecked = false;

RoleData& RoleData::inst() {
    static Lasting<RoleData> data;
    return *data;
}

void RoleData::Parse(std::string_view response, DateTime createTime) {
    roles.clear();
    const Json reply = TryParseJson(response).value_or(Json());
    const Json& result = Member(reply, "result");
    int64_t earliest = createTime.UnixSeconds();
    if (Member(result, "code") == 0) {
        for (const ListedRole& role : FromJson<std::vector<ListedRole>>(Member(result, "data"))) {
            roles.push_back(
                std::make_shared<RoleInfo>(RoleInfo{role.user_id, role.name, role.purl, role.token, role.regist_time}));
            earliest = std::min(earliest, std::max<int64_t>(role.regist_time, 0));
        }
    }

    const std::chrono::seconds age(DateTime::UtcNow().UnixSeconds() - earliest);
    if (popChoiceRole && std::chrono::floor<std::chrono::days>(age).count() > popAfterDays) popChoiceRoleOnce = true;

    std::ranges::stable_sort(roles, {}, [](const auto& role) { return role->userId; });
    EventCenter::Trigger(Events::ROLE_LIST_UPDATE);
}

void RoleData::Reset() {
    RoleData fresh;
    fresh.popChoiceRole = popChoiceRole;
    *this = std::move(fresh);
}

bool RoleData::ShowSwitchRole() const {
    const Certificate& certificate = Certificate::inst();
    return roles.size() > 1 || (userType != 0 && certificate.isCertification() && certificate.isAudit() &&
                                certificate.certificationComplete());
}

}  // namespace Fish
