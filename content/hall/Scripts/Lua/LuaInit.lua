-- The entry script. It runs once for each Lua state, before any window can open.
LuaUIConfig = require("LuaUIConfig")
LuaUIManager = require("LuaUIManager")

require("Hall/Flow")
