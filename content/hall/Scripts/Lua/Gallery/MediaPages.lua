local Ui = require("Core/Ui")

local VIDEO = "mjvideo/video.mp4"

return {
    {
        name = "Video", title = "视频", panel = "Video", note = "左：可控制的播放器　右：播放到渲染纹理",
        show = function(page)
            local video = page.panel:GetComponentInChildren(MJVideo)
            video:LoadVideo(Folders.readOnly .. "/" .. VIDEO, function() video:Play() end, function() video:RePlay() end)
            Ui.OnClick(page.panel, "Play", function() video:Play() end)
            Ui.OnClick(page.panel, "Pause", function() video:Pause() end)
            Ui.OnClick(page.panel, "FullScreen", function() UIManager.OpenUIAsyn("VudUdivPlayVideo", nil, VIDEO) end)

            local player = page.panel:GetComponentInChildren(MjVideoPlayer)
            player:LoadVideo(player.node)
        end,
    },
    {
        name = "Web", title = "网页", panel = "Web", note = "网页可以滚动，也可以点击链接",
        show = function(page)
            local address = LoginManager.getSdkLoginUrl() .. "pages/about.html"
            page.panel:GetComponentInChildren(WebView):LoadUrl(address)
            Ui.OnClick(page.panel, "FullScreen", function() Util.OpenNewURL(address) end)
        end,
    },
}
