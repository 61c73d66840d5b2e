return {
    { name = "Fragments", title = "碎裂", stage = "Fragments", note = "花瓶从一点开始，一圈圈碎成三角片" },
    {
        name = "Vortex", title = "漩涡", stage = "Vortex", note = "模型被卷向中心，越近转得越快",
        show = function(page)
            local vortex = page.stage:GetComponentInChildren(MeshVortex)
            local again = Tweens.NewSequence():AppendInterval(4):AppendCallback(function() vortex:Stop(true) end)
            again:SetLoops(-1):SetTarget(vortex)
        end,
    },
    { name = "Wave", title = "波浪", stage = "Wave", note = "一道正弦波穿过模型" },
    { name = "Blow", title = "风吹", stage = "Blow", note = "迎风的一面不停抖动" },
    { name = "WavyText", title = "波浪文字", panel = "WavyText", note = "文字随波起伏" },
}
