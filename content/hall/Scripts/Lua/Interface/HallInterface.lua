-- What the host may ask about the hall.
local HallInterface = {}

-- The extra mahjong modes on offer. This hall has none.
function HallInterface:getAddPlayMode()
    return ""
end

return HallInterface
