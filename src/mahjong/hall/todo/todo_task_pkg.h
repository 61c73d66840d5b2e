#pragma once

#include "platform/json/record.h"

namespace Halmora {

struct TodoTaskParams {
    std::string playMode;
    std::string subStore;
    std::string subsysName;
};
BOOST_DESCRIBE_STRUCT(TodoTaskParams, (), (playMode, subStore, subsysName))

/// A to-do task as a reply carries it.
struct TodoTaskPkg {
    std::string action;
    TodoTaskParams params;
};
BOOST_DESCRIBE_STRUCT(TodoTaskPkg, (), (action, params))

}  // namespace Halmora
