-- What every state holds before its first script runs. docs/scripts.md describes it.

local log, readScript, startRoutine = ...
local INFO, ERROR = 0, 2

function print(...)
    local texts = {}
    for index = 1, select("#", ...) do texts[index] = tostring((select(index, ...))) end
    log(INFO, table.concat(texts, "\t"))
end

-- Modules come from the preloads or from the state's file source, never from the machine's own Lua folders.
package.loaders = {
    package.loaders[1],
    function(name) return assert(loadstring(readScript(name), "@" .. name)) end,
}

-- Integers of more than 14 digits. Only the host makes them, so their metatable needs no name.
local long = LongInteger
LongInteger = nil
function long.__add(a, b) return Int64.Add(a, b) end
function long.__sub(a, b) return Int64.Subtract(a, b) end
function long.__lt(a, b) return Int64.Compare(a, b) < 0 end
function long.__le(a, b) return Int64.Compare(a, b) <= 0 end
function long.__tostring(value) return Int64.ToString(value) end
function long.__concat(a, b) return tostring(a) .. tostring(b) end

Runtime = {}

function Runtime.IsIEnumerator(value)
    return type(value) == "table" and type(value.MoveNext) == "function" and type(value.getCurrent) == "function"
end

function Runtime.IsNull(value)
    return value == nil or type(value) == "userdata" and value.isDestroyed == true
end

function Runtime.Start(body, ...)
    local arguments = { n = select("#", ...), ... }
    local thread = coroutine.create(function() body(unpack(arguments, 1, arguments.n)) end)
    return startRoutine(function()
        local succeeded, result = coroutine.resume(thread)
        if not succeeded then error(debug.traceback(thread, tostring(result)), 0) end
        return coroutine.status(thread) ~= "dead", result
    end)
end

function Runtime.Wait(awaited)
    if type(awaited) == "function" then
        while not awaited() do coroutine.yield() end
    else
        coroutine.yield(awaited)
    end
end

-- A change replaces the list of listeners, so it affects only later frames.
local FrameEvent = {}
FrameEvent.__index = FrameEvent

function FrameEvent:Remove(listener, owner)
    local others = {}
    for _, entry in ipairs(self.entries) do
        if entry.listener ~= listener or entry.owner ~= owner then others[#others + 1] = entry end
    end
    self.entries = others
end

function FrameEvent:Add(listener, owner)
    self:Remove(listener, owner)
    table.insert(self.entries, { listener = listener, owner = owner })
end

for _, name in ipairs({ "FixedStep", "Update", "LateUpdate" }) do
    Runtime[name] = setmetatable({ entries = {} }, FrameEvent)
end

local function notify(entry, deltaTime)
    if entry.owner ~= nil then entry.listener(entry.owner, deltaTime) else entry.listener(deltaTime) end
end

local function raiseFrameEvent(name, deltaTime)
    for _, entry in ipairs(Runtime[name].entries) do
        local succeeded, failure = xpcall(notify, debug.traceback, entry, deltaTime)
        if not succeeded then log(ERROR, tostring(failure)) end
    end
end

Engine = { Window = {} }

for hook in ("OnCreate OnStart OnActivate OnDeactivate OnDispose SetParam OpenAniEnd CloseAniEnd"):gmatch("%a+") do
    Engine.Window[hook] = function() end
end

function Engine.class(base)
    return setmetatable({}, { __index = base or Engine.Window })
end

function Engine.bind(window, className, data, objects)
    local class = rawget(_G, className)
    if type(class) ~= "table" then class = require(className) end
    if type(class) ~= "table" then error(("The script %q returns no class"):format(className), 2) end

    local instance = setmetatable({ ref = window, data = data, objects = objects }, { __index = class })
    -- Hooks that run from inside OnCreate must already find the table.
    window:Bind(instance)
    instance:OnCreate()
    return instance
end

return raiseFrameEvent
