-- The hall's card for the fishing plug-in: its status, and the progress of its download.
local json = require("cjson")
local Signals = require("Core/Signals")
local Ui = require("Core/Ui")

local Fishing = {}

local KEY = "fish"
local MISSING, DOWNLOADING, READY = 0, 1, 2
local NOTES = { [MISSING] = "点击下载", [DOWNLOADING] = "正在下载...", [READY] = "深海寻宝 一炮千金" }
local PROGRESS = "Assets/AssetsMJ/ABRes/UI/FishDownload.template"

function Fishing.Note()
    return NOTES[PluginsManager.Instance:CheckPluginsStatsu(KEY)]
end

function Fishing.Enter()
    PluginsManager.Instance:ClickPlugins(KEY)
    Signals.Raise("EntriesChanged")
end

-- The progress view follows the download by itself, and goes when that ends.
local function showProgress(card)
    UIManager.CreateModel(PROGRESS, function(view)
        local isWanted = not Runtime.IsNull(card) and not card:Find("FishDownload")
        if isWanted then view:SetParent(card, Keep.Local) else Scene.Destroy(view) end
    end)
end

function Fishing.Attach(card, hall)
    Signals.On("PluginStartDown", function() showProgress(card) end, hall)
    Signals.On("PluginDFinish", function(text)
        Ui.Toast(json.decode(text).status == 1 and "3D捕鱼下载完成" or "下载失败，请检查网络后重试")
        Signals.Raise("EntriesChanged")
    end, hall)
end

return Fishing
