local Ui = require("Core/Ui")

local BLURS = {
    { name = "Gaussian", title = "高斯", type = 0, spread = 2, iterations = 3 },
    { name = "Grainy", title = "颗粒", type = 1, spread = 40, iterations = 2 },
    { name = "Kawase", title = "四角", type = 2, spread = 6, iterations = 4 },
    { name = "DualKawase", title = "逐级", type = 3, spread = 1, iterations = 3 },
}

local function takeSnapshots(page)
    local camera = Ui.Node(page.stage, "Camera")
    for _, blur in ipairs(BLURS) do
        local layer = camera:AddComponent(UIGaussianBlurLayer)
        layer.blurType, layer.blurSpread, layer.iterations = blur.type, blur.spread, blur.iterations
        layer:setTexture(Ui.Node(page.panel, blur.name .. "/Picture"):GetComponent(RawImage))
        layer:SetRawImage(function() Ui.SetText(page.panel, blur.name .. "/Text", blur.title) end)
    end
end

local function staged(name, title, note)
    return { name = name, title = title, stage = name, note = note }
end

return {
    staged("Outline", "描边", "金色的描边，外面再加一圈红色"),
    staged("Glow", "外发光", "只有带标记的鱼发光，一明一暗"),
    staged("Mirror", "倒影", "倒影离地面越远越淡"),
    staged("PlanarShadow", "平面阴影", "模型沿着光线压平到地面"),
    staged("ProjectorShadow", "投射阴影", "阴影也落在起伏的表面上"),
    staged("SpriteShadow", "图片阴影", "阴影跟随图片"),
    staged("Glass", "屏幕拷贝", "玻璃球折射已经画好的画面"),
    staged("Ice", "冰封", "另一台相机画出冰里的鱼"),
    staged("Lights", "模型光照", "上：两个座位各自的光　下：多加一盏暖光灯"),
    { name = "Blurs", title = "模糊", stage = "Snapshots", panel = "Snapshots", note = "同一画面的四种模糊快照", show = takeSnapshots },
    staged("RadialBlur", "径向模糊", "离中心越远，拖影越长"),
    staged("Photograph", "画面滤镜", "整个画面经过一个材质"),
    staged("Bloom", "泛光", "亮处的光向四周溢出"),
    staged("DepthOfField", "景深", "焦点在鱼身上"),
    staged("Fog", "雾", "越远越浓"),
    staged("Rope", "飘带", "飘带跟在金珠后面摆动"),
    { name = "Distortions", title = "透视与斜字", panel = "Distortions", note = "图片的四角可以升降，第一个字可以倾斜" },
}
