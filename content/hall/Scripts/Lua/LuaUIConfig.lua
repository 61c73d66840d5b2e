-- The scripts' windows. Each has the template ABRes/UI/NAME.template, and the script Views/NAME unless another is
-- named. Windows that are written in host code are listed in ABRes/UIConfigs/UIConfigs.json.
local windows = {}

local function register(name, view)
    windows[name] = { "Assets/AssetsMJ/ABRes/UI/" .. name .. ".template", "Views/" .. (view or name) }
end

register("BallPaths")
register("ClickPanel")
register("CommonFreeDiskSpace", "ConfirmDialog")
register("ConfirmDialog")
register("DeveloperMenu")
register("Gallery")
register("HallTopRightNoSetting")
register("HallView")
register("HallWidgets")
register("LoginView")
register("NetLoading")
register("NetLoadingPay", "NetLoading")
register("StoreLuaNewMain")
register("Toast")
register("TryWhickCard", "LoginView")

return windows
