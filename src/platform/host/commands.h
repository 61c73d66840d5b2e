#pragma once

#include "platform/json/json.h"

// The commands that take more than a line to answer. For the host alone.
namespace Platform::Host {

/// Logins are real requests to the deployment's "host.accountUrl", or to the address that the app has set.
void SetAccountUrl(const Json& command);
void LoginByType(const Json& command);
void LoginByToken(const Json& command);
void LoginByPassword(const Json& command);
void LoginByPhone(const Json& command);

void SendSmsCode(const Json& command);
void BindPhone(const Json& command);
void CheckPhoneIsBound(const Json& command);
void Unbind(const Json& command);

/// No money moves: a payment that the user confirms is only reported to the deployment's "host.paymentUrl".
void Pay(const Json& command);

}  // namespace Platform::Host
