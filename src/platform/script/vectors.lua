-- Vectors, rotations, colours and rectangles are plain tables, copied whenever they cross to or from the host. The
-- host has made their metatables, as globals, and knows a value's type by them.

local setmetatable, sqrt = setmetatable, math.sqrt

--- Gives a type `New`, which calling the type also reaches, and equality, text and computed members.
local function define(Type, members, new, computed)
    Type.New = new
    Type.__index = function(value, key)
        local compute = computed[key]
        if compute then return compute(value) end
        return rawget(Type, key)
    end
    Type.__eq = function(a, b)
        for _, member in ipairs(members) do
            if a[member] ~= b[member] then return false end
        end
        return true
    end
    Type.__tostring = function(value)
        local texts = {}
        for index, member in ipairs(members) do texts[index] = ("%g"):format(value[member]) end
        return "(" .. table.concat(texts, ", ") .. ")"
    end
    setmetatable(Type, { __call = function(_, ...) return new(...) end })
end

--- Each use of a constant makes a new value, so that changing it changes no other.
local function constants(Type, values)
    getmetatable(Type).__index = function(_, name)
        if values[name] then return Type.New(unpack(values[name])) end
    end
end

--- Arithmetic goes member by member. A number stands for itself in every member, and a missing member for 0.
local function arithmetic(Type, members)
    local function pick(value, member)
        if type(value) == "number" then return value end
        return value[member] or 0
    end
    local function each(operation)
        return function(a, b)
            local result = {}
            for _, member in ipairs(members) do result[member] = operation(pick(a, member), pick(b, member)) end
            return setmetatable(result, Type)
        end
    end
    Type.__add = each(function(a, b) return a + b end)
    Type.__sub = each(function(a, b) return a - b end)
    Type.__mul = each(function(a, b) return a * b end)
    Type.__div = each(function(a, b) return a / b end)
    Type.__unm = each(function(a) return 0 - a end)

    function Type.Lerp(from, to, t) return from + (to - from) * math.min(math.max(t, 0), 1) end
    function Type.Dot(a, b)
        local sum = 0
        for _, member in ipairs(members) do sum = sum + a[member] * b[member] end
        return sum
    end
end

local function vector(Type, members, new)
    arithmetic(Type, members)
    function Type.Distance(a, b) return (a - b).magnitude end
    define(Type, members, new, {
        sqrMagnitude = function(v) return Type.Dot(v, v) end,
        magnitude = function(v) return sqrt(Type.Dot(v, v)) end,
        normalized = function(v) return v.magnitude > 1e-5 and v / v.magnitude or new() end,
    })
end

vector(Vector2, { "x", "y" }, function(x, y) return setmetatable({ x = x or 0, y = y or 0 }, Vector2) end)
constants(Vector2, { zero = {}, one = { 1, 1 }, right = { 1, 0 }, up = { 0, 1 } })

vector(Vector3, { "x", "y", "z" }, function(x, y, z)
    return setmetatable({ x = x or 0, y = y or 0, z = z or 0 }, Vector3)
end)
constants(Vector3, { zero = {}, one = { 1, 1, 1 }, right = { 1, 0, 0 }, up = { 0, 1, 0 }, forward = { 0, 0, 1 } })

function Vector3.Cross(a, b) return Vector3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x) end

vector(Vector4, { "x", "y", "z", "w" }, function(x, y, z, w)
    return setmetatable({ x = x or 0, y = y or 0, z = z or 0, w = w or 0 }, Vector4)
end)
constants(Vector4, { zero = {}, one = { 1, 1, 1, 1 } })

arithmetic(Color, { "r", "g", "b", "a" })
define(Color, { "r", "g", "b", "a" }, function(r, g, b, a)
    return setmetatable({ r = r or 0, g = g or 0, b = b or 0, a = a or 1 }, Color)
end, {})
constants(Color, { white = { 1, 1, 1 }, black = {}, clear = { 0, 0, 0, 0 } })

define(Rect, { "x", "y", "width", "height" }, function(x, y, width, height)
    return setmetatable({ x = x or 0, y = y or 0, width = width or 0, height = height or 0 }, Rect)
end, {
    size = function(rect) return Vector2(rect.width, rect.height) end,
    center = function(rect) return Vector2(rect.x + rect.width / 2, rect.y + rect.height / 2) end,
})

define(Quaternion, { "x", "y", "z", "w" }, function(x, y, z, w)
    return setmetatable({ x = x or 0, y = y or 0, z = z or 0, w = w or 1 }, Quaternion)
end, { eulerAngles = function(rotation) return Rotations.ToEuler(rotation) end })
constants(Quaternion, { identity = {} })

function Quaternion.Euler(x, y, z) return Rotations.FromEuler(y and Vector3(x, y, z) or x) end
function Quaternion.__mul(a, b) return b.w and Rotations.Combine(a, b) or Rotations.Turn(a, b) end
