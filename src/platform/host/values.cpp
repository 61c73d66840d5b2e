#include <boost/describe.hpp>

#include "platform/core/lasting.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"
#include "platform/host/device.h"
#include "platform/host/host.h"
#include "platform/host/host_conduct.h"
#include "platform/host/package_properties.h"
#include "platform/host/sensors.h"

namespace Platform {

BOOST_DESCRIBE_ENUM(Reachability, None, Carrier, LocalNetwork)
BOOST_DESCRIBE_ENUM(HostConduct::Outcome, ask, succeed, fail, cancel)
BOOST_DESCRIBE_STRUCT(Device, (),
                      (model, operatingSystem, processorCount, processorMegahertz, memoryMegabytes, freeSpace,
                       reachability, notificationsEnabled))
BOOST_DESCRIBE_STRUCT(PackageProperties, (),
                      (packageName, snsId, wxAppId, clientId, intClientId, kmClientId, kmIntClientId, isInstallWC,
                       isShowFirends, isShowAuthentication, isShowCustomerService, LoginType, isShowEscape,
                       isExitConfirm, isRec, isSupportAd, packagePlayMode))
BOOST_DESCRIBE_STRUCT(Battery, (), (batteryCharge, batteryCurrent, batteryPercent, batteryMillivolts, batteryCharging))
BOOST_DESCRIBE_STRUCT(Location, (), (locationEnabled, locationFails, locationDelay, latitude, longitude))
BOOST_DESCRIBE_STRUCT(HostConduct, (), (login, payment, share, permission, smsCode, scheme))

PackageProperties& PackageProperties::Current() {
    static Lasting<PackageProperties> properties(PackageProperties{
        .packageName = "com.norvane.halmora",
        .snsId = "halmora",
        .clientId = "Android_6.1210_nvGuest.main.mahjong",
        .intClientId = 20001,
        .kmClientId = "Android_6.1210_nvGuest.main.platform",
        .kmIntClientId = 20002,
        .isInstallWC = true,
        .isShowCustomerService = true,
        .LoginType = "nvGuest",
        .isShowEscape = true,
        .isExitConfirm = true,
    });
    return *properties;
}

HostConduct& HostConduct::Current() {
    static Lasting<HostConduct> conduct;
    return *conduct;
}

namespace {

template <class T>
void Assign(T& variable, std::string_view text) {
    if constexpr (std::is_enum_v<T>) {
        if (!boost::describe::enum_from_string(std::string(text).c_str(), variable)) {
            throw FormatError("\"{}\" is no {}", text, TypeName(typeid(T)));
        }
    } else if constexpr (Scalar<T>) {
        variable = Parse<T>(text);
    } else {
        variable = text;
    }
}

/// Calls `visit` with the name and the variable of each member that can be set.
template <class... Holders>
void VisitValues(auto visit) {
    using namespace boost::describe;
    (boost::mp11::mp_for_each<describe_members<Holders, mod_public>>(
         [&](auto member) { visit(member.name, Holders::Current().*member.pointer); }),
     ...);
}

}  // namespace

void Host::Set(std::string_view key, std::string_view value) {
    std::vector<std::string_view> names;
    VisitValues<Device, PackageProperties, Battery, Location, HostConduct>([&](std::string_view name, auto& variable) {
        if (name == key) Assign(variable, value);
        names.push_back(name);
    });
    if (std::ranges::count(names, key) == 0) throw KeyError("The host has no \"{}\", but {}", key, Join(names, ", "));
}

}  // namespace Platform
