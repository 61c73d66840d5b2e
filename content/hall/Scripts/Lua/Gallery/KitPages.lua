local Ui = require("Core/Ui")

local function showCapture(page)
    local shot = page.panel:GetComponent(ScreenShotComponet)
    local picture = Ui.Node(page.panel, "Controls/Frame/Picture"):GetComponent(Image)
    local function taken(sprite, texture)
        picture.sprite = sprite
        picture.enabled = true
        Ui.SetText(page.panel, "Controls/Size", "已保存 " .. texture.width .. " × " .. texture.height)
    end
    for _, mode in ipairs({ "Sys2", "Rect", "Camera" }) do
        Ui.OnClick(page.panel, "Controls/" .. mode, function()
            shot.shotType = screenShotType[mode]
            shot:StratScreenShot(Rect(0, 0, 640, 360), page.panel.position, taken)
        end)
    end
end

local GUIDE_STEPS = {
    { target = "Square", cut = "Guide", hint = "第一步：打开礼盒" },
    { target = "Round", cut = "GuideCircle", hint = "第二步：点一下金币" },
    { target = "Rounded", cut = "GuideCircleRect", hint = "第三步：领取奖励" },
}

local function showGuides(page)
    local mask = Ui.Node(page.panel, "Overlay"):GetComponent(RectGuideMask)
    local function point(step)
        mask[step.cut](mask, page.panel:GetComponentInParent(Canvas).root, Ui.Node(page.panel, step.target))
        mask:SetClickCall(nil, function() Ui.SetText(page.panel, "Hint", step.hint .. "（请点亮着的地方）") end)
        Ui.SetText(page.panel, "Hint", step.hint)
    end
    for i, step in ipairs(GUIDE_STEPS) do
        Ui.OnClick(page.panel, step.target, function() point(GUIDE_STEPS[i % #GUIDE_STEPS + 1]) end)
    end
    point(GUIDE_STEPS[1])
end

local function showGraphics(page)
    local scores = Ui.Node(page.panel, "Web/Scores"):GetComponent(PolygonImage)
    scores:SetPolygonList({ 0.9, 0.6, 0.8, 0.4, 0.95, 0.55 })
    Ui.OnClick(page.panel, "Shuffle", function()
        local weights = {}
        for i = 1, 6 do weights[i] = 0.3 + 0.7 * math.random() end
        scores:SetPolygonList(weights)
    end)
    local taps = 0
    Ui.OnClick(page.panel, "Gem", function()
        taps = taps + 1
        Ui.SetText(page.panel, "Taps", "点到宝石 " .. taps .. " 次")
    end)
end

local function showConsole(page)
    Ui.OnClick(page.panel, "Start", function()
        Util.gmPlayerTiles = '[[], ["1万", "2万", "3万"], ["东", "南", "西", "北"], ["中", "发", "白"]]'
        Util.SetDebugMode(true)
    end)
    Ui.OnClick(page.panel, "Write", function()
        VAZizev.Log("洗牌完毕")
        VAZizev.LogWarning("牌墙只剩四张")
        DebugConsole.Log("这一行由脚本直接写入", 1)
    end)
    Ui.OnClick(page.panel, "Fail", function()
        -- The panel starts only under debug output, which also chooses the content folders and so must not stay on.
        local wasOn = BaseConfigs.IsOutputConsole
        BaseConfigs.IsOutputConsole = true
        ErrorCatchPanelBehaviour.Init()
        BaseConfigs.IsOutputConsole = wasOn
        error("画廊故意抛出的错误")
    end)
end

return {
    { name = "Capture", title = "截图", panel = "Capture", note = "截图时按钮会暂时隐藏", show = showCapture },
    { name = "Guides", title = "引导遮罩", panel = "Guides", note = "只有洞里的点击能传到下面", show = showGuides },
    {
        name = "Clipping", title = "特效裁剪", panel = "Clipping", note = "遮罩本身管不到粒子和模型",
        show = function(page) page.panel:GetComponentInParent(UIDepth):SetOrder() end,
    },
    {
        name = "Graphics", title = "图形与描边", panel = "Graphics", note = "多边形、描边文字，以及不让标点开头的换行",
        show = showGraphics,
    },
    {
        name = "Search", title = "搜索框", panel = "Search", note = "边输入边给出候选",
        show = function(page)
            page.panel:GetComponentInChildren(SearchInputField).onMatched:AddListener(function(option)
                Ui.SetText(page.panel, "Choice", "选中了 " .. option)
            end)
        end,
    },
    {
        name = "Console", title = "调试面板", panel = "Console", note = "控制台的两个按钮在屏幕左上角，打开后一直都在",
        show = showConsole,
    },
}
