#pragma once

#include <map>
#include <string>

#include "devserver/faults.h"
#include "framework/codec/ft_des.h"
#include "net/login/query.h"
#include "platform/json/json.h"

namespace DevServer {

using Platform::Json;
using Platform::JsonArray;
using Platform::JsonObject;

struct Request {
    /// These throw when there is no such parameter.
    const std::string& Param(const std::string& name) const;
    /// From the query, for a value that is sent as it stands: "+" is not a blank.
    std::string PlainParam(std::string_view name) const;

    /// Throws unless the parameter of that name is the signature of all the others.
    void RequireSignature(const VelKit::FtDes::Secrets& secrets, const std::string& name = "code") const;

    std::string path;
    std::string query;                           ///< As it was sent.
    Halmora::QueryParams parameters;             ///< From the query and from a form, decoded.
    std::map<std::string, std::string> headers;  ///< By their lower-case names.
    std::string body;
};

struct Reply {
    /// The object as the whole body.
    static Reply Of(const JsonObject& body);
    /// The account servers' success: {"result": {"code": 0, ...}}.
    static Reply Result(JsonObject members = {});

    int status = 200;  ///< A 200 answers a request for a range as a 206 or a 416.
    std::string body;
    std::string contentType = "application/json";
    Fault fault = Fault::None;
};

/// The account servers' failure, with the status 200: {"result": {"code": code, "info": reason}}.
Reply Refusal(std::string_view reason, int code = 1);

}  // namespace DevServer
