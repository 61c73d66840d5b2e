#pragma once

#include <memory>
#include <vector>

#include "fishing/vocabulary.h"
#include "platform/core/date_time.h"

namespace Fish {

/// One of the accounts that are linked to the player.
struct RoleInfo {
    int64_t userId = 0;
    std::string name;
    std::string purl;  ///< The portrait's address.
    std::string token;
    int64_t regist_time = 0;  ///< In seconds since 1970.
};

/// Who is playing, and the other roles that they could choose. Main thread only.
class RoleData {
public:
    // The rules write these.
    static int64_t userId;  ///< What every call for the player sends.
    static int32_t userType;
    static bool privacyChecked;  ///< Until it is set, no analytics are sent.

    static RoleData& inst();

    /// Takes the account server's list, and triggers "ROLE_LIST_UPDATE". A refusal leaves no roles.
    void Parse(std::string_view response, Platform::DateTime createTime);
    /// All but `popChoiceRole`.
    void Reset();

    /// By ascending user id.
    const std::vector<std::shared_ptr<RoleInfo>>& RoleList() const { return roles; }
    /// The first role is the primary one; without a list, anyone is.
    bool IsPrimaryRole(int64_t roleId) const { return roles.empty() || roles.front()->userId == roleId; }
    bool ShowSwitchRole() const;

    bool IsExperimentalUser() const { return createRoleOpen; }
    void SetIsExperimentalUser(bool value) { createRoleOpen = value; }

    bool popChoiceRole = true;       ///< Whether the chooser may pop up at all.
    bool popChoiceRoleOnce = false;  ///< It is due, since the oldest role is more than `popAfterDays` old.
    int32_t popAfterDays = 3;
    bool createRoleOpen = false;
    bool createRoleEnable = false;

private:
    std::vector<std::shared_ptr<RoleInfo>> roles;
};

}  // namespace Fish
