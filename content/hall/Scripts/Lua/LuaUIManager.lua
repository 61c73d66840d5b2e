-- Gives each LuaUIBase window an object of its script's class, and passes the host's hooks on to it. The same class
-- would serve a BridgeUIBase window: either way, `self.ref` is the window.
local LuaUIManager = {}
local views = {}

function LuaUIManager.OnCreate(window)
    views[window] = setmetatable({ ref = window }, { __index = require(window.luaScriptPath) })
    views[window]:OnCreate()
end

for _, hook in ipairs({ "OnActivate", "OnStart", "OnDeactivate", "SetParam" }) do
    LuaUIManager[hook] = function(window, ...)
        local view = views[window]
        if view then view[hook](view, ...) end
    end
end

function LuaUIManager.OnDispose(window)
    local view = views[window]
    if not view then return end
    views[window] = nil
    Notification.RemoveAll(view)
    view:OnDispose()
end

-- The host looks these two up, but never calls them.
function LuaUIManager.OnFrame() end
function LuaUIManager.OnFixedStep() end

return LuaUIManager
