-- The scripts' own events: what the host dispatches to them, hall messages by dispatch key, and their news for each
-- other. They travel on the host's bus under a prefix, so a window's listeners end with it, and the host hears nothing.
local Signals = {}

local PREFIX = "Lua."

-- Calls listener(...), until the owner is a window's object and that window is destroyed.
function Signals.On(name, listener, owner)
    Notification.Listen(PREFIX .. name, function(arguments)
        listener(unpack(arguments, 1, arguments.n or #arguments))
    end, owner or Signals)
end

function Signals.Raise(name, ...)
    Notification.Trigger(PREFIX .. name, { ... })
end

return Signals
