-- The ball-path tool's scenes, in the gallery's frame. Their files go to the writable data folder.
local Gallery = require("Views/Gallery")

local BallPaths = Engine.class(Gallery)
BallPaths.title = "弹珠路径"
BallPaths.pages = {
    { name = "Recorder", title = "路径录制", stage = "Recorder", note = "最后一颗弹珠落下后，写出 ballpath.json" },
    { name = "Drops", title = "落球统计", stage = "Drops", note = "五列落球，九个落点，写出 path.json" },
    { name = "Sweeps", title = "力度扫描", stage = "Sweeps", note = "逐个尝试七个起点的发射力度" },
    { name = "ByHand", title = "手动发射", stage = "ByHand", note = "左侧填角度，中间填力度，右侧用滑块调角度" },
}

function BallPaths:OnCreate()
    self.frameRate = Screen.targetFrameRate
    Gallery.OnCreate(self)
end

function BallPaths:OnDispose()
    Gallery.OnDispose(self)
    Screen.targetFrameRate = self.frameRate
end

return BallPaths
