local Ui = require("Core/Ui")

-- Listens on the fishing game's bus, and returns the function that stops it.
local function listen(event, listener)
    EventCenter.Listen(event, listener)
    return function() EventCenter.Ignore(event, listener) end
end

local function showGuide(page)
    local heard = {}
    local function hear(words)
        heard[#heard + 1] = words
        Ui.SetText(page.panel, "Heard", "点到了：" .. table.concat(heard, "、", math.max(1, #heard - 3)))
    end
    for path, words in pairs({ Covered = "商店", Open = "开炮", Relayed = "升级" }) do
        Ui.OnClick(page.panel, path, function() hear(words) end)
    end
    return listen("EVT_UPGRADE_ON_CLICK_GUIDE", function() hear("引导完成") end)
end

local QUALITY_LEVELS = { Low = 0, Middle = 1, High = 2 }

local function showHooks(page)
    -- The button of the level in force is gold, as "High" comes; the others are jade, as "Low" comes.
    local function looks(path)
        local node = Ui.Node(page.panel, "Quality/" .. path)
        return { sprite = node:GetComponent(Image).sprite, color = node:Get("Text"):GetComponent(Label).color }
    end
    local chosen, other = looks("High"), looks("Low")
    local function mark(level)
        for path, each in pairs(QUALITY_LEVELS) do
            local node, look = Ui.Node(page.panel, "Quality/" .. path), each == level and chosen or other
            node:GetComponent(Image).sprite = look.sprite
            node:Get("Text"):GetComponent(Label).color = look.color
        end
    end
    local function choose(level)
        Settings.SetInt("quality_level", level)
        EventCenter.Trigger("SET_GRAPHIC_QUALITY")
    end
    for path, level in pairs(QUALITY_LEVELS) do
        Ui.OnClick(page.panel, "Quality/" .. path, function()
            choose(level)
            mark(level)
        end)
    end
    local playersLevel = Settings.GetInt("quality_level", 1)
    mark(playersLevel)
    local ignore = listen("EVT_BOSS_EVENT", function(args) Ui.SetText(page.panel, "Heard", "关键帧：" .. args[1]) end)
    return function()
        ignore()
        choose(playersLevel)
    end
end

local function showLists(page)
    local function add(list, index, caption)
        local item = list:Copy(index)
        item.name = "Item" .. index
        Ui.SetText(item, "Text", string.format(caption, index + 1))
    end
    local function fill(path, class, count, caption)
        local list = Ui.Node(page.panel, path):GetComponentInChildren(class)
        for index = 0, count - 1 do add(list, index, caption) end
        return list
    end
    fill("Rows", UIScrollView, 30, "第 %d 名")
    fill("Snap", UIScrollView, 9, "%d 号炮台")
    local grid = fill("Grid", UIGrid, 7, "%d")
    Ui.OnClick(page.panel, "Add", function() add(grid, grid.node.childCount, "%d") end)
end

local function showGizmos(page)
    local switch = Ui.Node(page.panel, "Switch"):GetComponent(Toggle)
    switch.isOn = DebugDraw.enabled
    switch.valueChanged:AddListener(function(isOn) DebugDraw.enabled = isOn end)

    local function drawCells()
        for i = -4, 4 do
            local at = i / 4
            DebugDraw.Line(Vector3(at * 1.3, -0.84, -1), Vector3(at * 1.3, -0.84, 1), Color(1, 1, 1, 1))
            DebugDraw.Line(Vector3(-1.3, -0.84, at), Vector3(1.3, -0.84, at), Color(1, 1, 1, 1))
        end
    end
    Runtime.Update:Add(drawCells, page)
    return function() Runtime.Update:Remove(drawCells, page) end
end

return {
    {
        name = "FishingGuide", title = "捕鱼引导", panel = "FishingGuide", show = showGuide,
        note = "左：遮罩只留一个洞　右：提示层把点击传下去，然后消失",
    },
    {
        name = "Hooks", title = "动画与画质", stage = "Leap", panel = "Hooks", show = showHooks,
        note = "动画在关键帧上发出事件；画质决定材质和特效的多少",
    },
    { name = "Lists", title = "捕鱼列表", panel = "Lists", note = "网格、滚动列表，以及逐格吸附的列表", show = showLists },
    {
        name = "Gizmos", title = "辅助线", stage = "Stage", panel = "Gizmos", show = showGizmos,
        note = "开关会一直保留：海岛场景的格子、路线和迷雾也由它显示",
    },
}
